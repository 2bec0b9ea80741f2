/*
 * Adds up game time once a frame and runs from it the two repeating ticks, then the frame-counted
 * save tick, then the delayed actions. The ticks start out stopped, so Init or their own start
 * methods must be called first, while delays need no start. Pausing freezes game time, and
 * resuming hands the wall-clock time spent away to each tick's work in a single call. Outside the
 * home scene the ticks still come due but do no work.
 */
#include "foundation/clock/refresh_mgr.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <stdexcept>

#include "engine/core/clocks.h"
#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"
#include "foundation/clock/time_sync_mgr.h"
#include "foundation/events/refresh_event_holder.h"
#include "foundation/ports.h"
#include "foundation/util/log.h"

namespace lk {
namespace {

// Each tick and each delayed action is a fault boundary: a failure is logged and counted, and the rest of the
// frame goes on.
constexpr double TIME_TOLERANCE = 1e-4;

template <class F>
void Guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& error) {
    Log::Error("{0} failed: {1}", what, error.what());
  } catch (...) {
    Log::Error("{0} failed", what);
  }
}

}  // namespace

LK_REGISTER_COMPONENT(RefreshMgr);

RefreshMgr::RefreshMgr() {
  // Thrown before INSTANCE is assigned, so the first instance stays in place; a constructor that
  // throws does not run its own destructor either.
  if (INSTANCE != nullptr) {
    throw std::logic_error("a second RefreshMgr");
  }
  INSTANCE = this;
  WantUpdates(UPDATE);
}

RefreshMgr::~RefreshMgr() {
  StopMainRefresh();
  StopCountDownFresh();
  // If OnDestroy has already run, `listening` is false and this call removes nothing.
  OnDestroy();
  if (INSTANCE == this) {
    INSTANCE = nullptr;
  }
}

void RefreshMgr::Awake() {
  // `listening` keeps a repeated Awake from adding the handlers twice.
  if (Engine::INSTANCE != nullptr && !listening) {
    Engine::INSTANCE->onPause.Add(this, &RefreshMgr::OnApplicationPause);
    Engine::INSTANCE->onQuit.Add(this, &RefreshMgr::OnApplicationQuit);
    listening = true;
  }
}

void RefreshMgr::OnDestroy() {
  if (listening && Engine::INSTANCE != nullptr) {
    Engine::INSTANCE->onPause.Remove(this, &RefreshMgr::OnApplicationPause);
    Engine::INSTANCE->onQuit.Remove(this, &RefreshMgr::OnApplicationQuit);
  }
  listening = false;
}

std::int64_t RefreshMgr::CurrentFrame() const {
  // The engine counts a frame from its start, so a delay made by input earlier in the frame waits for the next.
  if (Engine::INSTANCE != nullptr) {
    return static_cast<std::int64_t>(Engine::INSTANCE->GetClocks().FrameCount());
  }
  // Without an engine, the count that Update raises by one each call stands in.
  return frame;
}

void RefreshMgr::Init() {
  StartMainRefresh();
  StartCountDownRefresh();
}

// Calling this on a running tick restarts its period: at game time 3.4 the next run moves to 4.4.
void RefreshMgr::StartMainRefresh() { mainTick = {true, gameTime + MAIN_REFRESH_SECOND, MAIN_REFRESH_SECOND}; }

void RefreshMgr::StopMainRefresh() { mainTick.running = false; }

void RefreshMgr::StartCountDownRefresh() {
  countDownTick = {true, gameTime + COUNT_DOWN_REFRESH_SECOND, COUNT_DOWN_REFRESH_SECOND};
}

void RefreshMgr::StopCountDownFresh() { countDownTick.running = false; }

void RefreshMgr::OnEachMainRefresh() { RealOnEachMainRefresh(MAIN_REFRESH_MILLISECOND); }

void RefreshMgr::OnEachCountDownRefresh() { RealOnEachCountDownRefresh(COUNT_DOWN_REFRESH_MILLISECOND); }

void RefreshMgr::RealOnEachMainRefresh(int ms) {
  // A tick that comes due elsewhere is dropped, not saved up, since RunTicks has already moved its
  // due time on.
  if (!FoundationPorts::IsHomeScene()) {
    return;
  }
  // The services advance before the events are raised, so listeners read state that already
  // includes these milliseconds.
  if (FoundationPorts::advanceMainTick) {
    FoundationPorts::advanceMainTick(ms);
  }
  RefreshEventHolder::ON_MAIN_REFRESH_DATA.Raise(ms);
  RefreshEventHolder::ON_MAIN_REFRESH_UI.Raise(ms);
}

void RefreshMgr::RealOnEachCountDownRefresh(int ms) {
  if (!FoundationPorts::IsHomeScene()) {
    return;
  }
  if (FoundationPorts::advanceCountDownTick) {
    FoundationPorts::advanceCountDownTick(ms);
  }
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_DATA.Raise(ms);
  RefreshEventHolder::ON_COUNT_DOWN_REFRESH_UI.Raise(ms);
}

DelayHandle RefreshMgr::DelayDo(float time, Action action, const void* owner) {
  const std::uint64_t id = nextDelayId++;
  // A negative time counts as 0. The frame is stored so that RunDelays can hold back even a zero
  // delay until a later frame.
  delays.push_back({id, gameTime + std::max(0.0f, time), CurrentFrame(), owner, std::move(action)});
  return {id};
}

DelayHandle RefreshMgr::NextFrameDo(Action action, const void* owner) {
  return DelayDo(NEXT_FRAME_DELAY_SECOND, std::move(action), owner);
}

