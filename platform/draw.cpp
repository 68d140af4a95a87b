// Drawing onto the current target with the current blend mode and brightness.
#include <algorithm>
#include <cmath>

#include "platform/draw_state.h"
#include "platform/host.h"
#include "platform/image_store.h"
#include "platform/platform.h"
#include "platform/soft_blit.h"

namespace plat {

namespace {

using host::Image;

struct DrawState {
  int mode = kBlendNone;
  int param = 255;
  Uint8 r = 255, g = 255, b = 255;
};
DrawState drawState;

constexpr double kDegreesPerRadian = 57.29577951308232;

SDL_BlendMode sdlBlend(int mode, bool trans) {
  switch (mode) {
    case kBlendAlpha: return SDL_BLENDMODE_BLEND;
    case kBlendAdd: return SDL_BLENDMODE_ADD;
    default: return trans ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  }
}

// Alpha the blend parameter gives (the "none" mode ignores its parameter).
Uint8 blendAlpha() {
  return drawState.mode == kBlendNone ? 255 : static_cast<Uint8>(std::clamp(drawState.param, 0, 255));
}

SoftBlend softBlend(bool trans) {
  switch (sdlBlend(drawState.mode, trans)) {
    case SDL_BLENDMODE_NONE: return SoftBlend::kNone;
    case SDL_BLENDMODE_ADD: return SoftBlend::kAdd;
    default: return SoftBlend::kBlend;
  }
}

// Prepares the texture of an image for one draw; null if nothing is drawn.
SDL_Texture* prepare(const Image& image, bool trans) {
  SDL_Texture* opaque = trans ? nullptr : host::opaqueVariant(*image.sheet);
  SDL_Texture* t = opaque ? opaque : image.sheet->keyed;
  SDL_SetTextureBlendMode(t, sdlBlend(drawState.mode, trans));
  SDL_SetTextureAlphaMod(t, blendAlpha());
  SDL_SetTextureColorMod(t, drawState.r, drawState.g, drawState.b);
  return t;
}

// Rotated and mirrored sheets are drawn onto the picture directly
// (see soft_blit.h). false when this image or target does not allow it.
bool drawDirect(const Image& image, const SDL_FRect& dst, double angle, int flip, bool trans) {
  auto& h = host::state();
  const auto& sheet = *image.sheet;
  if (!trans) host::opaqueVariant(*image.sheet);
  const auto& pixels = trans ? sheet.keyedPixels : sheet.opaquePixels;
  if (!h.pictureSurface || !h.targetIsPicture || !pixels.data) return false;
  SDL_RenderFlush(h.renderer);  // earlier draws land first
  Pixels src{const_cast<uint32_t*>(pixels.data), sheet.w, sheet.h, pixels.stride};
  Pixels out{static_cast<uint32_t*>(h.pictureSurface->pixels), h.pictureSurface->w, h.pictureSurface->h,
             h.pictureSurface->pitch / 4};
  SoftDraw d{image.rect.x,
             image.rect.y,
             image.rect.w,
             image.rect.h,
             dst.x + dst.w / 2.0,
             dst.y + dst.h / 2.0,
             dst.w,
             dst.h,
             angle,
             (flip & SDL_FLIP_HORIZONTAL) != 0,
             (flip & SDL_FLIP_VERTICAL) != 0,
             softBlend(trans),
             blendAlpha(),
             drawState.r,
             drawState.g,
             drawState.b};
  if (trans) d.visible = image.visible;
  softDraw(src, out, d);
  return true;
}

// Unrotated same-size copies onto the picture are done here as well (see
// plainCopy): SDL's own way costs a command, a blit map made again at each
// change of blend or brightness, and a pixel at a time. false when this draw
// is left to SDL (another target, or a scaled copy).
bool copyDirect(const Image& image, const SDL_FRect& dst, bool trans) {
  auto& h = host::state();
  if (!h.pictureSurface || !h.targetIsPicture) return false;
  // SDL's software renderer places the copy at the rectangle's corner and
  // size cut to whole pixels (toward zero); only copies that keep the
  // image's size are done here.
  constexpr float kFar = 1e6f;
  if (!(std::fabs(dst.x) < kFar && std::fabs(dst.y) < kFar && dst.w < kFar && dst.h < kFar)) return false;
  if (static_cast<int>(dst.w) != image.rect.w || static_cast<int>(dst.h) != image.rect.h) return false;
  auto& sheet = *image.sheet;
  if (!trans) host::opaqueVariant(sheet);
  const auto& pixels = trans ? sheet.keyedPixels : sheet.opaquePixels;
  if (!pixels.data) return false;
  // The copy is left out, as SDL leaves it, when its rectangle misses the picture.
  if (!(dst.x < h.pictureSurface->w && dst.y < h.pictureSurface->h && dst.x + dst.w > 0 && dst.y + dst.h > 0))
    return true;
  SDL_RenderFlush(h.renderer);  // earlier draws land first
  Pixels src{const_cast<uint32_t*>(pixels.data), sheet.w, sheet.h, pixels.stride};
  Pixels out{static_cast<uint32_t*>(h.pictureSurface->pixels), h.pictureSurface->w, h.pictureSurface->h,
             h.pictureSurface->pitch / 4};
  PlainCopy c{image.rect.x,
              image.rect.y,
              image.rect.w,
              image.rect.h,
              static_cast<int>(dst.x),
              static_cast<int>(dst.y),
              softBlend(trans),
              blendAlpha(),
              drawState.r,
              drawState.g,
              drawState.b};
  if (trans) c.visible = image.visible;
  PixelBox clip{0, 0, out.w, out.h};
  if (SDL_RenderIsClipEnabled(h.renderer)) {
    SDL_Rect r;
    SDL_RenderGetClipRect(h.renderer, &r);
    clip = PixelBox{r.x, r.y, r.x + r.w, r.y + r.h};
  }
  plainCopy(src, out, c, clip);
  return true;
}

// Draws the image into dst (which may have negative sizes: mirrored).
void drawInto(const Image& image, SDL_FRect dst, double angle, bool trans, bool mirror) {
  auto& h = host::state();
  if (!h.renderer || host::pictureDrawSkipped()) return;
  int flip = mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (dst.w < 0) {
    dst.x += dst.w;
    dst.w = -dst.w;
    flip ^= SDL_FLIP_HORIZONTAL;
  }
  if (dst.h < 0) {
    dst.y += dst.h;
    dst.h = -dst.h;
    flip ^= SDL_FLIP_VERTICAL;
  }
  if (dst.w == 0 || dst.h == 0) return;
  if (flip != SDL_FLIP_NONE || angle != 0.0) {
    if (drawDirect(image, dst, angle, flip, trans)) return;
  } else if (copyDirect(image, dst, trans)) {
    return;
  }
  SDL_Texture* t = prepare(image, trans);
  // The plain copy is much cheaper for the software renderer of headless runs.
  if (angle == 0.0 && flip == SDL_FLIP_NONE)
    SDL_RenderCopyF(h.renderer, t, &image.rect, &dst);
  else
    SDL_RenderCopyExF(h.renderer, t, &image.rect, &dst, angle * kDegreesPerRadian, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void setShapeColor(uint32_t color) {
  auto& h = host::state();
  auto channel = [](uint32_t c, int shift, Uint8 bright) {
    return static_cast<Uint8>(((c >> shift) & 0xFF) * bright / 255);
  };
  SDL_SetRenderDrawBlendMode(h.renderer, sdlBlend(drawState.mode, false));
  SDL_SetRenderDrawColor(h.renderer, channel(color, 16, drawState.r), channel(color, 8, drawState.g),
                         channel(color, 0, drawState.b), blendAlpha());
}

}  // namespace

namespace host {

void applyDrawState(SDL_Texture* t) {
  SDL_SetTextureBlendMode(t, sdlBlend(drawState.mode, true));
  SDL_SetTextureAlphaMod(t, blendAlpha());
  SDL_SetTextureColorMod(t, drawState.r, drawState.g, drawState.b);
}

void resetDrawState() { drawState = DrawState{}; }

}  // namespace host

void setDrawTarget(int image) {
  auto& h = host::state();
  if (!h.renderer) return;
  if (image == kBackBuffer) {
    SDL_SetRenderTarget(h.renderer, nullptr);
    h.drawTarget = nullptr;
    h.targetIsPicture = true;
    return;
  }
  SDL_Texture* t = host::targetTexture(image);
  if (!t) return;
  SDL_SetRenderTarget(h.renderer, t);
  h.drawTarget = t;
  h.targetIsPicture = false;
}

void drawRotated(int x, int y, double scale, double angle, int image, bool trans, bool mirror) {
  drawRotated2(x, y, scale, scale, angle, image, trans, mirror);
}

void drawRotated2(int x, int y, double scaleX, double scaleY, double angle, int image, bool trans, bool mirror) {
  const Image* found = host::findImage(image);
  if (!found) return;
  float w = static_cast<float>(found->rect.w * scaleX);
  float hgt = static_cast<float>(found->rect.h * scaleY);
  drawInto(*found, SDL_FRect{x - w / 2, y - hgt / 2, w, hgt}, angle, trans, mirror);
}

void drawImage(int x, int y, int image, bool trans) {
  const Image* found = host::findImage(image);
  if (!found) return;
  drawInto(*found,
           SDL_FRect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(found->rect.w),
                     static_cast<float>(found->rect.h)},
           0.0, trans, false);
}

void drawStretched(int x1, int y1, int x2, int y2, int image, bool trans) {
  const Image* found = host::findImage(image);
  if (!found) return;
  drawInto(*found,
           SDL_FRect{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
                     static_cast<float>(y2 - y1)},
           0.0, trans, false);
}

void drawLine(int x1, int y1, int x2, int y2, uint32_t color, int thickness) {
  auto& h = host::state();
  if (!h.renderer || host::pictureDrawSkipped()) return;
  setShapeColor(color);
  if (thickness <= 1) {
    SDL_RenderDrawLine(h.renderer, x1, y1, x2, y2);
    return;
  }
  // A thick line is a quad around the segment.
  double dx = x2 - x1, dy = y2 - y1;
  double len = std::sqrt(dx * dx + dy * dy);
  if (len == 0) {
    SDL_FRect dot{x1 - thickness / 2.0f, y1 - thickness / 2.0f, static_cast<float>(thickness),
                  static_cast<float>(thickness)};
    SDL_RenderFillRectF(h.renderer, &dot);
    return;
  }
  float nx = static_cast<float>(-dy / len * thickness / 2), ny = static_cast<float>(dx / len * thickness / 2);
  Uint8 r, g, b, a;
  SDL_GetRenderDrawColor(h.renderer, &r, &g, &b, &a);
  SDL_Color c{r, g, b, a};
  SDL_Vertex v[4] = {
      {{x1 + nx, y1 + ny}, c, {0, 0}},
      {{x2 + nx, y2 + ny}, c, {0, 0}},
      {{x2 - nx, y2 - ny}, c, {0, 0}},
      {{x1 - nx, y1 - ny}, c, {0, 0}},
  };
  const int order[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(h.renderer, nullptr, v, 4, order, 6);
}

void drawBox(int x1, int y1, int x2, int y2, uint32_t color, bool fill) {
  auto& h = host::state();
  if (!h.renderer || host::pictureDrawSkipped()) return;
  setShapeColor(color);
  // The corner (x2, y2) lies just outside the box.
  SDL_Rect r{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
  if (fill)
    SDL_RenderFillRect(h.renderer, &r);
  else
    SDL_RenderDrawRect(h.renderer, &r);
}

void setDrawArea(int x1, int y1, int x2, int y2) {
  auto& h = host::state();
  if (!h.renderer) return;
  const SDL_Rect r{std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1)};
  SDL_RenderSetClipRect(h.renderer, &r);
}

void clearDrawArea() {
  auto& h = host::state();
  if (h.renderer) SDL_RenderSetClipRect(h.renderer, nullptr);
}

void setBlendMode(int mode, int param) {
  drawState.mode = (mode == kBlendAlpha || mode == kBlendAdd) ? mode : kBlendNone;
  drawState.param = std::clamp(param, 0, 255);
}

void setBrightness(int r, int g, int b) {
  drawState.r = static_cast<Uint8>(std::clamp(r, 0, 255));
  drawState.g = static_cast<Uint8>(std::clamp(g, 0, 255));
  drawState.b = static_cast<Uint8>(std::clamp(b, 0, 255));
}

uint32_t getColor(int r, int g, int b) {
  return (static_cast<uint32_t>(std::clamp(r, 0, 255)) << 16) | (static_cast<uint32_t>(std::clamp(g, 0, 255)) << 8) |
         static_cast<uint32_t>(std::clamp(b, 0, 255));
}

}  // namespace plat
