/*
 * Picks the game's data folder and claims it for one process. The constructor creates the folder,
 * locks a file in it and tries a small write, in that order, and throws StartupError at the first
 * step that fails. The lock is held until the destructor runs.
 */
#include "engine/platform/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/startup_error.h"

namespace lk {

std::filesystem::path DataFolder::DefaultPath() {
  // An empty variable counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] != '\0') {
    return std::filesystem::path(xdg) / "lantern-kitchen";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "lantern-kitchen";
}

DataFolder::DataFolder(std::filesystem::path folder) : path(std::move(folder)) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // A folder that already exists gives no error.
  if (error || !std::filesystem::is_directory(path)) {
    throw StartupError("The data folder " + path.string() + " cannot be created.");
  }
  const std::filesystem::path lockFile = path / "lock";
  lockFd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);  // NOLINT(*-vararg): POSIX's own
  if (lockFd < 0) {
    throw StartupError("The data folder " + path.string() + " cannot be written.");
  }
  // LOCK_NB makes a second instance fail at once instead of waiting. The lock, not the file, marks
  // the folder as taken, so a file left by a crash blocks nothing.
  if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
    ::close(lockFd);
    lockFd = -1;
    throw StartupError("Lantern Kitchen is already running with the data folder " + path.string() + ".");
  }
  // A write test: a folder we may lock but not fill is as bad as none.
  const std::filesystem::path probe = path / ".write-test";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);  // NOLINT(*-vararg)
  // Writing real bytes also catches a full disk, where creating an empty file may still succeed.
  if (fd < 0 || ::write(fd, "ok", 2) != 2) {
    if (fd >= 0) ::close(fd);
    throw StartupError("The data folder " + path.string() + " cannot be written.");
  }
  ::close(fd);
  std::filesystem::remove(probe, error);
}

DataFolder::~DataFolder() {
  if (lockFd >= 0) {
    ::flock(lockFd, LOCK_UN);
    ::close(lockFd);
  }
}

}  // namespace lk
