#pragma once

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "foundation/localization/localization_param.h"
#include "foundation/localization/localized_text.h"

namespace lk {

// A text label that shows a key's text in the current language, formatted with its parameters, and renders again
// at every language switch. Every `label` element of a template is one; `key` may be set there.
class LocalizationText : public Label {
  LK_COMPONENT(LocalizationText)
 public:
  void SetKeyWithParam(const std::string& key, std::vector<LocalizationParam> params = {});
  void SetKeyWithNonLocalizationParam(const std::string& key, const std::vector<std::string>& params);
  void SetKeyWithNeedLocalizationParam(const std::string& key, const std::vector<std::string>& params);
  // New parameters, rendered with the text already looked up.
  void SetNonLocalizationParam(const std::vector<std::string>& params);
  void SetLocalizationParamList(std::vector<LocalizationParam> params);
  void OnSwitchLanguage();

  const std::string& Key() const { return localized.key; }
  void SetNeedLocalization(bool value) { localized.needLocalization = value; }

  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void Show(const std::optional<std::string>& text);

  LocalizedText localized;
};

}  // namespace lk
