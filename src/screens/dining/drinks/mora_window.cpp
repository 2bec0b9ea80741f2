/*
 * Plays the hand game that follows a drink purchase and pays back coins for the rounds won. A
 * round runs as a chain of delayed calls: UpdateRoundView, CountDown, WinOrLose, JudgeRound,
 * Emotions and OnPointerClick, which starts the next round or ends the game. The pending step is
 * held in flowCor, while gameState, nextRound and roundNum decide where the chain goes. Each win
 * lowers the unit price by one, and ShowGameOverWindow turns the total cut into a refund.
 * BargainWindow then shows the result, and its confirmation closes both windows.
 */
#include "screens/dining/drinks/mora_window.h"

#include <fmt/format.h>

#include "engine/anim/armature.h"
#include "engine/anim/tweens.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "foundation/util/log.h"
#include "foundation/util/random_util.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/media/effect_mgr.h"
#include "presentation/media/texture_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/records/config/drink_config.h"
#include "rules/records/profile/user_svr.h"

namespace lk {

LK_REGISTER_COMPONENT(MoraWindow);
LK_REGISTER_COMPONENT(BargainWindow);
LK_REGISTER_WINDOW(MoraWindow, "Prefab/Window/MoraWindow/MoraWindow");
LK_REGISTER_WINDOW(BargainWindow, "Prefab/Window/BargainWindow/BargainWindow");

namespace {
constexpr const char* BOSS_PREFIX = "2000_";
constexpr const char* MERCHANT_PREFIX = "3000_";
constexpr const char* UN_CLICK_SPRITE = "texture/ui/btn_sky";
constexpr const char* CLICK_SPRITE = "texture/ui/btn_gold";
constexpr const char* WIN_SPRITE = "texture/ui/badge_jade";
constexpr const char* LOSE_SPRITE = "texture/ui/badge_red";
constexpr const char* DRAW_SPRITE = "texture/ui/badge_gold";
constexpr std::array<const char*, 4> COUNT_DOWN_SPRITES = {"texture/mora/countdown_1", "texture/mora/countdown_2",
                                                           "texture/mora/countdown_3", "texture/mora/countdown_4"};
constexpr float PRICE_SHOW_SECONDS = 0.3f;
constexpr float PRICE_HOLD_SECONDS = 0.7f;
constexpr float PRICE_BEAT_SECONDS = 0.083333336f;
constexpr float PRICE_TAIL_SECONDS = 0.76666665f;
constexpr float PRICE_HIDE_SECONDS = 0.2f;
constexpr float FLOAT_RISE = 100.0f;
constexpr float FLOAT_LIFT = 50.0f;

// These names serve both as clip names behind a character prefix, as in "2000_rock", and as
// picture names under texture/mora, so a change here touches both.
const char* HandClip(MoraTypeEnum type) {
  switch (type) {
    case MoraTypeEnum::PAPER: return "cloth";
    case MoraTypeEnum::ROCK: return "rock";
    case MoraTypeEnum::SCISSORS: return "scissors";
    default: return "stop";
  }
}
std::string HandSprite(MoraTypeEnum type) { return fmt::format("texture/mora/{0}", HandClip(type)); }
void Sound(EffectSoundEnum sound) {
  if (AudioMgr::INSTANCE != nullptr) {
    AudioMgr::INSTANCE->PlayEffectSound(sound, 1.0f);
  }
}
// Both ends are included, so the values 0, 1 and 2 must be the three hands, with NONE outside
// them.
MoraTypeEnum RandomHand() { return static_cast<MoraTypeEnum>(RandomUtil::RandomInclude(0, 2)); }
}  // namespace

UserStatusEnum MoraWindow::Judge(MoraTypeEnum user, MoraTypeEnum merchant) {
  if (user == merchant) {
    return UserStatusEnum::DRAW;
  }
  // Only the three winning pairs are listed; any other unequal pair counts as a loss. PAPER
  // against ROCK wins, ROCK against PAPER loses.
  const bool wins = (user == MoraTypeEnum::PAPER && merchant == MoraTypeEnum::ROCK) ||
                    (user == MoraTypeEnum::ROCK && merchant == MoraTypeEnum::SCISSORS) ||
                    (user == MoraTypeEnum::SCISSORS && merchant == MoraTypeEnum::PAPER);
  return wins ? UserStatusEnum::WIN : UserStatusEnum::LOSE;
}

void MoraWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("vsBg", vsBg);
  bind("roundText", roundText);
  bind("roundEndMask", roundEndMask);
  bind("priceText", priceText);
  bind("priceTextAnim", priceTextAnim);
  bind("priceAnim", priceAnim);
  for (int i = 0; i < MAX_ROUNDS; ++i) {
    bind(fmt::format("winOrLose{0}", i), winOrLoseImgList[static_cast<std::size_t>(i)]);
  }
  bind("countDownBg", countDownBg);
  bind("countDownBgImg", countDownBgImg);
  bind("countDownText", countDownText);
  bind("goTextObj", goTextObj);
  bind("userMoraImg", userMoraImg);
  bind("businessmanMoraImg", businessmanMoraImg);
  bind("paperBtn", paperBtn);
  bind("rockBtn", rockBtn);
  bind("scissorsBtn", scissorsBtn);
  bind("tipsTextObj", tipsTextObj);
  bind("drinkImg", drinkImg);
  bind("bossAniCtrl", bossAniCtrl);
  bind("merchantAniCtrl", merchantAniCtrl);
}

