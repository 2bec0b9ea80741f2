/*
 * Turns names, ids and config records into sprite paths. Most getters join a folder and a file
 * name and pass the result to Find, which keeps it only if the asset exists; overloads that take
 * an id first fetch the config row. Awake fills the prop, buff and drink maps, so the getters that
 * read them give empty text until it has run. Merge tiles and dishes go through caches that grow
 * on demand. GetItemSprite and GetDemandItemSprite sit on top and choose a getter by item type.
 */
#include "presentation/media/texture_mgr.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/render/assets.h"
#include "engine/render/sprite.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "foundation/util/log.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/drink_config.h"
#include "rules/records/config/drink_config_mgr.h"
#include "rules/records/config/item_config.h"
#include "rules/records/config/prop_config_mgr.h"
#include "rules/records/model/guest_data.h"
#include "rules/services/material_config_mgr.h"
#include "rules/services/material_records.h"

namespace lk {

LK_REGISTER_COMPONENT(TextureMgr);

namespace {

const std::string kMergeTile = "texture/home/build_dish/tile/merge/";
const std::string kConveyorTile = "texture/home/build_dish/tile/conveyor/";
const std::string kMaterial = "texture/home/build_dish/material/";
const std::string kDish = "texture/home/build_dish/dish/";
const std::string kDishHandbook = "texture/home/build_dish/dish_handbook/";
const std::string kBuildDish = "texture/home/build_dish/build_dish/";
const std::string kDrinkIcons = "texture/home/drink_machine/drink_icon";
const std::string kDrinkHandbook = "texture/home/drink_machine/drink_handbook/";
const std::string kStoreSceneItem = "texture/home/store_scene/store_scene_item/";

// The diamonds below which each pile shows, from the smallest.
constexpr std::int64_t kPileLimits[] = {240, 1200, 2720, 5120};

// Text after the last slash, or the whole path when it has none: "a/b/cola" gives "cola".
std::string LastSegment(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

TextureMgr::TextureMgr() = default;
TextureMgr::~TextureMgr() = default;

// The coin and diamond paths keep their defaults from the class unless a field replaces them. The
// two icon lists arrive as plain text and are parsed in Awake, so they have to be bound before it
// runs.
void TextureMgr::Bind(Binder& bind) {
  bind.Field("coin-sprite", coinSprite);
  bind.Field("diamond-sprite", diamondSprite);
  // "1:texture/home/buff/1 2:texture/home/buff/2 ...": each boost's icon, one to a kind.
  bind.Field("prop-sprites", propSpriteText);
  bind.Field("buff-sprites", buffSpriteText);
}

void TextureMgr::Awake() {
  ReadIcons(propSpriteText, propSpriteMap, "prop");
  ReadIcons(buffSpriteText, buffSpriteMap, "buff");
  // Keys are bare file names, which is what GetDrinkPic compares with a drink's icon; the values
  // are the full sprite names.
  for (const Sprite* sprite : Engine::Get().GetAssets().SpritesIn(kDrinkIcons)) {
    drinkSpriteDict.emplace(LastSegment(sprite->name), sprite->name);  // the first of two equal names wins
  }
}

// Splits the text at white space, so a sprite path cannot contain any. A bad entry is logged and
// skipped, and the rest are still read. The sprite paths are stored as written, without asking
// Find whether they exist.
void TextureMgr::ReadIcons(const std::string& text, std::map<PropTypeEnum, std::string>& into, const char* what) const {
  std::istringstream in(text);
  std::string entry;
  while (in >> entry) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos) {
      Log::Error("{0} icon \"{1}\" is not type:sprite", what, entry);
      continue;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(entry.data(), entry.data() + colon, number);
    // The number must fill everything before the colon: "3:x" passes, while "3a:x", ":x" and a
    // number too large for an int are refused.
    if (error != std::errc() || end != entry.data() + colon) {
      Log::Error("{0} icon \"{1}\" does not start with a type number", what, entry);
      continue;
    }
    const auto type = static_cast<PropTypeEnum>(number);
    // emplace leaves an existing key alone, so the first entry for a type stays and the repeated
    // one is only logged.
    if (!into.emplace(type, entry.substr(colon + 1)).second) {
      Log::Error("{0} icon for type {1} given twice", what, entry.substr(0, colon));
    }
  }
}

// Gives the path back unchanged when the sprite is known, otherwise empty text. This is how the
// getters built on it report a missing picture, without logging.
std::string TextureMgr::Find(const std::string& path) const {
  return Engine::Get().GetAssets().FindSprite(path) != nullptr ? path : std::string();
}

std::string TextureMgr::GetMergeTile(const std::string& name) {
  auto it = mergeTileSpriteCacheMap.find(name);
  if (it == mergeTileSpriteCacheMap.end()) {
    // A miss is stored as empty text, so it too is looked up just once. Nothing here clears the
    // map, so a sprite that becomes available later is not noticed under a name already asked for.
    it = mergeTileSpriteCacheMap.emplace(name, Find(kMergeTile + name)).first;
  }
  return it->second;
}

std::string TextureMgr::GetConveyorTile(const std::string& name) const { return Find(kConveyorTile + name); }
std::string TextureMgr::GetMaterial(const std::string& name) const { return Find(kMaterial + name); }
// The shop version lies in the same folder as the plain material and differs by its suffix: "egg"
// looks for "egg_tag".
std::string TextureMgr::GetMallMaterial(const std::string& name) const { return Find(kMaterial + name + "_tag"); }

std::string TextureMgr::GetMaterial(int materialId) const {
  // A missing manager is treated like an unknown id, and both give empty text. The other lookups
  // by id in this class follow the same pattern.
  const MaterialConfig* row = MaterialConfigMgr::INSTANCE ? MaterialConfigMgr::INSTANCE->Get(materialId) : nullptr;
  return row == nullptr ? std::string() : GetMaterial(row->icon);
}

std::string TextureMgr::GetMallMaterial(int materialId) const {
  const MaterialConfig* row = MaterialConfigMgr::INSTANCE ? MaterialConfigMgr::INSTANCE->Get(materialId) : nullptr;
  return row == nullptr ? std::string() : GetMallMaterial(row->icon);
}

std::string TextureMgr::GetAchievementBannerBg(int bannerId) const {
  return Find("texture/home/achievement/banner_bg/achm_scene" + std::to_string(bannerId));
}
std::string TextureMgr::GetAchievementBannerSceneIcon(int sceneId) const {
  return Find("texture/home/achievement/banner_scene_icon/scene_set" + std::to_string(sceneId));
}
std::string TextureMgr::GetAchievementUnlockSceneIcon(int sceneId) const {
  return Find("texture/home/achievement/unlock_scene_icon/icon_scene" + std::to_string(sceneId));
}
std::string TextureMgr::GetAchievementTaskIcon(const std::string& iconName) const {
  return Find("texture/home/achievement/task/" + iconName);
}
std::string TextureMgr::GetAchievementBadgeIcon(int achievementBannerId) const {
  return Find("texture/home/achievement/badge/badge" + std::to_string(achievementBannerId));
}
std::string TextureMgr::GetGuestPic(int guestId) const {
  return Find("texture/home/person/guest/" + std::to_string(guestId));
}
std::string TextureMgr::GetGuestHeadPic(int guestId) const {
  return Find("texture/home/person/person_head/" + std::to_string(guestId));
}
std::string TextureMgr::GetBossHeadPic() const { return GetGuestHeadPic(BOSS_HEAD_ID); }

std::string TextureMgr::GetDiamondSpriteByIndex(int index) const {
  // The clamp turns -1 into 0 and 7 into 4, so an index out of range shows the nearest pile
  // instead of nothing.
  return Find("texture/home/bank/diamond/diamond" + std::to_string(std::clamp(index, 0, kDiamondPiles - 1)));
}

std::string TextureMgr::GetChairPic(int chairLevel) const {
  return Find("texture/home/chair/tables" + std::to_string(chairLevel));
}
std::string TextureMgr::GetTableLockPic() const { return Find(kStoreSceneItem + "lock"); }
std::string TextureMgr::GetTablePic(int level) const {
  return Find(kStoreSceneItem + "tables_" + std::to_string(level));
}
std::string TextureMgr::GetStoreScenePic(int sceneId) const {
  return Find(kStoreSceneItem + "scene_" + std::to_string(sceneId));
}
std::string TextureMgr::GetBossAreaPic(int sceneId) const {
  return Find(kStoreSceneItem + "scene_set_" + std::to_string(sceneId));
}

std::string TextureMgr::GetDishHandbook(const DishConfig& dishConfig) const {
  return Find(kDishHandbook + dishConfig.icon);
}

// A formula is shown with the handbook picture of the dish it makes, found through its dishId.
std::string TextureMgr::GetFormula(const FormulaConfig& formulaConfig) const {
  const DishConfig* dish = DishConfigMgr::INSTANCE ? DishConfigMgr::INSTANCE->Get(formulaConfig.dishId) : nullptr;
  return dish == nullptr ? std::string() : GetDishHandbook(*dish);
}

std::string TextureMgr::GetFormula(int formulaId) const {
  const FormulaConfig* row = FormulaConfigMgr::INSTANCE ? FormulaConfigMgr::INSTANCE->Get(formulaId) : nullptr;
  return row == nullptr ? std::string() : GetFormula(*row);
}

std::string TextureMgr::GetDish(const DishConfig& dishConfig, int dishLevel) {
  // Integer division pairs the levels of a special dish: 1 and 2 give 1, 3 and 4 give 2. Other
  // types use the level as it is.
  const int spriteLevel = dishConfig.type == DishTypeEnum::SPECIAL ? (dishLevel + 1) / 2 : dishLevel;
  // The key is also the file name. Icon "soup" at sprite level 2 gives "soup2", looked up as
  // "soup/soup2" below the dish folder. Since the sprite level is used, both levels of a pair
  // share one cache entry.
  const std::string key = dishConfig.icon + std::to_string(spriteLevel);
  auto it = dishSpriteCacheMap.find(key);
  if (it == dishSpriteCacheMap.end()) {
    it = dishSpriteCacheMap.emplace(key, Find(kDish + dishConfig.icon + "/" + key)).first;
  }
  return it->second;
}

std::string TextureMgr::GetDishMaxLevel(const DishConfig& dishConfig) {
  // Passes the real maximum level, which GetDish halves for special dishes; halving it here as
  // well would pick the wrong picture.
  return GetDish(dishConfig, dishConfig.GetMaxLevel());
}

std::string TextureMgr::GetDishMaxLevel(int dishId) {
  const DishConfig* dish = DishConfigMgr::INSTANCE ? DishConfigMgr::INSTANCE->Get(dishId) : nullptr;
  return dish == nullptr ? std::string() : GetDishMaxLevel(*dish);
}

std::string TextureMgr::GetBuildDishButtonBg(const std::string& name) const { return Find(kBuildDish + name); }

std::string TextureMgr::GetDrinkHandBookPic(const DrinkConfig* drinkConfig) const {
  return drinkConfig == nullptr ? std::string() : Find(kDrinkHandbook + drinkConfig->icon);
}

std::string TextureMgr::GetDrinkHandBookPic(int drinkId) const {
  // A missing manager or row becomes a null pointer, which the overload above turns into empty
  // text.
  return GetDrinkHandBookPic(DrinkConfigMgr::INSTANCE ? DrinkConfigMgr::INSTANCE->Get(drinkId) : nullptr);
}

// Reads the map gathered in Awake instead of calling Find, so the icon must equal the file's last
// path segment.
std::string TextureMgr::GetDrinkPic(const DrinkConfig& drinkConfig) const {
  auto it = drinkSpriteDict.find(drinkConfig.icon);
  return it == drinkSpriteDict.end() ? std::string() : it->second;
}

std::string TextureMgr::GetPropSprite(PropTypeEnum type) const {
  auto it = propSpriteMap.find(type);
  return it == propSpriteMap.end() ? std::string() : it->second;
}

std::string TextureMgr::GetBuffSprite(PropTypeEnum type) const {
  auto it = buffSpriteMap.find(type);
  return it == buffSpriteMap.end() ? std::string() : it->second;
}

std::string TextureMgr::GetItemBaseSprite(ItemTypeEnum type) const {
  switch (type) {
    case ItemTypeEnum::COIN: return coinSprite;
    case ItemTypeEnum::DIAMOND: return diamondSprite;
    default: {
      // The log shows the enum's name, or its number when the value has none.
      const std::string_view name = EnumToName(type);
      Log::Warning("unknown type:{0}", name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name));
      return {};
    }
  }
}

std::string TextureMgr::GetConsumeImage(int currencyType) const {
  return currencyType == 0 ? coinSprite : currencyType == 1 ? diamondSprite : std::string();
}

// Coins and diamonds show their base icon whatever the amount, unlike GetItemSprite, which picks a
// diamond pile by number. Types not listed give empty text without a warning.
std::string TextureMgr::GetDemandItemSprite(const DemandData* data) const {
  if (data == nullptr) {
    return {};
  }
  switch (data->type) {
    case ItemTypeEnum::COIN: return coinSprite;
    case ItemTypeEnum::DIAMOND: return diamondSprite;
    case ItemTypeEnum::DISH_IN_TILE:
    case ItemTypeEnum::DISH_IN_INVENTORY: {
      const DishConfig* dish = DishConfigMgr::INSTANCE ? DishConfigMgr::INSTANCE->Get(data->id) : nullptr;
      return dish == nullptr ? std::string() : GetDishHandbook(*dish);
    }
    case ItemTypeEnum::DRINK: return GetDrinkHandBookPic(data->id);
    default: return {};
  }
}

// Counts the limits that the amount has reached. 239 gives 0, 240 gives 1, 1200 gives 2, and 5120
// or more passes all four and gives 4. Negative amounts give 0.
int TextureMgr::DiamondPileOf(std::int64_t number) {
  int pile = 0;
  for (std::int64_t limit : kPileLimits) {
    if (number < limit) {
      return pile;
    }
    ++pile;
  }
  return pile;
}

// Not const, because an unlocked dish goes through GetDish, which may add to the dish cache.
std::string TextureMgr::GetItemSprite(const ItemConfig* config) {
  if (config == nullptr) {
    return {};
  }
  switch (config->type) {
    case ItemTypeEnum::COIN: return coinSprite;
    case ItemTypeEnum::DIAMOND: return GetDiamondSpriteByIndex(DiamondPileOf(config->number));
    case ItemTypeEnum::DISH_IN_TILE:
    case ItemTypeEnum::DISH_IN_INVENTORY: {
      const DishConfig* dish = DishConfigMgr::INSTANCE ? DishConfigMgr::INSTANCE->Get(config->id) : nullptr;
      return dish == nullptr ? std::string() : GetDishHandbook(*dish);
    }
    case ItemTypeEnum::MATERIAL: return GetMaterial(config->id);
    case ItemTypeEnum::FORMULA: return GetFormula(config->id);
    case ItemTypeEnum::DRINK: return GetDrinkHandBookPic(config->id);
    case ItemTypeEnum::UNLOCK_DISH: return GetDishMaxLevel(config->id);
    case ItemTypeEnum::GUEST: return GetGuestPic(config->id);
    // A buff's id is itself the kind and is cast directly, while a prop's id names a config row
    // that holds the kind. Swapping the two would look up the wrong key.
    case ItemTypeEnum::BUFF: return GetBuffSprite(static_cast<PropTypeEnum>(config->id));
    case ItemTypeEnum::PROP: {
      const PropConfig* prop = PropConfigMgr::INSTANCE ? PropConfigMgr::INSTANCE->Get(config->id) : nullptr;
      return prop == nullptr ? std::string() : GetPropSprite(prop->type);
    }
    default: return {};
  }
}

}  // namespace lk
