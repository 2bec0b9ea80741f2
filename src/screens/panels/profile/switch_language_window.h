#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "foundation/localization/language_enum.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class Node;

// One language of the language list: a button that switches to it and a tick while it is the player's.
class LanguageItem : public Component {
  LK_COMPONENT(LanguageItem)
 public:
  void CheckSelectSStatus();
  void SetSelected();
  LanguageEnum Language() const { return languageEnum; }
  bool Ticked() const;

  void Bind(Binder& bind) override;
  void Start() override;

 private:
  LanguageEnum languageEnum = LanguageEnum::UNKNOWN;
  Handle<Button> btn;
  Handle<Node> icon;
};

// A list of the languages with a tick on the player's; the profile window's own pop-up is what players use.
class SwitchLanguageWindow : public WindowBase {
  LK_COMPONENT(SwitchLanguageWindow)
 public:
  void OnSwitchLanguage();
  const std::vector<Handle<LanguageItem>>& Items() const { return languageItemList; }

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;

 private:
  Handle<Node> languageList;
  std::vector<Handle<LanguageItem>> languageItemList;
};

}  // namespace lk
