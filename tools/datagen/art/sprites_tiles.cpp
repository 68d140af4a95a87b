// The stage tile sheets: seamless 64 x 64 ground, water and far ground,
// walls that stand up from the ground (a lit top face and a shaded front
// face), and transparent overlays. The layout is the same on every stage
// (assets/tables/cuts.h names the indices); each stage has its own colours.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "tools/datagen/art/sprites_sheet.h"
#include "tools/datagen/common/draw.h"

namespace gen::sprites {
namespace {

using namespace gen::pal;
using draw::Pt;
constexpr double kPi = 3.14159265358979323846;
constexpr double kT = 64;  // tile size

// The surface of a stage's main ground.
enum class Surface { Grass, Sand, Ice, Crystal, Lava, Plating };

struct Theme {
  Rgb groundA, groundB, speck, growth, wallTop, wallFace, water, far, metal, light;
  Surface surface;
};

Theme themeOf(int stageId) {
  switch (stageId) {
    case 1: return {kMoss1, kEarth1, kMoss2, kMoss2, kStone2, kStone1, kAzure, kMoss0, kSteel1, kGold, Surface::Grass};
    case 2:
      return {mix(kSand, kEarth2, 0.72),
              kEarth1,
              kEarth2,
              kMoss1,
              kStone2,
              kStone1,
              kTeal,
              kEarth0,
              kSteel1,
              kAmber,
              Surface::Sand};
    // The ice is kept to the middle of the brightness range, with grey-blue
    // flecks instead of white ones, so that pale bullets stay readable on it.
    case 3:
      return {mix(kIce, kNight3, 0.62),
              kNight3,
              mix(kIce, kNight3, 0.4),
              kCyan,
              kSteel2,
              kSteel1,
              kNight2,
              kNight1,
              kSteel2,
              kCyan,
              Surface::Ice};
    case 4:
      return {mix(kViolet, kNight1, 0.6),
              kNight2,
              kViolet,
              kMagenta,
              mix(kStone2, kViolet, 0.3),
              kStone0,
              kMagenta,
              kNight0,
              kStone1,
              kRose,
              Surface::Crystal};
    case 5:
      return {mix(kEarth0, kStone0, 0.4),
              kStone0,
              kEarth1,
              kAmber,
              kEarth2,
              kEarth0,
              kCrimson,
              kInk,
              kSteel0,
              kAmber,
              Surface::Lava};
    case 6:
      return {kSteel0,         mix(kSteel0, kCrimson, 0.25),
              kSteel1,         kCrimson,
              kSteel2,         kSteel0,
              kCrimson,        kInk,
              kSteel1,         kCrimson,
              Surface::Plating};
    default:
      return {mix(kTeal, kMoss0, 0.6),
              kMoss0,
              kTeal,
              kLime,
              mix(kStone2, kTeal, 0.2),
              kStone0,
              kTeal,
              kNight0,
              kStone1,
              kLime,
              Surface::Grass};
  }
}

// Draws fn at the tile's own position and its eight wrapped neighbours so
// that anything crossing an edge comes back on the other side: seamless.
template <class F>
void wrapped(cairo_t* cr, F fn) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      cairo_save(cr);
      cairo_translate(cr, dx * kT, dy * kT);
      fn();
      cairo_restore(cr);
    }
}

// A seamless ground: base colour with soft blotches and fine speckles.
void ground(cairo_t* cr, Rgb base, Rgb speck, std::uint32_t seed, double roughness = 1.0) {
  set(cr, base);
  cairo_paint(cr);
  draw::Rng rng(seed);
  for (int i = 0; i < 10; ++i) {
    const double x = rng.uniform(0, kT), y = rng.uniform(0, kT), r = rng.uniform(8, 18);
    const Rgb c = rng.below(2) ? lighter(base, 0.08 * roughness) : darker(base, 0.12 * roughness);
    wrapped(cr, [&] { draw::glow(cr, x, y, r, c, 0.7); });
  }
  for (int i = 0; i < 40; ++i) {
    const double x = rng.uniform(0, kT), y = rng.uniform(0, kT), r = rng.uniform(0.6, 1.6);
    const Rgb c = rng.below(3) ? speck : darker(base, 0.35);
    const double a = rng.uniform(0.4, 0.9) * roughness;
    wrapped(cr, [&] {
      set(cr, c, a);
      cairo_arc(cr, x, y, r, 0, 2 * kPi);
      cairo_fill(cr);
    });
  }
}

// The seams of four 32-pixel plates, `offset` into each plate (stroked by the caller).
void plateSeams(cairo_t* cr, double offset) {
  for (double p : {offset, 32 + offset}) {
    cairo_move_to(cr, 0, p);
    cairo_line_to(cr, kT, p);
    cairo_move_to(cr, p, 0);
    cairo_line_to(cr, p, kT);
  }
}

// A rivet in each corner of the four plates.
void rivets(cairo_t* cr, double r, Rgb c, double alpha) {
  for (double x : {5.0, 27.0, 37.0, 59.0})
    for (double y : {5.0, 27.0, 37.0, 59.0}) {
      cairo_arc(cr, x, y, r, 0, 2 * kPi);
      set(cr, c, alpha);
      cairo_fill(cr);
    }
}

// The main ground: the base texture plus the stage's surface, seamless.
void groundA(cairo_t* cr, const Theme& th, std::uint32_t seed) {
  // Soft blotches on the open grass and sand, which cover whole screens:
  // strong ones would show the tile grid as a repeating pattern.
  const bool open = th.surface == Surface::Grass || th.surface == Surface::Sand;
  ground(cr, th.groundA, th.speck, seed, open ? 0.45 : 1.0);
  draw::Rng rng(seed ^ 0x5bd1e995u);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (th.surface) {
    case Surface::Grass:
      for (int i = 0; i < 60; ++i) {
        const double x = rng.uniform(0, kT), y = rng.uniform(0, kT), lean = rng.uniform(-2, 2);
        const Rgb c = rng.below(2) ? lighter(th.groundA, 0.25) : darker(th.groundA, 0.3);
        wrapped(cr, [&] {
          set(cr, c, 0.8);
          cairo_set_line_width(cr, 1.2);
          cairo_move_to(cr, x, y);
          cairo_line_to(cr, x + lean, y - 4);
          cairo_stroke(cr);
        });
      }
      break;
    case Surface::Sand:
      for (int i = 0; i < 7; ++i) {
        const double y = i * kT / 7 + rng.uniform(0, 4);
        wrapped(cr, [&] {
          set(cr, lighter(th.groundA, 0.2), 0.5);
          cairo_set_line_width(cr, 1.5);
          cairo_move_to(cr, 0, y);
          for (int k = 1; k <= 4; ++k) cairo_curve_to(cr, k * 16 - 12, y - 3, k * 16 - 4, y + 3, k * 16, y);
          cairo_stroke(cr);
        });
      }
      break;
    case Surface::Ice:
    case Surface::Lava:
      for (int i = 0; i < 6; ++i) {
        double x = rng.uniform(0, kT), y = rng.uniform(0, kT);
        std::vector<Pt> crack{{x, y}};
        for (int k = 0; k < 4; ++k) crack.push_back({x += rng.uniform(-9, 9), y += rng.uniform(-9, 9)});
        const bool lava = th.surface == Surface::Lava;
        wrapped(cr, [&] {
          set(cr, lava ? kAmber : lighter(th.groundA, 0.3), lava ? 0.9 : 0.6);
          cairo_set_line_width(cr, lava ? 1.6 : 1.0);
          cairo_move_to(cr, crack[0].first, crack[0].second);
          for (const Pt& p : crack) cairo_line_to(cr, p.first, p.second);
          cairo_stroke(cr);
        });
      }
      break;
    case Surface::Crystal:
      for (int i = 0; i < 5; ++i) {
        const double x = rng.uniform(0, kT), y = rng.uniform(0, kT), r = rng.uniform(2.5, 5);
        wrapped(cr, [&] {
          draw::polygon(cr, {Pt{x, y - r * 1.6}, {x + r * 0.6, y}, {x, y + r * 0.5}, {x - r * 0.6, y}});
          draw::hull(cr, th.growth, y - r * 1.6, y + r * 0.5, 0.8);
        });
      }
      break;
    case Surface::Plating:
      set(cr, kInk, 0.55);
      cairo_set_line_width(cr, 1.5);
      plateSeams(cr, 0.75);
      cairo_stroke(cr);
      rivets(cr, 1.3, lighter(th.groundA, 0.4), 1.0);
      break;
  }
}

void crater(cairo_t* cr, const Theme& th, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  set(cr, darker(th.groundA, 0.45));
  cairo_fill(cr);
  cairo_arc(cr, x + r * 0.15, y + r * 0.15, r * 0.8, 0, 2 * kPi);
  set(cr, darker(th.groundA, 0.25));
  cairo_fill(cr);
  cairo_set_line_width(cr, 2);
  set(cr, lighter(th.groundA, 0.25), 0.8);
  cairo_arc(cr, x, y, r, kPi * 0.1, kPi * 0.9);
  cairo_stroke(cr);
}

void rocks(cairo_t* cr, const Theme& th, std::uint32_t seed) {
  draw::Rng rng(seed);
  for (int i = 0; i < 5; ++i) {
    const double x = rng.uniform(12, 52), y = rng.uniform(12, 52), r = rng.uniform(4, 9);
    draw::polygon(
        cr,
        {Pt{x - r, y + r * 0.3}, {x - r * 0.4, y - r}, {x + r * 0.7, y - r * 0.6}, {x + r, y + r * 0.5}, {x, y + r}});
    draw::hull(cr, mix(th.wallTop, th.groundA, 0.3), y - r, y + r, 1.0);
  }
}

void tuft(cairo_t* cr, const Theme& th, double x, double y, double s, std::uint32_t seed) {
  draw::Rng rng(seed);
  for (int i = 0; i < 7; ++i) {
    const double a = rng.uniform(0, 2 * kPi), d = rng.uniform(0, s * 0.5);
    draw::ball(cr, x + d * std::cos(a), y + d * std::sin(a), rng.uniform(s * 0.3, s * 0.5), th.growth, 1.0);
  }
}

void marking(cairo_t* cr, const Theme& th) {
  draw::roundRect(cr, 12, 12, 40, 40, 5);
  draw::hull(cr, th.metal, 12, 52, 1.4);
  set(cr, th.light, 0.8);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 22, 22);
  cairo_line_to(cr, 42, 42);
  cairo_move_to(cr, 42, 22);
  cairo_line_to(cr, 22, 42);
  cairo_stroke(cr);
}

// ---- walls -----------------------------------------------------------------

constexpr double kFace = 18;  // height of the front face under the top of a wall

// The top face of a wall: plates with seams, seamless.
void wallTop(cairo_t* cr, const Theme& th, std::uint32_t seed) {
  ground(cr, th.wallTop, lighter(th.wallTop, 0.3), seed, 0.6);
  set(cr, darker(th.wallTop, 0.35), 0.7);
  cairo_set_line_width(cr, 1.5);
  for (double y : {0.75, 32.75}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kT, y);
  }
  for (double x : {16.75, 48.75}) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, 32);
  }
  for (double x : {0.75, 32.75}) {
    cairo_move_to(cr, x, 32);
    cairo_line_to(cr, x, 64);
  }
  cairo_stroke(cr);
}