void RefreshMgr::StopDelayCor(DelayHandle handle) {
  if (!handle) {
    return;
  }
  for (Delay& delay : delays) {
    if (delay.id == handle.id) {
      // The entry is emptied, not erased, because an action may cancel delays while RunDelays is
      // walking the vector by index; erasing would shift the entries under it. RunDelays removes
      // the empty ones at its end.
      delay.action = nullptr;
    }
  }
}

void RefreshMgr::StopDelaysOf(const void* owner) {
  // Null marks delays without an owner, so it must not match them all.
  if (owner == nullptr) {
    return;
  }
  for (Delay& delay : delays) {
    if (delay.owner == owner) {
      delay.action = nullptr;
    }
  }
}

std::size_t RefreshMgr::PendingDelayCount() const {
  // Cancelled entries stay in the vector until the next RunDelays, so its size would count too
  // many.
  return static_cast<std::size_t>(
      std::count_if(delays.begin(), delays.end(), [](const Delay& d) { return d.action != nullptr; }));
}

void RefreshMgr::OnApplicationPause(bool pause) {
  Log::Info("on application pause {0}", pause);
  if (pause) {
    OnPause();
  } else {
    OnResume();
  }
}

void RefreshMgr::OnApplicationQuit() {
  Log::Info("on application quit");
  OnPause();
}

void RefreshMgr::OnPause() {
  Log::Info("on application..pause");
  paused = true;
  // Read before the listeners run, so the time they take counts as time away.
  const std::int64_t now = TimeSyncMgr::GetCurMillisecond();
  RefreshEventHolder::ON_GAME_PAUSE.Raise();
  lastGamePauseMs = now;
  if (FoundationPorts::backupAllDataToServer) {
    FoundationPorts::backupAllDataToServer();
  }
}

void RefreshMgr::OnResume() {
  Log::Info("on application..resume");
  paused = false;
  const std::int64_t now = TimeSyncMgr::GetCurMillisecond();
  // Without an earlier pause there is nothing to measure from, so neither the ticks nor the resume
  // event are raised.
  if (lastGamePauseMs <= 0) {
    return;
  }
  // Counted in 64 bits and held to what an int carries: a clock set back gives 0, a very long pause the most.
  const std::int64_t away = std::clamp<std::int64_t>(now - lastGamePauseMs, 0, INT_MAX);
  const int pass = static_cast<int>(away);
  Log::Info("on application..resume, pass:{0}", pass);
  // After 90 seconds away each tick's work gets 90000 once, not ninety calls of 1000, so listeners
  // must cope with large amounts.
  Guarded("main tick", [&] { RealOnEachMainRefresh(pass); });
  Guarded("count-down tick", [&] { RealOnEachCountDownRefresh(pass); });
  RefreshEventHolder::ON_GAME_RESUME.Raise();
}

void RefreshMgr::Update(float gameDeltaSeconds) {
  // Frames are counted while paused too, before the early return; game time is not.
  frame =
      Engine::INSTANCE != nullptr ? static_cast<std::int64_t>(Engine::INSTANCE->GetClocks().FrameCount()) : frame + 1;
  if (paused) {
    return;
  }
  // A negative step counts as 0, so game time cannot run backwards and due times stay valid.
  gameTime += std::max(0.0f, gameDeltaSeconds);
  RunTicks();
  RunSaveTick();
  RunDelays();
}

void RefreshMgr::RunTicks() {
  // Frame times add up in single precision, so fifty frames of 0.02 s fall a hair short of a second.
  const double now = gameTime + TIME_TOLERANCE;
  // Both ticks are due in the order they were started; a long frame runs each as often as its period passed.
  while ((mainTick.running && now >= mainTick.nextDue) || (countDownTick.running && now >= countDownTick.nextDue)) {
    // On a tie the main tick goes first. With both due at 1.0 and game time at 2.5, the order is
    // main, count-down, main, count-down, and both are then due at 3.0.
    if (mainTick.running && now >= mainTick.nextDue &&
        (!countDownTick.running || mainTick.nextDue <= countDownTick.nextDue)) {
      // Moved on before the work, so a failing tick is not run again for the same period. Adding
      // to the old due time, not to now, keeps late frames from shifting the rhythm.
      mainTick.nextDue += mainTick.period;
      Guarded("main tick", [&] { OnEachMainRefresh(); });
    } else {
      countDownTick.nextDue += countDownTick.period;
      Guarded("count-down tick", [&] { OnEachCountDownRefresh(); });
    }
  }
}

void RefreshMgr::RunSaveTick() {
  if (!FoundationPorts::IsHomeScene()) {
    return;
  }
  // With a target of 2, the first frame counts to 1 and the second reaches 2, resets and raises
  // the event. Frames outside the home scene leave the count as it is.
  ++svrSaveCurCountFrame;
  if (svrSaveCurCountFrame >= svrSaveTargetFrame) {
    svrSaveCurCountFrame = 0;
    Guarded("save tick", [] { RefreshEventHolder::ON_REACH_SVR_SAVE_TARGET_SPACE_FRAME.Raise(); });
  }
}

void RefreshMgr::RunDelays() {
  // Delays added by an action wait for a later frame, so the walk covers only those that were there before.
  const std::size_t count = delays.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!delays[i].action || delays[i].createdFrame >= frame || gameTime + TIME_TOLERANCE < delays[i].due) {
      continue;
    }
    // Taken out of the vector before it runs, because the action may add a delay and the growing
    // vector would then move its elements. The slot is cleared explicitly, since a moved-from
    // std::function need not be empty and the clean-up below relies on that. A failing action is
    // therefore not retried.
    Action action = std::move(delays[i].action);
    delays[i].action = nullptr;
    Guarded("delayed action", action);
  }
  std::erase_if(delays, [](const Delay& delay) { return !delay.action; });
}

}  // namespace lk
