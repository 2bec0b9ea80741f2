#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class ExploreAreaItem;
class ExploreExploreComplete;
class ExploreExploringMsgBar;
class ExploreInputProcess;
class ExploreNotExploringMsgBar;
class ExploreWaiterAnim;
class Node;
struct ExploreAreaConfig;
struct ExploreAreaData;

// The map of the areas to explore and the state of the player's one expedition: with none the player picks an
// area and sets out; while it runs the exploring bar counts down; once it has finished the box is opened. The
// service owns the expedition; the window shows it, calls it and refills itself when it finishes.
class ExploreWindow : public WindowBase {
  LK_COMPONENT(ExploreWindow)
 public:
  static constexpr const char* FULL_SCREEN_AD = "explore_window_full_screen";
  static constexpr const char* FULL_SCREEN_FALLBACK_AD = "explore_window_ad";
  static constexpr const char* HINT_CLIP = "ExploreClickToSelectTextFlash";
  static constexpr int kNoDish = -1;

  // The exploration window that exists, if any.
  static inline ExploreWindow* instance = nullptr;

  void Init();
  // A dish whose recipe's area is picked when the window starts; set right after opening it.
  void PreSetHightLightByDishId(int dishId) { unlockByExploreDishId = dishId; }
  void ProcessPreHightLight();
  void SetAreaItemHightLightByAreaId(int areaId);
  ExploreAreaItem* GetAreaItemByAreaId(int areaId) const;
  void OnAreaItemClick(ExploreAreaItem& picked, const ExploreAreaConfig& config);
  void OnSetOutBtnClick(const ExploreAreaConfig* config);
  void OpenBoxAndShowResultWindow();
  bool CanClickErea() const { return !isExploring; }
  // The window's own close, which offers the interstitial advertisement.
  void Close() override;
  void OnCloseButton() override { Close(); }
  void OnSpecialExploreWindowStudyBtnClick() { Init(); }

  Button* GetSetOutBtnForTutorial() const;
  const std::vector<Handle<ExploreAreaItem>>& AreaItems() const { return areaItemList; }
  ExploreNotExploringMsgBar* IdleBar() const { return exploreNotExploringMsgBar.Get(); }
  ExploreExploringMsgBar* ExploringBar() const { return exploreExploringMsgBar.Get(); }
  ExploreExploreComplete* CompleteBar() const { return exploreExploreCompleteMsgBar.Get(); }
  ExploreWaiterAnim* Waiter() const { return exploreWaiterAnim.Get(); }
  bool IsExploring() const { return isExploring; }

  void Bind(Binder& bind) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void AddEvent() override;
  void RemoveEvent() override;

 private:
  void OnFinishExplore(int areaId);
  void SwitchNotExploringMsgBar();
  void SwitchExploringMsgBar(ExploreAreaData& record);
  void SwitchExoloringCompleteMsgBar(ExploreAreaData& record);
  void ShowInterstitial();

  Handle<Node> map;
  std::vector<Handle<ExploreAreaItem>> areaItemList;
  Handle<ExploreWaiterAnim> exploreWaiterAnim;
  Handle<Node> clickToSelectTextAnim;
  Handle<ExploreNotExploringMsgBar> exploreNotExploringMsgBar;
  Handle<ExploreExploringMsgBar> exploreExploringMsgBar;
  Handle<ExploreExploreComplete> exploreExploreCompleteMsgBar;
  Handle<ExploreInputProcess> exploreInputProcess;
  bool isExploring = true;
  ExploreAreaData* curExploringData = nullptr;
  int unlockByExploreDishId = kNoDish;
};

}  // namespace lk
