/*
 * Sorts the screen into phone or pad by its width-to-height ratio, and fits image sizes into
 * boxes. The class is kept after the first query, so a later size change goes unnoticed until
 * Reset.
 */
#include "foundation/util/fix_screen_util.h"

#include "engine/core/static_state.h"
#include "engine/scene/canvas.h"
#include "foundation/util/log.h"

namespace lk {
namespace {

FixScreenEnum& Cached() {
  static FixScreenEnum cached = FixScreenEnum::Unknown;
  return cached;
}

const bool REGISTERED = StaticState::Register([] { FixScreenUtil::Reset(); });

}  // namespace

FixScreenEnum FixScreenUtil::GetFixScreenEnum() {
  (void)REGISTERED;
  if (Cached() == FixScreenEnum::Unknown) {
    const glm::vec2 size = screenSize ? screenSize() : kCanvasSize;
    Cached() = Detect(size.x, size.y);
  }
  return Cached();
}

FixScreenEnum FixScreenUtil::Detect(float width, float height) {
  Log::Info("screen:{0},{1}", width, height);
  if (height <= 0) {
    return FixScreenEnum::Phone;
  }
  // The limit itself still counts as a phone; 1536 by 2048 gives 0.75, a pad, and 1080 by 1920
  // gives 0.5625, a phone.
  return width / height > PAD_ASPECT ? FixScreenEnum::Pad : FixScreenEnum::Phone;
}

void FixScreenUtil::Reset() { Cached() = FixScreenEnum::Unknown; }

glm::vec2 ImageSizeFit(glm::vec2 box, glm::vec2 native) {
  if (box.x <= 0 || box.y <= 0 || native.x <= 0 || native.y <= 0) {
    return native;
  }
  // The axis with the larger native-to-box ratio sets the scale: 200 by 100 in a box of 100 by 100
  // goes by width and gives 100 by 50.
  if (native.y / box.y > native.x / box.x) {
    return box.y >= native.y ? native : glm::vec2(box.y * native.x / native.y, box.y);
  }
  return box.x >= native.x ? native : glm::vec2(box.x, box.x / native.x * native.y);
}

}  // namespace lk
