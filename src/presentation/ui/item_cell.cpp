/*
 * Fills the parts of an item card from code. Show sets the picture and passes the count to
 * SetCount; the level is set apart from both, so a reused cell keeps its old badge until SetLevel
 * is called.
 */
#include "presentation/ui/item_cell.h"

#include <string>

#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "foundation/util/num_util.h"
#include "presentation/media/object_mgr.h"
#include "presentation/ui/localization_text.h"

namespace lk {

LK_REGISTER_COMPONENT(ItemCell);
LK_REGISTER_POOLED(ItemCell, "Prefab/Window/Common/ItemCell");

void ItemCell::Bind(Binder& bind) {
  bind("icon", icon);
  bind("countText", countText);
  bind.Optional("levelBadge", levelBadge);
  bind.Optional("levelText", levelText);
}

void ItemCell::Show(const std::string& sprite, std::int64_t count) {
  spriteName = sprite;
  icon->SetSprite(sprite);
  SetCount(count);
}

// Hiding leaves the old text in place; it is replaced before it can matter, at the next count
// above 1.
void ItemCell::SetCount(std::int64_t count) {
  countText->GetNode().SetActive(count > 1);
  if (count > 1) {
    countText->SetText("x" + NumUtil::ConvertNumber(count));
  }
}

// Badge and level text are optional in the template, so each is checked on its own.
void ItemCell::SetLevel(int level) {
  if (Node* badge = levelBadge.Get()) {
    badge->SetActive(level > 0);
  }
  if (LocalizationText* text = levelText.Get(); text != nullptr && level > 0) {
    text->SetText(std::to_string(level));
  }
}

}  // namespace lk
