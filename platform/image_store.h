// The image table: handles to sub-rectangles of shared textures.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/soft_blit.h"

namespace plat::host {

// One texture (a loaded sheet, a blank or a target image), shared by every
// image cut from it; destroyed when the last of them is released.
struct Sheet {
  SDL_Texture* keyed = nullptr;   // drawn "with transparency"
  SDL_Texture* opaque = nullptr;  // drawn without (null: use keyed)
  bool target = false;            // usable as a draw target
  // Headless runs keep the pixels (ARGB8888, w x h) of loaded sheets for the
  // direct rotated drawing; empty otherwise.
  std::vector<uint32_t> keyedPixels, opaquePixels;
  int w = 0, h = 0;
  Sheet() = default;
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;
  ~Sheet();
};

struct Image {
  std::shared_ptr<Sheet> sheet;
  SDL_Rect rect{};
  // Headless runs: the part of rect holding every pixel of keyedPixels that
  // is not fully transparent, relative to rect (what a draw with
  // transparency can show). All of rect otherwise.
  PixelBox visible{0, 0, kWholeSource, kWholeSource};
};

// The image of a handle, or null if the handle is not a live image.
const Image* findImage(int handle);

}  // namespace plat::host
