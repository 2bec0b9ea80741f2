#pragma once

#include "engine/scene/handle.h"
#include "presentation/ui/tile_windows.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class DishDetailWindow;
class Node;
struct DishConfig;

// A dish's page on its own: the build bar opens it for a dish still locked, and the exploration result for a
// dish whose recipe was just completed. As a window it has its frame and a close button; as a panel of the
// cookbook it has the back button instead.
class DishHandbookDetailWindow : public WindowBase, public IDishHandbookDetailWindow {
  LK_COMPONENT(DishHandbookDetailWindow)
 public:
  void UpdateView(const DishConfig* dishConfig, bool isWindow);
  void UpdateView(const DishConfig& dishConfig, bool popUp) override { UpdateView(&dishConfig, popUp); }
  void IsWindow(bool state);
  void CloseBtnClick();
  void BackBtnClick();
  void TransIn(Action complete) override;
  void TransOutAndRemove();
  void OnCloseButton() override { CloseBtnClick(); }

  Button* GetExploreBtnForTutorial() const;
  DishDetailWindow* Detail() const { return detail.Get(); }
  bool IsWindowState() const { return isWindowState; }

  void Bind(Binder& bind) override;
  void Awake() override;
  void AddEvent() override;

 private:
  void AfterExplore();

  Handle<DishDetailWindow> detail;
  Handle<Node> windowAndMaskBg;
  Handle<Node> bg;
  bool isWindowState = false;
  bool leaving = false;
};

}  // namespace lk
