/*
 * Reads and writes whole files and resolves store keys to paths below a base folder. WriteFile
 * puts a byte-order mark in front and ReadFile takes it off, so callers see the same content they
 * wrote. File system checks use the error_code forms, which return errors where the plain forms
 * would throw. PathInside works on the path text alone and is meant to run before the other calls
 * touch the disk.
 */
#include "foundation/storage/file_util.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "foundation/ports.h"
#include "foundation/util/log.h"

namespace lk {
namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";

void ReportFailure(const char* operation, const std::filesystem::path& path, const std::string& message) {
  FoundationPorts::ReportException(std::string(FileUtil::CLASS_NAME) + operation,
                                   {{"path", path.string()}, {"errorMsg", message}, {"stackTrace", ""}});
}

}  // namespace

std::optional<std::string> FileUtil::ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  // A missing file is an ordinary answer for a store look-up, so it is neither logged nor reported
  // here.
  if (!std::filesystem::is_regular_file(path, error)) {
    return std::nullopt;
  }
  // Binary mode keeps line endings and cipher text byte for byte on every platform.
  std::ifstream in(path, std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || !in.is_open()) {
    const std::string message = "cannot read " + path.string();
    Log::Warning("exception={0}", message);
    ReportFailure("/readFile", path, message);
    return std::nullopt;
  }
  if (content.starts_with(BOM)) {
    content.erase(0, BOM.size());
  }
  return content;
}

bool FileUtil::WriteFile(const std::filesystem::path& path, std::string_view content) {
  // A folder that cannot be created is only logged there; opening the file then fails and is
  // reported below.
  CreateDir(path);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(BOM.data(), static_cast<std::streamsize>(BOM.size()));
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Closing flushes the buffer, so the check after it also catches errors that appear only then,
  // such as a full disk.
  out.close();
  if (!out) {
    const std::string message = "cannot write " + path.string();
    Log::Warning("exception={0}", message);
    ReportFailure("/writeFile", path, message);
    return false;
  }
  return true;
}

void FileUtil::CreateDir(const std::filesystem::path& fullPath) {
  const std::filesystem::path folder = fullPath.parent_path();
  std::error_code error;
  if (folder.empty() || std::filesystem::exists(folder, error)) {
    return;
  }
  Log::Info("createDirectory:{0}", folder.string());
  std::filesystem::create_directories(folder, error);
  if (error) {
    Log::Warning("exception={0}", error.message());
  }
}

void FileUtil::DeleteDir(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    return;
  }
  Log::Info("Delete directory path = {0}", path.string());
  std::filesystem::remove_all(path, error);
  if (error) {
    Log::Info("exception={0}", error.message());
    ReportFailure("/deleteFile", path, error.message());
  }
}

std::optional<std::filesystem::path> FileUtil::PathInside(const std::filesystem::path& base, std::string_view key,
                                                          bool allowBase) {
  // Operating system calls end a path at the first NUL, so the path opened would differ from the
  // one checked.
  if (key.find('\0') != std::string_view::npos) {
    return std::nullopt;
  }
  const std::filesystem::path relative{std::string(key)};
  // Joining with an absolute path would discard `base` altogether.
  if (relative.has_root_path() || (key.empty() && !allowBase)) {
    return std::nullopt;
  }
  const std::filesystem::path root = base.lexically_normal();
  // With base "data/V2", the key "a/../b" gives "data/V2/b" and passes, while "../x" gives
  // "data/x" and differs at the second component.
  const std::filesystem::path joined = (base / relative).lexically_normal();
  // Compare component by component: "Storage/../Storage2" shares a text prefix with "Storage" but not a folder.
  auto rootIt = root.begin();
  auto joinedIt = joined.begin();
  for (; rootIt != root.end(); ++rootIt, ++joinedIt) {
    if (rootIt->empty() && std::next(rootIt) == root.end()) {
      break;  // the trailing empty part of "Storage/"
    }
    if (joinedIt == joined.end() || *rootIt != *joinedIt) {
      return std::nullopt;
    }
  }
  // What follows the base's components is the part that the key contributes.
  std::filesystem::path rest;
  for (; joinedIt != joined.end(); ++joinedIt) {
    rest /= *joinedIt;
  }
  if (rest.empty() || rest == ".") {
    if (!allowBase) {
      return std::nullopt;
    }
    return root;
  }
  // A base that itself begins with ".." can match and still be left: base ".." with key "../x"
  // gives "../../x", whose remainder is "../x".
  for (const auto& part : rest) {
    if (part == "..") {
      return std::nullopt;
    }
  }
  return joined;
}

}  // namespace lk
