// Items: magic crystals, gold coins, option items and medals. The first
// half of the crystal, coin and option rows animate the falling item; the
// rest is the sparkle of its collection. Medal frame n is chain level n.
//
// Every item is drawn to fit the box it is collected with at the scale it is
// shown at: coins are shown up to about four times their cell's size, so the
// coin is a small disc in its cell; the option item and the medal drop at
// three times their size and settle at their cell's size. Items carry no ink
// outline: a darker rim of their own colour keeps the edges clean when the
// picture is scaled up.
#include <algorithm>
#include <cmath>

#include "tools/datagen/art/sprites_sheet.h"
#include "tools/datagen/common/draw.h"

namespace gen::sprites {
namespace {

using namespace gen::pal;
using draw::Pt;
constexpr double kPi = 3.14159265358979323846;

// Fills the current path with a vertical light-to-shade gradient of `base`
// and strokes it with a darker rim of the same colour.
void rimmed(cairo_t* cr, Rgb base, double y0, double y1, double rim) {
  const Rgb hi = lighter(base, 0.45), lo = darker(base, 0.3);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0.0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, darker(base, 0.45));
  cairo_set_line_width(cr, rim);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The collection sparkle: a star that flares and shrinks, t in 0..1, within
// a circle of radius `size`.
void sparkle(cairo_t* cr, double c, double size, double t, Rgb col) {
  const double s = size * (t < 0.3 ? 0.6 + t : std::max(0.4, 1.2 - t));
  draw::glow(cr, c, c, s, col, 0.8 - 0.6 * t);
  draw::star(cr, c, c, s, s * 0.2, 4, t * kPi / 2);
  set(cr, kWhite, 1.0 - 0.7 * t);
  cairo_fill(cr);
  set(cr, lighter(col, 0.5), std::max(0.3, 1.0 - t));  // the ring lingers faintly to the last frame
  cairo_set_line_width(cr, std::max(0.8, size / 10));
  cairo_arc(cr, c, c, size * (0.25 + 0.6 * t), 0, 2 * kPi);
  cairo_stroke(cr);
}

// A faceted blue crystal that turns (its facets shift across the frames).
void crystal(cairo_t* cr, double c, int f) {
  const double turn = std::cos(f * kPi / 4);
  const double w = 5 + 2 * std::fabs(turn);
  draw::glow(cr, c, c, 13, kCyan, 0.45);
  draw::polygon(cr, {Pt{c, c - 11}, {c + w, c - 3}, {c + w * 0.6, c + 10}, {c - w * 0.6, c + 10}, {c - w, c - 3}});
  rimmed(cr, kAzure, c - 11, c + 10, 1.0);
  const double fx = c + turn * w * 0.5;
  draw::polygon(cr, {Pt{c, c - 11}, {fx, c - 3}, {c, c + 10}});
  set(cr, kCyan, 0.8);
  cairo_fill(cr);
  draw::polygon(cr, {Pt{c, c - 11}, {fx, c - 3}, {c - w, c - 3}});
  set(cr, kIce, 0.85);
  cairo_fill(cr);
  if (f % 4 == 1) draw::hotGlow(cr, c - 3, c - 6, 3.5, kWhite, 1.0);
}

// A small gold coin spinning about its vertical axis: a bright face with a
// raised rim and a notch of shine, narrowing to its edge as it turns.
void coin(cairo_t* cr, double c, int f) {
  constexpr double r = 3.6;
  const double sx = std::fabs(std::cos(f * kPi / 8)) * 0.8 + 0.2;
  draw::glow(cr, c, c, 7, kGold, 0.35);
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_scale(cr, sx, 1.0);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  rimmed(cr, kGold, c - r, c + r, 0.9);
  if (sx > 0.45) {  // the face's inner ring and its shine
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, sx, 1.0);
    cairo_arc(cr, 0, 0, r * 0.55, 0, 2 * kPi);
    cairo_restore(cr);
    set(cr, kAmber, 0.9);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  draw::hotGlow(cr, c - 1.3 * sx, c - 1.5, 1.4, kWhite, 0.9);
}

// The option item: a small winged orb of the options' teal.
void optionItem(cairo_t* cr, double c, int f) {
  const double flap = 1.0 - 0.25 * (f % 2);
  draw::glow(cr, c, c, 22, kTeal, 0.35);
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, s * flap, 1.0);
    cairo_move_to(cr, 5, -2);
    cairo_curve_to(cr, 11, -13, 20, -12, 19, -5);
    cairo_curve_to(cr, 17, 1, 11, 6, 5, 5);
    cairo_close_path(cr);
    cairo_restore(cr);
    rimmed(cr, kIce, c - 13, c + 6, 1.0);
  }
  cairo_arc(cr, c, c, 8, 0, 2 * kPi);
  rimmed(cr, kTeal, c - 8, c + 8, 1.2);
  set(cr, kWhite, 0.9);
  cairo_set_line_width(cr, 1.8);
  cairo_arc(cr, c, c, 4.5, f * kPi / 2, f * kPi / 2 + kPi * 1.3);
  cairo_stroke(cr);
  draw::hotGlow(cr, c - 2.5, c - 3, 3, kWhite, 0.9);
}

