#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/single_instance.h"
#include "engine/scene/component.h"
#include "rules/records/enums/item_type_enum.h"
#include "rules/records/enums/prop_type_enum.h"

namespace lk {

struct DemandData;
struct DishConfig;
struct DrinkConfig;
struct FormulaConfig;
struct ItemConfig;

// Finds every picture of the game by a name, an id or a record, as the sprite's resource path for an Image; the
// empty text when there is no such picture. Board tiles and dishes, asked for on every refresh, are looked up
// once and remembered (also when missing); the drink icons are gathered when the manager starts.
class TextureMgr : public Component, public SingleInstance<TextureMgr> {
  LK_COMPONENT(TextureMgr)
 public:
  static constexpr int BOSS_HEAD_ID = 9999;
  static constexpr int kDiamondPiles = 5;

  TextureMgr();
  ~TextureMgr() override;

  std::string coinSprite = "texture/common/coin";
  std::string diamondSprite = "texture/common/diamond";

  std::string GetMergeTile(const std::string& name);
  std::string GetConveyorTile(const std::string& name) const;
  std::string GetMaterial(const std::string& name) const;
  std::string GetMaterial(int materialId) const;
  std::string GetMallMaterial(const std::string& name) const;
  std::string GetMallMaterial(int materialId) const;
  std::string GetAchievementBannerBg(int bannerId) const;
  std::string GetAchievementBannerSceneIcon(int sceneId) const;
  std::string GetAchievementUnlockSceneIcon(int sceneId) const;
  std::string GetAchievementTaskIcon(const std::string& iconName) const;
  std::string GetAchievementBadgeIcon(int achievementBannerId) const;
  std::string GetGuestPic(int guestId) const;
  std::string GetGuestHeadPic(int guestId) const;
  std::string GetBossHeadPic() const;
  // The pile of diamonds 0 to 4, the index held within them.
  std::string GetDiamondSpriteByIndex(int index) const;
  std::string GetChairPic(int chairLevel) const;
  std::string GetTableLockPic() const;
  std::string GetTablePic(int level) const;
  std::string GetStoreScenePic(int sceneId) const;
  std::string GetBossAreaPic(int sceneId) const;
  std::string GetDishHandbook(const DishConfig& dishConfig) const;
  std::string GetFormula(const FormulaConfig& formulaConfig) const;
  std::string GetFormula(int formulaId) const;
  // A dish at a level: a special dish shows one picture for every two levels.
  std::string GetDish(const DishConfig& dishConfig, int dishLevel);
  std::string GetDishMaxLevel(const DishConfig& dishConfig);
  std::string GetDishMaxLevel(int dishId);
  std::string GetBuildDishButtonBg(const std::string& name) const;
  std::string GetDrinkHandBookPic(const DrinkConfig* drinkConfig) const;
  std::string GetDrinkHandBookPic(int drinkId) const;
  std::string GetDrinkPic(const DrinkConfig& drinkConfig) const;
  std::string GetPropSprite(PropTypeEnum type) const;
  std::string GetBuffSprite(PropTypeEnum type) const;
  std::string GetItemBaseSprite(ItemTypeEnum type) const;
  // A product's currency: 0 coins, 1 diamonds, anything else none.
  std::string GetConsumeImage(int currencyType) const;
  std::string GetDemandItemSprite(const DemandData* data) const;
  std::string GetItemSprite(const ItemConfig* config);
  // The pile for an amount of diamonds.
  static int DiamondPileOf(std::int64_t number);

  void Bind(Binder& bind) override;
  void Awake() override;

 private:
  std::string Find(const std::string& path) const;
  void ReadIcons(const std::string& text, std::map<PropTypeEnum, std::string>& into, const char* what) const;

  std::string propSpriteText;
  std::string buffSpriteText;
  std::map<PropTypeEnum, std::string> propSpriteMap;
  std::map<PropTypeEnum, std::string> buffSpriteMap;
  std::map<std::string, std::string> drinkSpriteDict;
  std::map<std::string, std::string> mergeTileSpriteCacheMap;
  std::map<std::string, std::string> dishSpriteCacheMap;
};

}  // namespace lk
