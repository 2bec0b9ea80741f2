#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/storage/local_storage_json.h"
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

 private:
  std::filesystem::path dir;
};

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

}  // namespace
}  // namespace lk
