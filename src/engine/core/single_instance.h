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
  // The cast runs while T is still being built, which the sanitizer's type check cannot tell from a wrong cast;
  // the address it yields is the one the finished T has.
  __attribute__((no_sanitize("vptr"))) SingleInstance() {
    if (INSTANCE != nullptr) {
      throw std::logic_error("a second instance of a single-instance class");
    }
    INSTANCE = static_cast<T*>(this);
  }
  __attribute__((no_sanitize("vptr"))) ~SingleInstance() {
    if (INSTANCE == static_cast<T*>(this)) {
      INSTANCE = nullptr;
    }
  }
};

}  // namespace lk