void MoraWindow::AddEvent() {
  paperBtn->onClick.Add(this, [this] { Pick(MoraTypeEnum::PAPER); });
  rockBtn->onClick.Add(this, [this] { Pick(MoraTypeEnum::ROCK); });
  scissorsBtn->onClick.Add(this, [this] { Pick(MoraTypeEnum::SCISSORS); });
}

void MoraWindow::UpdateData(const DrinkConfig* drinkConfigData, int num) {
  drinkConfig = drinkConfigData;
  drinkNum = num;
  // Close is called before anything reads the config; the later steps, such as ShowGameOverWindow,
  // use it unchecked.
  if (drinkConfig == nullptr || num <= 0) {
    Log::Error("饮料数据错误");
    Close();
    return;
  }
  if (TextureMgr::INSTANCE != nullptr) {
    drinkImg->SetSprite(TextureMgr::INSTANCE->GetDrinkPic(*drinkConfig));
  }
  // The price is bargained down in this copy, and drinkConfig->price stays as the figure the cut
  // is measured against.
  price = drinkConfig->price;
  priceText->SetText(fmt::format("{0}元", price));
}

void MoraWindow::Start() {
  // Only the game's progress is reset here. Drink, amount and price belong to UpdateData, so
  // neither method undoes the other's work.
  businessmanLoseNum = 0;
  roundNum = 0;
  nextRound = false;
  gameState = true;
  for (auto& marker : winOrLoseImgList) {
    marker->GetNode().SetActive(false);
  }
  priceTextAnim->GetNode().SetActive(false);
  priceAnim->SetActive(false);
  // The game is played out; there is nothing to close it early with.
  if (closeBtn) {
    closeBtn->GetNode().SetActive(false);
  }
  UpdateRoundView();
}

void MoraWindow::PlayClip(Armature* armature, const std::string& prefix, const std::string& clip, int times) {
  if (armature != nullptr) {
    armature->Play(prefix + clip, times, Armature::kDefaultFade);
  }
}

Image* MoraWindow::ButtonImage(MoraTypeEnum type) const {
  // Whatever is neither PAPER nor ROCK ends up at the scissors button, so callers should pass one
  // of the three hands.
  Button* button = type == MoraTypeEnum::PAPER  ? paperBtn.Get()
                   : type == MoraTypeEnum::ROCK ? rockBtn.Get()
                                                : scissorsBtn.Get();
  return button != nullptr ? button->GetNode().GetComponent<Image>() : nullptr;
}

void MoraWindow::ResetButtons() {
  for (MoraTypeEnum type : {MoraTypeEnum::PAPER, MoraTypeEnum::ROCK, MoraTypeEnum::SCISSORS}) {
    if (Image* image = ButtonImage(type)) {
      image->SetSprite(UN_CLICK_SPRITE);
    }
  }
}

