#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>
#include <string>

#include "engine/anim/tween.h"
#include "engine/scene/handle.h"
#include "presentation/ui/event_window_mgr.h"
#include "presentation/ui/window_base.h"

namespace lk {

class Button;
class Image;
class LocalizationText;
class Node;
struct DishConfig;
struct DishData;

// Offers a freshly bought normal dish at a higher level, for a rewarded video or ten diamonds. The opener has
// already paid for the dish; it places it when the player answers, which happens once: a second press, or an
// advertisement's result after the window began to close, changes nothing.
class FreeLevelUpWindow : public WindowBase {
  LK_COMPONENT(FreeLevelUpWindow)
 public:
  static constexpr int DIAMOND_COST = 10;
  static constexpr const char* AD_ID = "free_level_up_ad";
  static constexpr const char* BANNER = "free_level_up_banner";
  // The offer taken, with the diamonds paid for it (0 after a video), so that the opener can give them back
  // when the dish finds no room after all.
  using ConfirmAction = std::function<void(int diamondsPaid)>;

  void UpdateData(const DishConfig& dishConfig, int lowLevel, int highLevel, ConfirmAction confirm, Action cancel);
  void Bind(Binder& bind) override;
  void Awake() override;
  void AddEvent() override;
  void OnCloseButton() override;
  bool Answered() const { return answered; }

 private:
  void CheckAdAndShowButton();
  void OnAd();
  void OnDiamond();
  // Runs one of the two answers, once, and closes.
  void Answer(bool confirmed, int diamondsPaid);
  void CloseWindow();

  Handle<Image> lowDishImage;
  Handle<LocalizationText> lowLvText;
  Handle<Image> highDishImage;
  Handle<LocalizationText> highLvText;
  Handle<LocalizationText> tipsText;
  Handle<Button> adBtn;
  Handle<Node> adBtnImageIcon;
  Handle<Button> diamondBtn;
  Handle<LocalizationText> diamondText;
  ConfirmAction confirmAction;
  Action cancelAction;
  std::optional<glm::vec2> diamondHome;
  bool answered = false;
  bool adPending = false;
};

// The shared look of the two dish level-up windows: a light turning behind the dish, a bell, the dish banner.
class DishLevelUpWindowBase : public WindowBase, public IDishLevelUpWindow {
 public:
  static constexpr float LIGHT_TURN_SECONDS = 4.0f;
  static constexpr const char* BANNER_HIDE = "banner_ad";

  void Bind(Binder& bind) override;
  void Awake() override;
  void AddEvent() override;
  void OnCloseButton() override { CloseWindow(); }
  void CloseWindow();

 protected:
  virtual const char* Banner() const = 0;
  // Puts the first "[$1]" of the label's template text in place of the number.
  static void ReplaceNumber(LocalizationText& label, const std::string& templateText, long long number);

  Handle<Image> dishImage;
  Handle<LocalizationText> lvText;
  Handle<Node> lightImage;
  Handle<Button> confirmBtn;
  std::string lvTemplate;
  TweenHandle lightTurn;
};

// Celebrates a normal dish's new highest level and the coins it paid.
class NormalDishLevelUpWindow : public DishLevelUpWindowBase {
  LK_COMPONENT(NormalDishLevelUpWindow)
 public:
  void UpdateData(const std::shared_ptr<DishData>& dishData) override;
  void Bind(Binder& bind) override;

 protected:
  const char* Banner() const override { return "normal_dish_level_up_banner"; }

 private:
  Handle<LocalizationText> cashNumText;
  std::string cashTemplate;
};

// Shows a special dish's new level with its production time and capacity before and after.
class SpecialDishLevelUpWindow : public DishLevelUpWindowBase {
  LK_COMPONENT(SpecialDishLevelUpWindow)
 public:
  void UpdateData(const std::shared_ptr<DishData>& dishData) override;
  void Bind(Binder& bind) override;

 protected:
  const char* Banner() const override { return "special_dish_level_up_banner"; }

 private:
  Handle<LocalizationText> originalTime;
  Handle<LocalizationText> newTime;
  Handle<LocalizationText> originalNum;
  Handle<LocalizationText> newNum;
  std::string originalNumTemplate;
  std::string newNumTemplate;
};

}  // namespace lk
