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
  SDL_Texture* keyed = nullptr;  // drawn "with transparency"
  // Drawn without transparency; made at the first such draw of a loaded
  // sheet (many are only ever drawn with it). Null: use keyed.
  SDL_Texture* opaque = nullptr;
  bool target = false;  // usable as a draw target
  // The pixels (ARGB8888) of a loaded texture, read by the direct rotated
  // drawing: the texture's own memory where the renderer keeps it readable
  // (the software renderer of the picture does), so that a sheet is held
  // once; a copy otherwise.
  struct Pixels {
    const uint32_t* data = nullptr;  // null: none (target and blank images)
    int stride = 0;                  // in pixels
    std::vector<uint32_t> copy;
  };
  Pixels keyedPixels, opaquePixels;
  int w = 0, h = 0;
  Sheet() = default;
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;
  ~Sheet();
};

struct Image {
  std::shared_ptr<Sheet> sheet;
  SDL_Rect rect{};
  // The part of rect holding every pixel of keyedPixels that is not fully
  // transparent, relative to rect (what a draw with transparency can show).
  // All of rect for images without pixels.
  PixelBox visible{0, 0, kWholeSource, kWholeSource};
};

// The opaque variant of a loaded sheet, made now if it is not yet; null for
// target and blank images (which draw keyed either way).
SDL_Texture* opaqueVariant(Sheet& sheet);

// The image of a handle, or null if the handle is not a live image.
const Image* findImage(int handle);

}  // namespace plat::host