// The front face of a wall from y0 down: bricks in shadow.
void wallFace(cairo_t* cr, const Theme& th, double y0) {
  cairo_rectangle(cr, 0, y0, kT, kT - y0);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, kT);
  const Rgb a = th.wallFace, b = darker(th.wallFace, 0.5);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  set(cr, kInk, 0.5);
  cairo_set_line_width(cr, 1);
  for (double y = y0 + 6; y < kT; y += 6) {
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, kT, y + 0.5);
  }
  int row = 0;
  for (double y = y0; y < kT; y += 6, ++row)
    for (double x = (row % 2) * 8; x < kT; x += 16) {
      cairo_move_to(cr, x + 0.5, y);
      cairo_line_to(cr, x + 0.5, y + 6);
    }
  cairo_stroke(cr);
  set(cr, lighter(th.wallTop, 0.4));
  cairo_rectangle(cr, 0, y0, kT, 1.5);
  cairo_fill(cr);
}

// A wall piece: which sides are open edges (t, l, r, b). A bottom edge
// shows the front face; the other edges a bevelled rim.
void wallPiece(cairo_t* cr, const Theme& th, bool top, bool left, bool right, bool bottom, std::uint32_t seed) {
  const double x0 = left ? 4 : 0, x1 = right ? kT - 4 : kT, y0 = top ? 4 : 0;
  const double yTopEnd = bottom ? kT - kFace : kT;
  cairo_save(cr);
  // Rounded outer corners.
  const double r = 8;
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + (top && left ? r : 0), y0);
  cairo_line_to(cr, x1 - (top && right ? r : 0), y0);
  if (top && right) cairo_arc(cr, x1 - r, y0 + r, r, -kPi / 2, 0);
  cairo_line_to(cr, x1, kT - (bottom && right ? 2 : 0));
  cairo_line_to(cr, x0, kT - (bottom && left ? 2 : 0));
  if (top && left) {
    cairo_line_to(cr, x0, y0 + r);
    cairo_arc(cr, x0 + r, y0 + r, r, kPi, 3 * kPi / 2);
  }
  cairo_close_path(cr);
  cairo_clip(cr);
  wallTop(cr, th, seed);
  if (bottom) wallFace(cr, th, yTopEnd);
  cairo_restore(cr);
  // Rims: light on top and left, dark on right; ink outline on open sides.
  cairo_set_line_width(cr, 2);
  if (top) {
    set(cr, lighter(th.wallTop, 0.45));
    cairo_move_to(cr, x0 + (left ? r : 0), y0 + 1.5);
    cairo_line_to(cr, x1 - (right ? r : 0), y0 + 1.5);
    cairo_stroke(cr);
  }
  if (left) {
    set(cr, lighter(th.wallTop, 0.3));
    cairo_move_to(cr, x0 + 1.5, y0 + (top ? r : 0));
    cairo_line_to(cr, x0 + 1.5, yTopEnd);
    cairo_stroke(cr);
  }
  if (right) {
    set(cr, darker(th.wallTop, 0.4));
    cairo_move_to(cr, x1 - 1.5, y0 + (top ? r : 0));
    cairo_line_to(cr, x1 - 1.5, kT);
    cairo_stroke(cr);
  }
  set(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  if (top) {
    cairo_move_to(cr, x0 + (left ? r : 0), y0 + 0.5);
    cairo_line_to(cr, x1 - (right ? r : 0), y0 + 0.5);
  }
  if (left) {
    cairo_move_to(cr, x0 + 0.5, y0 + (top ? r : 0));
    cairo_line_to(cr, x0 + 0.5, kT);
  }
  if (right) {
    cairo_move_to(cr, x1 - 0.5, y0 + (top ? r : 0));
    cairo_line_to(cr, x1 - 0.5, kT);
  }
  if (bottom) {
    cairo_move_to(cr, x0, kT - 0.75);
    cairo_line_to(cr, x1, kT - 0.75);
  }
  cairo_stroke(cr);
}

// Wall fill variants: a feature set into the wall's top face.
void wallFeature(cairo_t* cr, const Theme& th, int variant, std::uint32_t seed) {
  wallTop(cr, th, seed);
  const double c = kT / 2;
  switch (variant % 4) {
    case 0:  // hatch
      cairo_arc(cr, c, c, 16, 0, 2 * kPi);
      draw::hullRadial(cr, th.metal, c - 5, c - 5, 24, 1.5);
      set(cr, kInk, 0.6);
      cairo_set_line_width(cr, 2);
      cairo_move_to(cr, c - 10, c);
      cairo_line_to(cr, c + 10, c);
      cairo_stroke(cr);
      break;
    case 1:  // vent grille
      draw::roundRect(cr, 14, 18, 36, 28, 3);
      draw::hull(cr, darker(th.metal, 0.3), 18, 46, 1.4);
      set(cr, kInk, 0.8);
      cairo_set_line_width(cr, 2);
      for (double y = 23; y < 44; y += 5) {
        cairo_move_to(cr, 17, y);
        cairo_line_to(cr, 47, y);
      }
      cairo_stroke(cr);
      break;
    case 2:  // lamp
      draw::hotGlow(cr, c, c, 20, th.light, 0.8);
      draw::ball(cr, c, c, 6, th.light, 1.2);
      break;
    default:  // pipe crossing
      draw::roundRect(cr, 0, c - 6, kT, 12, 4);
      draw::hull(cr, th.metal, c - 6, c + 6, 1.2);
      break;
  }
}

// ---- water, far ground, overlays ------------------------------------------

// Water: seamless ripples; `phase` moves them for the animated frames.
void water(cairo_t* cr, const Theme& th, int phase, std::uint32_t seed) {
  ground(cr, darker(th.water, 0.35), th.water, seed, 0.5);
  draw::Rng rng(seed + 1);
  for (int i = 0; i < 12; ++i) {
    const double x = rng.uniform(0, kT), y = rng.uniform(0, kT) + phase * 4, len = rng.uniform(6, 14);
    wrapped(cr, [&] {
      set(cr, lighter(th.water, 0.5), 0.55);
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, x - len / 2, y);
      cairo_curve_to(cr, x - len / 4, y - 2, x + len / 4, y - 2, x + len / 2, y);
      cairo_stroke(cr);
    });
  }
  // Glints that travel with the frames.
  for (int i = 0; i < 3; ++i) {
    const double x = std::fmod(10 + 21 * i + phase * 16, kT), y = std::fmod(8 + 19 * i + phase * 8, kT);
    wrapped(cr, [&] { draw::hotGlow(cr, x, y, 3, lighter(th.water, 0.5), 0.7); });
  }
}

void cloud(cairo_t* cr, double x, double y, double s, double a, Rgb colour = kIce) {
  for (auto [dx, dy, r] : {std::tuple{-0.5, 0.1, 0.45}, {0.0, -0.15, 0.55}, {0.5, 0.1, 0.42}, {0.1, 0.2, 0.5}})
    draw::glow(cr, x + dx * s, y + dy * s, r * s * 1.4, colour, a);
}

void tree(cairo_t* cr, const Theme& th, double x, double y, double s) {
  draw::glow(cr, x + s * 0.2, y + s * 0.25, s * 1.1, kInk, 0.5);  // shadow
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5;
    draw::ball(cr, x + s * 0.35 * std::cos(a), y + s * 0.35 * std::sin(a), s * 0.45, darker(th.growth, 0.2), 1.0);
  }
  draw::ball(cr, x, y, s * 0.45, th.growth, 1.0);
}

void pipe(cairo_t* cr, const Theme& th, bool vertical) {
  if (vertical)
    draw::roundRect(cr, 24, 0, 16, kT, 3);
  else
    draw::roundRect(cr, 0, 24, kT, 16, 3);
  draw::hull(cr, th.metal, 24, 40, 1.4);
  set(cr, kInk, 0.6);
  cairo_set_line_width(cr, 2);
  for (double p : {10.0, 54.0}) {
    if (vertical) {
      cairo_move_to(cr, 22, p);
      cairo_line_to(cr, 42, p);
    } else {
      cairo_move_to(cr, p, 22);
      cairo_line_to(cr, p, 42);
    }
  }
  cairo_stroke(cr);
}

void overlay(cairo_t* cr, const Theme& th, int variant, std::uint32_t seed) {
  draw::Rng rng(seed);
  switch (variant % 8) {
    case 0: cloud(cr, 32, 32, 18, 0.55); break;
    case 1:
      cloud(cr, 30, 34, 26, 0.5);
      cloud(cr, 44, 20, 12, 0.4);
      break;
    case 2: tree(cr, th, 32, 32, 22); break;
    case 3:
      tuft(cr, th, 22, 40, 16, seed);
      tuft(cr, th, 44, 22, 12, seed + 1);
      break;
    case 4:  // debris
      for (int i = 0; i < 6; ++i) {
        const double x = rng.uniform(12, 52), y = rng.uniform(12, 52), r = rng.uniform(3, 7);
        draw::polygon(cr, {Pt{x - r, y}, {x, y - r}, {x + r, y + r * 0.3}, {x - r * 0.2, y + r}});
        draw::hull(cr, th.metal, y - r, y + r, 1.0);
      }
      break;
    case 5:  // beacon
      draw::hotGlow(cr, 32, 32, 22, th.light, 0.7);
      draw::ball(cr, 32, 32, 7, th.metal, 1.2);
      draw::hotGlow(cr, 32, 32, 5, th.light, 1.0);
      break;
    case 6: pipe(cr, th, true); break;
    default: pipe(cr, th, false); break;
  }
}

void panelLines(cairo_t* cr, double x0, double y0, double x1, double y1, int n) {
  set(cr, kInk, 0.35);
  cairo_set_line_width(cr, 1);
  for (int i = 1; i < n; ++i) {
    const double y = y0 + (y1 - y0) * i / n;
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
  }
  cairo_stroke(cr);
}

// A road over ground: vertical, horizontal, crossing or end.
void road(cairo_t* cr, const Theme& th, int variant, std::uint32_t seed) {
  groundA(cr, th, seed);
  const Rgb asphalt = mix(th.metal, kStone0, 0.5);
  auto strip = [&](bool vertical, double len) {
    if (vertical)
      cairo_rectangle(cr, 12, 0, 40, len);
    else
      cairo_rectangle(cr, 0, 12, len, 40);
    set(cr, asphalt);
    cairo_fill(cr);
    set(cr, kInk, 0.6);
    cairo_set_line_width(cr, 2);
    if (vertical) {
      cairo_move_to(cr, 12, 0);
      cairo_line_to(cr, 12, len);
      cairo_move_to(cr, 52, 0);
      cairo_line_to(cr, 52, len);
    } else {
      cairo_move_to(cr, 0, 12);
      cairo_line_to(cr, len, 12);
      cairo_move_to(cr, 0, 52);
      cairo_line_to(cr, len, 52);
    }
    cairo_stroke(cr);
    set(cr, th.light, 0.8);
    for (double p = 4; p < len; p += 32) {
      if (vertical)
        cairo_rectangle(cr, 30.5, p, 3, 14);
      else
        cairo_rectangle(cr, p, 30.5, 14, 3);
    }
    cairo_fill(cr);
  };
  switch (variant) {
    case 0: strip(true, kT); break;
    case 1: strip(false, kT); break;
    case 2:
      strip(true, kT);
      strip(false, kT);
      break;
    default: strip(true, 40); break;
  }
}

