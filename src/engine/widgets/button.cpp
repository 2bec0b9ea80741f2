/*
 * Turns pointer events into a pressed look and a guarded click. Pointer down stores the node's
 * scale and shrinks it; pointer up, disabling and turning the button off all go through Unpress,
 * which puts that scale back. The click arrives as an event of its own and shares Click with
 * callers in code.
 */
#include "engine/widgets/button.h"

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"

namespace lk {

LK_REGISTER_COMPONENT(Button);
LK_REGISTER_TAG("button", {"Image", "Button"});

namespace {

constexpr float kDisabledGrey = 0.55f;

// Greys every graphic of the button, its label too, by scaling their colour; a flag remembers it was done.
void Tint(Node& node, bool grey) {
  for (const auto& component : node.Components()) {
    if (component->IsGraphic()) {
      auto* graphic = static_cast<Graphic*>(component.get());  // NOLINT(*-static-cast-downcast): IsGraphic said so
      Color c = graphic->GetColor();
      // Ungreying divides by the same factor instead of restoring a saved colour, so the two must
      // alternate: 0.8 goes to 0.44 and back to 0.8.
      const float f = grey ? kDisabledGrey : 1.0f / kDisabledGrey;
      graphic->SetColor({c.r * f, c.g * f, c.b * f, c.a});
    }
  }
  for (const auto& child : node.Children()) {
    Tint(*child, grey);
  }
}

}  // namespace

void Button::Awake() { restScale = GetNode().LocalScale(); }

void Button::SetInteractable(bool value) {
  // Setting the same value again must stop here, or the colours would be scaled twice.
  if (interactable == value) {
    return;
  }
  interactable = value;
  if (!value) {
    Unpress();
  }
  Tint(GetNode(), !value);
}

void Button::Unpress() {
  if (pressed) {
    pressed = false;
    if (scaleOnPress) {
      GetNode().SetLocalScale(restScale);
    }
  }
}

void Button::OnPointerDown(PointerEvent&) {
  // A second press while held is ignored; otherwise restScale would take the shrunken scale and
  // the button would stay small.
  if (!interactable || pressed) {
    return;
  }
  pressed = true;
  if (scaleOnPress) {
    restScale = GetNode().LocalScale();
    GetNode().SetLocalScale(restScale * kPressedScale);
  }
}

void Button::OnPointerUp(PointerEvent&) { Unpress(); }

void Button::OnPointerClick(PointerEvent&) { Click(); }

void Button::Click() {
  if (!interactable || !ActiveAndEnabled()) {
    return;
  }
  Log::Info("clicked {0}", GetNode().Path());
  Fault::Guard("click of " + GetNode().Path(), [&] { onClick.Raise(); });
}

void Button::OnDisable() { Unpress(); }

void Button::Bind(Binder& bind) {
  bool value = true;
  if (bind.Field("interactable", value)) {
    interactable = value;
    if (!value) Tint(GetNode(), true);
  }
  bind.Field("press-scale", scaleOnPress);
}

}  // namespace lk
