/* Encodes raw RGBA pixels from stdin as a QOI picture on stdout: qoi_encode WIDTH HEIGHT. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Writes the highest byte first on any machine: 258 goes out as 0, 0, 1, 2. */
static void put32(FILE* out, uint32_t v) {
  unsigned char b[4] = {(unsigned char)(v >> 24), (unsigned char)(v >> 16), (unsigned char)(v >> 8),
                        (unsigned char)v};
  fwrite(b, 1, 4, out);
}

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: qoi_encode WIDTH HEIGHT < rgba > qoi\n");
    return 2;
  }
  long width = strtol(argv[1], NULL, 10), height = strtol(argv[2], NULL, 10);
  /* Text that is not a number parses as 0 and is refused here too. The upper limit keeps the
     buffer sizes below from overflowing. */
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    fprintf(stderr, "qoi_encode: bad size %s x %s\n", argv[1], argv[2]);
    return 2;
  }
  size_t count = (size_t)width * (size_t)height;
  unsigned char* pixels = malloc(count * 4);
  /* The worst case is five bytes a pixel: a tag and all four channels. */
  unsigned char* encoded = malloc(count * 5 + 22);
  if (!pixels || !encoded) return 3;
  if (fread(pixels, 4, count, stdin) != count) {
    fprintf(stderr, "qoi_encode: short input\n");
    return 4;
  }
  unsigned char index[64][4];
  memset(index, 0, sizeof index);
  /* A QOI decoder starts from this same opaque black and a zeroed index, so both must match. */
  unsigned char prev[4] = {0, 0, 0, 255};
  size_t n = 0;
  int run = 0;
  for (size_t i = 0; i < count; ++i) {
    unsigned char* px = pixels + i * 4;
    if (memcmp(px, prev, 4) == 0) {
      /* A run stops at 62, stored as 0xfd, because 63 and 64 would collide with the tags 0xfe and
         0xff. The last pixel also closes a run, as no later pixel would. */
      if (++run == 62 || i + 1 == count) {
        encoded[n++] = (unsigned char)(0xc0 | (run - 1));
        run = 0;
      }
      continue;
    }
    if (run > 0) {
      encoded[n++] = (unsigned char)(0xc0 | (run - 1));
      run = 0;
    }
    int slot = (px[0] * 3 + px[1] * 5 + px[2] * 7 + px[3] * 11) % 64;
    if (memcmp(index[slot], px, 4) == 0) {
      encoded[n++] = (unsigned char)slot;
    } else {
      memcpy(index[slot], px, 4);
      if (px[3] == prev[3]) {
        /* The cast wraps differences around a byte: from 255 to 1 is -254, which becomes 2, and
           the decoder's byte addition wraps back. */
        int dr = (signed char)(px[0] - prev[0]), dg = (signed char)(px[1] - prev[1]),
            db = (signed char)(px[2] - prev[2]);
        int drg = dr - dg, dbg = db - dg;
        if (dr > -3 && dr < 2 && dg > -3 && dg < 2 && db > -3 && db < 2) {
          /* Each difference is stored plus 2 in two bits: 1, 0, -1 gives 0x79. */
          encoded[n++] = (unsigned char)(0x40 | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2));
        } else if (drg > -9 && drg < 8 && dg > -33 && dg < 32 && dbg > -9 && dbg < 8) {
          /* Red and blue are stored relative to green: differences 12, 10, 9 give 0xaa, then 0xa7. */
          encoded[n++] = (unsigned char)(0x80 | (dg + 32));
          encoded[n++] = (unsigned char)((drg + 8) << 4 | (dbg + 8));
        } else {
          /* Alpha is left out here because it equals the previous pixel's. */
          encoded[n++] = 0xfe;
          encoded[n++] = px[0];
          encoded[n++] = px[1];
          encoded[n++] = px[2];
        }
      } else {
        encoded[n++] = 0xff;
        memcpy(encoded + n, px, 4);
        n += 4;
      }
    }
    memcpy(prev, px, 4);
  }
  fwrite("qoif", 1, 4, stdout);
  put32(stdout, (uint32_t)width);
  put32(stdout, (uint32_t)height);
  fputc(4, stdout);
  fputc(0, stdout);
  fwrite(encoded, 1, n, stdout);
  static const unsigned char end[8] = {0, 0, 0, 0, 0, 0, 0, 1};
  fwrite(end, 1, 8, stdout);
  free(pixels);
  free(encoded);
  /* Output may still sit in the buffer, so a failed write can first show at this flush; it then
     ends with code 5. */
  return fflush(stdout) == 0 ? 0 : 5;
}
