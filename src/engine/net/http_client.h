#pragma once

namespace lk {

// HTTP requests that never block a frame; answers come back on the main thread.
class HttpClient {
 public:
  void Poll() {}
};

}  // namespace lk
