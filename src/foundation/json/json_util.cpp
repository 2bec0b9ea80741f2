#include "foundation/json/json_util.h"

#include <cxxabi.h>

#include <cstdlib>

#include "foundation/util/log.h"
#include "foundation/util/token_mask.h"

namespace lk::json_detail {

Json Parse(std::string_view content) {
  try {
    return Json::parse(content.begin(), content.end(), nullptr, true, true);
  } catch (const nlohmann::json::parse_error& error) {
    // The library's own message quotes the text it read last, which may be a secret: only the place is kept.
    throw JsonError("not JSON at byte " + std::to_string(error.byte));
  }
}

std::string Dump(const Json& json) {
  // A text that is not valid UTF-8 is written with replacement characters rather than failing the whole record.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DemangledName(const char* mangled) {
  int status = 0;
  char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  if (status != 0 || readable == nullptr) {
    return mangled;
  }
  std::string name = readable;
  std::free(readable);  // NOLINT(cppcoreguidelines-no-malloc): the demangler hands out malloc'd text
  return name;
}

void LogWriteFailure(const std::string& message, const std::string& typeName) {
  Log::Error("SerializeToString fail, e:{0}, obj:[{1}]", message, typeName);
}

void LogReadFailure(const std::string& message, std::string_view content) {
  Log::Error("DeserializeFromString fail, e:{0}, content:[{1}]", message, MaskTokens(content));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') {
      x = static_cast<char>(x - 'A' + 'a');
    }
    if (y >= 'A' && y <= 'Z') {
      y = static_cast<char>(y - 'A' + 'a');
    }
    if (x != y) {
      return false;
    }
  }
  return true;
}

}  // namespace lk::json_detail