void MoraWindow::UpdateRoundView() {
  tipsTextObj->SetActive(false);
  // Lowering the mask lets Pick accept a hand again, and the hand of the last round is forgotten,
  // so a player who does not pick gets a random one.
  roundEndMask->SetActive(false);
  userMoraType = MoraTypeEnum::NONE;
  businessmanMoraType = MoraTypeEnum::NONE;
  PlayClip(bossAniCtrl.Get(), BOSS_PREFIX, "stop", 1);
  PlayClip(merchantAniCtrl.Get(), MERCHANT_PREFIX, "stop", 1);
  ResetButtons();
  userMoraImg->GetNode().SetActive(false);
  businessmanMoraImg->GetNode().SetActive(false);
  // roundNum counts finished rounds from 0, so the first round is shown as 1.
  roundText->SetKeyWithNonLocalizationParam("drink_mora_turns", {std::to_string(roundNum + 1)});
  vsBg->SetActive(true);
  vsBg->SetLocalScale(0.2f);
  Tweens::Scale(*vsBg, 1.0f, VS_SECONDS * 0.3f).SetEase(Ease::OUT_BACK);
  // A step still waiting from the last round is cancelled, as it would otherwise run alongside the
  // new chain.
  flowCor.Kill();
  flowCor = Tweens::DelayedCall(*this, VS_SECONDS, [this] {
    vsBg->SetActive(false);
    // The flag is read once, when the banner's time is up. If it is set, the round halts here with
    // no further step scheduled.
    if (!stopDownCount) {
      countDownBg->SetActive(true);
      countDownText->GetNode().SetActive(true);
      goTextObj->SetActive(false);
      CountDown(3);
    }
  });
}

// 3, 2, 1 a second each, then "go" for half a second, and the hands are thrown.
void MoraWindow::CountDown(int n) {
  if (n > 0) {
    Sound(EffectSoundEnum::MoraCountDown1);
    countDownText->SetText(std::to_string(n));
    // The pictures run opposite to the count: n = 3 gives 4 - 3 - 1 = 0, n = 2 gives 1 and n = 1
    // gives 2, which leaves the last one for "go".
    countDownBgImg->SetSprite(COUNT_DOWN_SPRITES[COUNT_DOWN_SPRITES.size() - static_cast<std::size_t>(n) - 1]);
    flowCor = Tweens::DelayedCall(*this, COUNT_SECONDS, [this, n] { CountDown(n - 1); });
    return;
  }
  Sound(EffectSoundEnum::MoraCountDown2);
  countDownBgImg->SetSprite(COUNT_DOWN_SPRITES.back());
  countDownText->GetNode().SetActive(false);
  goTextObj->SetActive(true);
  flowCor = Tweens::DelayedCall(*this, GO_SECONDS, [this] {
    countDownBg->SetActive(false);
    WinOrLose();
  });
}

void MoraWindow::Pick(MoraTypeEnum type) {
  // The mask goes up when the hands are thrown and comes down with the next round. Until then the
  // player may change his mind, and the last pick counts.
  if (!gameState || roundEndMask->ActiveSelf()) {
    return;
  }
  Sound(EffectSoundEnum::MoraSelected);
  ResetButtons();
  userMoraType = type;
  if (Image* image = ButtonImage(type)) {
    image->SetSprite(CLICK_SPRITE);
    if (EffectMgr::INSTANCE != nullptr) {
      EffectMgr::INSTANCE->PlayClickLightRemoveFx(glm::vec2(image->GetNode().WorldPosition()));
    }
  }
}

// This only sets the flag for the end of the banner: a countdown already running goes on, and
// clearing the flag does not start a halted one.
void MoraWindow::SetDownCountStop(bool state) { stopDownCount = state; }

Node* MoraWindow::GetMoraBtnContainerForTutorial() const {
  return scissorsBtn ? scissorsBtn->GetNode().Parent() : nullptr;
}

std::vector<Button*> MoraWindow::GetMoraBtnListForTutorial() const {
  return {scissorsBtn.Get(), rockBtn.Get(), paperBtn.Get()};
}

