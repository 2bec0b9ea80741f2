/*
 * Keeps delayed calls, repeating calls and routines in one list of tasks and gives each due one a
 * turn in Run. Delay, Repeat and Start append through Add; cancelling marks a task and Run alone
 * erases marked ones, so positions in the list hold while callbacks add or cancel tasks. A routine
 * is resumed at its innermost child, and ArmWait then turns its next timed wait into a deadline.
 */
#include "engine/core/scheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/clocks.h"
#include "engine/core/fault.h"
#include "engine/scene/object.h"

namespace lk {
namespace {

// Frames add up game time from float steps; a due time this close counts as reached.
constexpr double kTimeSlack = 1e-6;

// Follows the child links to the routine that is actually suspended, since a parent awaiting
// another routine has no wait of its own.
Routine::promise_type& Leaf(Routine::Handle top) {
  Routine::Handle at = top;
  while (at.promise().child) {
    at = at.promise().child;
  }
  return at.promise();
}

Routine::Handle LeafHandle(Routine::Handle top) {
  Routine::Handle at = top;
  while (at.promise().child) {
    at = at.promise().child;
  }
  return at;
}

}  // namespace

// Carries either an action or a routine; Due and Run tell them apart by whether the routine is
// done.
struct Scheduler::Task {
  TaskId id = 0;
  std::weak_ptr<void> owner;
  TimeKind kind = TimeKind::GAME;
  double due = 0.0;
  double interval = 0.0;
  int remaining = 1;
  std::function<void()> action;
  Routine routine;
  std::uint64_t createdFrame = 0;
  bool cancelled = false;
};

Scheduler::Scheduler(const Clocks& clocks) : clocks(clocks) {}

Scheduler::~Scheduler() = default;

TaskId Scheduler::Add(std::unique_ptr<Task> task) {
  task->id = nextId++;
  task->createdFrame = clocks.FrameCount();
  const TaskId id = task->id;
  tasks.push_back(std::move(task));
  return id;
}

TaskId Scheduler::Delay(const Object& owner, double seconds, std::function<void()> action, TimeKind kind) {
  auto task = std::make_unique<Task>();
  task->owner = owner.Token();
  task->kind = kind;
  task->due = (kind == TimeKind::GAME ? clocks.GameTime() : clocks.RealTime()) + std::max(0.0, seconds);
  task->action = std::move(action);
  return Add(std::move(task));
}

TaskId Scheduler::Repeat(const Object& owner, double interval, std::function<void()> action, int times,
                         double firstDelay, TimeKind kind) {
  if (interval <= 0.0) {
    throw std::invalid_argument("a repeating call needs an interval above zero");
  }
  if (times == 0) {
    return 0;
  }
  auto task = std::make_unique<Task>();
  task->owner = owner.Token();
  task->kind = kind;
  task->interval = interval;
  task->remaining = times;
  task->due =
      (kind == TimeKind::GAME ? clocks.GameTime() : clocks.RealTime()) + (firstDelay < 0.0 ? interval : firstDelay);
  task->action = std::move(action);
  return Add(std::move(task));
}

TaskId Scheduler::Start(const Object& owner, Routine routine) {
  if (routine.Done()) {
    return 0;
  }
  auto task = std::make_unique<Task>();
  task->owner = owner.Token();
  task->routine = std::move(routine);
  // Stays valid after the move and while the routine adds tasks, because the list holds pointers
  // and only Run erases them.
  Task& ref = *task;
  const TaskId id = Add(std::move(task));
  if (!ResumeRoutine(ref)) {
    ref.cancelled = true;
  }
  return id;
}

void Scheduler::Cancel(TaskId id) {
  if (id == 0) {
    return;
  }
  for (auto& task : tasks) {
    if (task->id == id) {
      task->cancelled = true;
      // During Run the cancelled task may be the one executing, and destroying its coroutine frame
      // or callback would pull it away mid-call. There the mark is enough, and Run erases the task
      // later.
      if (!running) {
        // A routine's frame may hold handles and callbacks; let them go now, not at the next frame.
        task->routine = Routine();
        task->action = nullptr;
      }
    }
  }
}

void Scheduler::CancelOwner(const Object& owner) {
  // If the token has already expired, the null pointer matches just those tasks whose owners are
  // gone too.
  const std::shared_ptr<void> token = owner.Token().lock();
  for (auto& task : tasks) {
    if (task->owner.lock() == token) {
      task->cancelled = true;
    }
  }
}

bool Scheduler::Pending(TaskId id) const {
  return id != 0 && std::any_of(tasks.begin(), tasks.end(), [id](const auto& task) {
           return task->id == id && !task->cancelled && !task->owner.expired();
         });
}

// Takes effect once per wait, so the deadline counts from the step that reached the wait and does
// not move on later frames. The awaiter cannot compute it, having no access to the clocks.
void Scheduler::ArmWait(Routine::promise_type& wait) const {
  if (wait.armed) {
    return;
  }
  wait.armed = true;
  if (wait.wait == Routine::WaitKind::GAME_TIME) {
    wait.until = clocks.GameTime() + wait.seconds;
  } else if (wait.wait == Routine::WaitKind::REAL_TIME) {
    wait.until = clocks.RealTime() + wait.seconds;
  }
}

// Resumes the routine's innermost step; false once it has ended.
bool Scheduler::ResumeRoutine(Task& task) {
  Routine::Handle top = task.routine.Get();
  LeafHandle(top).resume();
  if (top.done()) {
    // A child's exception is rethrown in its parent by await_resume, so an error remains here only
    // when the outermost routine let it escape.
    if (auto error = top.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Fault::Report("routine", e);
      } catch (...) {
        Fault::ReportUnknown("routine");
      }
    }
    return false;
  }
  ArmWait(Leaf(top));
  return true;
}

