// Small cairo drawing helpers shared by the stand-in art: glows, shaded
// hulls with an ink outline, mirrored silhouettes and a seeded noise source.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "tools/datagen/common/palette.h"

namespace gen::draw {

// A seeded xorshift generator for deterministic noise in the art.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  // Uniform in [lo, hi).
  double uniform(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint32_t s_;
};

using Pt = std::pair<double, double>;

// A radial glow: `core` at the centre fading to transparent at radius r.
void glow(cairo_t* cr, double x, double y, double r, pal::Rgb core, double alpha = 1.0);
// A glow whose centre is white-hot, passing through `c` to transparent.
void hotGlow(cairo_t* cr, double x, double y, double r, pal::Rgb c, double alpha = 1.0);

// Path of a closed polygon.
void polygon(cairo_t* cr, std::initializer_list<Pt> pts);
// Path of a polygon symmetric about x = cx: `half` lists the right side
// (offsets from cx) from top to bottom; the left side mirrors it back up.
void mirrored(cairo_t* cr, double cx, std::initializer_list<Pt> half);

// Fills the current path with a vertical light-to-shadow gradient of `base`
// (lit from the top left) and strokes it with the ink outline.
void hull(cairo_t* cr, pal::Rgb base, double y0, double y1, double outline = 1.5);
// As hull, but with a radial highlight around (hx, hy).
void hullRadial(cairo_t* cr, pal::Rgb base, double hx, double hy, double r, double outline = 1.5);

// A shaded ball (sphere look) with outline.
void ball(cairo_t* cr, double x, double y, double r, pal::Rgb base, double outline = 1.5);

// A rounded rectangle path.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);

// A star path with n points.
void star(cairo_t* cr, double x, double y, double rOuter, double rInner, int n, double rot);

// An ellipse path centred on (x, y) with radii rx and ry.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);

// A disc of radius r filled with `c` (a dark hole in ink by default).
void disc(cairo_t* cr, double x, double y, double r, pal::Rgb c = pal::kInk, double alpha = 1.0);

// A rectangle filled with `c`: a band, stripe or plate of flat colour.
void fillRect(cairo_t* cr, double x, double y, double w, double h, pal::Rgb c, double alpha = 1.0);

// A straight stroke from (x0, y0) to (x1, y1): a seam, stripe or conduit.
void line(cairo_t* cr, double x0, double y0, double x1, double y1, pal::Rgb c, double width, double alpha = 1.0);

// n + 1 rivets of radius r evenly along a line, both ends included.
void rivetRow(cairo_t* cr, double x0, double y0, double x1, double y1, int n, double r, pal::Rgb c, double alpha);

// A joint: a shaded ball of `metal` with a flat hub of `hub` at its centre,
// hubScale of its radius.
void joint(cairo_t* cr, double x, double y, double r, pal::Rgb metal, double outline, double hubScale, pal::Rgb hub);

// A steel gun barrel of radius r pointing down from y0 to y1, with a ring
// round its end from ringTop * r to ringBottom * r above y1.
void barrel(cairo_t* cr, double x, double y0, double y1, double r, double ringTop, double ringBottom);

// A running light's brightness, 0..1, at frame f: a four-frame cycle
// shifted by `phase` frames.
double pulse(int f, int phase);

}  // namespace gen::draw
