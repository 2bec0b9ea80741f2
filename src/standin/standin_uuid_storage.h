#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lk {

// The device's unique-id store: one text in a file of its own, kept apart from the game's store so that the id
// outlives a deleted saved game. Reading before Init, or from a missing or unreadable file, gives empty text.
class StandinUuidStorage {
 public:
  explicit StandinUuidStorage(std::filesystem::path file);

  // The activity argument of the device call has no meaning here.
  void Init();
  std::string GetUUID() const;
  // Replaces the text. Written to a side file and renamed over the old one, so a crash keeps one of the two.
  // Returns false when the file cannot be written.
  bool SaveUUID(std::string_view uuid);

 private:
  std::filesystem::path file;
  bool hasInit = false;
};

}  // namespace lk
