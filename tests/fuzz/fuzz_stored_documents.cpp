// The store's documents as the services read them at start-up: a whole snapshot of records (every document's
// type in one object), or one document of the kind the first byte picks. Whatever reads is written again.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <vector>
#include "engine/core/log.h"

#include "foundation/json/json_util.h"
#include "rules/backup/game_data.h"
#include "rules/records/model/record_json.h"

namespace {

template <class T>
void Read(const std::string& text) {
  // The store reads without throwing: a document that does not read counts as missing.
  const std::optional<T> value = lk::JsonUtil::ToObject<T>(text, false);
  if (value) lk::JsonUtil::ToString(*value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The readers log what they refuse; a run of millions of inputs keeps that out of the way.
  static const bool quiet = (lk::Log::SetEnabled(false), lk::Log::ToFile("/dev/null"), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 8) {
    case 0: Read<lk::UserData>(text); break;
    case 1: Read<std::vector<std::shared_ptr<lk::MergeTileData>>>(text); break;
    case 2: Read<std::vector<std::shared_ptr<lk::ConveyorTileData>>>(text); break;
    case 3: Read<lk::TimeFilterData>(text); break;
    case 4: Read<std::vector<lk::TradeOrderData>>(text); break;
    case 5: Read<lk::PropTotalData>(text); break;
    case 6: Read<lk::GuestTotalData>(text); break;
    default: Read<lk::GameData>(text); break;
  }
  return 0;
}
