#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/storage/local_storage_json.h"
#include "foundation/storage/sqlite_mgr.h"
#include "foundation/util/log.h"

namespace lk {
namespace {

struct BenchTile {
  int id = 0;
  int state = 0;
  int dishId = 0;
  int level = 0;
  std::int64_t buildMs = 0;
  std::int64_t produceMs = 0;
  std::string name;
  LK_JSON_FIELDS(BenchTile, id, state, dishId, level, buildMs, produceMs, name)
};

struct BenchDocument {
  std::vector<BenchTile> tiles;
  LK_JSON_FIELDS(BenchDocument, tiles)
};

// A document of about 24 KB, the size of the largest service documents.
BenchDocument MakeDocument() {
  BenchDocument document;
  for (int i = 0; static_cast<int>(JsonUtil::ToString(document).size()) < 24 * 1024; ++i) {
    document.tiles.push_back({i, i % 4, 1000 + i, i % 12, 1700000000000LL + i, 35000 + i, "tile_" + std::to_string(i)});
  }
  return document;
}

// Opens a store in a fresh temporary folder for the length of one benchmark.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lk-bench-").string() +
                          std::string(6, 'X');  // the pattern mkdtemp fills
    if (mkdtemp(pattern.data()) != nullptr) {
      dir = pattern;
    }
    Log::SetEnabled(false);
    LocalStorageUtil::Init(dir, {"b3nchK3y", "0123456789abcdefghijklmnopqrstuv"});
  }
  ~BenchStore() {
    LocalStorageUtil::Shutdown();
    Log::SetEnabled(true);
    std::error_code error;
    std::filesystem::remove_all(dir, error);
  }
  BenchStore(const BenchStore&) = delete;
  BenchStore& operator=(const BenchStore&) = delete;

  const std::filesystem::path& Dir() const { return dir; }

 private:
  std::filesystem::path dir;
};

// Fills the store as a late game does: the language table of about 220 KB and thirty service documents of 1 to
// 14 KB, about 420 KB of encrypted text in all.
void FillAsALateGame() {
  std::string language(220 * 1024, 'x');
  LocalStorageUtil::SaveStr("config/language", language);
  for (int i = 0; i < 30; ++i) {
    LocalStorageUtil::SaveStr("Service/doc" + std::to_string(i) + ".json", std::string(1024 + i * 450, 'y'));
  }
}

void BM_ToString24KB(benchmark::State& state) {
  const BenchDocument document = MakeDocument();
  for (auto _ : state) {
    benchmark::DoNotOptimize(JsonUtil::ToString(document));
  }
}
BENCHMARK(BM_ToString24KB)->Unit(benchmark::kMicrosecond);

void BM_ToObject24KB(benchmark::State& state) {
  const std::string text = JsonUtil::ToString(MakeDocument());
  for (auto _ : state) {
    benchmark::DoNotOptimize(JsonUtil::ToObject<BenchDocument>(text));
  }
}
BENCHMARK(BM_ToObject24KB)->Unit(benchmark::kMicrosecond);

void BM_SaveStr24KB(benchmark::State& state) {
  const std::string text = JsonUtil::ToString(MakeDocument());
  BenchStore store;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LocalStorageUtil::SaveStr("Service/tile.json", text));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveStr24KB)->Unit(benchmark::kMicrosecond);

void BM_SaveRecord24KB(benchmark::State& state) {
  const BenchDocument document = MakeDocument();
  BenchStore store;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LocalStorageUtil::Save("Service/tile.json", document));
  }
}
BENCHMARK(BM_SaveRecord24KB)->Unit(benchmark::kMicrosecond);

void BM_LoadRecord24KB(benchmark::State& state) {
  BenchStore store;
  LocalStorageUtil::Save("Service/tile.json", MakeDocument());
  for (auto _ : state) {
    benchmark::DoNotOptimize(LocalStorageUtil::Load<BenchDocument>("Service/tile.json"));
  }
}
BENCHMARK(BM_LoadRecord24KB)->Unit(benchmark::kMicrosecond);

// The start's opening of a late game's store: the database's check, every value read and decrypted once.
void BM_OpenLateGameStore(benchmark::State& state) {
  BenchStore store;
  FillAsALateGame();
  for (auto _ : state) {
    LocalStorageUtil::Shutdown();
    LocalStorageUtil::Init(store.Dir(), {"b3nchK3y", "0123456789abcdefghijklmnopqrstuv"});
  }
}
BENCHMARK(BM_OpenLateGameStore)->Unit(benchmark::kMillisecond);

// The two checks the database offers, on the same store: the structure of every page (quick), and also that
// every index agrees with its table (integrity).
void BM_StoreCheck(benchmark::State& state) {
  BenchStore store;
  FillAsALateGame();
  LocalStorageUtil::Shutdown();
  SqliteMgr db;
  db.OpenConnection(store.Dir() / "Storage3" / "data.sqlite");
  const std::string sql = state.range(0) == 0 ? "PRAGMA quick_check;" : "PRAGMA integrity_check;";
  for (auto _ : state) {
    benchmark::DoNotOptimize(db.ExecuteScalar(sql));
  }
  state.SetLabel(state.range(0) == 0 ? "quick_check" : "integrity_check");
  db.CloseConnection();
  LocalStorageUtil::Init(store.Dir(), {"b3nchK3y", "0123456789abcdefghijklmnopqrstuv"});
}
BENCHMARK(BM_StoreCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lk
