/*
 * Edits one line of text, kept as UTF-8 with a caret counted in code points. Focus subscribes the
 * field to the engine's text, composition, edit key and press events and makes it the current
 * field; Blur undoes both. Typed and pasted text goes through Insert to Replace, and the moving
 * and deleting keys go to Replace directly. Replace applies the limit, stores the text, redraws it
 * with Show and raises onValueChanged if the text differs. Text being composed is kept apart from
 * the stored text and merged only for display.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clocks.h"
#include "engine/core/engine.h"
#include "engine/core/fault.h"
#include "engine/platform/clipboard.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/utf.h"

namespace lk {

LK_REGISTER_COMPONENT(InputField);
LK_REGISTER_TAG("input", {"Image", "InputField"});

namespace {

// One handle shared by all fields, through which focusing one field can end the edit in another.
Handle<InputField>& Current() {
  static Handle<InputField> current;
  return current;
}

std::size_t Utf16Units(const std::vector<char32_t>& chars) {
  std::size_t units = 0;
  for (char32_t c : chars) units += c > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace

InputField* InputField::FocusedField() { return Current().Get(); }

void InputField::SetText(const std::string& value) {
  std::vector<char32_t> chars = Utf::Decode(value);
  const std::size_t end = chars.size();
  Replace(std::move(chars), end);
}

// Takes the new text and caret, holding the text to the limit (counted in UTF-16 units, as the limit is).
void InputField::Replace(std::vector<char32_t> chars, std::size_t newCaret) {
  // A limit of 0 or less means none. Whole characters go, so two letters and U+1F600 (4 units)
  // under a limit of 3 end up as the two letters.
  if (characterLimit > 0) {
    while (Utf16Units(chars) > static_cast<std::size_t>(characterLimit)) chars.pop_back();
  }
  // Clamped after the cut, so callers may pass a caret past the end, as the RIGHT key does.
  caret = std::min(newCaret, chars.size());
  blinkClock = 0.0f;  // the caret shows at once wherever it went
  std::string value = Utf::Encode(chars);
  // Moving the caret alone ends here: it is redrawn, but no change is reported.
  if (value == text) {
    Show();
    return;
  }
  // Stored before the event, so a listener that reads Text() sees the new value, and one that sets
  // the same value again stops at the comparison above.
  text = std::move(value);
  Show();
  Fault::Guard("input " + GetNode().Path(), [&] { onValueChanged.Raise(text); });
}

void InputField::Show() {
  if (Label* label = textLabel.Get()) {
    if (composing.empty()) {
      label->SetText(text);
    } else {
      std::vector<char32_t> chars = Utf::Decode(text);
      const std::vector<char32_t> composed = Utf::Decode(composing);
      // Goes into a decoded copy, so the stored text and the caret stay as they were.
      chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(std::min(caret, chars.size())), composed.begin(),
                   composed.end());
      label->SetText(Utf::Encode(chars));
    }
  }
  if (Label* hint = placeholder.Get()) {
    hint->GetNode().SetActive(text.empty() && composing.empty());
  }
  ShowCaret();
}

void InputField::ShowCaret() {
  Node* mark = caretMark.Get();
  if (mark == nullptr) {
    return;
  }
  // With half a blink at 0.5 s the mark is lit from 0 to 0.5 and dark from 0.5 to 1.
  const bool lit = focused && std::fmod(blinkClock, 2.0f * kBlinkSeconds) < kBlinkSeconds;
  mark->SetActive(lit);
  Label* label = textLabel.Get();
  if (!lit || label == nullptr) {
    return;
  }
  // The caret stands after the composition, which is shown at the caret.
  const std::size_t at = caret + Utf::Decode(composing).size();
  const Node& labelNode = label->GetNode();
  const float y = labelNode.LocalRect().Center().y;
  mark->SetWorldPosition(labelNode.LocalToWorld({label->CaretX(at), y}));
}

void InputField::Update(float) {
  if (!focused) {
    return;
  }
  // The mark is touched only when the clock crosses a half: 0.49 plus 0.02 gives 0.51, which turns
  // it dark.
  const bool wasLit = std::fmod(blinkClock, 2.0f * kBlinkSeconds) < kBlinkSeconds;
  blinkClock = std::fmod(blinkClock + Engine::Get().GetClocks().UnscaledDeltaTime(), 2.0f * kBlinkSeconds);
  if (wasLit != (blinkClock < kBlinkSeconds)) {
    ShowCaret();
  }
}

void InputField::Focus() {
  if (focused) {
    return;
  }
  // The other field must let go first: its Blur clears the text input area, which would wipe the
  // one set below.
  if (InputField* other = Current().Get(); other != nullptr && other != this) {
    other->Blur();
  }
  focused = true;
  caret = Utf::Decode(text).size();
  blinkClock = 0.0f;
  Current() = this;
  PointerInput& input = Engine::Get().Input();
  input.onText.Add(this, &InputField::OnText);
  input.onComposition.Add(this, &InputField::OnComposition);
  input.onEditKey.Add(this, &InputField::OnEditKey);
  input.onPress.Add(this, &InputField::OnAnyPress);
  input.SetTextInputArea(GetNode().WorldRect());
  ShowCaret();
}

void InputField::Blur() {
  // Disabling, destroying, a press elsewhere and Enter can all lead here; this lets onEndEdit be
  // raised once per edit. The flag is cleared before the listeners run, so a nested Blur returns
  // too.
  if (!focused) {
    return;
  }
  focused = false;
  composing.clear();
  if (Current().Get() == this) {
    Current().Reset();
  }
  // Blur also runs from OnDestroy, so the engine instance is tested before its input is used.
  if (Engine::INSTANCE != nullptr) {
    PointerInput& input = Engine::INSTANCE->Input();
    input.onText.RemoveOwner(this);
    input.onComposition.RemoveOwner(this);
    input.onEditKey.RemoveOwner(this);
    input.onPress.RemoveOwner(this);
    input.SetTextInputArea(std::nullopt);
  }
  // Needed after composing is cleared: it takes the unfinished composition off the label and hides
  // the caret.
  Show();
  Fault::Guard("end edit " + GetNode().Path(), [&] { onEndEdit.Raise(text); });
}

void InputField::Insert(const std::string& utf8) {
  std::vector<char32_t> clean;
  for (char32_t c : Utf::Decode(utf8)) {
    // Line breaks and tabs are dropped, not turned into spaces, so pasted lines join up.
    if (c != U'\n' && c != U'\r' && c != U'\t') clean.push_back(c);
  }
  std::vector<char32_t> chars = Utf::Decode(text);
  if (characterLimit > 0) {
    // What does not fit is cut from the inserted text, never from what already stands after the caret.
    std::size_t room =
        static_cast<std::size_t>(characterLimit) - std::min<std::size_t>(Utf16Units(chars), characterLimit);
    // Counts the whole characters that fit. With a limit of 5 and 3 units in place, room is 2:
    // inserting "x" and U+1F600 keeps the "x" and drops the pair, which would make 3.
    std::size_t keep = 0;
    for (std::size_t units = 0; keep < clean.size(); ++keep) {
      units += clean[keep] > 0xFFFF ? 2 : 1;
      if (units > room) break;
    }
    clean.resize(keep);
  }
  const std::size_t at = std::min(caret, chars.size());
  chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(at), clean.begin(), clean.end());
  Replace(std::move(chars), at + clean.size());
}

void InputField::Paste() { Insert(Clipboard::GetText()); }

void InputField::OnText(const std::string& utf8) {
  // Cleared before Insert, or Show would draw the old composition beside the text that has now
  // been entered.
  composing.clear();
  Insert(utf8);
}

void InputField::OnComposition(const std::string& utf8) {
  composing = utf8;
  blinkClock = 0.0f;
  Show();
}

void InputField::OnEditKey(PointerInput::EditKey key) {
  using Key = PointerInput::EditKey;
  if (!composing.empty() && key != Key::PASTE) {
    return;  // while the input method composes, its own keys edit the composition
  }
  std::vector<char32_t> chars = Utf::Decode(text);
  const std::size_t at = std::min(caret, chars.size());
  switch (key) {
    case Key::ENTER: {
      // As a tap on the window's confirm button would: the edit ends, then the text is used.
      Handle<InputField> self(this);
      // Listeners of the end of the edit may destroy this field, which is why the handle is tested
      // before onSubmit is raised.
      Blur();
      if (self) Fault::Guard("submit " + GetNode().Path(), [&] { onSubmit.Raise(text); });
      return;
    }
    case Key::PASTE: Paste(); return;
    case Key::LEFT: Replace(std::move(chars), at > 0 ? at - 1 : 0); return;
    case Key::RIGHT: Replace(std::move(chars), at + 1); return;
    case Key::HOME: Replace(std::move(chars), 0); return;
    case Key::END: Replace(std::move(chars), chars.size()); return;
    case Key::BACKSPACE:
      if (at > 0) {
        // Takes off one code point, so an accent stored as a separate mark goes before its letter
        // does.
        chars.erase(chars.begin() + static_cast<std::ptrdiff_t>(at - 1));
        Replace(std::move(chars), at - 1);
      }
      return;
    case Key::DELETE:
      if (at < chars.size()) {
        chars.erase(chars.begin() + static_cast<std::ptrdiff_t>(at));
        Replace(std::move(chars), at);
      }
      return;
  }
}

void InputField::OnAnyPress(Node* hit) {
  // A press on the field or on a node below it keeps the focus; a press on nothing ends it.
  if (hit == nullptr || (hit != &GetNode() && !GetNode().IsAncestorOf(*hit))) {
    Blur();
  }
}

void InputField::OnPointerClick(PointerEvent&) { Focus(); }

void InputField::Bind(Binder& bind) {
  bind("text", textLabel);
  bind.Optional("placeholder", placeholder);
  bind.Optional("caret", caretMark);
  // Written straight to the member, so loading raises no onValueChanged; the caret therefore has
  // to be set by hand below.
  bind.Field("value", text);
  bind.Field("limit", characterLimit);
  // A field shows what was typed as it stands: no markup, one line.
  if (Label* label = textLabel.Get()) {
    label->SetRichText(false);
    label->SetWrap(false);
  }
  caret = Utf::Decode(text).size();
  Show();
}

}  // namespace lk