void pad(cairo_t* cr, const Theme& th, int variant, std::uint32_t seed) {
  // The sky corridor's landing pads and runway lights stand on its deck.
  const bool onDeck = th.surface == Surface::Crystal && (variant == 0 || variant == 3);
  if (!onDeck) ground(cr, th.groundB, th.speck, seed);
  switch (variant) {
    case 0:  // landing pad
      cairo_arc(cr, 32, 32, 26, 0, 2 * kPi);
      draw::hull(cr, th.metal, 6, 58, 1.5);
      set(cr, th.light);
      cairo_set_line_width(cr, 3);
      cairo_arc(cr, 32, 32, 18, 0, 2 * kPi);
      cairo_stroke(cr);
      break;
    case 1:  // rails
      set(cr, darker(th.groundB, 0.3));
      cairo_rectangle(cr, 14, 0, 36, kT);
      cairo_fill(cr);
      set(cr, th.metal);
      for (double y = 2; y < kT; y += 12) cairo_rectangle(cr, 14, y, 36, 5);
      cairo_fill(cr);
      set(cr, kSteel3);
      cairo_rectangle(cr, 20, 0, 3, kT);
      cairo_rectangle(cr, 41, 0, 3, kT);
      cairo_fill(cr);
      break;
    case 2:  // bridge deck over water
      water(cr, th, 0, seed);
      cairo_rectangle(cr, 8, 0, 48, kT);
      draw::hull(cr, th.wallTop, 0, kT, 1.5);
      panelLines(cr, 8, 0, 56, kT, 8);
      break;
    default:  // runway lights
      if (onDeck) {
        for (double y = 8; y < kT; y += 16) {
          draw::ball(cr, 32, y, 3, darker(th.metal, 0.3), 1.0);
          draw::hotGlow(cr, 32, y, 6, th.light, 0.9);
        }
        break;
      }
      set(cr, mix(th.metal, kStone0, 0.5));
      cairo_paint(cr);
      for (double y = 8; y < kT; y += 16)
        for (double x : {8.0, 56.0}) draw::hotGlow(cr, x, y, 5, th.light, 0.9);
      break;
  }
}

void metalFloor(cairo_t* cr, const Theme& th, int variant, std::uint32_t seed) {
  ground(cr, th.metal, lighter(th.metal, 0.2), seed, 0.4);
  set(cr, darker(th.metal, 0.4));
  cairo_set_line_width(cr, 1.5);
  cairo_rectangle(cr, 0.75, 0.75, kT - 1.5, kT - 1.5);
  cairo_stroke(cr);
  for (double x : {6.0, 58.0})
    for (double y : {6.0, 58.0}) {
      cairo_arc(cr, x, y, 1.8, 0, 2 * kPi);
      set(cr, lighter(th.metal, 0.35));
      cairo_fill(cr);
    }
  if (variant >= 4) {  // a detail on half of them
    if (variant % 2)
      marking(cr, th);
    else
      wallFeature(cr, th, variant, seed);
  }
}

void roof(cairo_t* cr, const Theme& th, int variant, std::uint32_t seed) {
  groundA(cr, th, seed);
  const Rgb roofC = variant % 2 ? mix(th.wallTop, kCrimson, 0.3) : mix(th.wallTop, th.metal, 0.5);
  draw::roundRect(cr, 6, 6, 52, 52, 4);
  draw::hull(cr, roofC, 6, 58, 1.5);
  panelLines(cr, 6, 6, 58, 58, 4 + variant % 3);
  if (variant >= 4) wallFeature(cr, th, variant, seed);  // roof unit
}

void ruin(cairo_t* cr, const Theme& th, int variant, std::uint32_t seed) {
  draw::Rng rng(seed);
  const int pieces = 2 + variant % 3;
  for (int i = 0; i < pieces; ++i) {
    const double x = rng.uniform(6, 34), y = rng.uniform(6, 34), w = rng.uniform(14, 28), h = rng.uniform(10, 24);
    draw::polygon(cr,
                  {Pt{x, y + 3}, {x + w * 0.6, y}, {x + w, y + h * 0.4}, {x + w * 0.8, y + h}, {x + 2, y + h * 0.9}});
    draw::hull(cr, th.wallTop, y, y + h, 1.4);
  }
}

void glowTile(cairo_t* cr, const Theme& th, int variant, std::uint32_t seed) {
  ground(cr, darker(th.groundB, 0.2), th.speck, seed);
  draw::Rng rng(seed + 3);
  const int lights = 1 + variant % 4;
  for (int i = 0; i < lights; ++i) {
    const double x = rng.uniform(12, 52), y = rng.uniform(12, 52);
    draw::hotGlow(cr, x, y, 12, th.light, 0.8);
  }
}

// ---- island shores ------------------------------------------------------------

// The wavy shore line of an island edge piece, in the frame of a north edge
// (water above): y = d + a sin(2 pi x / 32), so the line meets itself at
// every tile border and neighbouring edge pieces join. A wave of 0 gives a
// straight edge.
constexpr double kShoreDepth = 14, kShoreWave = 3, kShoreCorner = 18;
double shoreY(double x, double wave = kShoreWave) { return kShoreDepth + wave * std::sin(x * kPi / 16); }

// Appends the shore line of edge piece `v` (0 north, 1 east, 2 south, 3 west
// edge; 4 north-west, 5 north-east, 6 south-east, 7 south-west corner), then
// closes it round the island side when `closed`.
void shorePath(cairo_t* cr, int v, bool closed, double wave = kShoreWave) {
  const int turn = v < 4 ? v : v - 4;
  cairo_save(cr);
  cairo_translate(cr, kT / 2, kT / 2);
  cairo_rotate(cr, turn * kPi / 2);
  cairo_translate(cr, -kT / 2, -kT / 2);
  if (v < 4) {
    cairo_move_to(cr, 0, shoreY(0, wave));
    for (double x = 2; x <= kT; x += 2) cairo_line_to(cr, x, shoreY(x, wave));
    if (closed) {
      cairo_line_to(cr, kT, kT);
      cairo_line_to(cr, 0, kT);
      cairo_close_path(cr);
    }
  } else {  // the island's outer corner: the west shore, a rounded turn, the north shore
    const double c = kShoreDepth + kShoreCorner;
    cairo_move_to(cr, shoreY(kT, wave), kT);
    for (double y = kT - 2; y >= c; y -= 2) cairo_line_to(cr, shoreY(y, wave), y);
    cairo_arc(cr, c, c, kShoreCorner, kPi, 1.5 * kPi);
    for (double x = c; x <= kT; x += 2) cairo_line_to(cr, x, shoreY(x, wave));
    if (closed) {
      cairo_line_to(cr, kT, kT);
      cairo_close_path(cr);
    }
  }
  cairo_restore(cr);
}

// How a picture cut along an edge line meets what lies outside it: a dark
// rim on the outer side and a crust of light along the line itself.
struct EdgeRim {
  double shadowAlpha, shadowWidth;
  Rgb crust;
  double crustAlpha, crustWidth;
};

// Paints `inside` (a function drawing a whole tile) over the tile, cut along
// the line `path(closed)` appends: the rim's shadow, the picture inside the
// closed line, then the crust along the line. Island shores, the causeway's
// rim and the broken hull all meet their ground this way.
template <class Paint, class Path>
void cutAlongEdge(cairo_t* cr, Paint inside, Path path, const EdgeRim& rim) {
  cairo_push_group(cr);
  inside();
  cairo_pattern_t* picture = cairo_pop_group(cr);
  path(false);
  set(cr, kInk, rim.shadowAlpha);
  cairo_set_line_width(cr, rim.shadowWidth);
  cairo_stroke(cr);
  path(true);
  cairo_set_source(cr, picture);
  cairo_fill(cr);
  cairo_pattern_destroy(picture);
  path(false);
  set(cr, rim.crust, rim.crustAlpha);
  cairo_set_line_width(cr, rim.crustWidth);
  cairo_stroke(cr);
}

// An island's edge over the water layer: the island's own ground, cut along
// a wavy shore, with a bright crust on the shore and a shadow on the water.
void shore(cairo_t* cr, const Theme& th, int v, std::uint32_t seed) {
  cutAlongEdge(
      cr, [&] { groundA(cr, th, seed); }, [&](bool closed) { shorePath(cr, v, closed); },
      {0.3, 7, lighter(th.groundA, 0.55), 0.9, 2});
}

