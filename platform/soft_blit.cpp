#include "platform/soft_blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace plat {

namespace {

inline uint32_t mod8(uint32_t v, uint32_t m) { return (v * m + 127) / 255; }

inline void blendPixel(uint32_t& d, uint32_t s, const SoftDraw& p) {
  uint32_t sa = mod8(s >> 24, p.alpha);
  uint32_t sr = mod8((s >> 16) & 0xFF, p.r), sg = mod8((s >> 8) & 0xFF, p.g), sb = mod8(s & 0xFF, p.b);
  uint32_t da = d >> 24, dr = (d >> 16) & 0xFF, dg = (d >> 8) & 0xFF, db = d & 0xFF;
  switch (p.blend) {
    case SoftBlend::kNone:
      d = (sa << 24) | (sr << 16) | (sg << 8) | sb;
      return;
    case SoftBlend::kBlend: {
      if (sa == 0) return;
      uint32_t inv = 255 - sa;
      dr = mod8(sr, sa) + mod8(dr, inv);
      dg = mod8(sg, sa) + mod8(dg, inv);
      db = mod8(sb, sa) + mod8(db, inv);
      da = sa + mod8(da, inv);
      break;
    }
    case SoftBlend::kAdd:
      if (sa == 0) return;
      dr = std::min<uint32_t>(255, dr + mod8(sr, sa));
      dg = std::min<uint32_t>(255, dg + mod8(sg, sa));
      db = std::min<uint32_t>(255, db + mod8(sb, sa));
      break;
  }
  d = (std::min<uint32_t>(da, 255) << 24) | (std::min<uint32_t>(dr, 255) << 16) | (std::min<uint32_t>(dg, 255) << 8) |
      std::min<uint32_t>(db, 255);
}

}  // namespace

void softDraw(const Pixels& src, Pixels& dst, const SoftDraw& d) {
  if (d.srcW <= 0 || d.srcH <= 0 || !(d.w > 0) || !(d.h > 0) || d.srcX < 0 || d.srcY < 0 ||
      d.srcX + d.srcW > src.w || d.srcY + d.srcH > src.h)
    return;
  double c = std::cos(d.angle), s = std::sin(d.angle);
  // Bounding box of the rotated rectangle, clipped to the destination.
  double ex = (std::abs(c) * d.w + std::abs(s) * d.h) / 2, ey = (std::abs(s) * d.w + std::abs(c) * d.h) / 2;
  int x0 = std::max(0, static_cast<int>(std::floor(d.centreX - ex)));
  int x1 = std::min(dst.w, static_cast<int>(std::ceil(d.centreX + ex)));
  int y0 = std::max(0, static_cast<int>(std::floor(d.centreY - ey)));
  int y1 = std::min(dst.h, static_cast<int>(std::ceil(d.centreY + ey)));
  // Destination pixel centre -> source coordinates: rotate back, then scale.
  double ux = c * d.srcW / d.w, uy = s * d.srcW / d.w;    // source x per destination x, y
  double vx = -s * d.srcH / d.h, vy = c * d.srcH / d.h;   // source y per destination x, y
  for (int y = y0; y < y1; ++y) {
    double dy = y + 0.5 - d.centreY;
    double dx = x0 + 0.5 - d.centreX;
    double u = dx * ux + dy * uy + d.srcW / 2.0;
    double v = dx * vx + dy * vy + d.srcH / 2.0;
    uint32_t* row = dst.data + static_cast<ptrdiff_t>(y) * dst.pitch;
    for (int x = x0; x < x1; ++x, u += ux, v += vx) {
      if (u < 0 || v < 0 || u >= d.srcW || v >= d.srcH) continue;
      int sx = static_cast<int>(u), sy = static_cast<int>(v);
      if (d.flipX) sx = d.srcW - 1 - sx;
      if (d.flipY) sy = d.srcH - 1 - sy;
      blendPixel(row[x], src.data[static_cast<ptrdiff_t>(d.srcY + sy) * src.pitch + d.srcX + sx], d);
    }
  }
}

}  // namespace plat
