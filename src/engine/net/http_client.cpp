/*
 * Runs HTTP requests side by side on one libcurl multi handle without threads of its own. Send
 * sets up a Transfer and starts it, Poll or Finish moves the open ones on, and Deliver collects
 * results, takes ended transfers off the list and then runs their callbacks. Each Transfer lives
 * on the heap because libcurl keeps pointers into it while the list around it grows and shrinks.
 * Cancelled or ownerless transfers stay listed until the next Deliver.
 */
#include "engine/net/http_client.h"

#include <chrono>

#include <curl/curl.h>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace lk {
namespace {

// libcurl calls this once per chunk, so the body is appended to; returning any other count would
// make it abort the transfer.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

// Holds all that libcurl points to during a request: the request's body, the header list, the
// answer's buffer and the error text. The easy handle must be taken off the multi handle before
// this is destroyed.
struct HttpClient::Transfer {
  RequestId id = 0;
  std::weak_ptr<void> owner;
  HttpRequest request;
  Callback done;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  char error[CURL_ERROR_SIZE] = {};
  bool finished = false;
  bool cancelled = false;
  HttpResponse response;

  ~Transfer() {
    if (headers != nullptr) curl_slist_free_all(headers);
    if (easy != nullptr) curl_easy_cleanup(easy);
  }
};

namespace {

// The library's global state comes first; the multi handle needs it.
CURLM* StartCurl() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

HttpClient::HttpClient() : multi(StartCurl()) {}

// The order matters: easy handles leave the multi handle, are then freed with their transfers, and
// the multi handle and global state go last.
HttpClient::~HttpClient() {
  for (auto& transfer : transfers) {
    if (transfer->easy != nullptr) curl_multi_remove_handle(Multi(multi), transfer->easy);
  }
  transfers.clear();
  curl_multi_cleanup(Multi(multi));
  curl_global_cleanup();
}

HttpClient::RequestId HttpClient::Send(const Object& owner, HttpRequest request, Callback done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->id = nextId++;
  transfer->owner = owner.Token();
  transfer->request = std::move(request);
  transfer->done = std::move(done);
  CURL* easy = curl_easy_init();
  transfer->easy = easy;
  // Refers to the stored request, not the moved-from parameter, as libcurl doesn't copy the POST
  // body and reads it later.
  const HttpRequest& r = transfer->request;
  curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Dropping a request at quit never waits for a name lookup still running.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  // libcurl takes whole milliseconds, so 2.5 seconds becomes 2500. This limit covers the entire
  // request, connecting included.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000.0));
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000.0));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  if (r.method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
    // The explicit size lets a body with zero bytes in it go out whole.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
  } else if (r.method != "GET") {
    // Replaces just the method's name; the request's body is sent for POST alone.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
  }
  for (const auto& [name, value] : r.headers) {
    std::string line = name;
    line.append(": ").append(value);
    transfer->headers = curl_slist_append(transfer->headers, line.c_str());
  }
  if (transfer->headers != nullptr) {
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  }
  curl_multi_add_handle(Multi(multi), easy);
  const RequestId id = transfer->id;
  transfers.push_back(std::move(transfer));
  int running = 0;
  // Starts the request now instead of at the next poll. Results aren't read here, so no callback
  // can run inside Send.
  curl_multi_perform(Multi(multi), &running);
  return id;
}

void HttpClient::Cancel(RequestId id) {
  for (auto& transfer : transfers) {
    // Only marked here; Deliver does the removal, so the list keeps its shape and an unknown id
    // changes nothing.
    if (transfer->id == id) transfer->cancelled = true;
  }
}

std::size_t HttpClient::Pending() const {
  std::size_t count = 0;
  for (const auto& transfer : transfers) {
    if (!transfer->cancelled && !transfer->owner.expired()) ++count;
  }
  return count;
}

void HttpClient::Deliver() {
  CURLMsg* message = nullptr;
  int left = 0;
  while ((message = curl_multi_info_read(Multi(multi), &left)) != nullptr) {
    if (message->msg != CURLMSG_DONE) continue;
    for (auto& transfer : transfers) {
      if (transfer->easy != message->easy_handle) continue;
      transfer->finished = true;
      long status = 0;
      curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
      // Status 0 means that the transfer itself failed. A 404 is a completed transfer: it keeps
      // its status and leaves the error empty.
      transfer->response.status = message->data.result == CURLE_OK ? static_cast<int>(status) : 0;
      transfer->response.body = std::move(transfer->body);
      if (message->data.result != CURLE_OK) {
        transfer->response.error =
            transfer->error[0] != '\0' ? transfer->error : curl_easy_strerror(message->data.result);
      }
    }
  }
  // Callbacks may send more requests; they join the list and are looked at in a later poll.
  std::vector<std::unique_ptr<Transfer>> done;
  for (auto it = transfers.begin(); it != transfers.end();) {
    Transfer& t = **it;
    if (t.finished || t.cancelled || t.owner.expired()) {
      // Messages had to be read before this loop, since removing a handle invalidates the message
      // that libcurl returned for it.
      curl_multi_remove_handle(Multi(multi), t.easy);
      done.push_back(std::move(*it));
      it = transfers.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& transfer : done) {
    // Transfers dropped before they finished leave no record; a finished one is recorded even if
    // its callback no longer runs.
    if (!transfer->finished) continue;
    const HttpRecord record{transfer->request.method, transfer->request.url, transfer->response.status};
    Fault::Guard("http record", [&] { onFinished.Raise(record); });
    // The owner is checked again because a listener or an earlier callback may just have ended it.
    if (!transfer->cancelled && !transfer->owner.expired() && transfer->done) {
      Fault::Guard("http answer for " + transfer->request.url, [&] { transfer->done(transfer->response); });
    }
  }
}

void HttpClient::Poll() {
  if (transfers.empty()) {
    return;
  }
  int running = 0;
  curl_multi_perform(Multi(multi), &running);
  Deliver();
}

bool HttpClient::Finish(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!transfers.empty()) {
    int running = 0;
    curl_multi_perform(Multi(multi), &running);
    // Delivery comes before the deadline check, so even zero seconds gives one full round.
    // Requests sent by callbacks are waited for too.
    Deliver();
    if (transfers.empty() || std::chrono::steady_clock::now() >= deadline) break;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Waits for network activity in steps of 1 to 50 ms: 120 ms left gives 50, and a remainder cut
    // to 0 gives 1, which avoids a busy loop.
    curl_multi_poll(Multi(multi), nullptr, 0,
                    static_cast<int>(std::max<long long>(1, std::min<long long>(left.count(), 50))), nullptr);
  }
  return transfers.empty();
}

}  // namespace lk
