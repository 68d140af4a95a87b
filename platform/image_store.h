// The image table: handles to sub-rectangles of shared textures.
#pragma once

#include <SDL.h>

#include <memory>

namespace plat::host {

// One texture (a loaded sheet, a blank or a target image), shared by every
// image cut from it; destroyed when the last of them is released.
struct Sheet {
  SDL_Texture* keyed = nullptr;   // drawn "with transparency"
  SDL_Texture* opaque = nullptr;  // drawn without (null: use keyed)
  bool target = false;            // usable as a draw target
  Sheet() = default;
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;
  ~Sheet();
};

struct Image {
  std::shared_ptr<Sheet> sheet;
  SDL_Rect rect{};
};

// The image of a handle, or null if the handle is not a live image.
const Image* findImage(int handle);

}  // namespace plat::host
