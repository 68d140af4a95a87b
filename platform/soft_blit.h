// Rotated, scaled and mirrored drawing straight into ARGB8888 pixels, for the
// headless picture. The software renderer rotates through temporary surfaces,
// which makes a rotated sprite several times dearer than this direct loop: it
// walks each destination row's run of covered pixels in fixed point and blends
// in integers, with the blend rules of the window's renderer.
#pragma once

#include <cstdint>

namespace plat {

struct Pixels {
  uint32_t* data;  // ARGB8888
  int w, h;
  int pitch;  // in pixels
};

enum class SoftBlend { kNone, kBlend, kAdd };

// A rectangle as its corners {x0, y0} (inside) and {x1, y1} (just outside).
struct PixelBox {
  int x0, y0, x1, y1;
};

// Larger than any source rectangle.
constexpr int kWholeSource = 1 << 30;

struct SoftDraw {
  // Source rectangle inside the source pixels.
  int srcX, srcY, srcW, srcH;
  // Destination: centre, size (positive) and clockwise angle in radians.
  double centreX, centreY, w, h, angle;
  bool flipX, flipY;
  SoftBlend blend;
  uint8_t alpha;    // alpha modulation
  uint8_t r, g, b;  // colour modulation
  // The part of the source rectangle (relative to it) outside which every
  // pixel is fully transparent: blended and added draws, which leave such
  // pixels out anyway, sample only inside it. Default: all of it.
  PixelBox visible{0, 0, kWholeSource, kWholeSource};
};

// The smallest box of the w x h block at (x, y) of src that holds every pixel
// whose alpha is not 0, relative to the block; {0, 0, 0, 0} when there is none.
PixelBox visibleBox(const Pixels& src, int x, int y, int w, int h);

// Draws d.src of src into dst, sampling the nearest source pixel at every
// destination pixel centre. Colour and alpha modulation scale each channel by
// m / 255, rounded to the nearest.
void softDraw(const Pixels& src, Pixels& dst, const SoftDraw& d);

// An unrotated, unscaled copy of a block of the source to a place of the
// destination: SDL's software renderer's plain copy done here, byte for byte
// as SDL's blitters give it for ARGB8888 onto ARGB8888 (its integer blend
// arithmetic differs from softDraw's), without SDL's per-draw set-up.
struct PlainCopy {
  int srcX, srcY, w, h;  // the block, inside the source
  int dstX, dstY;        // where its top-left pixel lands (may lie outside)
  SoftBlend blend;
  uint8_t alpha;    // alpha modulation
  uint8_t r, g, b;  // colour modulation
  // As SoftDraw::visible: blended and added copies skip what lies outside.
  PixelBox visible{0, 0, kWholeSource, kWholeSource};
};

// Copies c.src into dst, clipped to clip (which is clipped to dst).
void plainCopy(const Pixels& src, Pixels& dst, const PlainCopy& c, PixelBox clip);

}  // namespace plat
