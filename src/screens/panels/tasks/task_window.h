#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/color.h"
#include "engine/scene/handle.h"
#include "presentation/ui/tabbed_window.h"

namespace lk {

class LocalizationText;
class Node;
class TaskWindowContentView;

// The player's way through the achievements, on three tabs: the main tasks, the side goals and the course so far.
// Each page is set up when first shown. A reward claimed while the window is open earns a full-screen
// advertisement (or a rewarded one) when the window closes, whichever way it closes.
class TaskWindow : public TabbedWindow {
  LK_COMPONENT(TaskWindow)
 public:
  static constexpr const char* FULL_SCREEN_AD = "task_window_full_screen";
  static constexpr const char* REWARD_AD = "task_window_ad";

  // The window opened last; null once it is gone.
  static Handle<TaskWindow> instance;

  void Close() override;
  void CloseWindow() { Close(); }
  void OnTagBtnClick(int tagIndex);
  void RefreshMainTaskFinishNumBadge();
  void RefreshSideTaskFinishNumBadge();
  void SetHasReceiveReward() { hasReceiveReward = true; }
  bool HasReceiveReward() const { return hasReceiveReward; }
  int CurrentSelectTagIndex() const { return currentSelectTagIndex; }
  TaskWindowContentView* ContentView(std::size_t index) const;

  void Bind(Binder& bind) override;
  void Awake() override;
  void Start() override;

 protected:
  void OnTabSelected(std::size_t index) override;

 private:
  void InitTagButtonArr();
  void ShowTabLabels(std::size_t selectedIndex);

  std::vector<Handle<TaskWindowContentView>> contentViewArr;
  Handle<Node> mainTaskBadgeTips;
  Handle<LocalizationText> mainTaskFinishNumText;
  Handle<Node> sideTaskBadgeTips;
  Handle<LocalizationText> sideTaskFinishNumText;
  Color selectedTextColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color unselectTextColor{0.29f, 0.165f, 0.11f, 1.0f};
  int currentSelectTagIndex = -1;
  int tagButtonArrLength = 0;
  bool hasReceiveReward = false;
  bool started = false;
};

}  // namespace lk
