/*
 * Replaces the global operator new so that it raises one atomic counter, which Count() reads;
 * memory still comes from malloc and returns through free.
 */
#include "bench/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

long AllocationCounter::Count() { return gAllocations.load(); }

[[gnu::noinline]] void* operator new(std::size_t size) {
  ++gAllocations;
  // malloc(0) may return null, which would look like exhaustion here, so zero bytes become one.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