void MoraWindow::SetWinOrLose(bool win) {
  // The fixed outcome holds for the later rounds as well, until another call changes
  // userGameState.
  isTutorial = true;
  userGameState = win;
}

void MoraWindow::WinOrLose() {
  flowCor.Kill();
  // The mask goes up before the hand is read, so it cannot change between the throw and the
  // judgement.
  roundEndMask->SetActive(true);
  // The hand is used as a table index below, so NONE has to be replaced by a real one first.
  if (userMoraType == MoraTypeEnum::NONE) {
    userMoraType = RandomHand();
  }
  if (isTutorial) {
    // The hand that beats the player's, or the one it beats.
    static constexpr std::array<MoraTypeEnum, 3> LOSES_TO = {MoraTypeEnum::ROCK, MoraTypeEnum::SCISSORS,
                                                             MoraTypeEnum::PAPER};
    static constexpr std::array<MoraTypeEnum, 3> BEATS = {MoraTypeEnum::SCISSORS, MoraTypeEnum::PAPER,
                                                          MoraTypeEnum::ROCK};
    // The tables rely on PAPER, ROCK and SCISSORS being 0, 1 and 2. For PAPER, a win set by the
    // tutorial gives the merchant LOSES_TO[0], ROCK, and a defeat gives him BEATS[0], SCISSORS.
    const auto index = static_cast<std::size_t>(userMoraType);
    businessmanMoraType = userGameState ? LOSES_TO[index] : BEATS[index];
  } else {
    businessmanMoraType = RandomHand();
  }
  // The boss plays the player's hand and the merchant the opponent's.
  PlayClip(bossAniCtrl.Get(), BOSS_PREFIX, HandClip(userMoraType), 1);
  PlayClip(merchantAniCtrl.Get(), MERCHANT_PREFIX, HandClip(businessmanMoraType), 1);
  // The boss's clip alone sets the wait before the judgement; without his armature the wait is 0.
  const float length = bossAniCtrl ? bossAniCtrl->ClipLength(std::string(BOSS_PREFIX) + HandClip(userMoraType)) : 0.0f;
  flowCor = Tweens::DelayedCall(*this, length, [this] { JudgeRound(); });
}

void MoraWindow::JudgeRound() {
  userStatus = Judge(userMoraType, businessmanMoraType);
  userMoraImg->SetSprite(HandSprite(userMoraType));
  businessmanMoraImg->SetSprite(HandSprite(businessmanMoraType));
  userMoraImg->GetNode().SetActive(true);
  businessmanMoraImg->GetNode().SetActive(true);
  userMoraImg->GetNode().SetLocalScale(userStatus == UserStatusEnum::WIN ? WINNER_SCALE : 1.0f);
  businessmanMoraImg->GetNode().SetLocalScale(userStatus == UserStatusEnum::LOSE ? WINNER_SCALE : 1.0f);
  // roundNum still has the index of the round just played here, as it is raised only further down.
  if (roundNum < MAX_ROUNDS) {
    Image& marker = *winOrLoseImgList[static_cast<std::size_t>(roundNum)];
    marker.SetSprite(userStatus == UserStatusEnum::WIN    ? WIN_SPRITE
                     : userStatus == UserStatusEnum::LOSE ? LOSE_SPRITE
                                                          : DRAW_SPRITE);
    marker.GetNode().SetActive(true);
  }
  if (userStatus == UserStatusEnum::WIN) {
    Sound(EffectSoundEnum::MoraSuccess);
    // The value drops at once, but the label keeps the old price until PriceAnimation rewrites it.
    --price;
    PriceAnimation([this] { Emotions(); });
    ++businessmanLoseNum;
    // The first win leaves the merchant NORMAL, the second and third make him DEPRESSED, and from
    // the fourth on he is CRY. Emotions reads this after the price animation, by which time it is
    // set.
    businessmanStatus = businessmanLoseNum > 3   ? BusinessmanStatusEnum::CRY
                        : businessmanLoseNum > 1 ? BusinessmanStatusEnum::DEPRESSED
                                                 : BusinessmanStatusEnum::NORMAL;
  } else {
    // Without a win there is no price to animate, so the reactions start at once. The step that
    // Emotions schedules reads the round state set below.
    Emotions();
    Sound(userStatus == UserStatusEnum::LOSE ? EffectSoundEnum::MoraFailed : EffectSoundEnum::MoraDraw);
  }
  ++roundNum;
  // A loss ends the game on the spot, whereas a draw uses up a round, leaves the price alone and
  // lets play go on. The wins gained before a loss still count towards the refund.
  if (roundNum > MAX_ROUNDS - 1 || userStatus == UserStatusEnum::LOSE) {
    gameState = false;
    // Listeners should read this as the end of play and not as a defeat, since it is also raised
    // when the last round is won. In the same way gameWinEvent follows a draw that lets play go
    // on.
    gameLoseEvent.Raise();
  } else {
    nextRound = true;
    gameWinEvent.Raise();
  }
}

