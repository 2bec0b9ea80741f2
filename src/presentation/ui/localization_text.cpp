/*
 * Connects a label to a localised text state. The setters change the key or parameters in that
 * state, render it and hand the result to Show; a language switch renders the same state again.
 * That is why later changes should go through these setters and not straight to SetText, which the
 * next switch would overwrite.
 */
#include "presentation/ui/localization_text.h"

#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "foundation/localization/localization_mgr.h"

namespace lk {

LK_REGISTER_COMPONENT(LocalizationText);
// Every label of a template is a localised one.
LK_OVERRIDE_TAG("label", {"LocalizationText"});

void LocalizationText::Bind(Binder& bind) {
  Label::Bind(bind);
  bind.Field("key", state.key);
  bind.Field("need-localization", state.needLocalization);
}

// Renders once at once, since the event only reports later switches. The flag keeps a repeated
// Awake from subscribing twice.
void LocalizationText::Awake() {
  OnSwitchLanguage();
  if (!listening) {
    LocalizationMgr::SWITCH_LANGUAGE_EVENT.Add(this, &LocalizationText::OnSwitchLanguage);
    listening = true;
  }
}

void LocalizationText::OnDestroy() {
  if (listening) {
    LocalizationMgr::SWITCH_LANGUAGE_EVENT.Remove(this, &LocalizationText::OnSwitchLanguage);
    listening = false;
  }
}

void LocalizationText::Show(const std::optional<std::string>& text) {
  if (text) {
    SetText(*text);
  }
}

void LocalizationText::OnSwitchLanguage() { Show(state.Render()); }

// Replaces the parameters along with the key; leaving them out clears those of the previous text.
void LocalizationText::SetKeyWithParam(const std::string& key, const std::vector<LocalizationParam>& params) {
  state.key = key;
  state.localizationParamList = params;
  Show(state.Render());
}

void LocalizationText::SetKeyWithNonLocalizationParam(const std::string& key, const std::vector<std::string>& params) {
  SetKeyWithParam(key, LocalizedText::Literal(params));
}

void LocalizationText::SetKeyWithNeedLocalizationParam(const std::string& key, const std::vector<std::string>& params) {
  SetKeyWithParam(key, LocalizedText::Keys(params));
}

void LocalizationText::SetNonLocalizationParam(const std::vector<std::string>& params) {
  SetLocalizationParamList(LocalizedText::Literal(params));
}

// Keeps the key and fills the new parameters into the current text.
void LocalizationText::SetLocalizationParamList(const std::vector<LocalizationParam>& params) {
  state.localizationParamList = params;
  Show(state.RenderWithCurrentValue());
}

}  // namespace lk
