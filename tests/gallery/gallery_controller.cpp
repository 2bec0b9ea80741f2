/*
 * Turns widget events into things a UI script can check: a handler reveals a marker node, writes
 * the status label, or does both. Bind fills the handles by name, and Awake then hides the markers
 * and attaches the handlers, so the handles must be bound before Awake runs. Apart from the
 * toggle's marker, a marker stays visible once shown, even if the widget goes back to its earlier
 * state.
 */
#include "tests/gallery/gallery_controller.h"

#include <string>

#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/text_format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

namespace lk {

LK_REGISTER_COMPONENT(GalleryController);

void GalleryController::Bind(Binder& bind) {
  bind("pressButton", pressButton);
  bind("disabledButton", disabledButton);
  bind("toggle", toggle);
  bind("slider", slider);
  bind("field", field);
  bind("list", list);
  bind("status", status);
  bind("ButtonPressed", buttonPressed);
  bind("ToggleOn", toggleOn);
  bind("SliderMoved", sliderMoved);
  bind("FieldFilled", fieldFilled);
  bind("ListScrolled", listScrolled);
}

// Overwrites the status text as well as showing the marker. Callers that pass an empty string
// write their own text straight afterwards, because calling Show last would blank it.
void GalleryController::Show(Handle<Node>& marker, const char* text) {
  marker->SetActive(true);
  status->SetText(text);
}

void GalleryController::Awake() {
  for (Handle<Node>* marker : {&buttonPressed, &toggleOn, &sliderMoved, &fieldFilled, &listScrolled}) {
    (*marker)->SetActive(false);
  }
  disabledButton->SetInteractable(false);
  // The handler is attached although the button is not interactable, so a click that got through
  // would show in the status line.
  disabledButton->onClick.Add(this, [this] { status->SetText("the disabled button was clicked"); });
  pressButton->onClick.Add(this, [this] {
    ++presses;
    Show(buttonPressed, "");
    // The one argument fills both placeholders, so the two numbers in the text come from the same
    // count.
    status->SetText(TextFormat::Format("按了 {0:D2} 次 pressed {0} time(s)", {static_cast<std::int64_t>(presses)}));
    Tweens::PunchScale(pressButton->GetNode(), glm::vec2(0.15f), 0.3f, 1, 1.0f);
  });
  toggle->onValueChanged.Add(this, [this](bool on) {
    toggleOn->SetActive(on);
    status->SetText(on ? "toggle on" : "toggle off");
  });
  slider->onValueChanged.Add(this, [this](float value) {
    // The test is strict: 0.5 itself changes the status text but leaves the marker hidden.
    if (value > 0.5f) Show(sliderMoved, "");
    status->SetText(TextFormat::Format("slider {0:F1}", {static_cast<double>(value)}));
  });
  field->onValueChanged.Add(this, [this](const std::string& text) {
    if (text == "lantern") Show(fieldFilled, "");
    status->SetText("field: " + text);
  });
  list->onValueChanged.Add(this, [this](glm::vec2 position) {
    // Only a scroll position below 0.5 on the y axis counts; smaller movements leave both the
    // marker and the status line alone.
    if (position.y < 0.5f) Show(listScrolled, "list scrolled");
  });
}

}  // namespace lk
