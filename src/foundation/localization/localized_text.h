#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/localization/localization_param.h"

namespace lk {

// What a localised label shows: its key's text in the current language (or, without needLocalization, always the
// Simplified Chinese text), formatted with its parameters. A parameter may itself be a key. A text that does not
// format (a placeholder without parameter, a stray brace) is shown as it stands, with two warnings.
class LocalizedText {
 public:
  // GetValue, UpdateParamList and UpdateText: the label's new text, or nothing when it is to stay as it is (the
  // key has no text at all).
  std::optional<std::string> Render();
  // UpdateParamList and UpdateText with the value looked up before.
  std::optional<std::string> RenderWithCurrentValue();

  void GetValue();
  void UpdateParamList();
  std::optional<std::string> UpdateText() const;

  // Parameters shown as they are, or each looked up as a key.
  static std::vector<LocalizationParam> Literal(const std::vector<std::string>& params);
  static std::vector<LocalizationParam> Keys(const std::vector<std::string>& params);

  std::string key;
  bool needLocalization = true;
  std::vector<std::string> paramList;
  std::vector<LocalizationParam> localizationParamList;
  std::string value;
};

}  // namespace lk
