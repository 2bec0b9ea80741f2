#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "presentation/ui/window_queue.h"

namespace lk {

class Node;
class TileData;
class WindowBase;

// A window with a tab of free diamonds (the bank), which a lack of diamonds opens on that tab.
class IDiamondTab {
 public:
  virtual ~IDiamondTab() = default;
  virtual void DiamondTagButton() = 0;
};

// Opens every window and toast of the game from the window registry, under its first layer. While at least one
// care window is open the dining room's guests are held (their seat time and automatic settlement stop); a
// watchdog on the count-down tick lets them go once nothing is left on either layer, whatever went wrong with
// the count. It also keeps a queue of windows in HAND mode, shows toasts and answers a lack of coins or
// diamonds in the standard way.
class WindowMgr : public Component, public SingleInstance<WindowMgr> {
  LK_COMPONENT(WindowMgr)
 public:
  static constexpr const char* CLASS_NAME = "windowMgr";
  static constexpr float kToastShowSeconds = 1.0f;
  static constexpr float kToastAppearSeconds = 0.3f;
  static constexpr float kToastDisappearSeconds = 0.2f;

  WindowMgr();
  ~WindowMgr() override;

  // Opens a window of type T from the registry and returns it, or null when it has no entry or cannot be built.
  // The window's creation step (opening animation, AddEvent) has run when this returns; the caller fills it next.
  template <class T>
  T* Show() {
    return dynamic_cast<T*>(ShowByName(T::kTypeName));
  }
  // The same by registered type name; the component of that name on the window's root.
  Component* ShowByName(std::string_view typeName);
  // Opens a copy of the template at `templatePath` (a window that several templates share, or one not in the
  // registry) and returns its component of type T, or null.
  template <class T>
  T* Show(std::string_view templatePath) {
    return dynamic_cast<T*>(ShowFromTemplate(templatePath, T::kTypeName));
  }
  Component* ShowFromTemplate(std::string_view templatePath, std::string_view typeName);

  // Shows a toast for `msg`; an empty message shows nothing.
  void ShowToast(const std::string& msg, float showTime = kToastShowSeconds, float appearTime = kToastAppearSeconds,
                 float disTime = kToastDisappearSeconds);

  // The standard answers to a shortage: a localised toast, and for some a window that offers a way out (the bank
  // on its diamond tab, the coin subsidy), opened before the toast.
  void ShowBuildDishTileForNormalNotEnough();
  void ShowBuildDishTileForSpecialNotEnough();
  void ShowDiamondNotEnoughToast();
  void ShowDiamondNotEnoughToastAndWindow();
  void ShowCoinNotEnoughToast();
  void ShowCoinNotEnoughToastAndWindow();

  // Opens the dish window for a board or belt tile by its state; `mergeTile` is the board tile's view, needed
  // only for a special dish being built.
  void ShowTileWindow(const std::shared_ptr<TileData>& tileData, Component* mergeTile);

  // Queues a window factory; it opens at once when no care window is open, else when the last one is removed.
  void AddToWindowQueue(WindowQueue::Factory func);
  // Takes every window and toast off both layers at once, with no animation and no events, empties the queue and
  // the care list and stops holding the guests (used at a logout; the guests are rebuilt after it).
  void CloseAllWindow();
  // Draws the windows on their own layer above the game; the login and home scenes call it when they start.
  void ResetCamera();

  bool IsPausing() const { return isPausing; }
  std::size_t CareWindowCount() const { return showingCareWindowList.size(); }
  std::string GetShowingCareWindowName() const;
  // The windows open now on either layer, care or not, by class name, in the order they opened.
  std::vector<std::string> OpenWindowNames() const;
  WindowQueue& Queue() { return windowQueue; }

  void Bind(Binder& bind) override;
  void OnDestroy() override;

  Handle<Node> layer1;
  Handle<Node> layer2;

 private:
  struct CareWindow {
    Handle<WindowBase> window;
    std::string name;
  };

  Component* Open(std::string_view typeName, const std::string& path, bool pausesGuests);
  void CheckIsCareWindow(std::string_view typeName, Component& component, bool pausesGuests);
  void IncreaseWindowNum(WindowBase& windowBase);
  void DecreaseWindowNum(WindowBase& windowBase);
  void PauseAction();
  void ResumeAction();
  void CheckResumeAction(int ms);
  void ShowLocalizedToast(const std::string& key);

  WindowQueue windowQueue{ShowNextWindowMode::HAND};
  std::vector<CareWindow> showingCareWindowList;
  bool isPausing = false;
};

}  // namespace lk