// The price pops, a "-1" floats up from it, and it beats to its new value.
void MoraWindow::PriceAnimation(std::function<void()> complete) {
  priceAnim->SetActive(true);
  priceAnim->SetLocalScale(0.2f);
  Tweens::Scale(*priceAnim, 1.0f, PRICE_SHOW_SECONDS).SetEase(Ease::OUT_BACK);
  Node& label = priceText->GetNode();
  // The steps add up to about 2.2 seconds before complete runs: 0.3 + 0.7 until the beat, 3 x
  // 0.083 + 0.767 for the beat and its tail, and 0.2 to hide.
  Tweens::DelayedCall(*this, PRICE_SHOW_SECONDS + PRICE_HOLD_SECONDS, [this, &label, complete = std::move(complete)] {
    Tweens::Scale(label, 0.6f, PRICE_BEAT_SECONDS).OnComplete([this, &label] {
      Node& floating = priceTextAnim->GetNode();
      const glm::vec2 at = glm::vec2(label.LocalPosition()) + glm::vec2(0.0f, FLOAT_LIFT);
      floating.SetLocalPosition(at);
      floating.SetAlpha(1.0f);
      floating.SetActive(true);
      Tweens::Move(floating, at + glm::vec2(0.0f, FLOAT_RISE), PRICE_HOLD_SECONDS);
      // The fade waits 0.2 seconds and takes 0.5, so it ends together with the 0.7 second rise.
      Tweens::Fade(floating, 0.0f, 0.5f).SetDelay(0.2f).OnComplete([this] {
        priceTextAnim->GetNode().SetActive(false);
      });
      // The text changes while the label is at its smallest, 0.6, so the new price appears as it
      // swells to 1.2 and settles at 1.
      priceText->SetText(fmt::format("{0}元", price));
      Tweens::Scale(label, 1.2f, PRICE_BEAT_SECONDS).OnComplete([&label] {
        Tweens::Scale(label, 1.0f, PRICE_BEAT_SECONDS);
      });
    });
    Tweens::DelayedCall(*this, PRICE_BEAT_SECONDS * 3 + PRICE_TAIL_SECONDS, [this, complete] {
      Tweens::Scale(*priceAnim, 0.0f, PRICE_HIDE_SECONDS).OnComplete([this, complete] {
        priceAnim->SetActive(false);
        complete();
      });
    });
  });
}

void MoraWindow::Emotions() {
  // A draw keeps these defaults, as does the merchant after his first defeat.
  std::string boss = "stop";
  int bossTimes = 1;
  std::string merchant = "stop";
  int merchantTimes = 1;
  if (userStatus == UserStatusEnum::WIN) {
    boss = "happy";
    bossTimes = -1;
    if (businessmanStatus == BusinessmanStatusEnum::CRY) {
      merchant = "weep";
    } else if (businessmanStatus == BusinessmanStatusEnum::DEPRESSED) {
      merchant = "sad";
      merchantTimes = -1;
    }
  } else if (userStatus == UserStatusEnum::LOSE) {
    boss = "weep";
    merchant = "happy";
  }
  PlayClip(bossAniCtrl.Get(), BOSS_PREFIX, boss, bossTimes);
  PlayClip(merchantAniCtrl.Get(), MERCHANT_PREFIX, merchant, merchantTimes);
  // The boss's clip is the measure here too, so the merchant's reaction has no say in when the
  // game moves on.
  const float length = bossAniCtrl ? bossAniCtrl->ClipLength(BOSS_PREFIX + boss) : 0.0f;
  flowCor = Tweens::DelayedCall(*this, length + EMOTION_TAIL, [this] { OnPointerClick(); });
}

