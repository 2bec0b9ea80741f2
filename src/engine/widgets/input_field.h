#pragma once

#include <string>

#include "engine/events/event.h"
#include "engine/input/pointer_event.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Label;

// A one-line text field. A click focuses it; then typed and pasted text (and the input method's text being
// composed, shown after it) goes in, Backspace takes the last character off and Enter ends the edit. The
// `text` label shows the text, the `placeholder` label shows while it is empty.
class InputField : public Component, public IPointerClickHandler {
  LK_COMPONENT(InputField)
 public:
  const std::string& Text() const { return text; }
  void SetText(const std::string& value);
  bool Focused() const { return focused; }
  void Focus();
  void Blur();
  // Pastes the clipboard at the end, as Ctrl+V does.
  void Paste();
  void OnPointerClick(PointerEvent& event) override;
  void Bind(Binder& bind) override;
  void OnDisable() override { Blur(); }
  void OnDestroy() override { Blur(); }

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  // The focused field of the game, if any; playtest's `type` writes into it.
  static InputField* FocusedField();

 private:
  void Insert(const std::string& utf8);
  void OnText(const std::string& utf8);
  void OnComposition(const std::string& utf8);
  void OnEditKey(PointerInput::EditKey key);
  void OnAnyPress(Node* hit);
  void Show();

  Handle<Label> textLabel;
  Handle<Label> placeholder;
  std::string text;
  std::string composing;
  int characterLimit = 0;
  bool focused = false;
};

}  // namespace lk
