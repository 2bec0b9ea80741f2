#pragma once

// Counts every allocation of the benchmark program, so that a benchmark can report how many a frame makes.
class AllocationCounter {
 public:
  static long Count();
};
