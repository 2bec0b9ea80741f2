/*
 * Keeps problems in one static list that Add appends to, All and Count read, and a StaticState
 * reset empties. It takes no lock, so callers must share a thread.
 */
#include "engine/core/problems.h"

#include <algorithm>

#include "engine/core/static_state.h"

namespace lk {
namespace {

// Past this many entries only the counts matter; a runaway error must not eat the memory.
constexpr std::size_t kMaxEntries = 10000;

// Built on first use, so Add works even during another file's static initialisation.
std::vector<Problems::Entry>& Entries() {
  static std::vector<Problems::Entry> entries;
  return entries;
}

// Initialised at program start, which is what makes StaticState::ResetAll clear the list.
const bool kRegistered = StaticState::Register([] { Problems::Clear(); });

}  // namespace

std::string_view ProblemKindName(ProblemKind kind) {
  switch (kind) {
    case ProblemKind::ERROR: return "error";
    case ProblemKind::EXCEPTION: return "exception";
    case ProblemKind::MISSING_TEXT: return "missing_text";
    case ProblemKind::MISSING_ASSET: return "missing_asset";
    case ProblemKind::TEXT_OVERFLOW: return "text_overflow";
  }
  return "error";
}

void Problems::Add(ProblemKind kind, std::string what) {
  (void)kRegistered;
  auto& entries = Entries();
  if (entries.size() < kMaxEntries) {
    entries.push_back({kind, std::move(what)});
  }
}

// Returns the live list: a later Add may move its entries and Clear drops them, so copy whatever
// must last.
const std::vector<Problems::Entry>& Problems::All() { return Entries(); }

std::size_t Problems::Count(ProblemKind kind) {
  const auto& entries = Entries();
  return static_cast<std::size_t>(
      std::count_if(entries.begin(), entries.end(), [kind](const Entry& e) { return e.kind == kind; }));
}

void Problems::Clear() { Entries().clear(); }

}  // namespace lk
