// A backup's text as the server hands it back: unescaped, read as base64, parsed for the length it was sent
// with, and converted into the game's records, as a restore does before it writes anything.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/log.h"

#include "foundation/json/json_util.h"
#include "rules/backup/backup_framing.h"
#include "rules/backup/game_data.h"
#include "rules/proto/GameData.pb.h"
#include "rules/records/model/record_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The readers log what they refuse; a run of millions of inputs keeps that out of the way.
  static const bool quiet = (lk::Log::SetEnabled(false), lk::Log::ToFile("/dev/null"), true);
  (void)quiet;
  // The first four bytes are the length sent beside the text.
  if (size < 4) return 0;
  std::int32_t sentLength = 0;
  std::memcpy(&sentLength, data, sizeof sentLength);
  const std::string text(reinterpret_cast<const char*>(data) + 4, size - 4);
  try {
    const std::string bytes = lk::BackupFraming::DecodeMessageString(text);
    const long long length = lk::BackupFraming::RestoreLength(sentLength, bytes.size());
    ProtoPackage::GameDataMessage message;
    lk::BackupFraming::Parse(bytes, length, message);
    const lk::GameData game = lk::GameData::ConvertFrom(message);
    lk::JsonUtil::ToString(game);
  } catch (const std::exception&) {
    // A backup that does not read is reported and nothing is restored.
  }
  return 0;
}