bool Scheduler::Due(Task& task, double gameNow, double realNow) const {
  if (!task.routine.Done()) {
    Routine::promise_type& wait = Leaf(task.routine.Get());
    switch (wait.wait) {
      case Routine::WaitKind::NONE:
      case Routine::WaitKind::NEXT_FRAME: return true;
      case Routine::WaitKind::GAME_TIME: return gameNow + kTimeSlack >= wait.until;
      case Routine::WaitKind::REAL_TIME: return realNow + kTimeSlack >= wait.until;
      case Routine::WaitKind::CONDITION: {
        bool ready = false;
        // A test that throws counts as not met and is tried again next frame; an empty one counts
        // as met.
        Fault::Guard("routine condition", [&] { ready = !wait.condition || wait.condition(); });
        return ready;
      }
    }
    return true;
  }
  return (task.kind == TimeKind::GAME ? gameNow : realNow) + kTimeSlack >= task.due;
}

void Scheduler::Run() {
  running = true;
  const std::uint64_t frame = clocks.FrameCount();
  const double gameNow = clocks.GameTime();
  const double realNow = clocks.RealTime();
  bool removed = false;
  // Tasks added by the calls below wait for the next frame.
  const std::size_t count = tasks.size();
  for (std::size_t i = 0; i < count; ++i) {
    Task& task = *tasks[i];
    if (task.cancelled || task.owner.expired()) {
      task.cancelled = true;
      removed = true;
      continue;
    }
    if (task.createdFrame == frame || !Due(task, gameNow, realNow)) {
      continue;
    }
    if (!task.routine.Done()) {
      if (!ResumeRoutine(task)) {
        task.cancelled = true;
        removed = true;
      }
      continue;
    }
    // Counted before the call, so Pending is already false inside the last one. A negative count
    // is left alone and repeats until cancelled.
    if (task.remaining > 0 && --task.remaining == 0) {
      task.cancelled = true;
      removed = true;
    }
    // Stepping from the old due time keeps the rhythm when frames are late. With interval 0.5 and
    // due 0.5, a frame at 1.2 runs the call and sets 1.0, so a frame at 1.22 runs it again and
    // sets 1.5.
    task.due += task.interval;
    Fault::Guard("scheduled call", [&] { task.action(); });
  }
  if (removed) {
    std::erase_if(tasks, [](const auto& task) { return task->cancelled; });
  }
  running = false;
}

}  // namespace lk
