#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace lk {

// A pending delayed action; a default handle is null.
struct DelayHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const DelayHandle&) const = default;
};

// The game clock. Two repeating one-second ticks (the main tick and the count-down tick) advance the game's
// services and then tell everyone through RefreshEventHolder, data listeners before views; a save tick fires on
// every second frame; pause and resume of the application are handled here, with the time spent away replayed to
// both ticks at resume; and delayed actions wait here on game time. The ticks and the save tick act only in
// "Home".
//
// It lives on a node that survives scene loads. The engine drives it: Update once a frame with the game time
// passed, and its pause edges and quit (heard from the engine while it is awake). Game time stands still while
// paused, and nothing catches up afterwards, because the resume pass has replayed that time.
class RefreshMgr : public Component {
  LK_COMPONENT(RefreshMgr)

 public:
  // The one live instance, set in the constructor and cleared by the destructor. (A component sets it itself: a
  // base class would see the object before it is one.)
  static inline RefreshMgr* INSTANCE = nullptr;

  RefreshMgr(const RefreshMgr&) = delete;
  RefreshMgr& operator=(const RefreshMgr&) = delete;
  using Action = std::function<void()>;

  static constexpr int MAIN_REFRESH_MILLISECOND = 1000;
  static constexpr float MAIN_REFRESH_SECOND = 1.0f;
  static constexpr int COUNT_DOWN_REFRESH_MILLISECOND = 1000;
  static constexpr float COUNT_DOWN_REFRESH_SECOND = 1.0f;
  static constexpr float NEXT_FRAME_DELAY_SECOND = 0.1f;

  RefreshMgr();
  ~RefreshMgr() override;

  void Awake() override;
  void OnDestroy() override;

  // Starts both ticks; each first runs one period after the call.
  void Init();
  void StartMainRefresh();
  void StopMainRefresh();
  void StartCountDownRefresh();
  void StopCountDownFresh();
  void OnEachMainRefresh();
  void OnEachCountDownRefresh();
  // The ticks' work, also called with other amounts (the resume pass, the offline time at start-up).
  void RealOnEachMainRefresh(int ms);
  void RealOnEachCountDownRefresh(int ms);

  // Runs `action` once, `time` seconds of game time from now, and never within the current frame. With an owner,
  // StopDelaysOf cancels every delay of that owner, as it must when the owner goes.
  DelayHandle DelayDo(float time, Action action, const void* owner = nullptr);
  // The same after 0.1 s, which is longer than a frame.
  DelayHandle NextFrameDo(Action action, const void* owner = nullptr);
  // Its action never runs; a null or finished handle is ignored.
  void StopDelayCor(DelayHandle handle);
  void StopDelaysOf(const void* owner);
  std::size_t PendingDelayCount() const;

  void OnApplicationPause(bool pause);
  void OnApplicationQuit();
  void OnPause();
  void OnResume();

  // One frame with `gameDeltaSeconds` of game time.
  void Update(float gameDeltaSeconds) override;

  double GameTime() const { return gameTime; }

  int svrSaveTargetFrame = 2;
  int svrSaveCurCountFrame = 0;
  std::int64_t lastGamePauseMs = 0;

 private:
  struct Repeating {
    bool running = false;
    double nextDue = 0;
    double period = 1.0;
  };
  struct Delay {
    std::uint64_t id;
    double due;
    std::int64_t createdFrame;
    const void* owner;
    Action action;
  };

  std::int64_t CurrentFrame() const;
  void RunTicks();
  void RunSaveTick();
  void RunDelays();

  double gameTime = 0;
  std::int64_t frame = 0;
  bool paused = false;
  bool listening = false;
  Repeating mainTick;
  Repeating countDownTick;
  std::vector<Delay> delays;
  std::uint64_t nextDelayId = 1;
};

}  // namespace lk
