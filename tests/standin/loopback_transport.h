#pragma once

#include <functional>
#include <memory>
#include <string>

#include "rules/online/server/http_transport.h"

namespace lk {

// The client's transport for tests: real HTTP over loopback, answered inside the call. `tamper`, when set, may
// change the URL of a GET or the body of a POST after the client has signed it.
class LoopbackTransport : public IHttpTransport {
 public:
  void Get(const std::string& url, std::shared_ptr<IWebRequestCallback> callback, const ParamMap* headers,
           int timeoutSec) override;
  void Post(const std::string& url, const ParamMap& fields, std::shared_ptr<IWebRequestCallback> callback,
            const ParamMap* headers, int timeoutSec) override;

  std::function<void(std::string&)> tamper;
  std::string lastBody;
  std::string lastUrl;
  std::string lastResponse;
};

}  // namespace lk
