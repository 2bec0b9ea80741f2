#pragma once

#include <string>
#include <vector>

#include "foundation/json/json_fields.h"
#include "rules/records/enums/person_enums.h"

namespace lk {

// The owner's lines for some guests. `guestidList` holds guest numbers, each a guest id minus 1999; a line may
// hold "{0}" for the name of one of the dishes in `dishidList`.
struct BossDialogueConfig {
  int id = 0;
  std::vector<int> guestidList;
  std::vector<int> dishidList;
  std::vector<std::string> dialogue;  // language keys
  LK_JSON_FIELDS(BossDialogueConfig, id, guestidList, dishidList, dialogue)
};

struct BusinessmanStatusList {
  BusinessmanStatusEnum businessmanStatusEnum = BusinessmanStatusEnum::NORMAL;
  std::vector<std::string> businessmanLanguageList;
  LK_JSON_FIELDS(BusinessmanStatusList, businessmanStatusEnum, businessmanLanguageList)
};

struct Businessman {
  UserStatusEnum userStatusEnum = UserStatusEnum::NONE;
  std::vector<BusinessmanStatusList> businessmanStatusList;
  LK_JSON_FIELDS(Businessman, userStatusEnum, businessmanStatusList)
};

// The lines of the bargaining game.
struct MoraLanguageConfig {
  std::vector<std::string> userLanguageList;
  std::vector<Businessman> businessman;
  LK_JSON_FIELDS(MoraLanguageConfig, userLanguageList, businessman)
};

}  // namespace lk
