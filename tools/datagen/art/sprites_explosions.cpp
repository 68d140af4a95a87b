// The explosion sheets: fireballs, flashes, sparks, smoke, debris, shock
// rings and the enemy-bullet vanish. Bright on transparent, so they suit
// additive drawing. The later sheet burns in violet plasma instead of fire.
// The large pieces are scaled up to three times their size and pile up in a
// boss's death or a magic, so they stay see-through: the fire is painted
// through a veil that is never opaque and thins to nothing toward the cell's
// rim, and it thins further as it ages, leaving the ship and the bullets
// readable under the smoke.
#include <algorithm>
#include <cmath>

#include "tools/datagen/art/sprites_sheet.h"
#include "tools/datagen/common/draw.h"

namespace gen::sprites {
namespace {

using namespace gen::pal;
using draw::Pt;
constexpr double kPi = 3.14159265358979323846;

// The colours of one sheet's fire, hottest first.
struct Fire {
  Rgb hot, mid, cool, smoke;
};
constexpr Fire kFlame{kGold, kAmber, kCrimson, kStone1};
constexpr Fire kPlasma{kCyan, kViolet, kMagenta, kNight3};

// Colour of the fire at age t (0 = fresh, 1 = burnt out).
Rgb fireAt(const Fire& fire, double t) {
  if (t < 0.3) return mix(fire.hot, fire.mid, t / 0.3);
  if (t < 0.65) return mix(fire.mid, fire.cool, (t - 0.3) / 0.35);
  return mix(fire.cool, fire.smoke, (t - 0.65) / 0.35);
}

// A fireball of billowing blobs at age t; `seed` varies the blob layout.
void fireball(cairo_t* cr, double c, double size, double t, const Fire& fire, std::uint32_t seed) {
  draw::Rng rng(seed);
  const double radius = size * (0.35 + 0.65 * std::sqrt(t));
  const double alpha = t < 0.7 ? 1.0 : 1.0 - (t - 0.7) / 0.3 * 0.65;
  for (int i = 0; i < 14; ++i) {
    const double a = rng.uniform(0, 2 * kPi), d = rng.uniform(0.05, 0.6) * radius;
    const double r = rng.uniform(0.3, 0.5) * radius;
    const double tt = std::clamp(t + rng.uniform(-0.12, 0.12), 0.0, 1.0);
    const double x = c + d * std::cos(a), y = c + d * std::sin(a) - t * size * 0.08;
    draw::glow(cr, x, y, r, fireAt(fire, tt), alpha);
  }
  // The white-hot core burns out first.
  if (t < 0.5) draw::hotGlow(cr, c, c, radius * (0.9 - t), fire.hot, 1.0 - t * 1.8);
}

// Sparks flying out from the centre, each a short bright streak.
void sparks(cairo_t* cr, double c, double size, double t, Rgb col, int count, std::uint32_t seed) {
  draw::Rng rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    const double a = rng.uniform(0, 2 * kPi), speed = rng.uniform(0.5, 1.0);
    const double d0 = size * speed * t * 0.9, d1 = d0 + size * 0.25 * (1 - t);
    cairo_set_line_width(cr, std::max(1.0, size * 0.09 * (1 - t)));
    set(cr, lighter(col, 0.5), 1.0 - 0.7 * t);
    cairo_move_to(cr, c + d0 * std::cos(a), c + d0 * std::sin(a));
    cairo_line_to(cr, c + d1 * std::cos(a), c + d1 * std::sin(a));
    cairo_stroke(cr);
  }
  draw::hotGlow(cr, c, c, size * 0.35 * (1 - t) + 3, col, 1.0 - 0.5 * t);
}

// A four-pointed glint, turning and shrinking with t.
void glint(cairo_t* cr, double c, double size, double t, Rgb col) {
  const double s = size * (1.0 - 0.6 * t);
  draw::hotGlow(cr, c, c, s * 0.8, col, 1.0 - 0.5 * t);
  draw::star(cr, c, c, s, s * 0.2, 4, t * kPi / 2);
  set(cr, lighter(col, 0.6), 1.0 - 0.5 * t);
  cairo_fill(cr);
}

// A puff of smoke that swells and thins.
void smoke(cairo_t* cr, double c, double size, double t, Rgb col, std::uint32_t seed) {
  draw::Rng rng(seed);
  for (int i = 0; i < 5; ++i) {
    const double a = rng.uniform(0, 2 * kPi), d = rng.uniform(0, 0.3) * size;
    draw::glow(cr, c + d * std::cos(a), c + d * std::sin(a), size * (0.45 + 0.45 * t), col, 0.85 - 0.6 * t);
  }
}

// A tumbling shard of wreckage.
void debris(cairo_t* cr, double c, double size, int f, Rgb glowCol) {
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_rotate(cr, f * kPi / 2.5);
  draw::glow(cr, 0, 0, size * 0.9, glowCol, 0.6);
  draw::polygon(
      cr,
      {Pt{-size * 0.6, -size * 0.3}, {size * 0.2, -size * 0.6}, {size * 0.6, size * 0.2}, {-size * 0.1, size * 0.5}});
  draw::hull(cr, kSteel2, -size * 0.6, size * 0.5, 1.0);
  cairo_restore(cr);
}

// An expanding shock ring.
void shockRing(cairo_t* cr, double c, double size, double t, Rgb col) {
  const double r = size * (0.25 + 0.7 * t);
  // Thin and half see-through: many rings pile up in a boss's death.
  cairo_set_line_width(cr, size * 0.12 * (1 - t) + 1.5);
  set(cr, col, 0.55 * (1 - t) + 0.1);
  cairo_arc(cr, c, c, r, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_line_width(cr, size * 0.04 * (1 - t) + 1);
  set(cr, kWhite, 0.45 * (1 - t) + 0.05);
  cairo_arc(cr, c, c, r, 0, 2 * kPi);
  cairo_stroke(cr);
}

// Paints `body` through a round veil: `peak` opacity in the middle, thinning
// to nothing at the cell's rim.
template <class Body>
void veiled(cairo_t* cr, double c, double peak, Body body) {
  cairo_push_group(cr);
  body();
  cairo_pop_group_to_source(cr);
  cairo_pattern_t* veil = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(veil, 0.0, 0, 0, 0, peak);
  cairo_pattern_add_color_stop_rgba(veil, 0.35, 0, 0, 0, peak * 0.8);
  cairo_pattern_add_color_stop_rgba(veil, 0.7, 0, 0, 0, peak * 0.3);
  cairo_pattern_add_color_stop_rgba(veil, 1.0, 0, 0, 0, 0);
  cairo_mask(cr, veil);
  cairo_pattern_destroy(veil);
}

// A burst's fire: fresh it is at most `fresh` opaque, burnt out a third of that.
double fade(double fresh, double t) { return fresh * (1.0 - 0.65 * t); }

void paintExplosionCell(cairo_t* cr, const Cell& cell, const Fire& fire) {
  const double c = cell.w / 2;
  const int f = cell.col;
  const double t16 = f / 15.0, t8 = f / 7.0, t6 = f / 5.0, t4 = f / 3.0;
  const std::uint32_t seed = 1000u * cell.row + 17u;  // one layout per row, aging across frames
  if (cell.table == cuts::Table::EnemyBullet) {       // a bullet fading out in a ring of glints
    const double r = c * (0.2 + 0.5 * t8);
    draw::hotGlow(cr, c, c, c * 0.5 * (1 - t8) + 3, fire.hot, 1 - 0.6 * t8);
    for (int i = 0; i < 6; ++i) {
      const double a = i * kPi / 3 + t8;
      draw::hotGlow(cr, c + r * std::cos(a), c + r * std::sin(a), 5 * (1 - t8) + 3.5, kWhite, 1 - 0.6 * t8);
    }
    return;
  }
  switch (cell.row) {
    case 0: veiled(cr, c, fade(0.55, t16), [&] { fireball(cr, c, c, t16, fire, seed); }); break;
    case 1:
      veiled(cr, c, fade(0.45, t16), [&] { fireball(cr, c, c * 0.8, t16, fire, seed); });
      shockRing(cr, c, c * 0.95, t16, fire.hot);
      break;
    case 13: {  // a burst of flame and cinders whose heart burns out into a ring
      veiled(cr, c, fade(0.5, t16), [&] {
        fireball(cr, c, c * 0.9, t16, fire, seed + 5);
        sparks(cr, c, c * 0.95, t16, fire.hot, 10, seed);
        if (t16 > 0.2) {  // the middle clears first
          cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
          draw::glow(cr, c, c, c * 0.6 * std::min(1.0, t16 * 1.6), kWhite, std::min(0.8, (t16 - 0.2) * 2.0));
          cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        }
      });
      // Embers left on the ring as the fire dies.
      for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6 + t16;
        draw::glow(cr, c + c * 0.6 * std::cos(a), c + c * 0.6 * std::sin(a), 3.5, fire.mid, 0.3 + 0.2 * t16);
      }
      break;
    }
    case 2: sparks(cr, c, c, t6, fire.hot, 7, seed); break;
    case 3: glint(cr, c, c, t6, fire.hot); break;
    case 4: glint(cr, c, c, t6, fire.mid); break;
    case 9: glint(cr, c, c, t6, kGold); break;   // coin pick-up sparkle
    case 11: glint(cr, c, c, t6, kCyan); break;  // graze spark
    case 5: veiled(cr, c, fade(0.85, t8), [&] { fireball(cr, c, c, t8, fire, seed); }); break;
    case 6: veiled(cr, c, fade(0.55, t8), [&] { smoke(cr, c, c, t8, lighter(fire.smoke, 0.5), seed); }); break;
    case 7: sparks(cr, c, c, t4, fire.hot, 3, seed + f); break;
    case 8: debris(cr, c, c * 0.7, f, fire.mid); break;
    case 10: {  // a large flare: the invincible ship's halo, clear over the ship itself
      veiled(cr, c, 0.8 - 0.2 * t4, [&] {
        draw::hotGlow(cr, c, c, c * (0.9 - 0.2 * t4), fire.hot, 0.8);
        draw::star(cr, c, c, c * 0.95, c * 0.06, 4, t4 * 0.3);
        set(cr, kWhite, 0.6);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        draw::glow(cr, c, c, c * 0.45, kWhite, 1.0);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
      });
      break;
    }
    case 12: shockRing(cr, c, c * 0.95, t8, fire.mid); break;
    default: fireball(cr, c, c, t16, fire, seed); break;
  }
}

}  // namespace

void paintExplosions(const Context& ctx) {
  paintSheet(ctx, cuts::explosionSheet(0), [](cairo_t* cr, const Cell& cell) { paintExplosionCell(cr, cell, kFlame); });
  paintSheet(ctx, cuts::explosionSheet(1),
             [](cairo_t* cr, const Cell& cell) { paintExplosionCell(cr, cell, kPlasma); });
}

}  // namespace gen::sprites
