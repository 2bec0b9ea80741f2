#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class InputField;
class Label;
class Node;
class ScrollView;
class Slider;
class Toggle;

// Wires the gallery's widgets to what a script can see: each one, when used, shows a node whose name says so
// ("ButtonPressed", "ToggleOn", "SliderMoved", "FieldFilled", "ListScrolled"), and the status line tells it
// in words.
class GalleryController : public Component {
  LK_COMPONENT(GalleryController)
 public:
  void Bind(Binder& bind) override;
  void Awake() override;

 private:
  void Show(Handle<Node>& marker, const char* status);

  Handle<Button> pressButton;
  Handle<Button> disabledButton;
  Handle<Toggle> toggle;
  Handle<Slider> slider;
  Handle<InputField> field;
  Handle<ScrollView> list;
  Handle<Label> status;
  Handle<Node> buttonPressed;
  Handle<Node> toggleOn;
  Handle<Node> sliderMoved;
  Handle<Node> fieldFilled;
  Handle<Node> listScrolled;
  int presses = 0;
};

}  // namespace lk
