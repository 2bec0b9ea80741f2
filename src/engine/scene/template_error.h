#pragma once

#include <stdexcept>
#include <string>

namespace lk {

// A template or scene that cannot be built: the message names the file, the line and what was wrong.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace lk
