#include "presentation/ui/tabbed_window.h"

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"

namespace lk {

void TabbedWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("tabs", tabs);
  bind("pages", pages);
  bind.Field("default-tab", defaultTab);
}

void TabbedWindow::Awake() {
  tabButtons.clear();
  for (std::size_t i = 0; i < tabs->ChildCount(); ++i) {
    Node& tab = tabs->Child(i);
    tabButtons.emplace_back(tab.GetComponent<Image>());
    if (auto* button = tab.GetComponent<Button>()) {
      button->onClick.Add(this, [this, i] { SelectTab(i); });
    }
  }
  if (tabButtons.size() != pages->ChildCount()) {
    Log::Error("{0} has {1} tabs for {2} pages", GetNode().Name(), tabButtons.size(), pages->ChildCount());
  }
  SelectTab(static_cast<std::size_t>(defaultTab < 0 ? 0 : defaultTab));
  WindowBase::Awake();
}

void TabbedWindow::SelectTab(std::size_t index) {
  if (index >= tabButtons.size()) {
    Log::Error("{0}: no tab {1} of {2}", GetNode().Name(), index, tabButtons.size());
    return;
  }
  selected = index;
  for (std::size_t i = 0; i < tabButtons.size(); ++i) {
    if (Image* image = tabButtons[i].Get()) {
      image->SetSprite(i == index ? TAB_ON_SPRITE : TAB_OFF_SPRITE);
    }
  }
  for (std::size_t i = 0; i < pages->ChildCount(); ++i) {
    pages->Child(i).SetActive(i == index);
  }
  OnTabSelected(index);
  onTabChanged.Raise(index);
}

}  // namespace lk
