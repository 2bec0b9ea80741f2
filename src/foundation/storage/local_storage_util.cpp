/*
 * Keeps the game's documents encrypted in a SQLite store (V3) and still reads the two older file
 * stores, V2 encrypted and V1 plain. Saves go to V3 alone; LoadStr works back from V3 through V2
 * to V1, and RemovePrefix clears all three. The state is one object that Init creates and Shutdown
 * destroys, and most calls throw std::logic_error without it. Keys are checked as relative paths
 * even for V3, because the same key names a file in the older stores.
 */
#include "foundation/storage/local_storage_util.h"

#include <memory>
#include <stdexcept>

#include "engine/core/static_state.h"
#include "engine/text/utf.h"
#include "foundation/ports.h"
#include "foundation/storage/aes_util.h"
#include "foundation/storage/file_util.h"
#include "foundation/storage/sqlite_storage.h"
#include "foundation/util/log.h"

namespace lk {
namespace {

struct StoreState {
  std::unique_ptr<SqliteStorage> storage;
  std::filesystem::path v1Dir;
  std::filesystem::path v2Dir;
  std::string cipherKey;
  // Whether the documents lost with a damaged store still matter to the start-up.
  bool lossesForgotten = false;
};

// A null pointer means that Init has not run or Shutdown has.
std::unique_ptr<StoreState>& State() {
  static std::unique_ptr<StoreState> state;
  return state;
}

const bool REGISTERED = StaticState::Register([] { LocalStorageUtil::Shutdown(); });

StoreState& Ready() {
  if (!State()) {
    throw std::logic_error("the local store is used before LocalStorageUtil::Init");
  }
  return *State();
}

// Keys look like relative paths; one that would lead out of the file stores' folders is refused everywhere.
bool IsAcceptedKey(const StoreState& state, const std::string& key) {
  if (FileUtil::PathInside(state.v1Dir, key)) {
    return true;
  }
  Log::Error("storage key refused: {0}", key);
  return false;
}

// A value that fails to decrypt counts as absent, which lets LoadStr go on to the next older
// store.
std::optional<std::string> Decrypted(const std::string& stored, const std::string& key, const char* store,
                                     const StoreState& state) {
  std::optional<std::string> plain = AesUtil::Decrypt(stored, state.cipherKey);
  if (!plain) {
    Log::Error("the value of {0} in {1} does not decrypt; that store is taken to hold nothing for it", key, store);
  }
  return plain;
}

std::optional<std::string> ReadFileStore(const std::filesystem::path& dir, const std::string& key) {
  // IsAcceptedKey tested the key against the V1 folder, so it is resolved again for the folder
  // actually read.
  const std::optional<std::filesystem::path> path = FileUtil::PathInside(dir, key);
  if (!path) {
    return std::nullopt;
  }
  std::optional<std::string> text = FileUtil::ReadFile(*path);
  if (!text) {
    Log::Info("path:{0} not exist", path->string());
  }
  return text;
}

}  // namespace

void LocalStorageUtil::Init(const std::filesystem::path& dataDir, const StorageKeys& keys) {
  (void)REGISTERED;
  // Built aside and installed by the last line: if the key or the storage throws, State() keeps
  // what it held before.
  auto state = std::make_unique<StoreState>();
  state->cipherKey = AesUtil::FixKeyLength(keys.storageKey, keys.storageKeyAppend);
  state->v1Dir = dataDir / V1_PATH_PREFIX;
  state->v2Dir = dataDir / V2_PATH_PREFIX;
  auto storage = std::make_unique<SqliteStorage>();
  // A value that does not decrypt to text is damage: the store is replaced, keeping every value that does. A changed
  // byte garbles a whole cipher block, which is almost never well-formed UTF-8.
  storage->isReadable = [key = state->cipherKey](const std::string& value) {
    const std::optional<std::string> plain = AesUtil::Decrypt(value, key);
    return plain.has_value() && Utf::IsValid(*plain);
  };
  storage->onHeldInMemory = [] {
    // The hook is read when the event happens, so it may be connected after Init.
    if (FoundationPorts::storeHeldInMemory) FoundationPorts::storeHeldInMemory();
  };
  storage->Init(DEFAULT_USER_ID, dataDir / V3_PATH_PREFIX);
  state->storage = std::move(storage);
  State() = std::move(state);
}

bool LocalStorageUtil::IsReady() { return State() != nullptr; }

bool LocalStorageUtil::IsHeldInMemory() { return Ready().storage->IsHeldInMemory(); }

bool LocalStorageUtil::Flush() { return Ready().storage->Flush(); }

// Answers 0 without a store, where the calls around it throw.
std::size_t LocalStorageUtil::RepairCount() { return IsReady() ? Ready().storage->Repairs().size() : 0; }

bool LocalStorageUtil::HasLostDocuments(const std::string& prefix) {
  const StoreState& state = Ready();
  if (state.lossesForgotten) {
    return false;
  }
  for (const SqliteStorage::Repair& repair : state.storage->Repairs()) {
    // Parts that could not be read may have held any key, so the answer is true whatever the
    // prefix.
    if (repair.unreadParts) {
      return true;
    }
    for (const std::string& key : repair.lostKeys) {
      if (key.starts_with(prefix)) {
        return true;
      }
    }
  }
  return false;
}

// Silences HasLostDocuments until the next Init makes a fresh state; the repairs themselves and
// RepairCount stay as they are.
void LocalStorageUtil::ForgetLostDocuments() { Ready().lossesForgotten = true; }

void LocalStorageUtil::Shutdown() { State().reset(); }

bool LocalStorageUtil::SaveStr(const std::string& key, const std::string& content) {
  StoreState& state = Ready();
  if (key.empty()) {
    Log::Error("SaveStr with an empty key");
    return false;
  }
  if (!IsAcceptedKey(state, key)) {
    return false;
  }
  // The key is stored in plain form, so that it can be searched by prefix; only the content is
  // encrypted.
  return state.storage->SaveStr(key, AesUtil::Encrypt(content, state.cipherKey));
}

bool LocalStorageUtil::SaveMany(const std::vector<std::pair<std::string, std::string>>& docs) {
  StoreState& state = Ready();
  std::vector<std::pair<std::string, std::string>> encrypted;
  encrypted.reserve(docs.size());
  for (const auto& [key, content] : docs) {
    // All pairs are checked and encrypted before the storage is called, so one bad key leaves the
    // store untouched.
    if (key.empty() || !IsAcceptedKey(state, key)) {
      Log::Error("SaveMany refused: a key is empty or refused; nothing was written");
      return false;
    }
    encrypted.emplace_back(key, AesUtil::Encrypt(content, state.cipherKey));
  }
  return state.storage->SaveMany(encrypted);
}

std::optional<std::string> LocalStorageUtil::LoadStr(const std::string& key) {
  StoreState& state = Ready();
  if (key.empty() || !IsAcceptedKey(state, key)) {
    return std::nullopt;
  }
  Log::Info("Local V3 LoadStr");
  std::optional<std::string> text;
  if (const std::optional<std::string> stored = state.storage->LoadStr(key); stored && !stored->empty()) {
    text = Decrypted(*stored, key, V3_PATH_PREFIX, state);
  }
  // V2 is asked only when V3 gave no text at all: no row, an empty value or one that does not
  // decrypt.
  if (!text) {
    Log::Info("Local V2 LoadStr");
    if (const std::optional<std::string> stored = ReadFileStore(state.v2Dir, key); stored && !stored->empty()) {
      text = Decrypted(*stored, key, V2_PATH_PREFIX, state);
    }
  }
  // An empty text does not end the search; V1 is still asked.
  if (text && !text->empty()) {
    return text;
  }
  Log::Info("Local V1 LoadStr");
  // V1 files are plain text and are returned without decryption.
  std::optional<std::string> old = ReadFileStore(state.v1Dir, key);
  if (!old) {
    return std::nullopt;
  }
  Log::Warning("read from old data");
  return old;
}

void LocalStorageUtil::RemovePrefix(const std::string& prefix) {
  StoreState& state = Ready();
  const std::optional<std::filesystem::path> v2 = FileUtil::PathInside(state.v2Dir, prefix, true);
  const std::optional<std::filesystem::path> v1 = FileUtil::PathInside(state.v1Dir, prefix, true);
  // Both paths are resolved before anything is deleted, so a refused prefix removes nothing. An
  // empty prefix is allowed and names the whole folders.
  if (!v1 || !v2) {
    Log::Error("storage prefix refused: {0}", prefix);
    return;
  }
  state.storage->RemovePrefix(prefix);
  // The old files must go too, or LoadStr would find their values again. Here the prefix is one
  // path: "a/b" removes "a/b" and what lies under it, but not "a/bc".
  FileUtil::DeleteDir(*v2);
  FileUtil::DeleteDir(*v1);
}

}  // namespace lk
