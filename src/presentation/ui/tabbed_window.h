#pragma once

#include <cstddef>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Image;

// A window with a row of tabs and one page per tab: the children of `tabs` are buttons (style "tab") and the
// children of `pages` the pages, in the same order. Choosing a tab lights it, shows its page and hides the
// others; a window hears it in OnTabSelected.
class TabbedWindow : public WindowBase {
 public:
  static constexpr const char* TAB_ON_SPRITE = "texture/ui/tab_on";
  static constexpr const char* TAB_OFF_SPRITE = "texture/ui/tab_off";

  Event<std::size_t> onTabChanged;

  void SelectTab(std::size_t index);
  std::size_t SelectedTab() const { return selected; }
  std::size_t TabCount() const { return tabButtons.size(); }

  void Bind(Binder& bind) override;
  void Awake() override;

 protected:
  virtual void OnTabSelected(std::size_t) {}

  Handle<Node> tabs;
  Handle<Node> pages;
  int defaultTab = 0;

 private:
  std::vector<Handle<Image>> tabButtons;
  std::size_t selected = 0;
};

}  // namespace lk
