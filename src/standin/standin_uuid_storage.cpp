/*
 * Keeps one text in a file, read back byte for byte and replaced through a side file. Until Init
 * has run, a save is refused and returns false.
 */
#include "standin/standin_uuid_storage.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace lk {

StandinUuidStorage::StandinUuidStorage(std::filesystem::path file) : file(std::move(file)) {}

void StandinUuidStorage::Init() {
  std::error_code error;
  // The error is dropped here: a folder that could not be made shows later, when SaveUUID returns
  // false.
  std::filesystem::create_directories(file.parent_path(), error);
  hasInit = true;
}

std::string StandinUuidStorage::GetUUID() const {
  if (!hasInit) {
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return {};
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool StandinUuidStorage::SaveUUID(std::string_view uuid) {
  if (!hasInit) {
    return false;
  }
  std::filesystem::path side = file;
  // For example uuid.txt.new beside uuid.txt: in the same folder, the rename need not cross file
  // systems.
  side += ".new";
  {
    std::ofstream out(side, std::ios::binary | std::ios::trunc);
    out.write(uuid.data(), static_cast<std::streamsize>(uuid.size()));
    out.flush();
    if (!out) {
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(side, file, error);
  return !error;
}

}  // namespace lk
