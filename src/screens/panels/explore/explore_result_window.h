#pragma once

#include <vector>

#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "rules/records/config/item_config.h"

namespace lk {

class ExploreResultGetFormulaView;
class ExploreResultNoFormulaView;
class Node;
class ParticleEmitter;
struct DishConfig;

// What an expedition brought home. With a recipe page among the finds it shows that page and how far the
// dish's recipe is collected; without one it shows the dishes and materials and offers them once more, for an
// advertisement or for diamonds. When the page completes a recipe, closing opens the new dish's handbook page.
class ExploreResultWindow : public WindowBase {
  LK_COMPONENT(ExploreResultWindow)
 public:
  static constexpr float kAppearSeconds = 0.2f;
  static constexpr float kLightTurnSeconds = 9.0f;

  // The list the service granted; the plain face keeps it to double it.
  void UpdateData(std::vector<ItemConfig> resultItemList);
  void SetDishUnlockByFormula(const DishConfig* dish) { dishUnlockByFormula = dish; }
  const DishConfig* DishUnlockByFormula() const { return dishUnlockByFormula; }
  void TransIn(Action complete) override;
  void Close() override;
  void OnCloseButton() override { Close(); }

  ExploreResultGetFormulaView* FormulaView() const { return exploreResultGetFormulaView.Get(); }
  ExploreResultNoFormulaView* NoFormulaView() const { return exploreResultNoFormulaView.Get(); }

  void Bind(Binder& bind) override;
  void Start() override;

 private:
  void ShowGetFormulaView(const ItemConfig& formula);
  void ShowNotGetFormulaView(std::vector<ItemConfig> rewards);

  Handle<ExploreResultGetFormulaView> exploreResultGetFormulaView;
  Handle<ExploreResultNoFormulaView> exploreResultNoFormulaView;
  Handle<Node> bgLight;
  Handle<ParticleEmitter> bgLightFx;
  const DishConfig* dishUnlockByFormula = nullptr;
};

}  // namespace lk
