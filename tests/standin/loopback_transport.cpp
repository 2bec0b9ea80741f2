/*
 * Sends each request with cpp-httplib and blocks until it is over, so the callback has run by the
 * time Get or Post returns. The tamper hook can change the text just before it leaves, and the
 * last URL, body and response are kept for a test to look at.
 */
#include "tests/standin/loopback_transport.h"

#include <httplib.h>

#include "rules/online/server/param_map.h"
#include "rules/online/server/url_codec.h"
#include "rules/online/server/web_request_callback.h"

namespace lk {
namespace {

struct Target {
  std::string origin;
  std::string path;
};

Target Split(const std::string& url) {
  const std::size_t slash = url.find('/', url.find("//") + 2);
  return {url.substr(0, slash), slash == std::string::npos ? "/" : url.substr(slash)};
}

httplib::Headers HeadersOf(const ParamMap* headers) {
  httplib::Headers out;
  if (headers != nullptr) {
    for (const auto& [key, value] : *headers) {
      out.emplace(key, value);
    }
  }
  return out;
}

void Finish(const httplib::Result& result, IWebRequestCallback* callback, std::string& lastResponse) {
  // Recorded before the callback is looked at, so it is kept even without one. It is empty when no
  // response came, the case reported below with code 0.
  lastResponse = result ? result->body : std::string();
  if (callback == nullptr) {
    return;
  }
  if (!result) {
    callback->OnFail(0, httplib::to_string(result.error()));
  } else if (result->status >= 400) {
    callback->OnFail(result->status, "HTTP status " + std::to_string(result->status));
  } else {
    callback->OnSuccess(result->body);
  }
}

}  // namespace

void LoopbackTransport::Get(const std::string& url, std::shared_ptr<IWebRequestCallback> callback,
                            const ParamMap* headers, int timeoutSec) {
  std::string sent = url;
  if (tamper) {
    tamper(sent);
  }
  lastUrl = sent;
  const Target target = Split(sent);
  httplib::Client client(target.origin);
  // The path goes out just as given, including whatever tamper made of it.
  client.set_url_encode(false);
  client.set_read_timeout(timeoutSec, 0);
  Finish(client.Get(target.path, HeadersOf(headers)), callback.get(), lastResponse);
}

void LoopbackTransport::Post(const std::string& url, const ParamMap& fields,
                             std::shared_ptr<IWebRequestCallback> callback, const ParamMap* headers, int timeoutSec) {
  std::string body = UrlCodec::EncodeForm(fields);
  // The hook gets the encoded form, the very text that is sent, and not the single fields.
  if (tamper) {
    tamper(body);
  }
  lastUrl = url;
  lastBody = body;
  const Target target = Split(url);
  httplib::Client client(target.origin);
  client.set_url_encode(false);
  client.set_read_timeout(timeoutSec, 0);
  Finish(client.Post(target.path, HeadersOf(headers), body, "application/x-www-form-urlencoded"), callback.get(),
         lastResponse);
}

}  // namespace lk
