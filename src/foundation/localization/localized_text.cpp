/*
 * Produces a label's text in three steps that share the object's fields: GetValue fills value from
 * key, UpdateParamList fills paramList from localizationParamList, and UpdateText formats one with
 * the other. UpdateText reads what the earlier steps left, so they must run first.
 */
#include "foundation/localization/localized_text.h"

#include "engine/text/text_format.h"
#include "foundation/json/json_util.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"

namespace lk {

std::optional<std::string> LocalizedText::Render() {
  GetValue();
  return RenderWithCurrentValue();
}

std::optional<std::string> LocalizedText::RenderWithCurrentValue() {
  // Parameters are looked up again here, while value keeps the text and language of the last
  // GetValue.
  UpdateParamList();
  return UpdateText();
}

void LocalizedText::GetValue() {
  LocalizationMgr& mgr = LocalizationMgr::INSTANCE;
  value = needLocalization ? mgr.GetLocalizationText(key) : mgr.GetDefaultText(key);
}

void LocalizedText::UpdateParamList() {
  paramList.clear();
  for (const LocalizationParam& param : localizationParamList) {
    paramList.push_back(param.needLocalization ? LocalizationMgr::INSTANCE.GetLocalizationText(param.param)
                                               : param.param);
  }
}

std::optional<std::string> LocalizedText::UpdateText() const {
  if (value.empty()) {
    return std::nullopt;
  }
  // Without parameters the text skips the formatter, so "{0}" or a single brace is shown unchanged
  // and logs no warning.
  if (paramList.empty()) {
    return value;
  }
  std::vector<TextArg> args(paramList.begin(), paramList.end());
  try {
    // An error falls out of the try block to the unformatted value below, so a FormatError does
    // not reach the caller.
    return TextFormat::Format(value, args);
  } catch (const FormatError& error) {
    Log::Warning("UpdateText Failed... err={0}, key={1}", error.what(), key);
  }
  Log::Warning("UpdateText Failed... value={0}, param={1}", value, JsonUtil::ToString(paramList));
  return value;
}

std::vector<LocalizationParam> LocalizedText::Literal(const std::vector<std::string>& params) {
  std::vector<LocalizationParam> out;
  out.reserve(params.size());
  for (const std::string& param : params) {
    out.push_back({param, false});
  }
  return out;
}

std::vector<LocalizationParam> LocalizedText::Keys(const std::vector<std::string>& params) {
  std::vector<LocalizationParam> out;
  out.reserve(params.size());
  for (const std::string& param : params) {
    out.push_back({param, true});
  }
  return out;
}

}  // namespace lk
