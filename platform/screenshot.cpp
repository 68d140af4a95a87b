// Reading the picture back: screenshots and the harness's --shot pictures.
#include <algorithm>
#include <vector>

#include "platform/host.h"
#include "platform/platform.h"

namespace plat {

namespace host {

SDL_Surface* readPicture(const SDL_Rect& rect) {
  auto& h = state();
  if (!h.renderer || rect.w <= 0 || rect.h <= 0) return nullptr;
  // XRGB without an alpha mask: SDL_SaveBMP writes it as a plain 24-bit BMP.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(h.renderer);
  SDL_SetRenderTarget(h.renderer, nullptr);
  int rc = SDL_RenderReadPixels(h.renderer, &rect, SDL_PIXELFORMAT_RGB888, surface->pixels, surface->pitch);
  SDL_SetRenderTarget(h.renderer, previous);
  if (rc != 0) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

}  // namespace host

int saveScreenBmp(int x1, int y1, int x2, int y2, const char* sjisPath) {
  x1 = std::clamp(x1, 0, kScreenW);
  x2 = std::clamp(x2, 0, kScreenW);
  y1 = std::clamp(y1, 0, kScreenH);
  y2 = std::clamp(y2, 0, kScreenH);
  SDL_Surface* surface = host::readPicture(SDL_Rect{x1, y1, x2 - x1, y2 - y1});
  if (!surface) return -1;
  // Encode in memory, then write crash-safe like every other save.
  size_t rowBytes = (static_cast<size_t>(surface->w) * 3 + 3) & ~size_t{3};
  std::vector<uint8_t> bmp(256 + rowBytes * static_cast<size_t>(surface->h));
  SDL_RWops* rw = SDL_RWFromMem(bmp.data(), static_cast<int>(bmp.size()));
  bool ok = rw && SDL_SaveBMP_RW(surface, rw, 0) == 0;
  Sint64 size = rw ? SDL_RWtell(rw) : -1;
  if (rw) SDL_RWclose(rw);
  SDL_FreeSurface(surface);
  if (!ok || size <= 0) return -1;
  return writeFileAtomic(sjisPath, bmp.data(), static_cast<size_t>(size)) ? 0 : -1;
}

}  // namespace plat
