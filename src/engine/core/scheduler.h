#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"

namespace lk {

class Clocks;
class Object;

enum class TimeKind { GAME, REAL };

// Identifies a pending delay, repeating call or routine; 0 is none.
using TaskId = std::uint64_t;

// Delayed calls, repeating calls and routines, each bound to an owner: when the owner is deleted its tasks are
// dropped unseen. Tasks run in the frame's routine step, never in the frame that created them, so a delay of
// zero runs on the next frame. Game-time tasks stand still while the game is paused; real-time ones do not.
class Scheduler {
 public:
  explicit Scheduler(const Clocks& clocks);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  TaskId Delay(const Object& owner, double seconds, std::function<void()> action, TimeKind kind = TimeKind::GAME);
  // Calls `action` every `interval` seconds, `times` times (-1: until cancelled), the first time after
  // `firstDelay` (negative: after one interval). A frame runs a repeating call at most once.
  TaskId Repeat(const Object& owner, double interval, std::function<void()> action, int times = -1,
                double firstDelay = -1.0, TimeKind kind = TimeKind::GAME);
  // Runs the routine at once up to its first wait, then on later frames.
  TaskId Start(const Object& owner, Routine routine);
  void Cancel(TaskId id);
  void CancelOwner(const Object& owner);
  bool Pending(TaskId id) const;
  std::size_t Count() const { return tasks.size(); }

  // The frame's routine step.
  void Run();

 private:
  struct Task;

  TaskId Add(std::unique_ptr<Task> task);
  bool Due(Task& task, double gameNow, double realNow) const;
  bool ResumeRoutine(Task& task);
  void ArmWait(Routine::promise_type& wait) const;

  const Clocks& clocks;
  std::vector<std::unique_ptr<Task>> tasks;
  TaskId nextId = 1;
  bool running = false;
};

}  // namespace lk
