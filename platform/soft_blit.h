// Rotated, scaled and mirrored drawing straight into ARGB8888 pixels. The
// software renderer of headless runs rotates through temporary surfaces,
// which makes a rotated sprite several times dearer than this direct loop.
#pragma once

#include <cstdint>

namespace plat {

struct Pixels {
  uint32_t* data;  // ARGB8888
  int w, h;
  int pitch;  // in pixels
};

enum class SoftBlend { kNone, kBlend, kAdd };

struct SoftDraw {
  // Source rectangle inside the source pixels.
  int srcX, srcY, srcW, srcH;
  // Destination: centre, size (positive) and clockwise angle in radians.
  double centreX, centreY, w, h, angle;
  bool flipX, flipY;
  SoftBlend blend;
  uint8_t alpha;    // alpha modulation
  uint8_t r, g, b;  // colour modulation
};

// Draws d.src of src into dst, sampling the nearest source pixel at every
// destination pixel centre.
void softDraw(const Pixels& src, Pixels& dst, const SoftDraw& d);

}  // namespace plat
