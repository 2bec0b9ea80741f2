#pragma once

#include <filesystem>

namespace lk {

// Templates and scenes from XML, parsed once and built any number of times.
class TemplateLibrary {
 public:
  explicit TemplateLibrary(std::filesystem::path root) : root(std::move(root)) {}

 private:
  std::filesystem::path root;
};

}  // namespace lk
