#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "rules/online/server/http_transport.h"

namespace lk {

class HttpClient;

// The game's one HTTP transport, over the engine's client: a GET with its query, a form POST, and a list of
// downloads one after another. A status of 400 or more, or no answer at all, is a failure; anything else hands
// the body over. Answers arrive on the main thread in a later frame, never inside the call that sent the request,
// and the requests belong to this object: once it is gone, no callback of its runs.
class HttpUtil : public IHttpTransport, public Object {
 public:
  static constexpr int WEB_REQUEST_TIMEOUT = 5;

  using MultipleGetCallback = std::function<void(const std::map<std::string, std::string>&)>;

  explicit HttpUtil(HttpClient& client);

  // `query` may be null; its keys and values go into the URL exactly as given.
  void Get(const std::string& url, const ParamMap* query, std::shared_ptr<IWebRequestCallback> callback,
           const ParamMap* headers, int timeoutSec);
  void Get(const std::string& url, std::shared_ptr<IWebRequestCallback> callback, const ParamMap* headers,
           int timeoutSec) override;
  void Post(const std::string& url, const ParamMap& fields, std::shared_ptr<IWebRequestCallback> callback,
            const ParamMap* headers, int timeoutSec) override;
  // Downloads each URL in turn and calls back once with the bodies by URL; failed URLs are left out.
  void MultipleGet(const std::vector<std::string>& urlList, MultipleGetCallback callback);

 private:
  void Send(std::string method, const std::string& url, std::string body, const ParamMap* headers, int timeoutSec,
            std::function<void(int, const std::string&, const std::string&)> done);
  void Deliver(const std::string& url, int status, const std::string& body, const std::string& error,
               IWebRequestCallback* callback);

  HttpClient& client;
};

}  // namespace lk
