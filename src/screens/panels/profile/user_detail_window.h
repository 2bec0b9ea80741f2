#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "foundation/localization/language_enum.h"
#include "presentation/ui/window_base.h"
#include "screens/panels/profile/version_tap_counter.h"

namespace lk {

class Button;
class Image;
class LocalizationText;
class Node;

// The player's card and the settings: game id (with a copy button), level, lifetime earnings, the last main
// achievement reached, how many dishes and side achievements are collected and the version; the music and sound
// switches, a pop-up with the five languages, and the mailbox, feedback, redeem-code and reset-data windows.
// Ten quick taps on the version show a hidden message.
class UserDetailWindow : public WindowBase {
  LK_COMPONENT(UserDetailWindow)
 public:
  static constexpr const char* CHINESE_SIMPLIFY = "简体中文";
  static constexpr const char* CHINESE_TRADITIONAL = "繁體中文";
  static constexpr const char* KOREAN = "한국어";
  static constexpr const char* JAPANESE = "日本語";
  static constexpr const char* ENGLISH = "English";
  static constexpr const char* SELECTED_LANGUAGE_FORMAT = "<color=#de6016>{0}</color>";
  static constexpr float kHiddenMessageSeconds = 10.0f;

  void UpdateData();
  void ChangeLanguage(LanguageEnum lang);
  void ChangeLanguageView(LanguageEnum lang);
  void VersionNameBtnClick();

  void Bind(Binder& bind) override;
  void AddEvent() override;
  void RemoveEvent() override;
  void Start() override;

  // The scrambled hidden message, as kept in the program.
  static const char* HiddenMessage();

 private:
  void OnCoinChange(int coin);
  void CopyBtnClick();
  void MailBtnClick();
  void LanguageBtnClick();
  void FeedbackBtnClick();
  void AudioOnOffBtnClick();
  void BgmOnOffBtnClick();
  void RedeemCodeBtnClick();
  void ResetDataBtnClick();
  void ShowSwitches();
  void FillCountedTexts();

  Handle<LocalizationText> personLvText;
  Handle<LocalizationText> achievementText;
  Handle<LocalizationText> gameIdText;
  Handle<LocalizationText> totalEarnText;
  Handle<LocalizationText> dishUnlockProgressText;
  Handle<LocalizationText> achievementProgressText;
  Handle<LocalizationText> versionText;
  Handle<Button> mailBtn;
  Handle<Button> languageBtn;
  Handle<Button> feedbackBtn;
  Handle<Button> audioBtn;
  Handle<Button> bgmBtn;
  Handle<Button> redeemCodeBtn;
  Handle<Button> copyBtn;
  Handle<Button> resetDataBtn;
  Handle<Button> versionBtn;
  Handle<Image> audioIcon;
  Handle<Image> bgmIcon;
  std::string dishProgressKey = "person_info_dish_progress";
  std::string sideProgressKey = "person_info_achievement_progress";
  std::string bgmOnSprite = "texture/ui/music_on";
  std::string bgmOffSprite = "texture/ui/music_off";
  std::string audioOnSprite = "texture/ui/sound_on";
  std::string audioOffSprite = "texture/ui/sound_off";
  Handle<Node> languageSwitchView;
  Handle<Button> languageOutsideBtn;
  Handle<Button> chineseSimplifyBtn;
  Handle<LocalizationText> chineseSimplifyBtnText;
  Handle<Button> chineseTraditionalBtn;
  Handle<LocalizationText> chineseTraditionalBtnText;
  Handle<Button> koreanBtn;
  Handle<LocalizationText> koreanBtnText;
  Handle<Button> japaneseBtn;
  Handle<LocalizationText> japaneseBtnText;
  Handle<Button> englishBtn;
  Handle<LocalizationText> englishBtnText;

  VersionTapCounter versionTaps;
  bool filled = false;
};

}  // namespace lk
