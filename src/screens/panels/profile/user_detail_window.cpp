/*
 * Fills the profile card from the player, achievement, dish and audio services and handles its
 * buttons. UpdateData does the full fill, either called by whoever opened the window or by Start
 * if nobody did. Afterwards only parts are redrawn: earnings on a coin event, counted texts on a
 * language event, and icons or language labels on a click. Most services may be absent, and each
 * part checks for the ones it needs.
 */
#include "screens/panels/profile/user_detail_window.h"

#include <exception>

#include "engine/platform/clipboard.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/date_util.h"
#include "foundation/util/log.h"
#include "foundation/util/num_util.h"
#include "foundation/util/string_mix_util.h"
#include "foundation/util/version_util.h"
#include "presentation/media/audio_mgr.h"
#include "presentation/ui/localization_text.h"
#include "presentation/ui/window_mgr.h"
#include "presentation/ui/window_registry.h"
#include "rules/events/user_event_holder.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/config/game_config.h"
#include "rules/records/profile/user_data.h"
#include "rules/records/profile/user_svr.h"
#include "rules/services/achievement_config_mgr.h"
#include "rules/services/achievement_svr.h"

namespace lk {

LK_REGISTER_COMPONENT(UserDetailWindow);
LK_REGISTER_WINDOW(UserDetailWindow, "Prefab/Window/User/UserDetailWindow");

// The adjacent literals join into one string, which VersionNameBtnClick hands to
// StringMixUtil::Decode. The pieces are not separate messages, so a change in one alters the input
// as a whole.
const char* UserDetailWindow::HiddenMessage() {
  return "Hx5PYx8dbU0fSGl6HEt5RWNnYRljZUtcQAF5Hk1lR2hBAUN6RGVHblxPT39ZT0tjQU99a0FPQ0dbX0tgQwF9aEdfS2NBZWVrTV9DWURPQ1lET"
         "3kT"
         "RWV5AUJffXtNAUdAWAEBEk17Fxc=";
}

void UserDetailWindow::Bind(Binder& bind) {
  WindowBase::Bind(bind);
  bind("personLvText", personLvText);
  bind("achievementText", achievementText);
  bind("gameIdText", gameIdText);
  bind("totalEarnText", totalEarnText);
  bind("dishUnlockProgressText", dishUnlockProgressText);
  bind("achievementProgressText", achievementProgressText);
  bind("versionText", versionText);
  bind("mailBtn", mailBtn);
  bind("languageBtn", languageBtn);
  bind("feedbackBtn", feedbackBtn);
  bind("audioBtn", audioBtn);
  bind("bgmBtn", bgmBtn);
  bind("redeemCodeBtn", redeemCodeBtn);
  bind("copyBtn", copyBtn);
  bind("resetDataBtn", resetDataBtn);
  bind("versionBtn", versionBtn);
  bind("audioIcon", audioIcon);
  bind("bgmIcon", bgmIcon);
  bind.Field("dish-progress-key", dishProgressKey);
  bind.Field("side-progress-key", sideProgressKey);
  bind.Field("bgm-on", bgmOnSprite);
  bind.Field("bgm-off", bgmOffSprite);
  bind.Field("audio-on", audioOnSprite);
  bind.Field("audio-off", audioOffSprite);
  bind("languageSwitchView", languageSwitchView);
  bind("languageOutsideBtn", languageOutsideBtn);
  bind("chineseSimplifyBtn", chineseSimplifyBtn);
  bind("chineseSimplifyBtnText", chineseSimplifyBtnText);
  bind("chineseTraditionalBtn", chineseTraditionalBtn);
  bind("chineseTraditionalBtnText", chineseTraditionalBtnText);
  bind("koreanBtn", koreanBtn);
  bind("koreanBtnText", koreanBtnText);
  bind("japaneseBtn", japaneseBtn);
  bind("japaneseBtnText", japaneseBtnText);
  bind("englishBtn", englishBtn);
  bind("englishBtnText", englishBtnText);
}

void UserDetailWindow::AddEvent() {
  UserEventHolder::ON_COIN_CHANGE.Add(this, &UserDetailWindow::OnCoinChange);
  // Only the counted texts are rewritten on this event; the highlight in the language pop-up is
  // set by ChangeLanguageView.
  LocalizationMgr::SWITCH_LANGUAGE_EVENT.Add(this, &UserDetailWindow::FillCountedTexts);
  copyBtn->onClick.Add(this, &UserDetailWindow::CopyBtnClick);
  mailBtn->onClick.Add(this, &UserDetailWindow::MailBtnClick);
  languageBtn->onClick.Add(this, &UserDetailWindow::LanguageBtnClick);
  // A click on this button hides the pop-up without changing the language.
  languageOutsideBtn->onClick.Add(this, [this] { languageSwitchView->SetActive(false); });
  feedbackBtn->onClick.Add(this, &UserDetailWindow::FeedbackBtnClick);
  audioBtn->onClick.Add(this, &UserDetailWindow::AudioOnOffBtnClick);
  bgmBtn->onClick.Add(this, &UserDetailWindow::BgmOnOffBtnClick);
  redeemCodeBtn->onClick.Add(this, &UserDetailWindow::RedeemCodeBtnClick);
  resetDataBtn->onClick.Add(this, &UserDetailWindow::ResetDataBtnClick);
  versionBtn->onClick.Add(this, &UserDetailWindow::VersionNameBtnClick);
  chineseSimplifyBtn->onClick.Add(this, [this] { ChangeLanguage(LanguageEnum::CHINESE_SIMPLIFIED); });
  chineseTraditionalBtn->onClick.Add(this, [this] { ChangeLanguage(LanguageEnum::CHINESE_TRADITIONAL); });
  koreanBtn->onClick.Add(this, [this] { ChangeLanguage(LanguageEnum::KOREAN); });
  japaneseBtn->onClick.Add(this, [this] { ChangeLanguage(LanguageEnum::JAPANESE); });
  englishBtn->onClick.Add(this, [this] { ChangeLanguage(LanguageEnum::ENGLISH); });
}

void UserDetailWindow::RemoveEvent() {
  // Both events are shared and exist apart from this window, so its handlers are taken off by
  // owner. The click handlers sit on the window's own buttons.
  UserEventHolder::ON_COIN_CHANGE.RemoveOwner(this);
  LocalizationMgr::SWITCH_LANGUAGE_EVENT.RemoveOwner(this);
}

void UserDetailWindow::Start() {
  // The avatar opens the window by name only; a window nobody filled fills itself.
  if (!filled) {
    UpdateData();
  }
}

void UserDetailWindow::UpdateData() {
  // Set before the player is looked up, so Start does not run a second fill after a caller's
  // UpdateData, even one that found no player.
  filled = true;
  UserSvr* user = UserSvr::INSTANCE;
  if (user == nullptr) {
    Log::Error("no player for the profile window");
    return;
  }
  const UserData& data = user->Get();
  // Called directly for the first display of the earnings; the argument itself is not used there.
  OnCoinChange(data.coin);
  gameIdText->SetText(data.gameId);
  personLvText->SetText("Lv." + std::to_string(data.level));

  AchievementSvr* achievements = AchievementSvr::INSTANCE;
  const AchievementConfigMgr* achievementTables = AchievementConfigMgr::INSTANCE;
  if (achievements != nullptr && achievementTables != nullptr) {
    // With no matching achievement the label keeps the text it already has. The title goes in
    // through SetKeyWithParam rather than as finished text, which is why FillCountedTexts does not
    // handle this label.
    if (const MainAchievementConfig* last =
            achievementTables->GetMainAchievementConfig(achievements->GetLastReachedMainAchievementId())) {
      achievementText->SetKeyWithParam(last->title);
    }
  }

  FillCountedTexts();
  ShowSwitches();
  // The redeem button is shown only to players whose language is one of the two Chinese ones.
  redeemCodeBtn->GetNode().SetActive(data.languageEnum == LanguageEnum::CHINESE_SIMPLIFIED ||
                                     data.languageEnum == LanguageEnum::CHINESE_TRADITIONAL);
  languageSwitchView->SetActive(false);
  ChangeLanguageView(data.languageEnum);
}

namespace {

// Replaces each occurrence of one text by another. The search goes on after the inserted text, so
// a replacement that contains the searched text is not expanded again and the loop ends. The
// searched text must not be empty, as an empty one would match at every position without end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

// These labels carry counts inside their texts; they have no key of their own, so a language switch leaves them
// to this window, which writes them again.
void UserDetailWindow::FillCountedTexts() {
  LocalizationMgr& texts = LocalizationMgr::INSTANCE;
  if (DishConfigMgr::INSTANCE != nullptr) {
    int allDishes = 0;
    // The total is counted by visiting each dish, while the unlocked number is the size of a
    // separate list.
    DishConfigMgr::INSTANCE->ForEachDish([&allDishes](const DishConfig&) { ++allDishes; });
    const auto unlocked = DishConfigMgr::INSTANCE->GetUnlockDishConfigList().size();
    // The inner call fills [$1] with the unlocked count and the outer one fills [$2] with the
    // total: a text "[$1]/[$2]" with 12 of 80 dishes first becomes "12/[$2]" and then "12/80".
    dishUnlockProgressText->SetText(
        Replace(Replace(texts.GetLocalizationText(dishProgressKey), "[$1]", std::to_string(unlocked)), "[$2]",
                std::to_string(allDishes)));
  }
  const AchievementSvr* achievements = AchievementSvr::INSTANCE;
  const AchievementConfigMgr* achievementTables = AchievementConfigMgr::INSTANCE;
  if (achievements != nullptr && achievementTables != nullptr) {
    // Side achievements come in chains and each step counts on its own, so chains of 3, 5 and 2
    // steps give a total of 10.
    std::size_t allSide = 0;
    for (const auto& chain : achievementTables->GetAllBranchAchievementConfig()) {
      allSide += chain.size();
    }
    const int reached = achievements->GetReachedAchievementCountByType(AchievementTypeEnum::BRANCH);
    achievementProgressText->SetText(
        Replace(Replace(texts.GetLocalizationText(sideProgressKey), "[$1]", std::to_string(reached)), "[$2]",
                std::to_string(allSide)));
  }
  std::string version = Replace(texts.GetLocalizationText("person_info_version"), "{0}", VersionUtil::GetAppVersion());
  // A display channel is added after a dash: version 1.2.0 with channel "demo" would end in
  // "1.2.0-demo". An empty channel adds no dash.
  if (!GameConfig::CHANNEL_FOR_DISPLAY.empty()) {
    version += "-" + std::string(GameConfig::CHANNEL_FOR_DISPLAY);
  }
  versionText->SetText(version);
}

void UserDetailWindow::ShowSwitches() {
  // Without an audio manager both switches are drawn as off.
  const bool bgmOn = AudioMgr::INSTANCE != nullptr && AudioMgr::INSTANCE->GetBgmState();
  const bool soundOn = AudioMgr::INSTANCE != nullptr && AudioMgr::INSTANCE->GetEffectSoundState();
  bgmIcon->SetSprite(bgmOn ? bgmOnSprite : bgmOffSprite);
  audioIcon->SetSprite(soundOn ? audioOnSprite : audioOffSprite);
}

// The coin event serves only as a signal. The label shows lifetime earnings, read again from the
// player, so the number passed in is ignored; without a player it shows zero.
void UserDetailWindow::OnCoinChange(int) {
  const std::int64_t earned = UserSvr::INSTANCE != nullptr ? UserSvr::INSTANCE->Get().totalEarn : 0;
  totalEarnText->SetText(NumUtil::ConvertNumber(earned));
}

void UserDetailWindow::CopyBtnClick() {
  // Copies the text of the label, so the clipboard gets exactly what the player sees.
  Clipboard::SetText(gameIdText->Text());
  if (WindowMgr::INSTANCE != nullptr) {
    WindowMgr::INSTANCE->ShowToast(LocalizationMgr::INSTANCE.GetLocalizationText("person_info_copied"));
  }
}

namespace {

// Opens a window by its registered type name, which spares this code from including the window's
// class. The name must match a registration exactly; an unknown name or a missing window manager
// is logged and gives null.
Component* Open(const char* typeName) {
  if (WindowMgr::INSTANCE == nullptr || WindowRegistry::Find(typeName) == nullptr) {
    Log::Error("no window {0} to open from the profile", typeName);
    return nullptr;
  }
  return WindowMgr::INSTANCE->ShowByName(typeName);
}

}  // namespace

void UserDetailWindow::MailBtnClick() {
  Open("MailboxWindow");
  // The mailbox takes the place of the profile; the feedback, redeem-code and reset-data windows
  // open while the profile stays.
  Close();
}

void UserDetailWindow::FeedbackBtnClick() { Open("FeedbackWindow"); }
void UserDetailWindow::RedeemCodeBtnClick() { Open("RedeemCodeWindow"); }
void UserDetailWindow::ResetDataBtnClick() { Open("ResetDataWindow"); }

void UserDetailWindow::LanguageBtnClick() {
  // The same button opens and closes the pop-up. The labels are then marked again from the stored
  // language, so the highlight matches the player's data.
  languageSwitchView->SetActive(!languageSwitchView->ActiveSelf());
  if (UserSvr::INSTANCE != nullptr) {
    ChangeLanguageView(UserSvr::INSTANCE->Get().languageEnum);
  }
}

void UserDetailWindow::AudioOnOffBtnClick() {
  if (AudioMgr::INSTANCE == nullptr) {
    return;
  }
  // The value returned by the switch call picks the sprite, so icon and audio state change
  // together without a second query.
  audioIcon->SetSprite(AudioMgr::INSTANCE->SwitchEffectSound() ? audioOnSprite : audioOffSprite);
}

void UserDetailWindow::BgmOnOffBtnClick() {
  if (AudioMgr::INSTANCE == nullptr) {
    return;
  }
  bgmIcon->SetSprite(AudioMgr::INSTANCE->SwitchBgm() ? bgmOnSprite : bgmOffSprite);
}

void UserDetailWindow::ChangeLanguage(LanguageEnum lang) {
  if (UserSvr::INSTANCE != nullptr) {
    UserSvr::INSTANCE->UpdateLanguage(lang);
  }
  // The labels are marked here directly, so the highlight moves even without a user service to
  // store the choice.
  ChangeLanguageView(lang);
}

void UserDetailWindow::ChangeLanguageView(LanguageEnum lang) {
  // The label pointers are taken from the handles for this call only and are not kept.
  struct Choice {
    LanguageEnum language;
    LocalizationText* label;
    const char* name;
  };
  const Choice choices[] = {
      {LanguageEnum::CHINESE_SIMPLIFIED, chineseSimplifyBtnText.Get(), CHINESE_SIMPLIFY},
      {LanguageEnum::CHINESE_TRADITIONAL, chineseTraditionalBtnText.Get(), CHINESE_TRADITIONAL},
      {LanguageEnum::KOREAN, koreanBtnText.Get(), KOREAN},
      {LanguageEnum::JAPANESE, japaneseBtnText.Get(), JAPANESE},
      {LanguageEnum::ENGLISH, englishBtnText.Get(), ENGLISH},
  };
  for (const Choice& choice : choices) {
    if (choice.label == nullptr) {
      continue;
    }
    // Each label is written again from its plain name, so the previous choice loses its colour.
    // For the chosen one, the three characters "{0}" in the format are replaced by the name:
    // English becomes "<color=#de6016>English</color>". The format must contain "{0}", otherwise
    // find gives no valid position and replace throws.
    std::string text = choice.name;
    if (choice.language == lang) {
      text = SELECTED_LANGUAGE_FORMAT;
      text.replace(text.find("{0}"), 3, choice.name);
    }
    choice.label->SetText(text);
  }
}

void UserDetailWindow::VersionNameBtnClick() {
  // The counter belongs to the window and gets the time of each tap; until it reports true, a tap
  // has no visible effect.
  if (!versionTaps.Tap(DateUtil::GetCurMillisecond())) {
    return;
  }
  try {
    if (WindowMgr::INSTANCE != nullptr) {
      WindowMgr::INSTANCE->ShowToast(StringMixUtil::Decode(HiddenMessage()), kHiddenMessageSeconds, 0.3f, 0.2f);
    }
  } catch (const std::exception& error) {
    // An exception while decoding or showing the message ends in the log and does not leave the
    // click handler.
    Log::Error("hidden message: {0}", error.what());
  }
}

}  // namespace lk
