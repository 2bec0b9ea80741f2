#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "presentation/ui/window_base.h"
#include "rules/records/enums/person_enums.h"

namespace lk {

class Armature;
class Button;
class Image;
class Label;
class LocalizationText;
class Node;
struct DrinkConfig;

// A hand of rock-paper-scissors.
enum class MoraTypeEnum { PAPER = 0, ROCK = 1, SCISSORS = 2, NONE = 3 };

// The bargaining game after a drink purchase: the cook plays rock-paper-scissors against the drink merchant for up
// to five rounds. Each won round takes 1 off the unit price, the first lost round ends it, a draw goes on; at the
// end the player gets back the cut times the units bought. A round opens, counts down from three, and the hands
// are thrown; a hand not picked in time is picked at random.
class MoraWindow : public WindowBase {
  LK_COMPONENT(MoraWindow)
 public:
  static constexpr int MAX_ROUNDS = 5;
  static constexpr float VS_SECONDS = 1.0f;
  static constexpr float COUNT_SECONDS = 1.0f;
  static constexpr float GO_SECONDS = 0.5f;
  static constexpr float EMOTION_TAIL = 1.5f;
  static constexpr float WINNER_SCALE = 1.5f;

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void Start() override;
  void OnCloseButton() override {}

  void UpdateData(const DrinkConfig* drinkConfigData, int num);
  void OnPointerClick();
  void Pick(MoraTypeEnum type);
  void SetDownCountStop(bool state);
  void SetWinOrLose(bool win);
  void WinOrLose();
  // The row of hand buttons and the hands in the order scissors, rock, paper, for the drink tutorial's finger.
  Node* GetMoraBtnContainerForTutorial() const;
  std::vector<Button*> GetMoraBtnListForTutorial() const;

  int Price() const { return price; }
  int RoundNum() const { return roundNum; }
  bool GameState() const { return gameState; }
  bool NextRound() const { return nextRound; }
  UserStatusEnum LastResult() const { return userStatus; }
  BusinessmanStatusEnum Mood() const { return businessmanStatus; }
  static UserStatusEnum Judge(MoraTypeEnum user, MoraTypeEnum merchant);

  Event<> gameWinEvent;
  Event<> gameLoseEvent;

 private:
  void UpdateRoundView();
  void CountDown(int n);
  void JudgeRound();
  void PriceAnimation(std::function<void()> complete);
  void Emotions();
  void ShowGameOverWindow();
  void PlayClip(Armature* armature, const std::string& prefix, const std::string& clip, int times);
  void ResetButtons();
  Image* ButtonImage(MoraTypeEnum type) const;

  const DrinkConfig* drinkConfig = nullptr;
  int drinkNum = 0;
  int price = 0;
  int roundNum = 0;
  MoraTypeEnum userMoraType = MoraTypeEnum::NONE;
  MoraTypeEnum businessmanMoraType = MoraTypeEnum::NONE;
  UserStatusEnum userStatus = UserStatusEnum::NONE;
  int businessmanLoseNum = 0;
  BusinessmanStatusEnum businessmanStatus = BusinessmanStatusEnum::NORMAL;
  bool nextRound = false;
  bool gameState = true;
  bool stopDownCount = false;
  bool isTutorial = false;
  bool userGameState = false;
  bool resultShown = false;
  TweenHandle flowCor;

  Handle<Node> vsBg;
  Handle<LocalizationText> roundText;
  Handle<Node> roundEndMask;
  Handle<Label> priceText;
  Handle<Label> priceTextAnim;
  Handle<Node> priceAnim;
  std::array<Handle<Image>, MAX_ROUNDS> winOrLoseImgList;
  Handle<Node> countDownBg;
  Handle<Image> countDownBgImg;
  Handle<Label> countDownText;
  Handle<Node> goTextObj;
  Handle<Image> userMoraImg;
  Handle<Image> businessmanMoraImg;
  Handle<Button> paperBtn;
  Handle<Button> rockBtn;
  Handle<Button> scissorsBtn;
  Handle<Node> tipsTextObj;
  Handle<Image> drinkImg;
  Handle<Armature> bossAniCtrl;
  Handle<Armature> merchantAniCtrl;
};

// The bargaining game's outcome: the price won and the coins saved, or the full price paid.
class BargainWindow : public WindowBase {
  LK_COMPONENT(BargainWindow)
 public:
  void Bind(Binder& bind) override;
  void AddEvent() override;
  void OnCloseButton() override { Confirm(); }

  void UpdateSuccessView(int price, int currentPrice, int num, std::function<void()> callback);
  void UpdateFailView(int totalPrice, std::function<void()> callback);
  void Confirm();

 private:
  Handle<Button> defineBtn;
  Handle<Node> successObj;
  Handle<LocalizationText> successTipsText;
  Handle<Label> saveTotalPriceText;
  Handle<Node> failObj;
  Handle<Label> totalPriceText;
  std::function<void()> complete;
  bool answered = false;
};

}  // namespace lk
