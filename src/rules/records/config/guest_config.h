#pragma once

#include <string>
#include <vector>

#include "foundation/json/json_fields.h"

namespace lk {

// A guest of the handbook; the texts are language keys.
struct GuestConfig {
  int id = 0;
  std::string identity;
  std::string name;
  std::string from;
  std::string desc;
  LK_JSON_FIELDS(GuestConfig, id, identity, name, from, desc)
};

// A group of the guest handbook.
struct SceneGuestConfig {
  std::string position;
  std::vector<GuestConfig> guestConfigList;
  LK_JSON_FIELDS(SceneGuestConfig, position, guestConfigList)
};

struct SpecialGuestWordDetail {
  int type = 0;
  std::string word;
  LK_JSON_FIELDS(SpecialGuestWordDetail, type, word)
};

// The lines of a special guest's appointment window, by guest id.
struct SpecialGuestWordConfig {
  int id = 0;
  std::vector<SpecialGuestWordDetail> wordList;
  LK_JSON_FIELDS(SpecialGuestWordConfig, id, wordList)
};

}  // namespace lk
