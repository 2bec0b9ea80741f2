#pragma once

#include <cstddef>
#include <cstring>
#include <deque>
#include <functional>
#include <utility>

namespace lk {

// How many listeners all events hold together, for playtest's `stats`.
struct EventListeners {
  static inline std::size_t live = 0;
};

// A list of listeners that a raise calls synchronously, in the order they were added. Raises may nest: each one
// walks the list as it stood when it began, skipping entries removed meanwhile, so a listener may add, remove or
// destroy its own owner safely. A listener is removed by its owner and method, which removes every such
// registration; one added twice runs twice.
template <class... Args>
class Event {
 public:
  using Callback = std::function<void(Args...)>;

  Event() = default;
  Event(const Event& other) : entries(other.entries) { EventListeners::live += entries.size(); }
  Event(Event&& other) noexcept : entries(std::move(other.entries)) { other.entries.clear(); }
  Event& operator=(const Event& other) {
    if (this != &other) {
      EventListeners::live -= entries.size();
      entries = other.entries;
      EventListeners::live += entries.size();
    }
    return *this;
  }
  Event& operator=(Event&& other) noexcept {
    if (this != &other) {
      EventListeners::live -= entries.size();
      entries = std::move(other.entries);
      other.entries.clear();
    }
    return *this;
  }
  ~Event() { EventListeners::live -= entries.size(); }

  template <class T>
  void Add(T* owner, void (T::*method)(Args...)) {
    entries.push_back({owner, KeyOf(method), [owner, method](Args... args) { (owner->*method)(args...); }, true});
    ++EventListeners::live;
  }
  // A listener without a method of its own; RemoveOwner takes it away.
  void Add(const void* owner, Callback callback) {
    entries.push_back({owner, {}, std::move(callback), true});
    ++EventListeners::live;
  }

  template <class T>
  void Remove(T* owner, void (T::*method)(Args...)) {
    const MethodKey key = KeyOf(method);
    for (Entry& entry : entries) {
      if (entry.alive && entry.owner == owner && entry.method == key) {
        entry.alive = false;
      }
    }
    Compact();
  }
  void RemoveOwner(const void* owner) {
    for (Entry& entry : entries) {
      if (entry.owner == owner) {
        entry.alive = false;
      }
    }
    Compact();
  }
  void Clear() {
    for (Entry& entry : entries) {
      entry.alive = false;
    }
    Compact();
  }

  void Raise(Args... args) {
    ++raising;
    const std::size_t count = entries.size();
    try {
      for (std::size_t i = 0; i < count; ++i) {
        // A deque keeps its elements in place as listeners are added, and nothing is erased mid-raise.
        if (entries[i].alive) {
          entries[i].callback(args...);
        }
      }
    } catch (...) {
      --raising;
      Compact();
      throw;
    }
    --raising;
    Compact();
  }

  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (const Entry& entry : entries) {
      n += entry.alive ? 1 : 0;
    }
    return n;
  }

 private:
  struct MethodKey {
    unsigned char bytes[2 * sizeof(void*)] = {};
    bool operator==(const MethodKey& other) const { return std::memcmp(bytes, other.bytes, sizeof bytes) == 0; }
  };
  struct Entry {
    const void* owner = nullptr;
    MethodKey method;
    Callback callback;
    bool alive = true;
  };

  template <class M>
  static MethodKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey::bytes));
    MethodKey key;
    std::memcpy(key.bytes, &method, sizeof(M));
    return key;
  }
  void Compact() {
    if (raising > 0) {
      return;
    }
    EventListeners::live -= std::erase_if(entries, [](const Entry& entry) { return !entry.alive; });
  }

  std::deque<Entry> entries;
  int raising = 0;
};

}  // namespace lk
