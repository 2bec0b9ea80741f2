#pragma once

#include <string>
#include <string_view>

namespace lk {

// A copy of a JSON text fit for the log: the value of every member whose name contains "token" (in any letter
// case) is replaced by "***". It works on text that is malformed or cut short, since that is the text a failed
// parse logs.
std::string MaskTokens(std::string_view text);

}  // namespace lk
