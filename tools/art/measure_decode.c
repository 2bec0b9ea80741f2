/* Times how long SDL2_image takes to decode each picture named on the command line, best of five runs. */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>

int main(int argc, char** argv) {
  if (SDL_Init(0) != 0) return 1;
  IMG_Init(IMG_INIT_PNG);
  double total = 0;
  long pixels = 0;
  for (int i = 1; i < argc; ++i) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
      Uint64 start = SDL_GetPerformanceCounter();
      SDL_Surface* surface = IMG_Load(argv[i]);
      Uint64 end = SDL_GetPerformanceCounter();
      /* One unreadable picture ends the whole run with code 2, and no totals are printed. */
      if (!surface) {
        fprintf(stderr, "%s: %s\n", argv[i], IMG_GetError());
        return 2;
      }
      /* Counted in the first run only, or each picture would weigh five times. */
      if (run == 0) pixels += (long)surface->w * surface->h;
      SDL_FreeSurface(surface);
      /* Ticks become milliseconds: 2500 ticks at 1,000,000 a second are 2.5 ms. */
      double ms = (double)(end - start) * 1000.0 / (double)SDL_GetPerformanceFrequency();
      if (ms < best) best = ms;
    }
    total += best;
  }
  /* Reckons four bytes a pixel whatever the surface's format, so 512 x 512 counts as 1.0 MiB. */
  printf("%d files, %.1f MiB of pixels, %.1f ms\n", argc - 1, pixels * 4.0 / 1048576.0, total);
  IMG_Quit();
  SDL_Quit();
  return 0;
}