// The edge of a patch of bare earth in the grass: the earth of piece `v`
// with the grass reaching over its open side along the same wavy line, so
// patches have soft borders instead of square ones.
void grassEdge(cairo_t* cr, const Theme& th, int v, std::uint32_t seed) {
  groundA(cr, th, seed);
  cairo_push_group(cr);
  ground(cr, th.groundB, lighter(th.groundB, 0.3), seed ^ 0x9E3779B9u);
  cairo_pattern_t* earth = cairo_pop_group(cr);
  shorePath(cr, v, true);
  cairo_set_source(cr, earth);
  cairo_fill(cr);
  cairo_pattern_destroy(earth);
  shorePath(cr, v, false);
  set(cr, darker(th.groundA, 0.35), 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// ---- the sky corridor and the marsh pools ------------------------------------

std::uint32_t tileSeed(int stageId, int t) { return std::uint32_t(stageId * 7919 + t * 104729 + 1); }

// Open air far below the causeway: the night with soft cloud banks and a few
// points of light, seamless; the variants differ in their clouds.
void sky(cairo_t* cr, const Theme& th, int v, std::uint32_t seed) {
  set(cr, th.far);
  cairo_paint(cr);
  draw::Rng rng(seed);
  const Rgb haze = mix(th.groundA, kIce, 0.25);
  // Faint and alike from tile to tile, so that no tile stands out as a square.
  for (int i = 0; i < 3 + v % 2; ++i) {
    const double x = rng.uniform(0, kT), y = rng.uniform(0, kT), size = rng.uniform(12, 20),
                 a = rng.uniform(0.05, 0.09);
    wrapped(cr, [&] { cloud(cr, x, y, size, a, haze); });
  }
  for (int i = 0; i < 4; ++i) {
    const double x = rng.uniform(0, kT), y = rng.uniform(0, kT), a = rng.uniform(0.3, 0.7);
    wrapped(cr, [&] { draw::glow(cr, x, y, 1.6, lighter(th.speck, 0.4), a); });
  }
}

// The causeway's deck: plates on a 32-pixel pitch with faint seams, so that
// its tiles join into one floor; each variant adds its own wear or fitting,
// kept inside one plate.
void deck(cairo_t* cr, const Theme& th, int v, std::uint32_t seed) {
  ground(cr, th.metal, lighter(th.metal, 0.15), seed, 0.35);
  cairo_set_line_width(cr, 1);
  for (auto [shade, offset] : {std::pair{darker(th.metal, 0.35), 0.5}, {lighter(th.metal, 0.15), 1.5}}) {
    set(cr, shade, 0.6);
    plateSeams(cr, offset);
    cairo_stroke(cr);
  }
  rivets(cr, 1.0, lighter(th.metal, 0.3), 0.7);
  draw::Rng rng(seed ^ 0x27d4eb2fu);
  switch (v) {
    case 2:  // oil stains
      for (int i = 0; i < 2; ++i) {
        const double x = rng.uniform(8, 56), y = rng.uniform(8, 56);
        draw::glow(cr, x, y, rng.uniform(6, 10), darker(th.metal, 0.5), 0.5);
      }
      break;
    case 3:  // scuffs where craft have set down
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      for (int i = 0; i < 7; ++i) {
        const double x = rng.uniform(6, 58), y = rng.uniform(6, 58), len = rng.uniform(4, 10);
        set(cr, rng.below(2) ? lighter(th.metal, 0.25) : darker(th.metal, 0.3), 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len * 0.3, y - len);
        cairo_stroke(cr);
      }
      break;
    case 4:  // a flush hatch
      draw::roundRect(cr, 38, 38, 20, 20, 3);
      draw::hull(cr, darker(th.metal, 0.15), 38, 58, 1.0);
      set(cr, kInk, 0.5);
      cairo_set_line_width(cr, 1.5);
      cairo_move_to(cr, 42, 48);
      cairo_line_to(cr, 54, 48);
      cairo_stroke(cr);
      break;
    case 5:  // a vent grille
      draw::roundRect(cr, 6, 38, 20, 20, 2);
      draw::hull(cr, darker(th.metal, 0.4), 38, 58, 1.0);
      set(cr, kInk, 0.7);
      cairo_set_line_width(cr, 1.5);
      for (double y = 42; y < 56; y += 4) {
        cairo_move_to(cr, 9, y);
        cairo_line_to(cr, 23, y);
      }
      cairo_stroke(cr);
      break;
    case 6:  // lane chevrons pointing the way
      set(cr, th.light, 0.55);
      cairo_set_line_width(cr, 3);
      for (double y : {14.0, 38.0}) {
        cairo_move_to(cr, 22, y + 10);
        cairo_line_to(cr, 32, y);
        cairo_line_to(cr, 42, y + 10);
      }
      cairo_stroke(cr);
      break;
    case 7:  // an inset light strip
      draw::roundRect(cr, 8, 14, 48, 6, 3);
      set(cr, darker(th.metal, 0.5));
      cairo_fill(cr);
      draw::hotGlow(cr, 20, 17, 6, th.light, 0.8);
      draw::hotGlow(cr, 44, 17, 6, th.light, 0.8);
      break;
    default: break;  // plain plates
  }
}

// The causeway's rim over the air: the deck inside a straight edge (rounded
// at a corner), a bright lip along it and its shadow on the air below.
void deckEdge(cairo_t* cr, const Theme& th, int v, std::uint32_t skySeed, std::uint32_t deckSeed) {
  sky(cr, th, 0, skySeed);
  cutAlongEdge(
      cr, [&] { deck(cr, th, 0, deckSeed); }, [&](bool closed) { shorePath(cr, v, closed, 0); },
      {0.5, 12, lighter(th.metal, 0.5), 1.0, 2.5});
}

// The edge of a pool in the marsh: the marsh reaches over the water along the
// wavy line, with a dark bank and a glint on the water beside it.
void poolEdge(cairo_t* cr, const Theme& th, int v, std::uint32_t marshSeed, std::uint32_t waterSeed) {
  ground(cr, th.far, darker(th.groundA, 0.3), marshSeed, 0.8);
  cairo_push_group(cr);
  water(cr, th, 0, waterSeed);
  cairo_pattern_t* pool = cairo_pop_group(cr);
  shorePath(cr, v, true);
  cairo_set_source(cr, pool);
  cairo_fill(cr);
  cairo_pattern_destroy(pool);
  shorePath(cr, v, false);
  set(cr, lighter(th.water, 0.35), 0.6);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  shorePath(cr, v, false);
  set(cr, mix(th.far, th.water, 0.3));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

// ---- sections: the sky corridor's and the last approach's -------------------
//
// Stages 4 and 6 change as they go: each section of their lowest layer has
// tiles of its own in rows of the sheet those stages use for nothing else.
// Stage 4 (the sky corridor): hangar decks (row 0), machinery trenches (row
// 1), the broken hull open to space (rows 9 and 14) and lit docking rings
// (row 13). Stage 6 (the last approach): a nebula (rows 0, 13 and 15), a debris
// field (row 1), an alien structure (row 9) and the dark approach to the boss
// (row 14), with bands of transition tiles between them (rows 6, 7 and 8).
// They keep to the middle of the brightness range, so that bullets read over
// them.

// A jagged torn line instead of the shore's wave: the same at both tile
// borders, so neighbouring pieces join.
void tornPath(cairo_t* cr, int v, bool closed) {
  constexpr double kJag[] = {0, 5, -3, 6, -2, 4, -5, 3, 0};
  const int turn = v < 4 ? v : v - 4;
  cairo_save(cr);
  cairo_translate(cr, kT / 2, kT / 2);
  cairo_rotate(cr, turn * kPi / 2);
  cairo_translate(cr, -kT / 2, -kT / 2);
  auto y = [&](double x) {
    return kShoreDepth + kJag[int(x / 8) % 9] * (1 - std::fmod(x, 8) / 8) +
           kJag[int(x / 8 + 1) % 9] * std::fmod(x, 8) / 8;
  };
  if (v < 4) {
    cairo_move_to(cr, 0, y(0));
    for (double x = 4; x <= kT; x += 4) cairo_line_to(cr, x, y(x));
    if (closed) {
      cairo_line_to(cr, kT, kT);
      cairo_line_to(cr, 0, kT);
      cairo_close_path(cr);
    }
  } else {
    const double c = kShoreDepth + kShoreCorner;
    cairo_move_to(cr, y(kT), kT);
    for (double yy = kT - 4; yy >= c; yy -= 4) cairo_line_to(cr, y(yy), yy);
    cairo_line_to(cr, c - 6, c - 10);
    cairo_line_to(cr, c, kShoreDepth);
    for (double x = c; x <= kT; x += 4) cairo_line_to(cr, x, y(x));
    if (closed) {
      cairo_line_to(cr, kT, kT);
      cairo_close_path(cr);
    }
  }
  cairo_restore(cr);
}

// Open space: deep blue-black with stars, seamless.
void space(cairo_t* cr, Rgb base, std::uint32_t seed, int stars) {
  set(cr, base);
  cairo_paint(cr);
  draw::Rng rng(seed);
  for (int i = 0; i < stars; ++i) {
    const double x = rng.uniform(0, kT), y = rng.uniform(0, kT), a = rng.uniform(0.25, 0.6);
    const Rgb c = rng.below(3) ? kSteel3 : kCyan;
    wrapped(cr, [&] { draw::glow(cr, x, y, rng.uniform(1.2, 2.0), c, a); });
  }
}

// Hangar floor: broad light plates in amber markings.
void hangar(cairo_t* cr, const Theme& th, int v, std::uint32_t seed) {
  const Rgb floor = mix(th.metal, kSteel2, 0.3);
  ground(cr, floor, lighter(floor, 0.1), seed, 0.3);
  set(cr, darker(floor, 0.35), 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_rectangle(cr, 0.75, 0.75, kT - 1.5, kT - 1.5);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  switch (v) {
    case 0:  // a guide line down the lane
      set(cr, kAmber, 0.7);
      cairo_rectangle(cr, 30, 0, 4, kT);
      cairo_fill(cr);
      break;
    case 1:  // a hazard band across the floor
      cairo_save(cr);
      cairo_rectangle(cr, 0, 22, kT, 20);
      cairo_clip(cr);
      set(cr, darker(kAmber, 0.15));
      cairo_paint(cr);
      set(cr, kInk);
      for (double x = -24; x < kT + 24; x += 16) {
        draw::polygon(cr, {Pt{x, 42}, {x + 8, 42}, {x + 28, 22}, {x + 20, 22}});
        cairo_fill(cr);
      }
      cairo_restore(cr);
      break;
    case 2:  // a bay door: two leaves and their seam
      draw::roundRect(cr, 6, 6, 52, 52, 3);
      draw::hull(cr, darker(floor, 0.2), 6, 58, 1.2);
      draw::line(cr, 32, 6, 32, 58, kInk, 2, 0.8);
      for (double y : {14.0, 26.0, 38.0, 50.0}) draw::line(cr, 10, y, 28, y, darker(floor, 0.45), 1, 0.7);
      for (double y : {14.0, 26.0, 38.0, 50.0}) draw::line(cr, 36, y, 54, y, darker(floor, 0.45), 1, 0.7);
      break;
    case 3:  // a painted arrow pointing the way out
      set(cr, kAmber, 0.6);
      draw::polygon(cr, {Pt{32, 10}, {50, 30}, {40, 30}, {40, 54}, {24, 54}, {24, 30}, {14, 30}});
      cairo_fill(cr);
      break;
    case 4:  // a parked craft under its shadow
      draw::glow(cr, 34, 36, 28, kInk, 0.5);
      draw::polygon(cr, {Pt{32, 8}, {52, 44}, {38, 40}, {32, 54}, {26, 40}, {12, 44}});
      draw::hull(cr, kSteel1, 8, 54, 1.3);
      draw::disc(cr, 32, 26, 3, kCyan, 0.8);
      break;
    case 5:  // stacked crates
      for (auto [x, y, s] : {std::tuple{8.0, 10.0, 20.0}, {30.0, 12.0, 16.0}, {14.0, 34.0, 22.0}}) {
        draw::roundRect(cr, x, y, s, s, 2);
        draw::hull(cr, mix(kEarth1, th.metal, 0.4), y, y + s, 1.2);
        draw::line(cr, x + 2, y + 2, x + s - 2, y + s - 2, kInk, 1, 0.5);
      }
      break;
    case 6:  // tow lines and a floor lamp
      set(cr, kAmber, 0.45);
      cairo_rectangle(cr, 14, 0, 2, kT);
      cairo_rectangle(cr, 48, 0, 2, kT);
      cairo_fill(cr);
      draw::glow(cr, 32, 32, 10, kAmber, 0.45);
      draw::disc(cr, 32, 32, 3, darker(kAmber, 0.2));
      break;
    default:  // edge lights of the hangar's lane
      for (double y = 8; y < kT; y += 16) {
        draw::glow(cr, 8, y, 6, kAmber, 0.6);
        draw::glow(cr, 56, y, 6, kAmber, 0.6);
      }
      break;
  }
}

// Machinery trenches: a dark channel down the tile with pipes and pistons at
// work; the plain deck beside it in the edge pieces.
void trench(cairo_t* cr, const Theme& th, int v, std::uint32_t seed) {
  const Rgb pit = mix(th.far, th.metal, 0.35);
  ground(cr, pit, darker(pit, 0.2), seed, 0.5);
  draw::Rng rng(seed);
  switch (v) {
    case 0:  // pipes running along the channel
      for (double x : {14.0, 30.0, 46.0}) {
        cairo_rectangle(cr, x - 5, 0, 10, kT);
        draw::hull(cr, mix(kSteel1, kEarth1, 0.3), 0, kT, 1.0);
        draw::line(cr, x - 5, 20, x + 5, 20, kInk, 2, 0.6);
      }
      break;
    case 1:
    case 2: {  // the channel's left or right wall: deck, then a drop
      const bool left = v == 1;
      cairo_save(cr);
      cairo_rectangle(cr, left ? 0 : 36, 0, 28, kT);
      cairo_clip(cr);
      deck(cr, th, 0, seed);
      cairo_restore(cr);
      cairo_rectangle(cr, left ? 28 : 28, 0, 8, kT);
      set(cr, left ? darker(th.metal, 0.5) : lighter(th.metal, 0.1));
      cairo_fill(cr);
      draw::line(cr, left ? 28 : 36, 0, left ? 28 : 36, kT, kInk, 1.5, 1.0);
      for (double y = 6; y < kT; y += 16) draw::glow(cr, left ? 24 : 40, y, 4, th.light, 0.6);
      break;
    }
    case 3:  // a geared drive
      for (auto [x, y, r] : {std::tuple{22.0, 24.0, 15.0}, {44.0, 44.0, 11.0}}) {
        draw::star(cr, x, y, r, r * 0.8, 12, 0.1);
        draw::hull(cr, mix(kSteel2, kEarth2, 0.25), y - r, y + r, 1.2);
        draw::disc(cr, x, y, r * 0.35, darker(kSteel1, 0.3));
      }
      break;
    case 4:  // a row of pistons
      for (double x = 8; x < kT; x += 16) {
        const double top = 8 + rng.uniform(0, 18);
        cairo_rectangle(cr, x - 4, top, 8, kT - 8 - top);
        draw::hull(cr, kSteel2, top, kT - 8, 1.0);
        cairo_rectangle(cr, x - 6, top - 4, 12, 6);
        draw::hull(cr, kSteel1, top - 4, top + 2, 1.0);
      }
      break;
    case 5:  // a lit conduit
      cairo_rectangle(cr, 26, 0, 12, kT);
      set(cr, darker(kMagenta, 0.5));
      cairo_fill(cr);
      for (double y = 4; y < kT; y += 12) draw::glow(cr, 32, y, 6, kMagenta, 0.7);
      break;
    case 6:  // an exhaust fan under a grate
      cairo_arc(cr, 32, 32, 24, 0, 2 * kPi);
      set(cr, darker(pit, 0.4));
      cairo_fill(cr);
      for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * kPi / 5 + 0.3;
        draw::polygon(cr, {Pt{32, 32},
                           {32 + 22 * std::cos(a), 32 + 22 * std::sin(a)},
                           {32 + 22 * std::cos(a + 0.5), 32 + 22 * std::sin(a + 0.5)}});
        draw::hull(cr, kSteel1, 10, 54, 0.8);
      }
      for (double p = 12; p < 56; p += 8) draw::line(cr, 8, p, 56, p, kInk, 1.5, 0.6);
      break;
    default:  // a crossing channel: pipes both ways
      for (double p : {22.0, 42.0}) {
        cairo_rectangle(cr, 0, p - 4, kT, 8);
        draw::hull(cr, mix(kSteel1, kEarth1, 0.3), p - 4, p + 4, 1.0);
        cairo_rectangle(cr, p - 4, 0, 8, kT);
        draw::hull(cr, mix(kSteel1, kEarth1, 0.2), 0, kT, 1.0);
      }
      break;
  }
}

// The broken hull: deck plating torn open over space (edge pieces as the
// causeway's, with a jagged line and glowing torn metal).
void tornHull(cairo_t* cr, const Theme& th, int v, std::uint32_t spaceSeed, std::uint32_t deckSeed) {
  space(cr, mix(kNight0, kInk, 0.4), spaceSeed, 6);
  cutAlongEdge(
      cr, [&] { deck(cr, th, 3, deckSeed); }, [&](bool closed) { tornPath(cr, v, closed); },
      {0.6, 10, kAmber, 0.75, 2});
}

// Space beyond the broken hull: stars, girders of the lost hull, drifting
// plates and cables.
void hullSpace(cairo_t* cr, const Theme& th, int v, std::uint32_t seed) {
  space(cr, mix(kNight0, kInk, 0.4), seed, 7 + v % 3);
  draw::Rng rng(seed ^ 0x1234u);
  switch (v) {
    case 2:
    case 3:  // a girder of the lost hull crossing the gap
      cairo_save(cr);
      cairo_translate(cr, 32, 32);
      cairo_rotate(cr, v == 2 ? 0.5 : -0.7);
      cairo_rectangle(cr, -40, -5, 80, 10);
      draw::hull(cr, th.metal, -5, 5, 1.2);
      for (double x = -36; x < 40; x += 10) draw::line(cr, x, -5, x + 5, 5, kInk, 1.2, 0.6);
      cairo_restore(cr);
      break;
    case 4:
    case 5:  // drifting plates
      for (int i = 0; i < 2; ++i) {
        const double x = rng.uniform(14, 50), y = rng.uniform(14, 50), r = rng.uniform(6, 10);
        draw::polygon(cr, {Pt{x - r, y - r * 0.4}, {x + r * 0.6, y - r}, {x + r, y + r * 0.5}, {x - r * 0.3, y + r}});
        draw::hull(cr, darker(th.metal, 0.1), y - r, y + r, 1.0);
      }
      break;
    case 6:  // a cable torn loose, sparking
      cairo_move_to(cr, 0, 20);
      cairo_curve_to(cr, 20, 30, 30, 10, 48, 40);
      set(cr, kInk);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
      draw::glow(cr, 48, 40, 7, kAmber, 0.7);
      break;
    default: break;
  }
}

// Docking rings: a great lit ring over four tiles (quadrants 0..3: its
// top-left, top-right, bottom-left and bottom-right), and the deck around
// the docks with clamps and light strips.
void dock(cairo_t* cr, const Theme& th, int v, std::uint32_t seed) {
  deck(cr, th, 0, seed);
  if (v < 4) {
    const double cx = v % 2 ? 0 : kT, cy = v / 2 ? 0 : kT;
    cairo_arc(cr, cx, cy, 50, 0, 2 * kPi);
    set(cr, mix(darker(th.metal, 0.3), kNight2, 0.3));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 34, 0, 2 * kPi);
    set(cr, kCyan, 0.45);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 44, 0, 2 * kPi);
    set(cr, kInk, 0.6);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 52, 0, 2 * kPi);
    set(cr, lighter(th.metal, 0.2));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int k = 0; k < 16; ++k) {
      const double a = k * kPi / 8 + kPi / 16;
      draw::glow(cr, cx + 52 * std::cos(a), cy + 52 * std::sin(a), 5, k % 2 ? kCyan : th.light, 0.8);
    }
    cairo_arc(cr, cx, cy, 24, 0, 2 * kPi);
    set(cr, darker(th.metal, 0.1));
    cairo_fill(cr);
    draw::glow(cr, cx, cy, 20, th.light, 0.35);
    return;
  }
  switch (v) {
    case 4:  // a light strip across the dock
      cairo_rectangle(cr, 0, 28, kT, 8);
      set(cr, darker(th.metal, 0.5));
      cairo_fill(cr);
      for (double x = 8; x < kT; x += 16) draw::glow(cr, x, 32, 6, kCyan, 0.7);
      break;
    case 5:  // a docking clamp
      for (int s = -1; s <= 1; s += 2) {
        draw::polygon(cr, {Pt{32 + s * 6, 10}, {32 + s * 22, 18}, {32 + s * 22, 46}, {32 + s * 6, 54}});
        draw::hull(cr, kSteel2, 10, 54, 1.2);
      }
      draw::glow(cr, 32, 32, 8, th.light, 0.6);
      break;
    case 6:  // a beacon on its mast
      draw::glow(cr, 32, 32, 16, th.light, 0.45);
      draw::ball(cr, 32, 32, 6, th.metal, 1.2);
      break;
    default:  // chevrons toward the ring
      set(cr, kCyan, 0.5);
      cairo_set_line_width(cr, 3);
      for (double y : {14.0, 38.0}) {
        cairo_move_to(cr, 22, y + 10);
        cairo_line_to(cr, 32, y);
        cairo_line_to(cr, 42, y + 10);
      }
      cairo_stroke(cr);
      break;
  }
}

