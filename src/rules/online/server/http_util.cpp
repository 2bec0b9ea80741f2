/*
 * Sends requests through the engine's HttpClient and sorts their answers into success and failure.
 * Get and Post prepare the URL or the form body and pass it to Send, which builds the engine
 * request; when the answer comes, Deliver decides by the status which callback method to call.
 * MultipleGet uses the same two steps in a chain, where the answer to one download starts the
 * next.
 */
#include "rules/online/server/http_util.h"

#include <utility>

#include "engine/net/http_client.h"
#include "foundation/util/log.h"
#include "foundation/util/token_mask.h"
#include "rules/online/server/param_map.h"
#include "rules/online/server/url_codec.h"
#include "rules/online/server/web_request_callback.h"

namespace lk {
namespace {

// The lowest status treated as a failure: 399 still hands its body over as a success, 400 does
// not.
constexpr int FIRST_FAILING_STATUS = 400;

// The walk through a MultipleGet list; it lives as long as one of its requests is open.
struct MultipleGetState {
  std::vector<std::string> urls;
  // Index of the next URL to start. It is advanced before the request goes out, so while a
  // download is open it already points past it.
  std::size_t next = 0;
  int success = 0;
  int fail = 0;
  // Keyed by URL, so a URL listed twice has one entry holding the later successful body, although
  // both downloads are counted.
  std::map<std::string, std::string> bodies;
  HttpUtil::MultipleGetCallback callback;
};

}  // namespace

// Keeps only a reference, so the client has to outlive this object.
HttpUtil::HttpUtil(HttpClient& client) : client(client) {}

void HttpUtil::Get(const std::string& url, const ParamMap* query, std::shared_ptr<IWebRequestCallback> callback,
                   const ParamMap* headers, int timeoutSec) {
  Get(UrlCodec::BuildUrl(url, query), std::move(callback), headers, timeoutSec);
}

void HttpUtil::Get(const std::string& url, std::shared_ptr<IWebRequestCallback> callback, const ParamMap* headers,
                   int timeoutSec) {
  Log::Info("Get url={0}", url);
  // The lambda owns the callback through its shared_ptr, so the caller may drop its own pointer
  // while the request is open.
  Send("GET", url, {}, headers, timeoutSec,
       [this, url, callback = std::move(callback)](int status, const std::string& body, const std::string& error) {
         Deliver(url, status, body, error, callback.get());
       });
}

void HttpUtil::Post(const std::string& url, const ParamMap& fields, std::shared_ptr<IWebRequestCallback> callback,
                    const ParamMap* headers, int timeoutSec) {
  Log::Info("Post url={0}", url);
  Send("POST", url, UrlCodec::EncodeForm(fields), headers, timeoutSec,
       [this, url, callback = std::move(callback)](int status, const std::string& body, const std::string& error) {
         Deliver(url, status, body, error, callback.get());
       });
}

// Headers are copied into the request before this returns, so the pointer needs to stay valid only
// during the call.
void HttpUtil::Send(std::string method, const std::string& url, std::string body, const ParamMap* headers,
                    int timeoutSec, std::function<void(int, const std::string&, const std::string&)> done) {
  HttpRequest request;
  request.method = std::move(method);
  request.url = url;
  request.body = std::move(body);
  request.timeoutSeconds = timeoutSec;
  if (headers != nullptr) {
    for (const auto& [key, value] : *headers) {
      request.headers.emplace_back(key, value);
    }
  }
  if (request.method == "POST") {
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  }
  // Passing *this makes this object the owner of the request, which matters because the callbacks
  // of Get, Post and MultipleGet capture a raw this.
  client.Send(*this, std::move(request), [done = std::move(done)](const HttpResponse& response) {
    done(response.status, response.body, response.error);
  });
}

void HttpUtil::Deliver(const std::string& url, int status, const std::string& body, const std::string& error,
                       IWebRequestCallback* callback) {
  // Status 0 stands for no answer at all and would otherwise pass as a success, being below 400.
  // If the client gives no error text, one is made from the status: 503 becomes "HTTP status 503".
  if (status == 0 || status >= FIRST_FAILING_STATUS) {
    const std::string text = !error.empty() ? error : "HTTP status " + std::to_string(status);
    Log::Warning("Request fail, url={0}, error={1}", url, text);
    if (callback != nullptr) {
      callback->OnFail(status, text);
    }
    return;
  }
  // The body may contain tokens, so only a masked form reaches the log; the callback gets the full
  // text.
  Log::Info("Request success, Response={0}", MaskTokens(body));
  if (callback != nullptr) {
    callback->OnSuccess(body);
  }
}

void HttpUtil::MultipleGet(const std::vector<std::string>& urlList, MultipleGetCallback callback) {
  // The first step reads urls[0] without a check, so an empty list has to end here. In this case
  // the callback runs inside the call itself, with an empty map.
  if (urlList.empty()) {
    Log::Info("MultipleGet, urlList is null or empty. return directly");
    if (callback) {
      callback({});
    }
    return;
  }
  auto state = std::make_shared<MultipleGetState>();
  state->urls = urlList;
  state->callback = std::move(callback);
  // Each download starts when the one before it has ended, so they never overlap.
  auto step = std::make_shared<std::function<void()>>();
  *step = [this, state, weakStep = std::weak_ptr<std::function<void()>>(step)] {
    // Copied because the lambdas below need the URL after this step has returned. With three URLs,
    // next goes 0, 1, 2, 3, and the answer that finds it at 3 finishes the walk.
    const std::string url = state->urls[state->next++];
    auto result = std::make_shared<WebRequestResult>(
        [state, url](const std::string& body) {
          Log::Info("url[{0} get success", url);
          ++state->success;
          state->bodies[url] = body;
        },
        [state, url](int code, const std::string& errMsg) {
          Log::Info("url[{0} get fail, code:{1}, errMsg:{2}", url, code, errMsg);
          ++state->fail;
        });
    // The step function knows itself only weakly, since a strong pointer to itself would be a
    // cycle that is never freed. Each open request holds the strong pointer instead, which keeps
    // the function alive after MultipleGet returns and lets it go with the last answer.
    Send("GET", url, {}, nullptr, WEB_REQUEST_TIMEOUT,
         [this, url, result, state, next = weakStep.lock()](int status, const std::string& body,
                                                            const std::string& error) {
           // Has to come before the check below, because it updates the counts and bodies that the
           // final report uses. A failed download does not stop the chain.
           Deliver(url, status, body, error, result.get());
           if (state->next < state->urls.size()) {
             (*next)();
             return;
           }
           Log::Info("MultipleGet finish, total:{0}, success:{1}, fail:{2}", state->urls.size(), state->success,
                     state->fail);
           if (state->callback) {
             state->callback(state->bodies);
           }
         });
  };
  (*step)();
}

}  // namespace lk
