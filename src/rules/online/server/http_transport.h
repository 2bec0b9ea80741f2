#pragma once

#include <memory>
#include <string>

namespace lk {

class IWebRequestCallback;
class ParamMap;

// Sends the game client's requests. Each request ends with exactly one call of its callback (which may be null,
// for a request nobody waits for), on the main thread:
// OnSuccess with the body, or OnFail with the status (400 or more, or the client's code for no answer) and an
// error text. `headers` may be null; the time-out is in seconds.
class IHttpTransport {
 public:
  virtual ~IHttpTransport() = default;
  // A GET of `url`, whose query the caller has already appended.
  virtual void Get(const std::string& url, std::shared_ptr<IWebRequestCallback> callback, const ParamMap* headers,
                   int timeoutSec) = 0;
  // A POST of `fields` as an "application/x-www-form-urlencoded" body (UrlCodec::EncodeForm).
  virtual void Post(const std::string& url, const ParamMap& fields, std::shared_ptr<IWebRequestCallback> callback,
                    const ParamMap* headers, int timeoutSec) = 0;
};

}  // namespace lk
