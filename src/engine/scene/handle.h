#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace lk {

// A weak reference to a node or component. It turns null when the object is deleted (which happens at the end
// of the frame in which it was destroyed), and dereferencing a null handle throws instead of crashing.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}          // NOLINT(google-explicit-constructor)
  Handle(T* object) : ptr(object) {  // NOLINT(google-explicit-constructor)
    if (object != nullptr) {
      token = object->Token();
    }
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.Get())) {}  // NOLINT(google-explicit-constructor)

  T* Get() const { return token.expired() ? nullptr : ptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { *this = Handle(); }

 private:
  T& Deref() const {
    T* object = Get();
    if (object == nullptr) {
      throw std::logic_error("use of a null handle");
    }
    return *object;
  }

  T* ptr = nullptr;
  std::weak_ptr<void> token;
};

}  // namespace lk
