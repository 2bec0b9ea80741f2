#pragma once

#include <string>

#include <glm/vec2.hpp>

namespace lk {

class Image;

// Shows a sprite at its own size inside a box: scaled down to fit, never up, its proportions kept.
void FitIcon(Image& image, const std::string& sprite, glm::vec2 box);

}  // namespace lk
