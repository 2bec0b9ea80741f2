// The earlier release's database as the import finds it on the device: a SQLite file of key and value rows, each
// value a message in base64 inside a JSON string. The input is the five rows' message bytes, cut at each "\n--\n";
// a part that starts with "!" is stored as it stands instead of encoded, so that broken rows are tried too. The
// import reads the rows through its own reader; the records conversion then runs on what parsed.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "rules/backup/legacy/legacy_data_recovery_svr.h"
#include "rules/backup/legacy/legacy_record_converter.h"
#include "rules/backup/legacy/legacy_save.h"
#include "tools/legacy/legacy_sample.h"

namespace {

std::vector<std::string> Parts(const std::string& input) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (parts.size() < 4) {
    const std::size_t cut = input.find("\n--\n", start);
    if (cut == std::string::npos) break;
    parts.push_back(input.substr(start, cut - start));
    start = cut + 4;
  }
  parts.push_back(input.substr(start));
  return parts;
}

template <class Message>
void Convert(const std::string& part, Message& message) {
  if (part.empty() || part[0] != '!') message.ParseFromString(part);
}

// The database file each input is written to, removed with its journals when the run ends.
struct TempDatabase {
  explicit TempDatabase(std::filesystem::path at) : path(std::move(at)) {}
  ~TempDatabase() {
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
      std::error_code ignored;
      std::filesystem::remove(std::filesystem::path(path.string() + suffix), ignored);
    }
  }
  TempDatabase(const TempDatabase&) = delete;
  TempDatabase& operator=(const TempDatabase&) = delete;
  std::filesystem::path path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The readers log what they refuse; a run of millions of inputs keeps that out of the way.
  static const bool quiet = (lk::Log::SetEnabled(false), lk::Log::ToFile("/dev/null"), true);
  (void)quiet;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> parts = Parts(input);
  static const char* const kKeys[] = {"UserInfo", "UserAccount", "UserData", "UserTileData", "UserAchievement"};
  std::vector<lk::legacy_sample::Row> rows;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    rows.emplace_back(kKeys[i],
                      !part.empty() && part[0] == '!' ? part.substr(1) : "\"" + lk::Base64Util::Encode(part) + "\"");
  }
  static const TempDatabase database(std::filesystem::temp_directory_path() /
                                     ("lk-fuzz-legacy-" + std::to_string(getpid()) + ".sqlite"));
  const std::filesystem::path& file = database.path;
  lk::legacy_sample::WriteDb(file, rows);
  {
    lk::LegacyDataRecoverySvr reader(file);
    reader.GetUid();
    // With no game running the import stops at its first service; its reading and decoding come first.
    reader.RecoveryAllData();
  }
  lk::LegacySave save;
  const std::size_t n = parts.size();
  if (n > 0) Convert(parts[0], save.userInfoMessage);
  if (n > 1) Convert(parts[1], save.userAccountMessage);
  if (n > 2) Convert(parts[2], save.userDataMessage);
  if (n > 3) Convert(parts[3], save.userTileDataMessage);
  if (n > 4) Convert(parts[4], save.userAchievementMessage);
  const lk::LegacyRecordConverter converter(save);
  try {
    converter.CreateTimestamp();
    converter.TotalOnlineMs();
    converter.User("fuzz");
    converter.BoardTiles();
    converter.BeltTiles();
    converter.ShopUnlockNumber();
    // These check ids against the tables, which only a running game has loaded: they refuse here.
    converter.Dishes();
  } catch (const std::exception&) {
    // A save that does not convert is logged and left alone.
  }
  return 0;
}
