/*
 * Keeps the player record: level, experience, coins, diamonds, sound and language. Changes go
 * through methods that hold balances within their limits, mark the record for saving and, for
 * experience, level and balances, raise an event. Experience drives the rest: IncreaseExp turns it
 * into levels, and each new level pays a reward and informs the other services. The record has to
 * be loaded by RealInit or replaced by Recovery first, and the level methods need the level table.
 */
#include "rules/records/profile/user_svr.h"

#include <algorithm>

#include "foundation/localization/language_enum.h"
#include "foundation/localization/localization_mgr.h"
#include "foundation/util/log.h"
#include "rules/events/user_event_holder.h"
#include "rules/records/config/game_config.h"
#include "rules/records/config/user_level_config_mgr.h"
#include "rules/records/service/svr_document.h"
#include "rules/records/service/svr_links.h"
#include "rules/records/service/svr_save_path_config.h"

namespace lk {
namespace {

// Callers add in 64 bits before calling, so a sum beyond int is cut to the maximum instead of
// wrapping. A negative sum becomes 0.
int ClampBalance(std::int64_t value, int max) { return static_cast<int>(std::clamp<std::int64_t>(value, 0, max)); }

const UserLevelConfigMgr& Levels() {
  if (UserLevelConfigMgr::INSTANCE == nullptr) {
    throw std::logic_error("the level table is not loaded");
  }
  return *UserLevelConfigMgr::INSTANCE;
}

// A missing service costs only a warning; the level-up itself goes on.
void CallLink(const std::function<void(int)>& link, int level, const char* what) {
  if (link) {
    link(level);
  } else {
    Log::Warning("level up {0}: {1} is not running", level, what);
  }
}

}  // namespace

void UserSvr::RealInit() {
  std::optional<UserData> stored = LoadSvrDocument<UserData>(SvrSavePathConfig::USER);
  if (stored) {
    userData = std::move(*stored);
  } else {
    userData = UserData{};
    // Set only when no document was found; a loaded record keeps its own version, including 0.
    userData.dataVersion = NEW_DATA_VERSION;
  }
  loaded = true;
  FixLevel();
  // An id already stored is kept. Without the link the id stays empty, and the next start tries
  // again.
  if (userData.gameId.empty()) {
    const auto& deviceGameId = SvrLinks::Get().deviceGameId;
    if (deviceGameId) {
      userData.gameId = deviceGameId();
    }
  }
  if (userData.languageEnum == LanguageEnum::UNKNOWN) {
    userData.languageEnum = LanguageEnumUtil::GetSystemLanguage();
    Log::Info("set system language:{0}", static_cast<int>(userData.languageEnum));
  }
}

void UserSvr::FixLevel() {
  // A level below the table makes no sense; one above it is kept and counts as the highest.
  if (userData.level < 1) {
    Log::Error("player level {0} below 1, set to 1", userData.level);
    userData.level = 1;
  }
}

bool UserSvr::CollectDocuments(DocumentBatch& batch) {
  return AddSvrDocument(batch, SvrSavePathConfig::USER, userData);
}

float UserSvr::GetExpPercent() const {
  const int need = Levels().GetLevelUpNeedExp(userData.level);
  // Avoids a division by zero and shows a full bar for a level that needs no experience.
  if (need <= 0) {
    return 1.0f;
  }
  return static_cast<float>(userData.exp) / static_cast<float>(need);
}

// One gain can pass several levels. If levels 1 and 2 need 100 and 150, a player at level 1 with
// 90 who gains 200 has 290, pays 100 and then 150, and arrives at level 3 with 40 left, provided
// that level needs more.
void UserSvr::IncreaseExp(int exp) {
  userData.exp = ClampBalance(static_cast<std::int64_t>(userData.exp) + exp, MAX_EXP);
  const UserLevelConfigMgr& levels = Levels();
  while (true) {
    const int need = levels.GetLevelUpNeedExp(userData.level);
    if (userData.exp < need) {
      break;
    }
    // At the top level the experience is held at the full amount, so the bar stays full and the
    // surplus is dropped. Using >= also ends the loop for a stored level above the table.
    if (userData.level >= levels.GetMaxLevel()) {
      Log::Warning("reach max level, lv:{0}, exp{1}", userData.level, userData.exp);
      userData.exp = need;
      break;
    }
    // Both fields are updated before InvokeLevelUp, so services, listeners and the backup see the
    // new level with the experience left over.
    userData.exp -= need;
    userData.level += 1;
    InvokeLevelUp(userData.level);
  }
  MarkSave();
  UserEventHolder::ON_EXP_CHANGE.Raise(userData.exp);
}

// The reward comes first and the backup last, after the services and listeners have been called
// for the new level.
void UserSvr::InvokeLevelUp(int level) {
  GetRewardOnLevelUp(level);
  const SvrLinks& links = SvrLinks::Get();
  CallLink(links.dishLevelUp, level, "the dish service");
  CallLink(links.shopLevelUp, level, "the shop service");
  CallLink(links.tableLevelUp, level, "the table service");
  if (links.saveLevelToServer) {
    links.saveLevelToServer(level);
  }
  UserEventHolder::ON_LEVEL_CHANGE.Raise(level);
  if (links.backupAllDataToServer) {
    links.backupAllDataToServer();
  }
}

void UserSvr::GetRewardOnLevelUp(int level) {
  IncreaseCoin(Levels().GetThisLevelRewardCoin(level));
  IncreaseDiamond(Levels().GetThisLevelRewardDiamond(level), false);
}

void UserSvr::IncreaseCoin(int coin) {
  userData.coin = ClampBalance(static_cast<std::int64_t>(userData.coin) + coin, GameConfig::MAX_COIN);
  MarkSave();
  // Carries the new balance, while the diamond event carries the signed change.
  UserEventHolder::ON_COIN_CHANGE.Raise(userData.coin);
}

bool UserSvr::ReduceCoin(int coin) {
  // A negative price is refused, since subtracting it would add coins. On false nothing has
  // changed and no event is raised.
  if (coin < 0 || userData.coin < coin) {
    return false;
  }
  userData.coin -= coin;
  MarkSave();
  UserEventHolder::ON_COIN_CHANGE.Raise(userData.coin);
  return true;
}

void UserSvr::IncreaseDiamond(int diamond, bool needAnim) {
  userData.diamond = ClampBalance(static_cast<std::int64_t>(userData.diamond) + diamond, GameConfig::MAX_DIAMOND);
  MarkSave();
  UserEventHolder::ON_DIAMOND_CHANGE.Raise(diamond, needAnim);
}

bool UserSvr::ReduceDiamond(int diamond) {
  if (diamond < 0 || userData.diamond < diamond) {
    return false;
  }
  userData.diamond -= diamond;
  MarkSave();
  UserEventHolder::ON_DIAMOND_CHANGE.Raise(-diamond, false);
  return true;
}

void UserSvr::IncreaseTotalEarn(int coin) {
  // The lifetime sum is 64 bits wide and keeps growing when the coin balance is already at its
  // cap.
  userData.totalEarn += coin;
  IncreaseCoin(coin);
}

void UserSvr::TakeOfflineEarning(int rate) {
  const auto& offline = SvrLinks::Get().offlineEarningCoin;
  const int coin = offline ? offline() : 0;
  Log::Info("offline earning, coin:{0}, rate:{1}", coin, rate);
  // Multiplied in 64 bits: a rate of 3 on 1,000,000,000 coins gives 3,000,000,000, more than an
  // int holds, and is cut to the cap before the cast.
  const std::int64_t total = static_cast<std::int64_t>(rate) * coin;
  IncreaseCoin(static_cast<int>(std::clamp<std::int64_t>(total, 0, GameConfig::MAX_COIN)));
}

bool UserSvr::SwitchBgm() {
  userData.isBgmOn = !userData.isBgmOn;
  MarkSave();
  return userData.isBgmOn;
}

bool UserSvr::SwitchEffectSound() {
  userData.isEffectSoundOn = !userData.isEffectSoundOn;
  MarkSave();
  return userData.isEffectSoundOn;
}

// Reading can also write: an unsupported language is replaced in the record and marked for saving,
// so the repair is not needed on each call.
LanguageEnum UserSvr::GetLanguageEnum() {
  const LanguageEnum valid = LanguageEnumUtil::GetValidLanguage(userData.languageEnum);
  if (valid != userData.languageEnum) {
    Log::Warning("fix language: {0} -> {1}", static_cast<int>(userData.languageEnum), static_cast<int>(valid));
    userData.languageEnum = valid;
    MarkSave();
  }
  return userData.languageEnum;
}

void UserSvr::UpdateLanguage(LanguageEnum languageEnum) {
  userData.languageEnum = languageEnum;
  MarkSave();
  LocalizationMgr::INSTANCE.SwitchLanguage(languageEnum);
}

void UserSvr::SetDataVersion(int version) {
  Log::Warning("set data version: {0} -> {1}", userData.dataVersion, version);
  userData.dataVersion = version;
  MarkSave();
}

// Replaces the whole record without raising events, so views that show the old values must be
// refreshed by the caller. It also counts as loading.
void UserSvr::Recovery(const UserData& data) {
  userData = data;
  loaded = true;
  FixLevel();
  MarkSave();
}

// Reads the stored document, not the live record, so changes not yet saved do not show.
// TimeFilterSvr uses it to tell a lost play-time record from a first play.
std::optional<UserData> UserSvr::GetUserDataFromLocalStorage() {
  return LoadSvrDocument<UserData>(SvrSavePathConfig::USER);
}

}  // namespace lk