// The nebula: clouds of glowing gas over the dark, laid out of sixteen
// tiles named by which of their corners lie in gas (bit 0 top-left, 1
// top-right, 2 bottom-right, 3 bottom-left). The gas's density runs
// smoothly between the corners, so a tile's side depends only on its two
// corners and the map, which gives neighbours the same shared corners,
// joins them into clouds of any shape over many tiles. Inside each tile the
// density is stirred by noise that fades out toward the sides; where a
// cloud thins out its front lights up in a fine bright filament, and dense
// gas holds bright knots of young stars.
constexpr Rgb kNebulaBase = mix(kNight1, kInk, 0.3);

// The faint haze every nebula tile shares, the same on all of them so that
// it never shows a tile's square.
void nebulaHaze(cairo_t* cr, std::uint32_t gasSeed, double strength) {
  draw::Rng rng(gasSeed);
  const Rgb gas[] = {kViolet, kTeal, kMagenta, kAzure};
  for (int i = 0; i < 6; ++i) {
    const double x = rng.uniform(0, kT), y = rng.uniform(0, kT), r = rng.uniform(30, 44);
    const Rgb c = gas[i % 4];
    wrapped(cr, [&] { draw::glow(cr, x, y, r, c, 0.09 * strength); });
  }
}

// A few stars kept clear of the sides, so that no star is cut by a seam.
void innerStars(cairo_t* cr, std::uint32_t seed, int n) {
  draw::Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    const double x = rng.uniform(5, kT - 5), y = rng.uniform(5, kT - 5), a = rng.uniform(0.3, 0.7);
    draw::glow(cr, x, y, rng.uniform(1.2, 2.2), rng.below(3) ? kSteel3 : kCyan, a);
  }
}

// Smooth value noise in about [-1, 1] on a lattice of `cells` per tile.
double valueNoise(std::uint32_t seed, double u, double v, int cells) {
  auto at = [&](int i, int j) {
    std::uint32_t h = seed ^ std::uint32_t(i * 73856093) ^ std::uint32_t(j * 19349663);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h & 0xFFFF) / 32767.5 - 1.0;
  };
  const double x = u * cells, y = v * cells;
  const int i = int(std::floor(x)), j = int(std::floor(y));
  const double fx = x - i, fy = y - j;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double top = at(i, j) + (at(i + 1, j) - at(i, j)) * sx;
  const double bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * sx;
  return top + (bottom - top) * sy;
}

// `variant` tells apart the spare tiles of the two commonest corner sets
// (all gas, no gas), so that wide clouds and wide dark do not repeat.
void nebula(cairo_t* cr, int corners, int variant, std::uint32_t seed, std::uint32_t gasSeed) {
  set(cr, kNebulaBase);
  cairo_paint(cr);
  nebulaHaze(cr, gasSeed, 0.3);
  const double tl = corners & 1, tr = corners >> 1 & 1, br = corners >> 2 & 1, bl = corners >> 3 & 1;
  cairo_surface_t* gas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(kT), int(kT));
  cairo_surface_flush(gas);
  unsigned char* px = cairo_image_surface_get_data(gas);
  const int stride = cairo_image_surface_get_stride(gas);
  const Rgb thin = mix(kViolet, kNight2, 0.3), thick = mix(kViolet, kMagenta, 0.6), front = lighter(kViolet, 0.5);
  for (int y = 0; y < int(kT); ++y)
    for (int x = 0; x < int(kT); ++x) {
      const double u = (x + 0.5) / kT, v = (y + 0.5) / kT;
      const double su = u * u * (3 - 2 * u), sv = v * v * (3 - 2 * v);
      const double corner = (tl + (tr - tl) * su) * (1 - sv) + (bl + (br - bl) * su) * sv;
      const double window = std::sin(kPi * u) * std::sin(kPi * v);
      const double stir = 0.6 * valueNoise(seed, u, v, 3) + 0.4 * valueNoise(seed ^ 0x9E37u, u, v, 7);
      const double d = std::clamp(corner + 0.6 * stir * window, 0.0, 1.0);
      // The gas, thickening toward its heart and torn by darker lanes, and
      // the bright filament of its front.
      const double lanes = 1 - 0.55 * window * std::max(0.0, valueNoise(seed ^ 0x1A2Bu, u, v, 5));
      const double body = 0.36 * d * d * (3 - 2 * d) * lanes;
      // The front is broken: brighter in places, fading in others (the same
      // strength at every side, so that it runs on into the neighbours).
      const double broken = 0.55 * (1 - window) +
                            window * std::clamp(0.5 + valueNoise(seed ^ 0x77u, u, v, 4), 0.0, 1.0);
      const double edge = 0.32 * broken * std::exp(-std::pow((d - 0.38) / 0.035, 2));
      const double alpha = std::min(1.0, body + edge);
      // The gas's colour drifts inside a tile and settles at its sides.
      const double hue = 0.65 + 0.35 * window * valueNoise(seed ^ 0x3C3Cu, u, v, 2);
      const Rgb gasColour = hue < 0.5 ? mix(kAzure, thin, hue * 2) : mix(thin, thick, (hue - 0.5) * 2);
      const Rgb c = mix(mix(thin, gasColour, d), front, alpha > 0 ? edge / alpha : 0);
      unsigned char* p = px + y * stride + 4 * x;  // premultiplied BGRA
      p[0] = static_cast<unsigned char>(std::lround(255 * c.b * alpha));
      p[1] = static_cast<unsigned char>(std::lround(255 * c.g * alpha));
      p[2] = static_cast<unsigned char>(std::lround(255 * c.r * alpha));
      p[3] = static_cast<unsigned char>(std::lround(255 * alpha));
    }
  cairo_surface_mark_dirty(gas);
  cairo_set_source_surface(cr, gas, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(gas);
  innerStars(cr, seed, 3 + variant % 3);
  const int dense = int(tl + tr + br + bl);
  if (dense == 4 && variant % 2 == 1) {  // a knot of young stars in thick gas
    draw::Rng rng(seed ^ 0x5151u);
    const double x = rng.uniform(18, 46), y = rng.uniform(18, 46);
    draw::glow(cr, x, y, 14, kAzure, 0.18);
    draw::hotGlow(cr, x, y, 5, mix(kCyan, kWhite, 0.3), 0.85);
    if (dense == 4) draw::hotGlow(cr, x + rng.uniform(-10, 10), y + rng.uniform(-10, 10), 3, kRose, 0.8);
  }
}

