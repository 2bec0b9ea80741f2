#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lk {

// The kinds of things that go wrong and are counted whether or not the log is on.
enum class ProblemKind { ERROR, EXCEPTION, MISSING_TEXT, MISSING_ASSET, TEXT_OVERFLOW };

std::string_view ProblemKindName(ProblemKind kind);

// Every error, caught exception, missing text or picture and overflowing label since the start (or the last
// reset), so that tests and playtest can read them in every build.
class Problems {
 public:
  struct Entry {
    ProblemKind kind;
    std::string what;
  };

  static void Add(ProblemKind kind, std::string what);
  static const std::vector<Entry>& All();
  static std::size_t Count(ProblemKind kind);
  static void Clear();
};

}  // namespace lk
