#pragma once

#include <stdexcept>

namespace lk {

// A reason the game cannot start, said in one clear sentence for the player; the game shows it and exits
// with code 1.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lk
