#include <cstdio>

// The engine's start-up replaces this once the window and the scenes exist.
int main() {
  std::puts("Lantern Kitchen");
  return 0;
}
