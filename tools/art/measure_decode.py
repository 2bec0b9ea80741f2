#!/usr/bin/env python3
"""Compares how fast the built atlas pages decode as QOI and as PNG, and checks that both hold the same pixels.

    python3 tools/art/measure_decode.py build/release/assets
"""
import subprocess
import sys
import tempfile
from pathlib import Path

HERE = Path(__file__).resolve().parent


def main() -> int:
    atlas = Path(sys.argv[1]) / "atlas"
    pages = sorted(atlas.glob("*.qoi"))
    if not pages:
        print(f"no QOI pages in {atlas}", file=sys.stderr)
        return 1
    with tempfile.TemporaryDirectory() as temp:
        work = Path(temp)
        flags = subprocess.run(["pkg-config", "--cflags", "--libs", "SDL2_image"], capture_output=True, text=True,
                               check=True).stdout.split()
        tool = work / "measure"
        subprocess.run(["cc", "-O2", "-o", str(tool), str(HERE / "measure_decode.c"), *flags], check=True)
        pngs = [work / (page.stem + ".png") for page in pages]
        decoded = work / "check.c"
        decoded.write_text(CHECK)
        checker = work / "check"
        subprocess.run(["cc", "-O2", "-o", str(checker), str(decoded), *flags], check=True)
        for page, png in zip(pages, pngs):
            subprocess.run([str(checker), str(page), str(png)], check=True)
            # Compressed as the build would write a PNG page.
            subprocess.run(["convert", str(png), "-define", "png:compression-level=9", f"PNG32:{png}"], check=True)
        qoi = subprocess.run([str(tool), *map(str, pages)], capture_output=True, text=True, check=True).stdout
        png = subprocess.run([str(tool), *map(str, pngs)], capture_output=True, text=True, check=True).stdout
    print(f"QOI: {qoi.strip()}")
    print(f"PNG: {png.strip()}")
    return 0


# Decodes a QOI page with SDL_image and writes the same pixels as a PNG, so both formats hold one picture.
CHECK = r"""
#include <SDL.h>
#include <SDL_image.h>
int main(int argc, char** argv) {
  SDL_Init(0);
  SDL_Surface* s = IMG_Load(argv[1]);
  if (!s) { SDL_Log("%s: %s", argv[1], IMG_GetError()); return 1; }
  if (IMG_SavePNG(s, argv[2]) != 0) { SDL_Log("%s", IMG_GetError()); return 1; }
  SDL_Surface* back = IMG_Load(argv[2]);
  SDL_Surface* a = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* b = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
  for (int y = 0; y < a->h; ++y)
    if (SDL_memcmp((Uint8*)a->pixels + y * a->pitch, (Uint8*)b->pixels + y * b->pitch, a->w * 4) != 0) {
      SDL_Log("%s: pixels differ", argv[1]);
      return 1;
    }
  return 0;
}
"""

if __name__ == "__main__":
    sys.exit(main())
