#include "engine/widgets/input_field.h"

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

Handle<InputField>& Current() {
  static Handle<InputField> current;
  return current;
}

}  // namespace

InputField* InputField::FocusedField() { return Current().Get(); }

void InputField::SetText(const std::string& value) {
  std::string limited = value;
  if (characterLimit > 0 && Utf::Utf16Length(limited) > static_cast<std::size_t>(characterLimit)) {
    limited = Utf::Utf16Substr(limited, 0, static_cast<std::size_t>(characterLimit));
  }
  if (limited == text) {
    return;
  }
  text = limited;
  Show();
  Fault::Guard("input " + GetNode().Path(), [&] { onValueChanged.Raise(text); });
}

void InputField::Show() {
  if (Label* label = textLabel.Get()) {
    label->SetText(text + composing);
  }
  if (Label* hint = placeholder.Get()) {
    hint->GetNode().SetActive(text.empty() && composing.empty());
  }
}

void InputField::Focus() {
  if (focused) {
    return;
  }
  if (InputField* other = Current().Get(); other != nullptr && other != this) {
    other->Blur();
  }
  focused = true;
  Current() = this;
  PointerInput& input = Engine::Get().Input();
  input.onText.Add(this, &InputField::OnText);
  input.onComposition.Add(this, &InputField::OnComposition);
  input.onEditKey.Add(this, &InputField::OnEditKey);
  input.onPress.Add(this, &InputField::OnAnyPress);
  input.SetTextInputArea(GetNode().WorldRect());
}

void InputField::Blur() {
  if (!focused) {
    return;
  }
  focused = false;
  composing.clear();
  if (Current().Get() == this) {
    Current().Reset();
  }
  if (Engine::INSTANCE != nullptr) {
    PointerInput& input = Engine::INSTANCE->Input();
    input.onText.RemoveOwner(this);
    input.onComposition.RemoveOwner(this);
    input.onEditKey.RemoveOwner(this);
    input.onPress.RemoveOwner(this);
    input.SetTextInputArea(std::nullopt);
  }
  Show();
  Fault::Guard("end edit " + GetNode().Path(), [&] { onEndEdit.Raise(text); });
}

void InputField::Insert(const std::string& utf8) {
  std::string clean;
  for (char32_t c : Utf::Decode(utf8)) {
    if (c != U'\n' && c != U'\r' && c != U'\t') Utf::Append(clean, c);
  }
  SetText(text + clean);
}

void InputField::Paste() { Insert(Clipboard::GetText()); }

void InputField::OnText(const std::string& utf8) {
  composing.clear();
  Insert(utf8);
  Show();
}

void InputField::OnComposition(const std::string& utf8) {
  composing = utf8;
  Show();
}

void InputField::OnEditKey(PointerInput::EditKey key) {
  if (!composing.empty()) {
    return;  // while the input method composes, its own keys edit the composition
  }
  if (key == PointerInput::EditKey::ENTER) {
    Blur();
    return;
  }
  std::vector<char32_t> chars = Utf::Decode(text);
  if (!chars.empty()) {
    chars.pop_back();
    SetText(Utf::Encode(chars));
  }
}

void InputField::OnAnyPress(Node* hit) {
  if (hit == nullptr || (hit != &GetNode() && !GetNode().IsAncestorOf(*hit))) {
    Blur();
  }
}

void InputField::OnPointerClick(PointerEvent&) { Focus(); }

void InputField::Bind(Binder& bind) {
  bind("text", textLabel);
  bind.Optional("placeholder", placeholder);
  bind.Field("value", text);
  bind.Field("limit", characterLimit);
  Show();
}

}  // namespace lk
