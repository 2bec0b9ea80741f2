#pragma once

#include <filesystem>

namespace lk {

// The folder that holds the player's data ($XDG_DATA_HOME/lantern-kitchen, or one given on the command
// line), created if need be and locked for as long as this object lives, so that a second copy of the game
// cannot use it at the same time. Throws StartupError when it cannot be made, written or locked.
class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path folder);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  static std::filesystem::path DefaultPath();

 private:
  std::filesystem::path path;
  int lockFd = -1;
};

}  // namespace lk
