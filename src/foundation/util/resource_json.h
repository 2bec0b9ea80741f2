/*
 * Holds the body of LoadJson, which reads the text and parses it into T; callers of the template
 * include this header.
 */
#pragma once

#include "foundation/json/json_util.h"
#include "foundation/util/resource_util.h"

namespace lk {

template <class T>
std::optional<T> ResourceUtil::LoadJson(const std::string& path) {
  const std::optional<std::string> text = LoadString(path);
  if (!text) {
    return std::nullopt;
  }
  return JsonUtil::ToObject<T>(*text, false);
}

}  // namespace lk
