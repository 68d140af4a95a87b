// Items: magic crystals, gold coins, option items and medals. The first
// half of the crystal, coin and option rows animate the falling item; the
// rest is the sparkle of its collection. Medal frame n is chain level n.
#include <algorithm>
#include <cmath>

#include "tools/datagen/art/sprites_sheet.h"
#include "tools/datagen/common/draw.h"

namespace gen::sprites {
namespace {

using namespace gen::pal;
using draw::Pt;
constexpr double kPi = 3.14159265358979323846;

// The collection sparkle: a star that flares and shrinks, t in 0..1.
void sparkle(cairo_t* cr, double c, double size, double t, Rgb col) {
  const double s = size * (t < 0.3 ? 0.6 + t : std::max(0.4, 1.2 - t));
  draw::hotGlow(cr, c, c, s * 1.1, col, 1.0 - 0.6 * t);
  draw::star(cr, c, c, s, s * 0.18, 4, t * kPi / 2);
  set(cr, kWhite, 1.0 - 0.7 * t);
  cairo_fill(cr);
  set(cr, lighter(col, 0.5), 1.0 - t);
  cairo_set_line_width(cr, 1.2);
  cairo_arc(cr, c, c, size * (0.3 + 0.7 * t), 0, 2 * kPi);
  cairo_stroke(cr);
}

// A faceted blue crystal that turns (its facets shift across the frames).
void crystal(cairo_t* cr, double c, int f) {
  const double turn = std::cos(f * kPi / 4);
  const double w = 6 + 2 * std::fabs(turn);
  draw::glow(cr, c, c, 14, kCyan, 0.5);
  draw::polygon(cr, {Pt{c, c - 12}, {c + w, c - 3}, {c + w * 0.6, c + 11}, {c - w * 0.6, c + 11}, {c - w, c - 3}});
  draw::hull(cr, kAzure, c - 12, c + 11, 1.2);
  const double fx = c + turn * w * 0.5;
  draw::polygon(cr, {Pt{c, c - 12}, {fx, c - 3}, {c, c + 11}});
  set(cr, kCyan, 0.8);
  cairo_fill(cr);
  draw::polygon(cr, {Pt{c, c - 12}, {fx, c - 3}, {c - w, c - 3}});
  set(cr, kIce, 0.85);
  cairo_fill(cr);
  if (f % 4 == 1) draw::hotGlow(cr, c - 3, c - 6, 4, kWhite, 1.0);
}

// A gold coin spinning about its vertical axis.
void coin(cairo_t* cr, double c, int f) {
  const double sx = std::fabs(std::cos(f * kPi / 8)) * 0.85 + 0.15;
  draw::glow(cr, c, c, 13, kGold, 0.45);
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_scale(cr, sx, 1.0);
  cairo_arc(cr, 0, 0, 10, 0, 2 * kPi);
  cairo_restore(cr);
  draw::hullRadial(cr, kGold, c - 3 * sx, c - 4, 14, 1.2);
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_scale(cr, sx, 1.0);
  cairo_arc(cr, 0, 0, 6.5, 0, 2 * kPi);
  cairo_restore(cr);
  set(cr, kAmber);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  if (sx > 0.5) {  // the coin's star emblem, seen face on
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, sx, 1.0);
    draw::star(cr, 0, 0, 4.5, 2, 5, 0);
    cairo_restore(cr);
    set(cr, kWhite, 0.8);
    cairo_fill(cr);
  }
}

// The option item: a small winged orb of the options' teal.
void optionItem(cairo_t* cr, double c, int f) {
  const double flap = 1.0 - 0.25 * (f % 2);
  draw::glow(cr, c, c, 28, kTeal, 0.45);
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_scale(cr, s * flap, 1.0);
    cairo_move_to(cr, 6, -2);
    cairo_curve_to(cr, 16, -18, 28, -16, 26, -6);
    cairo_curve_to(cr, 24, 2, 14, 8, 6, 6);
    cairo_close_path(cr);
    cairo_restore(cr);
    draw::hull(cr, kIce, c - 18, c + 8, 1.4);
  }
  draw::ball(cr, c, c, 11, kTeal, 1.6);
  set(cr, kWhite, 0.9);
  cairo_set_line_width(cr, 2.2);
  cairo_arc(cr, c, c, 6, f * kPi / 2, f * kPi / 2 + kPi * 1.3);
  cairo_stroke(cr);
  draw::hotGlow(cr, c - 3, c - 4, 4, kWhite, 0.9);
}

// Medal of chain level n: bronze to platinum, one more point and jewel per level.
void medal(cairo_t* cr, double c, int level) {
  constexpr Rgb kMetal[] = {kEarth2, hex(0xC07848), kStone2, kSteel3, kSand, kGold, hex(0xE8F4FF), kCyan};
  constexpr Rgb kJewel[] = {kCrimson, kCrimson, kAzure, kAzure, kLime, kRose, kViolet, kMagenta};
  const Rgb metal = kMetal[level % 8];
  draw::glow(cr, c, c, 30, metal, 0.35 + 0.05 * level);
  // Ribbon.
  draw::polygon(cr, {Pt{c - 10, c - 28}, {c + 10, c - 28}, {c + 4, c - 8}, {c - 4, c - 8}});
  draw::hull(cr, kJewel[level % 8], c - 28, c - 8, 1.2);
  const int points = 5 + level;
  draw::star(cr, c, c + 4, 22, 17, points * 2, 0);
  draw::hullRadial(cr, metal, c - 6, c - 4, 30, 1.6);
  cairo_arc(cr, c, c + 4, 13, 0, 2 * kPi);
  draw::hullRadial(cr, lighter(metal, 0.2), c - 4, c, 18, 1.2);
  draw::ball(cr, c, c + 4, 5 + level * 0.5, kJewel[level % 8], 1.0);
  for (int i = 0; i < level; ++i) {  // small studs count the level
    const double a = -kPi / 2 + (i + 0.5) * 2 * kPi / level;
    draw::hotGlow(cr, c + 10 * std::cos(a), c + 4 + 10 * std::sin(a), 2.4, kWhite, 0.9);
  }
}

void paintItemCell(cairo_t* cr, const Cell& cell) {
  const double c = cell.w / 2;
  const int f = cell.col;
  switch (cell.row) {
    case 0:
      if (f < 8) crystal(cr, c, f);
      else sparkle(cr, c, 14, (f - 8) / 7.0, kCyan);
      break;
    case 1:
      if (f < 8) coin(cr, c, f);
      else sparkle(cr, c, 14, (f - 8) / 7.0, kGold);
      break;
    case 2:
      if (f < 4) optionItem(cr, c, f);
      else sparkle(cr, c, 28, (f - 4) / 3.0, kTeal);
      break;
    default: medal(cr, c, f); break;
  }
}

}  // namespace

void paintItems(const Context& ctx) { paintSheet(ctx, sharedSheet("data\\bonus.bmp"), paintItemCell); }

}  // namespace gen::sprites