void MoraWindow::OnPointerClick() {
  // nextRound is set by JudgeRound and used up here, so one judged round starts at most one new
  // round.
  if (nextRound && gameState) {
    nextRound = false;
    UpdateRoundView();
    gameWinEvent.Raise();
    return;
  }
  // While a round is still being played the call is ignored.
  if (!nextRound && gameState && roundNum < MAX_ROUNDS) {
    return;
  }
  // ShowGameOverWindow pays out coins, so a repeated call at the end must not get there again; it
  // only raises gameLoseEvent once more.
  if (!resultShown) {
    resultShown = true;
    ShowGameOverWindow();
  }
  gameLoseEvent.Raise();
}

void MoraWindow::ShowGameOverWindow() {
  // The refund is the cut times the units bought: a price of 8 brought down to 5 over 100 units
  // returns 300 coins. It is paid before the result window is asked for, so it does not depend on
  // that window opening.
  const int cut = drinkConfig->price - price;
  if (cut > 0 && UserSvr::INSTANCE != nullptr) {
    const std::int64_t back = static_cast<std::int64_t>(drinkNum) * cut;
    // The product is worked out in 64 bits and capped, because RecoveryCoinByMora is given an int.
    UserSvr::INSTANCE->RecoveryCoinByMora(static_cast<int>(std::min<std::int64_t>(back, INT32_MAX)));
  }
  auto* result = WindowMgr::INSTANCE != nullptr ? WindowMgr::INSTANCE->Show<BargainWindow>() : nullptr;
  if (result == nullptr) {
    Close();
    Log::Warning("获取的窗口为Null");
    return;
  }
  // The callback is kept by the other window and may run when this one has gone, so it goes
  // through a handle and not through this.
  Handle<MoraWindow> self(this);
  auto close = [self] {
    if (MoraWindow* window = self.Get()) {
      window->Close();
    }
  };
  if (cut <= 0) {
    result->UpdateFailView(drinkConfig->price * drinkNum, close);
  } else {
    result->UpdateSuccessView(drinkConfig->price, price, drinkNum, close);
  }
}

void BargainWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("defineBtn", defineBtn);
  bind("successObj", successObj);
  bind("successTipsText", successTipsText);
  bind("saveTotalPriceText", saveTotalPriceText);
  bind("failObj", failObj);
  bind("totalPriceText", totalPriceText);
}

void BargainWindow::AddEvent() { defineBtn->onClick.Add(this, &BargainWindow::Confirm); }

void BargainWindow::UpdateSuccessView(int price, int currentPrice, int num, std::function<void()> callback) {
  complete = std::move(callback);
  if (title) {
    title->SetKeyWithParam("drink_mora_win");
  }
  successTipsText->SetKeyWithNonLocalizationParam("drink_mora_cut_down_price",
                                                  {fmt::format("<color=#DF6924>{0}</color>", currentPrice)});
  // This is the same sum as the refund, worked out again from the prices: 100 x (8 - 5) shows 300.
  saveTotalPriceText->SetText(std::to_string(static_cast<std::int64_t>(num) * (price - currentPrice)));
  successObj->SetActive(true);
  failObj->SetActive(false);
}

void BargainWindow::UpdateFailView(int totalPrice, std::function<void()> callback) {
  complete = std::move(callback);
  if (title) {
    title->SetKeyWithParam("drink_mora_fail");
  }
  totalPriceText->SetText(std::to_string(totalPrice));
  failObj->SetActive(true);
  successObj->SetActive(false);
}

void BargainWindow::Confirm() {
  if (answered || !Interactable()) {
    return;
  }
  // The flag is set before the callback runs, so a second press cannot run it again while the
  // windows close.
  answered = true;
  if (complete) {
    complete();
  }
  Close();
}

}  // namespace lk
