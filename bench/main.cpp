// The one entry point of the benchmarks, whose files each register their own.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
