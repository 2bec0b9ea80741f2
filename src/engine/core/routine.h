#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace lk {

// A stepwise routine: a coroutine that the scheduler resumes on later frames. Inside one, `co_await
// Wait(seconds)` waits on game time, `WaitReal` on real time, `NextFrame()` for one frame, `WaitUntil(test)`
// until the test holds, and `co_await OtherRoutine()` runs another routine to its end. A routine belongs to
// an owner (see Scheduler::Start) and simply stops when the owner is gone; an exception inside one is logged
// and counted, and ends it.
class Routine {
 public:
  enum class WaitKind { NONE, NEXT_FRAME, GAME_TIME, REAL_TIME, CONDITION };

  struct promise_type {
    WaitKind wait = WaitKind::NONE;
    double seconds = 0.0;
    double until = 0.0;
    bool armed = false;  // `until` is computed when the scheduler first sees the wait
    std::function<bool()> condition;
    std::coroutine_handle<promise_type> parent;
    std::coroutine_handle<promise_type> child;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct ToParent {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
          if (auto parent = self.promise().parent) {
            parent.promise().child = nullptr;
            return parent;
          }
          return std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return ToParent{};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle(handle) {}
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Release();
      handle = std::exchange(other.handle, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Release(); }

  bool Done() const { return !handle || handle.done(); }
  Handle Get() const { return handle; }

  // Awaiting a routine runs it inside the awaiting one, which goes on when it ends.
  bool await_ready() const noexcept { return Done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
    handle.promise().parent = awaiting;
    awaiting.promise().child = handle;
    awaiting.promise().wait = WaitKind::NONE;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().error) {
      std::rethrow_exception(handle.promise().error);
    }
  }

 private:
  void Release() {
    if (handle) {
      handle.destroy();
      handle = nullptr;
    }
  }

  Handle handle;
};

namespace routine_detail {

struct WaitAwaiter {
  Routine::WaitKind kind;
  double seconds;
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = kind;
    p.seconds = seconds;
    p.armed = false;
    p.condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace routine_detail

// Waits this many seconds of game time; zero still waits for the next frame.
inline routine_detail::WaitAwaiter Wait(double seconds) { return {Routine::WaitKind::GAME_TIME, seconds, {}}; }
// Waits this many seconds of real time, which runs on while the game is paused.
inline routine_detail::WaitAwaiter WaitReal(double seconds) { return {Routine::WaitKind::REAL_TIME, seconds, {}}; }
inline routine_detail::WaitAwaiter NextFrame() { return {Routine::WaitKind::NEXT_FRAME, 0.0, {}}; }
// Tested once a frame, from the next frame on.
inline routine_detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {Routine::WaitKind::CONDITION, 0.0, std::move(condition)};
}

}  // namespace lk
