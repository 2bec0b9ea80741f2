#pragma once

#include <string>
#include <vector>

#include "engine/text/label.h"
#include "foundation/localization/localization_param.h"
#include "foundation/localization/localized_text.h"

namespace lk {

// A label that shows a text by key in the player's language, with parameters, and renders again whenever the
// language changes. Templates give it with the "label" element and its key: <label name="title" key="shop_title"/>.
// A key without any text leaves the label as it was.
class LocalizationText : public Label {
  LK_COMPONENT(LocalizationText)

 public:
  void Bind(Binder& bind) override;
  void Awake() override;
  void OnDestroy() override;

  void OnSwitchLanguage();
  void SetKeyWithParam(const std::string& key, const std::vector<LocalizationParam>& params = {});
  void SetKeyWithNonLocalizationParam(const std::string& key, const std::vector<std::string>& params);
  void SetKeyWithNeedLocalizationParam(const std::string& key, const std::vector<std::string>& params);
  // New parameters with the text already looked up.
  void SetNonLocalizationParam(const std::vector<std::string>& params);
  void SetLocalizationParamList(const std::vector<LocalizationParam>& params);

  const std::string& Key() const { return state.key; }

 private:
  void Show(const std::optional<std::string>& text);

  LocalizedText state;
  bool listening = false;
};

}  // namespace lk
