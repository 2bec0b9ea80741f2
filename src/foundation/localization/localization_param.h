#pragma once

#include <string>

namespace lk {

// One parameter of a localised text: shown as it is, or (with needLocalization) itself a key whose text is shown.
struct LocalizationParam {
  std::string param;
  bool needLocalization = false;
};

}  // namespace lk
