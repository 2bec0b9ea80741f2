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
  bind.Field("key", localized.key);
  bind.Field("need-localization", localized.needLocalization);
}

void LocalizationText::Awake() {
  OnSwitchLanguage();
  LocalizationMgr::SWITCH_LANGUAGE_EVENT.Add(this, &LocalizationText::OnSwitchLanguage);
}

void LocalizationText::OnDestroy() { LocalizationMgr::SWITCH_LANGUAGE_EVENT.RemoveOwner(this); }

void LocalizationText::OnSwitchLanguage() { Show(localized.Render()); }

void LocalizationText::SetKeyWithParam(const std::string& key, std::vector<LocalizationParam> params) {
  localized.key = key;
  localized.localizationParamList = std::move(params);
  Show(localized.Render());
}

void LocalizationText::SetKeyWithNonLocalizationParam(const std::string& key, const std::vector<std::string>& params) {
  SetKeyWithParam(key, LocalizedText::Literal(params));
}

void LocalizationText::SetKeyWithNeedLocalizationParam(const std::string& key, const std::vector<std::string>& params) {
  SetKeyWithParam(key, LocalizedText::Keys(params));
}

void LocalizationText::SetNonLocalizationParam(const std::vector<std::string>& params) {
  localized.localizationParamList = LocalizedText::Literal(params);
  Show(localized.RenderWithCurrentValue());
}

void LocalizationText::SetLocalizationParamList(std::vector<LocalizationParam> params) {
  localized.localizationParamList = std::move(params);
  Show(localized.RenderWithCurrentValue());
}

void LocalizationText::Show(const std::optional<std::string>& text) {
  if (text) {
    SetText(*text);
  }
}

}  // namespace lk