// The debris field: rocks and wreckage tumbling in the dark.
void debrisField(cairo_t* cr, const Theme& th, int v, std::uint32_t seed) {
  space(cr, mix(kSteel0, kInk, 0.5), seed, 4);
  draw::Rng rng(seed ^ 0xD00Du);
  const int n = 1 + v % 3;
  for (int i = 0; i < n; ++i) {
    const double x = rng.uniform(14, 50), y = rng.uniform(14, 50), r = rng.uniform(6, 13);
    if ((v + i) % 2) {
      draw::polygon(cr, {Pt{x - r, y},
                         {x - r * 0.3, y - r},
                         {x + r * 0.8, y - r * 0.6},
                         {x + r, y + r * 0.4},
                         {x + r * 0.1, y + r},
                         {x - r * 0.8, y + r * 0.6}});
      draw::hull(cr, mix(kStone1, kEarth0, 0.3), y - r, y + r, 1.2);
      draw::disc(cr, x + r * 0.2, y, r * 0.2, darker(kStone1, 0.4), 0.7);
    } else {
      draw::polygon(
          cr, {Pt{x - r, y - r * 0.3}, {x + r, y - r * 0.6}, {x + r * 0.6, y + r * 0.6}, {x - r * 0.8, y + r * 0.4}});
      draw::hull(cr, th.metal, y - r, y + r, 1.2);
      draw::line(cr, x - r * 0.6, y, x + r * 0.6, y - r * 0.2, th.light, 1.5, 0.6);
    }
  }
}

// The alien structure: ribbed plates of a grown hull with veins of light.
void alien(cairo_t* cr, int v, std::uint32_t seed) {
  const Rgb shell = mix(kMoss0, kNight2, 0.5);
  ground(cr, shell, mix(shell, kTeal, 0.3), seed, 0.5);
  draw::Rng rng(seed ^ 0xA11Eu);
  // Hexagonal cells of the shell, on a pitch that tiles.
  set(cr, darker(shell, 0.45), 0.8);
  cairo_set_line_width(cr, 2);
  for (double y = 0; y <= kT; y += 32)
    for (double x = (int(y / 32) % 2) * 16; x <= kT + 16; x += 32) {
      for (int k = 0; k <= 6; ++k) {
        const double a = k * kPi / 3 + kPi / 6;
        const double px = x + 17 * std::cos(a), py = y + 17 * std::sin(a);
        if (k == 0)
          cairo_move_to(cr, px, py);
        else
          cairo_line_to(cr, px, py);
      }
      cairo_stroke(cr);
    }
  // Veins of light along the seams.
  const Rgb vein = v % 2 ? kTeal : kCrimson;
  cairo_move_to(cr, 0, 32);
  cairo_curve_to(cr, 20, 20 + v * 2, 44, 44 - v * 2, kT, 32);
  set(cr, vein, 0.55);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (v >= 4) {  // a pod set into the shell
    const double x = rng.uniform(20, 44), y = rng.uniform(20, 44);
    draw::ball(cr, x, y, 9, mix(shell, kViolet, 0.4), 1.2);
    draw::glow(cr, x, y, 6, vein, 0.7);
  }
}

// The dark approach: near black, with red guide lights converging on the lair.
void approach(cairo_t* cr, int v, std::uint32_t seed) {
  space(cr, mix(kInk, kCrimson, 0.08), seed, 2);
  set(cr, darker(kCrimson, 0.5), 0.5);
  cairo_set_line_width(cr, 1);
  for (double p : {0.5, 32.5}) {
    cairo_move_to(cr, 0, p);
    cairo_line_to(cr, kT, p);
    cairo_move_to(cr, p, 0);
    cairo_line_to(cr, p, kT);
  }
  cairo_stroke(cr);
  if (v % 4 == 1)
    for (double y = 8; y < kT; y += 16) draw::glow(cr, 32, y, 5, kCrimson, 0.8);
  if (v % 4 == 2) draw::glow(cr, 32, 32, 14, kCrimson, 0.35);
  if (v % 4 == 3) {  // a rib of the lair's outer wall
    cairo_rectangle(cr, 0, 26, kT, 12);
    draw::hull(cr, mix(kSteel0, kCrimson, 0.2), 26, 38, 1.2);
  }
}

// ---- the last approach's transitions ------------------------------------------
//
// Between two sections of stage 6 the map lays a band of two tile rows: the
// lower row still mostly the section below, the upper one mostly the next,
// so that the change reads as the ground turning into something else rather
// than as a border of squares.

// Paints `upper`, then `lower` over it through a mask: lower's share runs
// from `bottomShare` at the tile's bottom to `topShare` at its top, and soft
// tongues inside the tile push it up or pull it back, so the fade has a
// ragged front. The tongues keep clear of the sides, so tiles of one band
// join each other and the bands above and below.
template <class Lower, class Upper>
void gradedBlend(cairo_t* cr, Lower lower, Upper upper, double bottomShare, double topShare, std::uint32_t seed) {
  upper();
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, kT, 0, 0);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, bottomShare);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, topShare);
  cairo_set_source(cr, fade);
  cairo_paint(cr);
  cairo_pattern_destroy(fade);
  draw::Rng rng(seed ^ 0x70E6u);
  for (int k = 0; k < 4; ++k) {
    const double x = rng.uniform(20, 44), y = rng.uniform(22, 42), r = rng.uniform(12, 18);
    cairo_set_operator(cr, k % 2 ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    draw::glow(cr, x, y, r, kInk, 0.45);
  }
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_pattern_t* mask = cairo_pop_group(cr);
  cairo_push_group(cr);
  lower();
  cairo_pattern_t* below = cairo_pop_group(cr);
  cairo_set_source(cr, below);
  cairo_mask(cr, mask);
  cairo_pattern_destroy(below);
  cairo_pattern_destroy(mask);
}

// The nebula thinning out into the debris field: the gas fades and the
// first rocks drift in (variants 0..3 the lower row, 4..7 the upper).
void nebulaToDebris(cairo_t* cr, const Theme& th, int v, std::uint32_t seed, std::uint32_t gasSeed) {
  const bool upperRow = v >= 4;
  gradedBlend(
      cr,
      [&] {
        set(cr, kNebulaBase);
        cairo_paint(cr);
        nebulaHaze(cr, gasSeed, 0.3);
        draw::Rng rng(seed);
        draw::glow(cr, rng.uniform(22, 42), rng.uniform(24, 40), 16, v % 2 ? kViolet : kTeal, 0.14);
        innerStars(cr, seed ^ 0x33u, 3);
      },
      [&] { debrisField(cr, th, v, seed); }, upperRow ? 0.5 : 1.0, upperRow ? 0.0 : 0.5, seed);
}

// The debris field meeting the alien structure: below, shards of its shell
// and glowing spores among the rocks; above, the shell itself begins along a
// ragged line with a dark rim and a teal crust.
void debrisToAlien(cairo_t* cr, const Theme& th, int v, std::uint32_t seed, std::uint32_t shellSeed) {
  const Rgb shell = mix(kMoss0, kNight2, 0.5);
  if (v < 4) {
    debrisField(cr, th, v + 4, seed);
    draw::Rng rng(seed ^ 0x5B0Eu);
    for (int i = 0; i < 3; ++i) {
      const double x = rng.uniform(10, 54), y = rng.uniform(10, 54), r = rng.uniform(3, 6);
      draw::polygon(cr, {Pt{x - r, y}, {x, y - r * 0.8}, {x + r, y + r * 0.2}, {x - r * 0.2, y + r}});
      draw::hull(cr, shell, y - r, y + r, 1.0);
      draw::glow(cr, rng.uniform(8, 56), rng.uniform(8, 56), 4, kTeal, 0.6);
    }
    return;
  }
  space(cr, mix(kSteel0, kInk, 0.5), seed, 4);
  cutAlongEdge(
      cr, [&] { alien(cr, v - 4, shellSeed); }, [&](bool closed) { shorePath(cr, 2, closed, 4); },
      {0.6, 10, kTeal, 0.7, 2});
}

// The alien structure sinking into the dark of the approach: its shell dims
// and the red guide lights take over.
void alienToApproach(cairo_t* cr, int v, std::uint32_t seed, std::uint32_t shellSeed) {
  const bool upperRow = v >= 4;
  gradedBlend(
      cr, [&] { alien(cr, v % 4, shellSeed); }, [&] { approach(cr, v % 4, seed); }, upperRow ? 0.5 : 1.0,
      upperRow ? 0.0 : 0.5, seed);
}

// ---- set pieces ------------------------------------------------------------
//
// The set pieces of stages 1, 2, 3 and 5 are pictures larger than a tile,
// cut over a block of cells in rows those stages leave empty. Each cell
// first gets the ground the piece lies on (the same tile the map lays
// around it, so the piece's border joins its surroundings), then its share
// of the picture, drawn in the block's own coordinates and kept clear of the
// block's outer sides.

// Paints cell (i, j) of a block: `cell` paints the ground, `picture` the
// whole piece in block coordinates (the cell at the origin is (0, 0)).
template <class Cell, class Picture>
void blockPart(cairo_t* cr, int i, int j, Cell cell, Picture picture) {
  cell();
  cairo_save(cr);
  cairo_translate(cr, -kT * i, -kT * j);
  picture();
  cairo_restore(cr);
}

