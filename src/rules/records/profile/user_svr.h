#pragma once

#include <optional>
#include <string>

#include "engine/core/single_instance.h"
#include "rules/records/profile/user_data.h"
#include "rules/records/service/abstract_svr.h"

namespace lk {

// The player: level, experience, coins, diamonds, lifetime earnings, sound switches, language and data version.
// Everyone reads the balances here and changes them only through this service, which caps them, marks the record
// and raises the player events. Experience drives the level-up over the level table; each level reached pays its
// reward and tells the services that grow with the level.
class UserSvr : public AbstractSvr, public SingleInstance<UserSvr> {
 public:
  using SingleInstance<UserSvr>::INSTANCE;

  static constexpr int NEW_DATA_VERSION = 2;
  static constexpr int MAX_EXP = 2147483647;

  UserSvr() : AbstractSvr(SvrKind::USER) {}

  int GetLevel() const { return userData.level; }
  int GetExp() const { return userData.exp; }
  int GetCoin() const { return userData.coin; }
  int GetDiamond() const { return userData.diamond; }
  float GetExpPercent() const;

  void IncreaseExp(int exp);
  void IncreaseCoin(int coin);
  bool ReduceCoin(int coin);
  void IncreaseDiamond(int diamond, bool needAnim);
  bool ReduceDiamond(int diamond);
  // A guest's payment: lifetime earnings and coins.
  void IncreaseTotalEarn(int coin);
  // The offline coins that the tile service computed, times the chosen rate (1, 2 or 3).
  void TakeOfflineEarning(int rate);
  void RecoveryCoinByMora(int coin) { IncreaseCoin(coin); }
  void GetRewardOnLevelUp(int level);

  bool GetIsBgmOn() const { return userData.isBgmOn; }
  bool GetIsEffectSoundOn() const { return userData.isEffectSoundOn; }
  bool SwitchBgm();
  bool SwitchEffectSound();

  // The stored language, replaced (and marked) when it is not one the game offers.
  LanguageEnum GetLanguageEnum();
  void UpdateLanguage(LanguageEnum languageEnum);

  int GetDataVersion() const { return userData.dataVersion; }
  void SetDataVersion(int version);

  // The login result of this process; its token authorises the server requests. Not stored.
  void SetUserLogin(std::string token) { loginToken = std::move(token); }
  const std::optional<std::string>& GetToken() const { return loginToken; }

  UserData& Get() { return userData; }
  const UserData& Get() const { return userData; }
  bool IsDataNull() const { return !loaded; }
  // Replaces the record whole (the import of an earlier version's game).
  void Recovery(const UserData& data);
  // The stored record, read without touching the service.
  static std::optional<UserData> GetUserDataFromLocalStorage();

  bool CollectDocuments(DocumentBatch& batch) override;

 protected:
  void RealInit() override;

 private:
  void InvokeLevelUp(int level);
  void FixLevel();

  UserData userData;
  bool loaded = false;
  std::optional<std::string> loginToken;
};

}  // namespace lk
