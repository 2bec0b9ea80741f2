#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/input/pointer_event.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Label;

// A one-line text field. A click focuses it; then typed and pasted text (and the input method's text being
// composed, shown at the caret) goes in at the caret. The arrow keys, Home and End move the caret, Backspace and
// Delete take a character off before or after it, Ctrl+V pastes the clipboard there, and Enter ends the edit
// and submits the text, as a tap on the window's confirm button would. The `text` label shows the text, the
// `placeholder` label shows while it is empty, and the `caret` mark blinks at the caret while the field has the focus.
class InputField : public Component, public IPointerClickHandler {
  LK_COMPONENT(InputField)
 public:
  // Half a blink: the caret shows this long, then hides as long.
  static constexpr float kBlinkSeconds = 0.5f;

  InputField() { WantUpdates(UPDATE); }

  const std::string& Text() const { return text; }
  // Replaces the text; the caret goes to its end.
  void SetText(const std::string& value);
  // The caret's place, in characters from the start of the text.
  std::size_t Caret() const { return caret; }
  bool Focused() const { return focused; }
  void Focus();
  void Blur();
  // Pastes the clipboard at the caret, as Ctrl+V does.
  void Paste();
  void OnPointerClick(PointerEvent& event) override;
  void Bind(Binder& bind) override;
  void Update(float deltaTime) override;
  void OnDisable() override { Blur(); }
  void OnDestroy() override { Blur(); }

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  // Enter: the player is done typing and wants the text used; raised after the edit has ended.
  Event<const std::string&> onSubmit;

  // The focused field of the game, if any; playtest's `type` writes into it.
  static InputField* FocusedField();

 private:
  void Replace(std::vector<char32_t> chars, std::size_t newCaret);
  void Insert(const std::string& utf8);
  void OnText(const std::string& utf8);
  void OnComposition(const std::string& utf8);
  void OnEditKey(PointerInput::EditKey key);
  void OnAnyPress(Node* hit);
  void Show();
  void ShowCaret();

  Handle<Label> textLabel;
  Handle<Label> placeholder;
  Handle<Node> caretMark;
  std::string text;
  std::string composing;
  std::size_t caret = 0;
  int characterLimit = 0;
  float blinkClock = 0.0f;
  bool focused = false;
};

}  // namespace lk
