#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "presentation/ui/item_render.h"
#include "rules/records/config/dish_config.h"

namespace lk {

// One entry of a build list: the dish row and whether it is unlocked, as the lists sort them.
struct BuildDishEntry : DishConfigWrapper {
  BuildDishEntry() : DishConfigWrapper(nullptr) {}
  explicit BuildDishEntry(const DishConfig* row) : DishConfigWrapper(row) {}
};

class Button;
class Image;
class Node;
struct DemandData;
class LocalizationText;

// One build button of the bottom bar: the dish, its price or what unlocks it. A tap buys one dish onto the
// board, or says why it cannot: too few coins, no room, or the big dish already stands there.
class BuildDishButtonRender : public ItemRender<BuildDishEntry> {
  LK_COMPONENT(BuildDishButtonRender)
 public:
  void Bind(Binder& bind) override;
  void Start() override;
  void OnDestroy() override;
  void UpdateData(const BuildDishEntry& value, glm::vec2 pos) override;
  void UpdateData(const BuildDishEntry& value) override;
  void UpdateImg();
  void UpdateLackTips();
  void OnClick();

 private:
  void OnDishUnlock(const DishConfig& config);
  void OnDishLack(const std::vector<DemandData>& demandDataList);
  void OnInventoryChange(int dishId, int num);
  void SetLack(bool lack);
  // The free level-up offer is due: the window places the dish when the player answers.
  void OfferFreeLevelUp(const DishConfig& config);

  Handle<Image> bgImg;
  Handle<Image> dishImg;
  Handle<LocalizationText> descTxt;
  Handle<Image> lackImg;
  Handle<Image> pricePill;
  Handle<Node> coinIcon;
  Handle<Button> button;
};

}  // namespace lk
