#pragma once

#include <stdexcept>

namespace lk {

// The one live instance of a manager or service. The pointer is set when the object is built and cleared when it
// is destroyed, so it turns null with its owner instead of dangling. Building a second one while the first lives
// is a programming error.
template <class T>
class SingleInstance {
 public:
  static inline T* INSTANCE = nullptr;

  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

 protected:
  SingleInstance() {
    if (INSTANCE != nullptr) {
      throw std::logic_error("a second instance of a single-instance class");
    }
    INSTANCE = static_cast<T*>(this);
  }
  ~SingleInstance() {
    if (INSTANCE == static_cast<T*>(this)) {
      INSTANCE = nullptr;
    }
  }
};

}  // namespace lk
