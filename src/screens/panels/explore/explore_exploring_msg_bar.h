#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace lk {

class Button;
class ExploreWindow;
class Image;
class Label;
class LocalizationText;
class Node;
struct ExploreAreaConfig;
struct ExploreAreaData;

// The bar under the map while an expedition runs: the area, the time left as a count-down and a bar with a
// runner, a button to finish at once for diamonds and one to halve the time once for an advertisement. It
// holds the service's live record and redraws from it on every count-down tick, hidden or not.
class ExploreExploringMsgBar : public Component {
  LK_COMPONENT(ExploreExploringMsgBar)
 public:
  static constexpr float kRunnerTrackWidth = 496.0f;
  static constexpr float kRunnerStartX = 3.0f;
  static constexpr const char* HALF_TIME_AD = "half_explore_time_ad";

  void SetParent(ExploreWindow* window) { parent = window; }
  void UpdateDate(const ExploreAreaConfig& config, ExploreAreaData& record);
  void OnEachRefresh(int ms);
  void OnBtnCompleteByDiamondClick();
  void OnBtnReduceHalfByTime();

  Button* DiamondButton() const { return btnCompleteByDiamond.Get(); }
  Button* AdButton() const { return btnReduceHalfByAd.Get(); }
  float Fill() const;

  void Bind(Binder& bind) override;
  void Start() override;
  void OnDestroy() override;

 private:
  void MarkDiamondBtnOriginPos();
  void SetDiamondBtnNumText();
  void CheckAdAndShowButton();
  void CheckADBtnStateAndPos();
  void HideAllBtn();
  ExploreAreaData* Record() const;
  void SetRemainTimeText(std::int64_t remainSecond);
  void SetProgressBar(std::int64_t remainSecond);

  ExploreWindow* parent = nullptr;
  Handle<LocalizationText> TargetAreaNameText;
  Handle<Label> reaminTimeText;
  Handle<Label> completeBtnCostDiamondText;
  Handle<Button> btnCompleteByDiamond;
  Handle<Button> btnReduceHalfByAd;
  Handle<Image> progressBarFillImg;
  Handle<Node> progressBarPersonRectTransform;
  const ExploreAreaConfig* exploringAreaConfig = nullptr;
  // The live record is looked up by its area each time: the service's list may change under the bar.
  int exploringAreaId = -1;
  std::int64_t exploreCostSecond = 0;
  glm::vec2 btnCompleteByDiamondOriginAnchroedPos{-141.0f, 78.0f};
};

}  // namespace lk
