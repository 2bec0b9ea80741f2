/*
 * Shows one message and then removes its own node. ShowToast finds the label, breaks and sets the
 * text, sizes the bubble and starts ShowState(true), whose fade-in leads by way of a delay to
 * ShowState(false) and the node's destruction. Line breaking works on UTF-16 units, so the text is
 * converted from UTF-8 and back around it.
 */
#include "presentation/ui/game_toast.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/anim/tweens.h"
#include "engine/core/engine.h"
#include "engine/core/scheduler.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace lk {

LK_REGISTER_COMPONENT(GameToast);

namespace {

// Decodes by the lead byte's high bits: E4 BD A0 gives 0x4000 | 0xF40 | 0x20 = U+4F60. A byte that
// starts no complete sequence becomes U+FFFD and advances by one, so the loop always moves on.
std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    std::uint32_t code = 0xFFFD;
    std::size_t length = 1;
    if (c < 0x80) {
      code = c;
    } else if ((c >> 5) == 0x6 && i + 1 < utf8.size()) {
      code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
      length = 2;
    } else if ((c >> 4) == 0xE && i + 2 < utf8.size()) {
      code = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 6) |
             (static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu);
      length = 3;
    } else if ((c >> 3) == 0x1E && i + 3 < utf8.size()) {
      code = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu) << 12) |
             ((static_cast<unsigned char>(utf8[i + 2]) & 0x3Fu) << 6) |
             (static_cast<unsigned char>(utf8[i + 3]) & 0x3Fu);
      length = 4;
    }
    i += length;
    // Code points above 0xFFFF need two units: U+1F600 less 0x10000 is 0xF600, which splits into
    // D83D and DE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(code));
    }
  }
  return out;
}

// Writes one to four bytes by the size of the code point, six bits in each byte after the first:
// U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

std::string ToUtf8(const std::u16string& utf16) {
  std::string out;
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    std::uint32_t code = utf16[i];
    // Joins a high and a low half into one code point and skips the low one; encoding the halves
    // apart would not give valid UTF-8.
    if (code >= 0xD800 && code < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] < 0xE000) {
      code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    }
    AppendUtf8(out, code);
  }
  return out;
}

}  // namespace

void GameToast::Bind(Binder&) {}

void GameToast::Init() {
  toastGroup = &GetNode();
  msgText = GetNode().GetComponentInChildren<Label>(true);
}

std::string GameToast::BreakLines(const std::string& msg) {
  std::u16string units = ToUtf16(msg);
  const auto lines = static_cast<std::size_t>(std::ceil(static_cast<double>(units.size()) * 0.04));
  for (std::size_t i = 1; i < lines; ++i) {
    // The i - 1 breaks already inserted have shifted the text. For 60 units there are ceil(2.4) =
    // 3 lines, with breaks at 25 and 51, giving lines of 25, 25 and 10.
    std::size_t at = kLineUnits * i + (i - 1);
    // Never between the two halves of a character outside the basic plane.
    if (at < units.size() && units[at] >= 0xDC00 && units[at] < 0xE000) {
      ++at;
    }
    // Stepping past a pair can reach the end: with 26 units whose last two form one character, the
    // break moves from 25 to 26 and is dropped, so no empty line follows.
    if (at >= units.size()) {
      break;
    }
    units.insert(units.begin() + static_cast<std::ptrdiff_t>(at), u'\n');
  }
  return ToUtf8(units);
}

void GameToast::ShowToast(const std::string& msg, float showTime, float appearTime, float disTime) {
  Init();
  toastShowTime = showTime;
  toastAppearTime = appearTime;
  toastDisTime = disTime;
  text = BreakLines(msg);
  if (Label* label = msgText.Get()) {
    if (!text.empty()) {
      label->SetAlignment(Label::HAlign::LEFT, Label::VAlign::MIDDLE);
    }
    label->SetText(text);
  }
  // The bubble fits its text: as wide as a short line, a line's height taller for every line after the first.
  const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
  // Three lines give a height of 44 + 34 * 3 = 146, one line gives 78.
  glm::vec2 size{GetNode().Size().x, kBubblePadding + kLineHeight * lines};
  // Measured after SetText, so the width belongs to the new text. The space around the label is
  // kept, and min lets the bubble shrink but never grow.
  if (Label* label = msgText.Get(); label != nullptr && lines == 1.0f && Engine::INSTANCE != nullptr) {
    const float margin = size.x - label->GetNode().Size().x;
    size.x = std::min(size.x, label->PreferredSize().x + margin);
  }
  GetNode().SetSize(size);
  ShowState(true);
}

void GameToast::ShowState(bool state) {
  Node* group = toastGroup.Get();
  if (group == nullptr) {
    return;
  }
  // Drops running tweens first, so that an old fade does not compete with the new one for the
  // alpha.
  Tweens::Kill(*group);
  if (state) {
    group->SetAlpha(0.0f);
    const glm::vec3 start = group->WorldPosition();
    Tweens::MoveWorld(*group, glm::vec2(start.x, start.y + kRisePixels), toastAppearTime).SetEase(Ease::LINEAR);
    // The stay is counted from the end of the fade-in: 0.3 to appear, 1.0 to stay and 0.2 to
    // vanish make 1.5 seconds in all.
    Tweens::Fade(*group, 1.0f, toastAppearTime).SetEase(Ease::LINEAR).OnComplete([this] {
      showCor = Engine::Get().GetScheduler().Delay(*this, toastShowTime, [this] { ShowState(false); });
    });
    return;
  }
  group->SetAlpha(1.0f);
  Tweens::Fade(*group, 0.0f, toastDisTime).SetEase(Ease::LINEAR).OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace lk
