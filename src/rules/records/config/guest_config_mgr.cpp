/*
 * Loads the guest groups and the special guests' lines, then answers lookups by id: guests by a
 * scan through the groups, lines through a map of pointers into the loaded rows.
 */
#include "rules/records/config/guest_config_mgr.h"

#include "rules/records/config/config_table_load.h"

namespace lk {

void GuestConfigMgr::Init() {
  sceneGuestList.Load("config/guest");
  specialGuestWordList.Load("config/special_guest_appoint");
  // Emptied before refilling because emplace keeps an existing entry, which would leave pointers
  // from an earlier load in place. For the same reason the first of two rows with one id wins.
  wordsById.clear();
  for (const SpecialGuestWordConfig& row : specialGuestWordList.Rows()) {
    wordsById.emplace(row.id, &row);
  }
}

const GuestConfig* GuestConfigMgr::Get(int id) const {
  for (const SceneGuestConfig& group : sceneGuestList.Rows()) {
    for (const GuestConfig& guest : group.guestConfigList) {
      if (guest.id == id) {
        return &guest;
      }
    }
  }
  return nullptr;
}

const SpecialGuestWordConfig* GuestConfigMgr::GetSpecialGuestWordConfig(int id) const {
  const auto it = wordsById.find(id);
  return it != wordsById.end() ? it->second : nullptr;
}

}  // namespace lk
