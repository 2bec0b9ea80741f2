#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/single_instance.h"
#include "rules/records/config/config_table.h"
#include "rules/records/config/dialogue_config.h"

namespace lk {

// The owner's lines for guests and the lines of the bargaining game.
class DialogueConfigMgr : public ConfigMgrBase, public SingleInstance<DialogueConfigMgr> {
 public:
  using SingleInstance<DialogueConfigMgr>::INSTANCE;

  DialogueConfigMgr() : ConfigMgrBase(ConfigMgrKind::DIALOGUE) {}

  void Init() override;
  // The owner's lines for a guest, localised, with "{0}" replaced by the name of a dish the player has; nothing
  // when no draw found a row for the guest (the draw may miss one that exists).
  std::optional<std::vector<std::string>> GetRandomDialogueConfigAtGuestId(int guestId) const;
  // The name key of one unlocked dish of the list; "" when the player has none of them.
  std::string GetUnlockDishNameAtDishIdList(const std::vector<int>& dishIds) const;
  std::optional<std::string> GetBusinessmanLanguageConfig(UserStatusEnum userStatusEnum,
                                                          BusinessmanStatusEnum businessmanStatusEnum) const;
  std::string GetUserLanguageConfig() const;

  // The number a dialogue row uses for a guest.
  static constexpr int GUEST_NUMBER_OFFSET = 1999;

 private:
  ConfigTable<BossDialogueConfig> bossDialogueConfigList;
  MoraLanguageConfig moraLanguageConfig;
};

}  // namespace lk
