#pragma once

#include <functional>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class Image;
class Node;
struct ExploreAreaData;

// The bar under the map once an expedition has finished: the reward box in a turning light and the button that
// opens it. A special expedition brings its own box.
class ExploreExploreComplete : public Component {
  LK_COMPONENT(ExploreExploreComplete)
 public:
  static constexpr const char* SPECIAL_BOX_SPRITE = "texture/explore/box_special";
  static constexpr float kLightTurnSeconds = 6.0f;
  static constexpr float kSpecialBoxScale = 0.7f;

  void UpdateData(const ExploreAreaData& record);
  // Replaces whatever the open button did with: the box-opening sound, then `callback`.
  void AddOpenBtnClickListener(std::function<void()> callback);

  Button* OpenBtn() const { return openBtn.Get(); }

  void Bind(Binder& bind) override;
  void Start() override;

 private:
  Handle<Image> boxImg;
  Handle<Button> openBtn;
  Handle<Node> bgLight;
  std::string specialBox = SPECIAL_BOX_SPRITE;
  // The box as the bar was made, taken at the first update.
  struct NormalBox {
    std::string sprite;
    glm::vec2 size;
    glm::vec2 scale;
  };
  std::optional<NormalBox> normalBox;
};

}  // namespace lk
