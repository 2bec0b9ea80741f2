/*
 * Loads the owner's lines and the bargaining lines, then picks among them at random and returns
 * them localised. Rows hold language keys, so text is looked up only after a row or key has been
 * chosen. Whether a dish is unlocked is asked through the service links at each call, so the same
 * guest can get other rows as the player progresses.
 */
#include "rules/records/config/dialogue_config_mgr.h"

#include <algorithm>

#include "foundation/localization/localization_mgr.h"
#include "foundation/util/random_util.h"
#include "rules/records/config/config_table_load.h"
#include "rules/records/config/dish_config_mgr.h"
#include "rules/records/service/svr_links.h"

namespace lk {
namespace {

std::string Localize(const std::string& key) { return LocalizationMgr::INSTANCE.GetLocalizationText(key); }

std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
  std::size_t at = 0;
  // The search resumes behind the inserted text, so a replacement that itself contains the pattern
  // is not expanded again and the loop ends.
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

}  // namespace

void DialogueConfigMgr::Init() {
  bossDialogueConfigList.Load("config/boss_dialogue");
  Log::Info("BossDialogueConfigList:{0}", JsonUtil::ToString(bossDialogueConfigList.Rows()));
  moraLanguageConfig = ConfigUtil::LoadResource<MoraLanguageConfig>("config/mora");
  Log::Info("MoraLanguageConfig:{0}", JsonUtil::ToString(moraLanguageConfig));
}

std::optional<std::vector<std::string>> DialogueConfigMgr::GetRandomDialogueConfigAtGuestId(int guestId) const {
  const std::vector<BossDialogueConfig>& rows = bossDialogueConfigList.Rows();
  const int guestNumber = guestId - GUEST_NUMBER_OFFSET;
  const BossDialogueConfig* picked = nullptr;
  std::string dishKey;
  // Draws with replacement, at most once per row. With ten rows of which one fits, all ten draws
  // miss it about 35 times in 100. An empty table skips the loop, so no element is drawn from
  // nothing.
  for (std::size_t attempt = 0; attempt < rows.size() && picked == nullptr; ++attempt) {
    const BossDialogueConfig& row = RandomUtil::RandomElement(rows);
    if (std::find(row.guestidList.begin(), row.guestidList.end(), guestNumber) == row.guestidList.end()) {
      continue;
    }
    // A row about dishes the player has none of yet would read "Plenty of  today": it waits for a later draw.
    if (!row.dishidList.empty()) {
      // A non-empty key ends the loop at once, so after the loop the key belongs to the picked
      // row, or is empty when that row names no dishes.
      dishKey = GetUnlockDishNameAtDishIdList(row.dishidList);
      if (dishKey.empty()) {
        continue;
      }
    }
    picked = &row;
  }
  if (picked == nullptr) {
    return std::nullopt;
  }
  std::vector<std::string> lines;
  const std::string dishName = dishKey.empty() ? std::string() : Localize(dishKey);
  for (const std::string& key : picked->dialogue) {
    lines.push_back(dishKey.empty() ? Localize(key) : ReplaceAll(Localize(key), "{0}", dishName));
  }
  return lines;
}

std::string DialogueConfigMgr::GetUnlockDishNameAtDishIdList(const std::vector<int>& dishIds) const {
  const auto& isDishUnlock = SvrLinks::Get().isDishUnlock;
  std::vector<std::string> names;
  for (const int id : dishIds) {
    const DishConfig* row = DishConfigMgr::INSTANCE != nullptr ? DishConfigMgr::INSTANCE->Get(id) : nullptr;
    // While the unlock link is unset, no dish counts as unlocked and the result is an empty key.
    if (row != nullptr && isDishUnlock && isDishUnlock(id)) {
      names.push_back(row->name);
    }
  }
  return names.empty() ? std::string() : RandomUtil::RandomElement(names);
}

std::optional<std::string> DialogueConfigMgr::GetBusinessmanLanguageConfig(
    UserStatusEnum userStatusEnum, BusinessmanStatusEnum businessmanStatusEnum) const {
  for (const Businessman& entry : moraLanguageConfig.businessman) {
    if (entry.userStatusEnum != userStatusEnum) {
      continue;
    }
    for (const BusinessmanStatusList& status : entry.businessmanStatusList) {
      // An empty list is passed over rather than drawn from, and the search goes on to later
      // entries with the same statuses.
      if (status.businessmanStatusEnum == businessmanStatusEnum && !status.businessmanLanguageList.empty()) {
        return Localize(RandomUtil::RandomElement(status.businessmanLanguageList));
      }
    }
  }
  return std::nullopt;
}

std::string DialogueConfigMgr::GetUserLanguageConfig() const {
  if (moraLanguageConfig.userLanguageList.empty()) {
    return "";
  }
  return Localize(RandomUtil::RandomElement(moraLanguageConfig.userLanguageList));
}

}  // namespace lk
