#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/events/event.h"

namespace lk {

class Object;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // for POST, already encoded; give its type in a header
  double timeoutSeconds = 10.0;
};

struct HttpResponse {
  int status = 0;  // 0 when no answer came (refused, timed out, cancelled)
  std::string body;
  std::string error;
};

// What left the game, for playtest's `requests`.
struct HttpRecord {
  std::string method;
  std::string url;
  int status;
};

// HTTP requests that never block a frame: they run on libcurl's multi interface, which the frame loop polls,
// and their answers are handed over on the main thread in a later poll, never inside Send. Each request has
// an owner; when the owner goes, its request is dropped and its callback never runs. Finish drives the open
// requests to their end without frames, for quitting.
class HttpClient {
 public:
  using RequestId = std::uint64_t;
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  RequestId Send(const Object& owner, HttpRequest request, Callback done);
  void Cancel(RequestId id);
  // The frame's step: moves the transfers on and delivers what has finished.
  void Poll();
  // Waits for open requests for at most `seconds` and delivers them; true when none is left open.
  bool Finish(double seconds);
  std::size_t Pending() const;

  Event<const HttpRecord&> onFinished;

 private:
  struct Transfer;

  void Deliver();

  void* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
  RequestId nextId = 1;
};

}  // namespace lk
