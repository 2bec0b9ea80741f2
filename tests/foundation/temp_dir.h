/*
 * Makes a uniquely named folder in the constructor and removes its whole tree in the destructor.
 * Write and Read are static and take full paths, so callers build theirs from path.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace lk {

// A fresh folder for one test, deleted with everything in it afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lk-test-").string() +
                          std::string(6, 'X');  // the pattern mkdtemp fills
    if (mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot make a temporary folder");
    }
    path = pattern;
  }
  ~TempDir() {
    // The error_code overload reports a failed removal here instead of throwing, which inside a
    // destructor would end the program.
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  // A copy would delete the same folder while the other object still used it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  static void Write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  std::filesystem::path path;
};

}  // namespace lk