// Medal of chain level n: bronze to platinum, one more point and jewel per level.
void medal(cairo_t* cr, double c, int level) {
  constexpr Rgb kMetal[] = {kEarth2, hex(0xC07848), kStone2, kSteel3, kSand, kGold, hex(0xE8F4FF), kCyan};
  constexpr Rgb kJewel[] = {kCrimson, kCrimson, kAzure, kAzure, kLime, kRose, kViolet, kMagenta};
  const Rgb metal = kMetal[level % 8];
  draw::glow(cr, c, c + 2, 22, metal, 0.3 + 0.04 * level);
  // Ribbon.
  draw::polygon(cr, {Pt{c - 7, c - 20}, {c + 7, c - 20}, {c + 3, c - 6}, {c - 3, c - 6}});
  rimmed(cr, kJewel[level % 8], c - 20, c - 6, 1.0);
  const int points = 5 + level;
  draw::star(cr, c, c + 3, 16, 12.5, points * 2, 0);
  rimmed(cr, metal, c - 13, c + 19, 1.2);
  cairo_arc(cr, c, c + 3, 9.5, 0, 2 * kPi);
  rimmed(cr, lighter(metal, 0.2), c - 6, c + 12, 1.0);
  cairo_arc(cr, c, c + 3, 3.5 + level * 0.4, 0, 2 * kPi);
  rimmed(cr, kJewel[level % 8], c - 1, c + 7, 0.8);
  for (int i = 0; i < level; ++i) {  // small studs count the level
    const double a = -kPi / 2 + (i + 0.5) * 2 * kPi / level;
    draw::hotGlow(cr, c + 7.5 * std::cos(a), c + 3 + 7.5 * std::sin(a), 1.8, kWhite, 0.9);
  }
}

void paintItemCell(cairo_t* cr, const Cell& cell) {
  const double c = cell.w / 2;
  const int f = cell.col;
  switch (cell.row) {
    case 0:
      if (f < 8)
        crystal(cr, c, f);
      else
        sparkle(cr, c, 12, (f - 8) / 7.0, kCyan);
      break;
    case 1:
      if (f < 8)
        coin(cr, c, f);
      else
        sparkle(cr, c, 4.5, (f - 8) / 7.0, kGold);
      break;
    case 2:
      if (f < 4)
        optionItem(cr, c, f);
      else
        sparkle(cr, c, 22, (f - 4) / 3.0, kTeal);
      break;
    default: medal(cr, c, f); break;
  }
}

}  // namespace

void paintItems(const Context& ctx) { paintSheet(ctx, sharedSheet("data\\bonus.bmp"), paintItemCell); }

}  // namespace gen::sprites
