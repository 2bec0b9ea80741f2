#pragma once

#include <string>

namespace lk {

// Tells the player why the game could not start: on standard error and, where a desktop is there, in a
// message box.
void ShowFatalError(const std::string& sentence);

}  // namespace lk
