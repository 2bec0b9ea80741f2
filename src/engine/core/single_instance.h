#pragma once

#include <stdexcept>

namespace lk {

// The one live instance of a manager or service. The pointer is set when the object is built and cleared when it
// is destroyed, so it turns null with its owner instead of dangling. Building a second one while the first lives
// is a programming error.
//
// The pointer is taken while T is still being built (and compared while it is being destroyed), so for a
// polymorphic T the sanitizer's dynamic-type check of that cast is switched off here: only the address is used.
template <class T>
class SingleInstance {
 public:
  static inline T* INSTANCE = nullptr;

  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

 protected:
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
