// Loaded into the game with LD_PRELOAD by the benchmark runner, to see a real window's pace from outside: it counts
// the frames the game presents and the time its thread sleeps between them, and once a second appends a line to the
// file named by LK_FRAME_PROBE: seconds since the first frame, frames, seconds slept and the thread's CPU seconds,
// each counted since the start. It needs nothing from the game, so it measures any build of it the same way.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

typedef void (*PresentFn)(void*);
typedef void (*DelayFn)(uint32_t);

static PresentFn realPresent;
static DelayFn realDelay;
static FILE* out;
static double started = -1.0;
static double lastLine;
static long frames;
static double slept;

static double Now(clockid_t clock) {
  struct timespec t;
  clock_gettime(clock, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

void SDL_RenderPresent(void* renderer) {
  if (realPresent == NULL) {
    realPresent = (PresentFn)dlsym(RTLD_NEXT, "SDL_RenderPresent");
    const char* file = getenv("LK_FRAME_PROBE");
    out = file != NULL ? fopen(file, "w") : NULL;
  }
  realPresent(renderer);
  const double now = Now(CLOCK_MONOTONIC);
  if (started < 0.0) {
    started = now;
    lastLine = now;
    return;
  }
  ++frames;
  if (out != NULL && now - lastLine >= 1.0) {
    lastLine = now;
    fprintf(out, "%.4f %ld %.4f %.4f\n", now - started, frames, slept, Now(CLOCK_THREAD_CPUTIME_ID));
    fflush(out);
  }
}

void SDL_Delay(uint32_t ms) {
  if (realDelay == NULL) {
    realDelay = (DelayFn)dlsym(RTLD_NEXT, "SDL_Delay");
  }
  const double before = Now(CLOCK_MONOTONIC);
  realDelay(ms);
  if (started >= 0.0) {
    slept += Now(CLOCK_MONOTONIC) - before;
  }
}