// A great shell crater over 2 x 2 cells: a scorched ring, thrown-up clods and
// a deep pit with a lit lip; with `lava`, a fissure glowing from below.
void greatCrater(cairo_t* cr, const Theme& th, Rgb soil, bool lava, std::uint32_t seed) {
  const double cx = 64, cy = 64;
  draw::glow(cr, cx, cy, 63, darker(soil, 0.7), 0.9);  // the scorch
  draw::Rng rng(seed);
  for (int i = 0; i < 22; ++i) {  // clods thrown out by the blast
    const double a = rng.uniform(0, 2 * kPi), d = rng.uniform(47, 57), r = rng.uniform(2, 4.5);
    const double x = cx + d * std::cos(a), y = cy + d * std::sin(a);
    draw::polygon(cr, {Pt{x - r, y}, {x - r * 0.2, y - r}, {x + r, y - r * 0.3}, {x + r * 0.4, y + r}});
    draw::hull(cr, mix(soil, th.wallTop, 0.35), y - r, y + r, 0.8);
  }
  // The pit: an uneven ring of points.
  std::vector<Pt> edge;
  for (int k = 0; k < 18; ++k) {
    const double a = k * 2 * kPi / 18, r = 42 + rng.uniform(-4, 4);
    edge.push_back({cx + r * std::cos(a), cy + r * 0.9 * std::sin(a)});
  }
  auto pitPath = [&](double scale, double dx, double dy) {
    for (size_t k = 0; k < edge.size(); ++k) {
      const double x = cx + (edge[k].first - cx) * scale + dx, y = cy + (edge[k].second - cy) * scale + dy;
      if (k == 0)
        cairo_move_to(cr, x, y);
      else
        cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
  };
  pitPath(1.08, 0, 0);  // the raised lip
  set(cr, mix(soil, th.wallTop, 0.25));
  cairo_fill(cr);
  pitPath(1.0, 0, 0);
  set(cr, darker(soil, 0.55));
  cairo_fill(cr);
  pitPath(0.78, 3, 4);  // the far slope in shadow, the floor lower right
  set(cr, darker(soil, 0.35));
  cairo_fill(cr);
  pitPath(0.45, 5, 7);
  set(cr, lava ? mix(kCrimson, kInk, 0.35) : darker(soil, 0.45));
  cairo_fill(cr);
  if (lava) {
    draw::glow(cr, cx + 5, cy + 7, 20, kAmber, 0.45);
    draw::Rng crack(seed ^ 0x1A7Au);
    for (int i = 0; i < 5; ++i) {
      double x = cx + 5, y = cy + 7;
      cairo_move_to(cr, x, y);
      const double a = i * 2 * kPi / 5 + crack.uniform(-0.3, 0.3);
      for (int k = 1; k <= 4; ++k)
        cairo_line_to(cr, x += 8 * std::cos(a) + crack.uniform(-3, 3), y += 8 * std::sin(a) + crack.uniform(-3, 3));
      set(cr, kAmber, 0.85);
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
    }
  } else {
    draw::glow(cr, cx + 6, cy + 8, 12, mix(th.water, kInk, 0.5), 0.6);  // rain gathered at the bottom
  }
  pitPath(1.0, 0, 0);  // the lit lip on the near side
  set(cr, lighter(soil, 0.35), 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A burnt-out war machine over 2 x 1 cells, lying askew: hull, tracks,
// the turret knocked aside and its barrel broken.
void wreck(cairo_t* cr, const Theme& th) {
  draw::glow(cr, 64, 34, 50, kInk, 0.45);  // soot around it
  cairo_save(cr);
  cairo_translate(cr, 62, 33);
  cairo_rotate(cr, -0.22);
  const Rgb burnt = mix(th.metal, kEarth0, 0.45);
  for (double y : {-19.0, 13.0}) {  // the tracks
    draw::roundRect(cr, -40, y, 80, 7, 2);
    draw::hull(cr, darker(burnt, 0.4), y, y + 7, 1.0);
    set(cr, kInk, 0.5);
    cairo_set_line_width(cr, 1);
    for (double x = -37; x < 40; x += 5) {
      cairo_move_to(cr, x, y + 1);
      cairo_line_to(cr, x, y + 6);
    }
    cairo_stroke(cr);
  }
  draw::roundRect(cr, -36, -14, 72, 28, 4);
  draw::hull(cr, burnt, -14, 14, 1.4);
  draw::glow(cr, -14, 2, 10, kInk, 0.6);    // a hole burnt through the deck
  draw::glow(cr, 18, -6, 6, kEarth1, 0.7);  // rust
  cairo_restore(cr);
  // The turret, thrown off to one side, and its broken barrel.
  draw::ball(cr, 98, 20, 11, mix(burnt, th.metal, 0.3), 1.3);
  draw::line(cr, 104, 26, 118, 44, darker(burnt, 0.3), 4);
  draw::line(cr, 104, 26, 118, 44, lighter(burnt, 0.2), 1, 0.6);
  for (const Pt& p : {Pt{30, 52}, Pt{44, 12}, Pt{86, 50}}) draw::disc(cr, p.first, p.second, 2.5, darker(burnt, 0.3));
}

// A landing circle over 2 x 2 cells of plating: a painted ring with lamps,
// a dark pad and a bold cross of lane marks.
void landingCircle(cairo_t* cr, const Theme& th) {
  const double c = 64;
  cairo_arc(cr, c, c, 56, 0, 2 * kPi);
  set(cr, darker(th.metal, 0.45), 0.8);
  cairo_fill(cr);
  // Hazard dashes round the rim.
  cairo_set_line_width(cr, 6);
  for (int k = 0; k < 24; ++k) {
    cairo_arc(cr, c, c, 52, k * kPi / 12, k * kPi / 12 + kPi / 24);
    set(cr, k % 2 ? kInk : th.light, k % 2 ? 0.6 : 0.75);
    cairo_stroke(cr);
  }
  cairo_arc(cr, c, c, 44, 0, 2 * kPi);
  set(cr, mix(th.metal, kStone0, 0.4));
  cairo_fill(cr);
  cairo_arc(cr, c, c, 36, 0, 2 * kPi);
  set(cr, th.light, 0.7);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The cross of lane marks.
  set(cr, th.light, 0.75);
  cairo_rectangle(cr, c - 4, c - 24, 8, 48);
  cairo_rectangle(cr, c - 24, c - 4, 48, 8);
  cairo_fill(cr);
  for (int k = 0; k < 8; ++k) {
    const double a = k * kPi / 4 + kPi / 8;
    draw::ball(cr, c + 44 * std::cos(a), c + 44 * std::sin(a), 2.5, darker(th.metal, 0.2), 0.8);
    draw::hotGlow(cr, c + 44 * std::cos(a), c + 44 * std::sin(a), 5, th.light, 0.8);
  }
}

// A glider parked over 2 x 1 cells of plating, nose up, with its shadow.
void glider(cairo_t* cr, const Theme& th) {
  auto shape = [&](double dx, double dy) {
    draw::mirrored(cr, 64 + dx,
                   {Pt{0, 6 + dy},
                    {5, 14 + dy},
                    {6, 26 + dy},
                    {56, 34 + dy},
                    {56, 40 + dy},
                    {7, 38 + dy},
                    {5, 50 + dy},
                    {16, 55 + dy},
                    {16, 59 + dy},
                    {0, 58 + dy}});
  };
  shape(4, 3);
  set(cr, kInk, 0.35);
  cairo_fill(cr);
  shape(0, 0);
  draw::hull(cr, mix(th.wallTop, kSteel2, 0.5), 6, 59, 1.3);
  draw::ellipse(cr, 64, 20, 3.5, 7);
  set(cr, mix(kCyan, kNight2, 0.4));
  cairo_fill(cr);
  for (double x : {30.0, 98.0}) {  // roundels on the wings
    cairo_arc(cr, x, 36, 4, 0, 2 * kPi);
    set(cr, th.light, 0.8);
    cairo_fill(cr);
  }
}

// Cargo over 2 x 1 cells: a stack of strapped crates and a few drums.
void crates(cairo_t* cr, const Theme& th) {
  draw::glow(cr, 60, 34, 46, kInk, 0.3);
  const double boxes[][4] = {{12, 10, 26, 22}, {40, 8, 22, 22}, {14, 34, 24, 22}, {40, 32, 26, 24}, {68, 18, 22, 22}};
  for (const auto& b : boxes) {
    draw::roundRect(cr, b[0], b[1], b[2], b[3], 1.5);
    draw::hull(cr, mix(kEarth1, th.groundB, 0.3), b[1], b[1] + b[3], 1.2);
    draw::line(cr, b[0] + 2, b[1] + b[3] / 2, b[0] + b[2] - 2, b[1] + b[3] / 2, darker(kEarth1, 0.4), 2, 0.8);
    draw::line(cr, b[0] + b[2] / 2, b[1] + 2, b[0] + b[2] / 2, b[1] + b[3] - 2, darker(kEarth1, 0.4), 2, 0.8);
  }
  for (const Pt& p : {Pt{102, 20}, Pt{114, 30}, Pt{100, 42}}) {
    draw::ball(cr, p.first, p.second, 7, mix(th.metal, kCrimson, 0.35), 1.1);
    cairo_arc(cr, p.first, p.second, 4, 0, 2 * kPi);
    set(cr, kInk, 0.4);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// A drowned shrine over 2 x 2 cells of water: its floor shows pale under
// the surface, a ring of broken pillars stands out of it, an altar in the
// middle, ripples round every stone.
void shrine(cairo_t* cr, const Theme& th, std::uint32_t seed) {
  const double c = 64;
  cairo_arc(cr, c, c, 56, 0, 2 * kPi);
  set(cr, mix(th.water, th.wallTop, 0.5), 0.6);
  cairo_fill(cr);
  set(cr, darker(th.water, 0.2), 0.5);  // the floor's slabs, blurred by the water
  cairo_set_line_width(cr, 1.5);
  for (double r : {22.0, 36.0}) {
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_stroke(cr);
  }
  for (int k = 0; k < 8; ++k) {
    const double a = k * kPi / 4;
    cairo_move_to(cr, c + 22 * std::cos(a), c + 22 * std::sin(a));
    cairo_line_to(cr, c + 56 * std::cos(a), c + 56 * std::sin(a));
  }
  cairo_stroke(cr);
  draw::Rng rng(seed);
  for (int k = 0; k < 8; ++k) {
    const double a = k * kPi / 4 + kPi / 8, x = c + 46 * std::cos(a), y = c + 46 * std::sin(a);
    const double r = k % 3 == 1 ? 5.0 : 8.0;  // some have broken off at the water line
    cairo_arc(cr, x, y, r + 4, 0, 2 * kPi);
    set(cr, lighter(th.water, 0.45), 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    draw::ball(cr, x, y, r, th.wallTop, 1.2);
    draw::disc(cr, x + rng.uniform(-1.5, 1.5), y + rng.uniform(-1.5, 1.5), r * 0.35, darker(th.wallTop, 0.3), 0.7);
  }
  draw::roundRect(cr, c - 13, c - 13, 26, 26, 2);
  draw::hull(cr, th.wallTop, c - 13, c + 13, 1.3);
  draw::hotGlow(cr, c, c, 6, th.light, 0.7);
}

// A sunken ship over 1 x 3 cells of water: the hull dark under the surface,
// its ribs, the broken mast, bubbles rising.
void sunkenShip(cairo_t* cr, const Theme& th) {
  const Rgb wood = mix(kEarth1, th.water, 0.5);
  draw::mirrored(cr, 32, {Pt{0, 10}, {10, 30}, {18, 70}, {18, 150}, {12, 176}, {0, 182}});
  set(cr, wood, 0.85);
  cairo_fill(cr);
  set(cr, darker(wood, 0.4), 0.8);
  cairo_set_line_width(cr, 2);
  for (double y = 40; y < 170; y += 14) {
    cairo_move_to(cr, 17, y);
    cairo_line_to(cr, 47, y);
  }
  cairo_move_to(cr, 32, 20);
  cairo_line_to(cr, 32, 176);
  cairo_stroke(cr);
  draw::line(cr, 32, 96, 54, 60, mix(wood, kInk, 0.3), 3, 0.8);  // the mast, fallen across
  for (const Pt& p : {Pt{26, 70}, Pt{38, 120}, Pt{30, 150}}) {
    cairo_arc(cr, p.first, p.second, 2, 0, 2 * kPi);
    set(cr, lighter(th.water, 0.5), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

// A sigil over 2 x 2 cells of plating: two rings with marks between them, a
// six-pointed star and a lit heart, inlaid in the court's stone.
void sigil(cairo_t* cr, const Theme& th) {
  const double c = 64;
  draw::glow(cr, c, c, 60, th.light, 0.12);
  cairo_set_line_width(cr, 2);
  set(cr, th.light, 0.7);
  for (double r : {54.0, 46.0, 16.0}) {
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    cairo_stroke(cr);
  }
  for (int k = 0; k < 24; ++k) {  // marks between the outer rings
    const double a = k * kPi / 12;
    cairo_move_to(cr, c + 47 * std::cos(a), c + 47 * std::sin(a));
    cairo_line_to(cr, c + (k % 2 ? 53 : 50) * std::cos(a), c + (k % 2 ? 53 : 50) * std::sin(a));
  }
  cairo_stroke(cr);
  for (int t = 0; t < 2; ++t) {
    for (int k = 0; k <= 3; ++k) {
      const double a = -kPi / 2 + t * kPi + k * 2 * kPi / 3;
      if (k == 0)
        cairo_move_to(cr, c + 44 * std::cos(a), c + 44 * std::sin(a));
      else
        cairo_line_to(cr, c + 44 * std::cos(a), c + 44 * std::sin(a));
    }
    cairo_stroke(cr);
  }
  draw::hotGlow(cr, c, c, 10, th.light, 0.8);
}

// A toppled statue over 2 x 1 cells: its plinth, the figure lying broken
// beside it, the head rolled away.
void statue(cairo_t* cr, const Theme& th) {
  const Rgb stone = mix(th.wallTop, kStone2, 0.4);
  draw::glow(cr, 60, 34, 48, kInk, 0.35);
  draw::roundRect(cr, 8, 14, 26, 36, 2);
  draw::hull(cr, darker(stone, 0.2), 14, 50, 1.3);
  cairo_save(cr);
  cairo_translate(cr, 72, 34);
  cairo_rotate(cr, 0.12);
  draw::roundRect(cr, -30, -9, 44, 18, 7);  // the body
  draw::hull(cr, stone, -9, 9, 1.3);
  draw::roundRect(cr, -24, 9, 30, 7, 3);  // an arm broken off
  draw::hull(cr, stone, 9, 16, 1.0);
  cairo_restore(cr);
  draw::ball(cr, 108, 26, 9, stone, 1.3);                        // the head
  draw::line(cr, 40, 30, 54, 38, darker(stone, 0.5), 1.2, 0.8);  // a crack through the break
}

// The set-piece cells: which stage lays which piece in which sheet row;
// false for any other tile.
bool paintSetPieceTile(cairo_t* cr, int t, const Theme& th, int stageId) {
  const int row = t / 16, v = t % 16;
  const std::uint32_t pieceSeed = tileSeed(stageId, t & ~7);
  // The grounds the pieces lie on, each the very tile the map lays around them.
  auto grass = [&] { groundA(cr, th, tileSeed(stageId, cuts::tile::kGround)); };
  auto earth = [&] { ground(cr, th.groundB, lighter(th.groundB, 0.3), tileSeed(stageId, cuts::tile::kGroundB)); };
  auto plates = [&] { metalFloor(cr, th, 0, tileSeed(stageId, cuts::tile::kMetal)); };
  auto lake = [&] { water(cr, th, 0, tileSeed(stageId, cuts::tile::kWater)); };
  // A 2 x 2 piece in cells 0..3 of the row, a 2 x 1 piece in cells 4 and 5.
  auto square = [&](auto cell, auto picture) { blockPart(cr, v % 2, v / 2, cell, picture); };
  auto wide = [&](auto cell, auto picture) { blockPart(cr, v - 4, 0, cell, picture); };
  switch (stageId * 16 + row) {
    case 1 * 16 + 7:   // stage 1, the shelled field
    case 2 * 16 + 11:  // stage 2, the shelled field, on its dark earth
      if (v >= 6) return false;
      if (stageId == 1) {
        if (v < 4)
          square(grass, [&] { greatCrater(cr, th, th.groundA, false, pieceSeed); });
        else
          wide(grass, [&] { wreck(cr, th); });
      } else {
        if (v < 4)
          square(earth, [&] { greatCrater(cr, th, th.groundB, false, pieceSeed); });
        else
          wide(earth, [&] { wreck(cr, th); });
      }
      return true;
    case 1 * 16 + 10:  // stage 1, the landing field
    case 2 * 16 + 14:  // stage 2, the works yard
      if (v >= 6) return false;
      if (v < 4)
        square(plates, [&] { landingCircle(cr, th); });
      else if (stageId == 1)
        wide(plates, [&] { glider(cr, th); });
      else
        wide(plates, [&] { crates(cr, th); });
      return true;
    case 3 * 16 + 9:  // stage 3, the drowned shrine and the sunken ship
      if (v >= 7) return false;
      if (v < 4)
        square(lake, [&] { shrine(cr, th, pieceSeed); });
      else
        blockPart(cr, 0, v - 4, lake, [&] { sunkenShip(cr, th); });
      return true;
    case 5 * 16 + 6:  // stage 5, the sigil court
      if (v >= 4) return false;
      square(plates, [&] { sigil(cr, th); });
      return true;
    case 5 * 16 + 7:  // stage 5, the broken court
      if (v >= 6) return false;
      if (v < 4)
        square(grass, [&] { greatCrater(cr, th, th.groundA, true, pieceSeed); });
      else
        wide(grass, [&] { statue(cr, th); });
      return true;
    default: return false;
  }
}

// The section tiles of stages 4 and 6; false for any other tile.
bool paintSectionTile(cairo_t* cr, int t, const Theme& th, int stageId) {
  const std::uint32_t seed = tileSeed(stageId, t);
  const int row = t / 16, v = t % 16;
  if (stageId == 4) {
    switch (row) {
      case 0: hangar(cr, th, v, seed); return true;
      case 1: trench(cr, th, v, seed); return true;
      case 9:
        tornHull(cr, th, v, tileSeed(stageId, cuts::tile::kFarB), tileSeed(stageId, cuts::tile::kGroundShadow));
        return true;
      case 13: dock(cr, th, v, tileSeed(stageId, cuts::tile::kGroundShadow)); return true;
      case 14: hullSpace(cr, th, v, seed); return true;
      default: return false;
    }
  }
  if (stageId == 6) {
    const std::uint32_t gasSeed = tileSeed(stageId, 0), shellSeed = tileSeed(stageId, cuts::tile::kMetal);
    switch (row) {
      case 0: nebula(cr, v, 0, seed, gasSeed); return true;
      case 15: nebula(cr, v + 8, 0, seed, gasSeed); return true;
      case 13: nebula(cr, v < 4 ? 15 : 0, 1 + v % 4, seed, gasSeed); return true;  // spare all-gas and open tiles
      case 1: debrisField(cr, th, v, seed); return true;
      case 6: nebulaToDebris(cr, th, v, seed, gasSeed); return true;
      case 7: debrisToAlien(cr, th, v, seed, shellSeed); return true;
      case 8: alienToApproach(cr, v, seed, shellSeed); return true;
      case 9: alien(cr, v, seed); return true;
      case 14: approach(cr, v, seed); return true;
      default: return false;
    }
  }
  return false;
}

void paintTile(cairo_t* cr, int t, const Theme& th, int stageId) {
  if (paintSectionTile(cr, t, th, stageId) || paintSetPieceTile(cr, t, th, stageId)) return;
  const std::uint32_t seed = tileSeed(stageId, t);
  const int row = t / 16, v = t % 16;
  switch (row) {
    case 0:
      groundA(cr, th, seed);
      if (v == 4)
        crater(cr, th, 32, 32, 16);
      else if (v == 5)
        rocks(cr, th, seed);
      else if (v == 6)
        tuft(cr, th, 32, 32, 18, seed);
      else if (v == 7)
        marking(cr, th);
      break;
    case 1:
      ground(cr, th.groundB, lighter(th.groundB, 0.3), seed);
      if (v == 4)
        tuft(cr, th, 30, 34, 16, seed);
      else if (v == 5)
        crater(cr, th, 32, 32, 12);
      else if (v == 6)
        rocks(cr, th, seed);
      else if (v == 7)
        glowTile(cr, th, 0, seed);
      break;
    case 2:
      if (v <= 2)
        wallPiece(cr, th, true, v == 0, v == 2, false, seed);
      else if (v == 3)
        wallPiece(cr, th, true, true, true, true, seed);
      else
        wallFeature(cr, th, v, seed);
      break;
    case 3:
      if (v <= 2)
        wallPiece(cr, th, false, v == 0, v == 2, false, seed);
      else
        wallFeature(cr, th, v, seed);
      break;
    case 4:
      if (v <= 2)
        wallPiece(cr, th, false, v == 0, v == 2, true, seed);
      else
        wallFeature(cr, th, v, seed);
      break;
    case 5: overlay(cr, th, v, seed); break;
    case 6: water(cr, th, v < 4 ? v : 0, v < 4 ? std::uint32_t(stageId * 31 + 7) : seed); break;
    case 7:
      if (th.surface == Surface::Crystal) {  // the sky corridor looks down on the air
        sky(cr, th, v, seed);
        break;
      }
      ground(cr, th.far, darker(th.groundA, 0.3), seed, 0.8);
      if (v >= 4) {
        Theme dim = th;
        dim.growth = darker(th.growth, 0.55);
        tuft(cr, dim, 32, 32, 14, seed);
      }
      break;
    case 8:
      if (v < 4)
        road(cr, th, v, seed);
      else
        pad(cr, th, v - 4, seed);
      break;
    case 9: metalFloor(cr, th, v, seed); break;
    case 10:
      if (th.surface == Surface::Crystal) {  // the sky corridor has no shadows: its deck takes the row
        deck(cr, th, v, seed);
        break;
      }
      ground(cr, darker(th.groundA, 0.35), darker(th.speck, 0.35), seed);
      if (v >= 4) {
        Theme shaded = th;
        shaded.groundA = darker(th.groundA, 0.35);
        shaded.wallTop = darker(th.wallTop, 0.35);
        rocks(cr, shaded, seed);
      }
      break;
    case 11:  // stages without roofs: the edges of their islands, causeway or pools take the row
      if (th.surface == Surface::Ice)
        shore(cr, th, v, seed);
      else if (th.surface == Surface::Crystal)
        deckEdge(cr, th, v, tileSeed(stageId, cuts::tile::kFar), tileSeed(stageId, cuts::tile::kGroundShadow));
      else if (th.surface == Surface::Plating)
        poolEdge(cr, th, v, tileSeed(stageId, cuts::tile::kFar), tileSeed(stageId, cuts::tile::kWater));
      else
        roof(cr, th, v, seed);
      break;
    case 12: overlay(cr, th, v + 3, seed); break;
    case 13: ruin(cr, th, v, seed); break;
    case 14:  // the grass stages have no far ground: the edges of their earth patches take the row
      if (th.surface == Surface::Grass) {
        grassEdge(cr, th, v, seed);
        break;
      }
      ground(cr, th.far, darker(th.speck, 0.5), seed, 0.8);
      if (v % 2) {
        Theme far = th;
        far.groundA = darker(th.far, 0.1);
        crater(cr, far, 32, 32, 10 + v);
      }
      break;
    default: glowTile(cr, th, v, seed); break;
  }
}

}  // namespace

void paintTiles(const Context& ctx) {
  for (const cuts::StageSheets& stage : cuts::stageSheets()) {
    const Theme th = themeOf(stage.stageId);
    paintSheet(ctx, stage.tiles, [&](cairo_t* cr, const Cell& cell) {
      paintTile(cr, cell.row * cuts::kTableColumns + cell.col, th, stage.stageId);
    });
  }
}

}  // namespace gen::sprites
