/*
 * Chooses pictures for task rows, sizes their progress fill and starts the reward flights. The
 * icon functions return an empty string when there is nothing to show, including when TextureMgr
 * is absent, and callers then leave the template's sprite alone. The flight functions only show a
 * reward; they grant nothing, so the claim has to happen elsewhere.
 */
#include "screens/panels/tasks/task_row_parts.h"

#include <algorithm>

#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "foundation/util/sorting_layer_enum.h"
#include "presentation/events/anim_event.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/item_config.h"
#include "rules/records/enums/item_type_enum.h"
#include "rules/services/achievement_config.h"

namespace lk::TaskRowParts {

std::string RewardIcon(const ItemConfig& reward) {
  if (TextureMgr::INSTANCE == nullptr) {
    return {};
  }
  switch (static_cast<int>(reward.type)) {
    case 0: return TextureMgr::INSTANCE->coinSprite;
    case 1: return TextureMgr::INSTANCE->diamondSprite;
    default: return {};
  }
}

void ShowRewardIcon(Image& icon, const ItemConfig& reward) {
  const std::string sprite = RewardIcon(reward);
  // Setting an empty sprite name would replace the picture the template came with.
  if (!sprite.empty()) {
    icon.SetSprite(sprite);
  }
}

void SetProgress(Node& fill, const Node& barBg, float ratio) {
  // Progress can run past its goal, so the ratio is limited before it becomes a width. On a bar
  // 200 wide, 0.25 gives 50 and 1.2 gives 200, not 240.
  const float shown = std::clamp(ratio, 0.0f, 1.0f);
  fill.SetSize({shown * barBg.Size().x, fill.Size().y});
}

namespace {

std::string TaskIcon(const char* name) {
  return TextureMgr::INSTANCE != nullptr ? TextureMgr::INSTANCE->GetAchievementTaskIcon(name) : std::string();
}

// MainTaskIcon handles DISH before it calls this, since a dish picture depends on the condition as
// well as the category.
std::string CategoryIcon(TaskCategoryEnum category) {
  switch (category) {
    case TaskCategoryEnum::GUEST: return TaskIcon("order_tag");
    case TaskCategoryEnum::EXCHANGE: return TaskIcon("icon_shop");
    case TaskCategoryEnum::EXPLORE: return TaskIcon("icon_search");
    case TaskCategoryEnum::BUSINESS_SKILL: return TaskIcon("icon_calculator");
    case TaskCategoryEnum::SHOP_DECORATE: return TaskIcon("scene_tag");
    default: return {};
  }
}

}  // namespace

std::string MainTaskIcon(const TaskConfig& task) {
  // Tested before the category, so a table level goal shows the tables whatever category its row
  // has.
  if (task.condition.key == TaskConditionKeyEnum::SHOP_DECORATE_TABLE_LEVEL) {
    return TaskIcon("icon_tables");
  }
  if (task.category != TaskCategoryEnum::DISH) {
    return CategoryIcon(task.category);
  }
  const TaskConditionKeyEnum key = task.condition.key;
  if (key == TaskConditionKeyEnum::DISH_HARVEST_NUMBER) {
    return TaskIcon("hand");
  }
  // Only these conditions use their id to look up a dish; other dish goals keep the template's
  // icon.
  const bool needsDish = key == TaskConditionKeyEnum::DISH_LEVEL_TO_NUMBER ||
                         key == TaskConditionKeyEnum::DISH_MAX_LEVEL || key == TaskConditionKeyEnum::DISH_BUY_NUMBER ||
                         key == TaskConditionKeyEnum::DISH_ORDER_NUMBER;
  // A goal about any dish (id -1) has no dish to show: the template's icon stays.
  if (!needsDish || task.condition.id < 0 || DishConfigMgr::INSTANCE == nullptr || TextureMgr::INSTANCE == nullptr) {
    return {};
  }
  const DishConfig* dish = DishConfigMgr::INSTANCE->Get(task.condition.id);
  if (dish == nullptr) {
    return {};
  }
  // Level goals pass their target value along with the dish to choose the picture; the buy and
  // order goals use the handbook picture, which needs no level.
  if (key == TaskConditionKeyEnum::DISH_LEVEL_TO_NUMBER || key == TaskConditionKeyEnum::DISH_MAX_LEVEL) {
    return TextureMgr::INSTANCE->GetDish(*dish, task.condition.value);
  }
  return TextureMgr::INSTANCE->GetDishHandbook(*dish);
}

std::string SideTaskIcon(const BranchAchievementConfig& row) {
  // The same precedence as in MainTaskIcon: the table condition wins over the category.
  if (row.taskCondition.key == TaskConditionKeyEnum::SHOP_DECORATE_TABLE_LEVEL) {
    return TaskIcon("icon_tables");
  }
  switch (row.taskCategory) {
    case TaskCategoryEnum::EXPLORE: return TaskIcon("icon_search");
    case TaskCategoryEnum::BUSINESS_SKILL: return TaskIcon("icon_calculator");
    case TaskCategoryEnum::EXCHANGE: return TaskIcon("icon_shop");
    case TaskCategoryEnum::DISH:
      // A negative id means the goal is about no particular dish, so the config row names the icon
      // itself.
      return row.taskCondition.id < 0 ? TextureMgr::INSTANCE != nullptr
                                            ? TextureMgr::INSTANCE->GetAchievementTaskIcon(row.icon)
                                            : std::string()
                                      : std::string();
    default: return {};
  }
}

void FlyDiamonds(int number, glm::vec2 from, std::function<void()> complete) {
  // The callback is moved into the effect manager, and the return keeps the fallback below from
  // running too. Otherwise the diamonds would be announced both here and by the flight.
  if (EffectMgr::INSTANCE != nullptr) {
    EffectMgr::INSTANCE->PlayDiamondFlyToBar(number, std::move(complete), from);
    return;
  }
  // With no flight, the end of the animation is announced at once, so listeners still learn the
  // number. This comes before `complete`, which can therefore count on it having been raised.
  AnimEvent::ON_DIAMOND_CHANGE_ANIM_END.Raise(number);
  // Calling an empty std::function would throw.
  if (complete) {
    complete();
  }
}

// Sound and flight depend on separate managers, so either can happen without the other. One icon
// flies whatever the reward's number is.
void FlyItem(const ItemConfig& reward, glm::vec2 from) {
  if (AudioMgr::INSTANCE != nullptr) {
    AudioMgr::INSTANCE->PlayEffectSound(EffectSoundEnum::Settle);
  }
  if (EffectMgr::INSTANCE != nullptr) {
    EffectMgr::INSTANCE->PlayItemFlyFx(static_cast<int>(reward.type), reward.id, from, 1, SortingLayerEnum::UI_EFFECT);
  }
}

}  // namespace lk::TaskRowParts
