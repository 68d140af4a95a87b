// Every picture of the game: the header check, the decoder and the
// conversion to the pixel format the game draws with.
#include "fuzz/fuzz_lines.h"
#include "platform/bmp_check.h"
#include "platform/host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int w = 0, h = 0;
  (void)plat::plausibleBmp(data, size < plat::kBmpHeaderBytes ? size : plat::kBmpHeaderBytes, &w, &h);
  SDL_Surface* loaded = plat::host::decodeBmp(fuzz::bytes(data, size));
  if (!loaded) return 0;
  if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0)) SDL_FreeSurface(argb);
  SDL_FreeSurface(loaded);
  return 0;
}
