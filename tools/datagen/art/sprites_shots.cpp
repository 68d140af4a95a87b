// Player shots and enemy bullets. Both are drawn rotated to their heading,
// so an elongated shot points right (angle 0 = the direction of travel);
// the charged spray, whose draw angle is a quarter turn ahead, points up.
// Frames pulse; the last frames of a player shot are its vanishing burst.
#include <cmath>

#include "tools/datagen/art/sprites_sheet.h"
#include "tools/datagen/common/draw.h"

namespace gen::sprites {
namespace {

using namespace gen::pal;
using draw::Pt;
constexpr double kPi = 3.14159265358979323846;

// A stretched glowing bolt centred in the cell, pointing right.
void bolt(cairo_t* cr, double c, double len, double thick, Rgb col, double pulse) {
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_scale(cr, 1.0, 1.6 * thick / len);
  draw::glow(cr, 0, 0, len * 1.1, col, 0.9 * pulse);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_move_to(cr, len * 0.8, 0);
  cairo_curve_to(cr, len * 0.5, -thick * 0.8, -len * 0.6, -thick * 0.6, -len * 0.9, 0);
  cairo_curve_to(cr, -len * 0.6, thick * 0.6, len * 0.5, thick * 0.8, len * 0.8, 0);
  cairo_restore(cr);
  set(cr, lighter(col, 0.75));
  cairo_fill(cr);
}

// The vanishing burst of a player shot: a ring that widens and fades.
void burst(cairo_t* cr, double c, int step, Rgb col) {
  const double t = (step + 1) / 4.0;
  cairo_set_line_width(cr, 3.0 * (1 - t) + 0.8);
  set(cr, lighter(col, 0.4), 1.0 - 0.7 * t);
  cairo_arc(cr, c, c, 4 + 10 * t, 0, 2 * kPi);
  cairo_stroke(cr);
  draw::hotGlow(cr, c, c, 9 * (1 - t) + 2, col, 1.0 - 0.8 * t);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 + step * 0.3;
    draw::hotGlow(cr, c + (6 + 9 * t) * std::cos(a), c + (6 + 9 * t) * std::sin(a), 2.2, col, 1.0 - t * 0.8);
  }
}

// Player shot rows: colour and shape per weapon.
void paintShotCell(cairo_t* cr, const Cell& cell) {
  const double c = cell.w / 2;
  const int f = cell.col;
  const double pulse = 0.85 + 0.15 * std::cos(f * kPi / 2);
  if (cell.row == 16) {  // the bomb's blast: a bright lime shock ring
    draw::hotGlow(cr, c, c, 30, kLime, 0.9);
    cairo_set_line_width(cr, 4);
    set(cr, lighter(kLime, 0.5), 0.9);
    cairo_arc(cr, c, c, 24, 0, 2 * kPi);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4;
      draw::hotGlow(cr, c + 20 * std::cos(a), c + 20 * std::sin(a), 6, kGold, 0.8);
    }
    return;
  }
  constexpr Rgb kColour[] = {kTeal, kViolet, kAzure, kMagenta, kLime, kCyan, kAmber, kRose, kAmber, kRose, kGold, kIce};
  const Rgb col = kColour[cell.row % 12];
  if (f >= 5) {
    burst(cr, c, f - 5, col);
    return;
  }
  const double grow = f == 0 ? 0.7 : 1.0;  // the first frame is the muzzle flash
  switch (cell.row) {
    case 0: bolt(cr, c, 10 * grow, 5, col, pulse); break;
    case 1: {  // a violet crescent blade
      cairo_save(cr);
      cairo_translate(cr, c, c);
      cairo_scale(cr, grow, grow);
      draw::glow(cr, 0, 0, 14, col, 0.6 * pulse);
      cairo_arc(cr, -4, 0, 12, -kPi * 0.42, kPi * 0.42);
      cairo_arc_negative(cr, -8, 0, 10, kPi * 0.38, -kPi * 0.38);
      cairo_close_path(cr);
      set(cr, lighter(col, 0.6));
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    }
    case 2:
    case 4:
    case 9: {  // plasma orbs
      draw::hotGlow(cr, c, c, 13 * grow * pulse, col, 1.0);
      set(cr, lighter(col, 0.5), 0.7);
      cairo_set_line_width(cr, 1.5);
      cairo_arc(cr, c, c, 8 * grow, f * 0.8, f * 0.8 + kPi * 1.2);
      cairo_stroke(cr);
      break;
    }
    case 3: bolt(cr, c, 15 * grow, 5, col, pulse); break;
    case 6: {  // flame petal pointing up
      cairo_save(cr);
      cairo_translate(cr, c, c);
      cairo_rotate(cr, -kPi / 2);
      cairo_translate(cr, -c, -c);
      bolt(cr, c, 12 * grow, 9, col, pulse);
      cairo_restore(cr);
      break;
    }
    case 7: {  // rose blast core, drawn four times larger in play
      draw::hotGlow(cr, c, c, 14 * grow, col, pulse);
      draw::star(cr, c, c, 12 * grow, 4, 4, f * kPi / 8);
      set(cr, lighter(col, 0.7), 0.9);
      cairo_fill(cr);
      break;
    }
    case 8: bolt(cr, c, 13 * grow, 3.5, col, pulse); break;
    case 10: {
      draw::hotGlow(cr, c, c, 12 * grow, col, pulse);
      draw::star(cr, c, c, 11 * grow, 4.5, 5, f * kPi / 10);
      set(cr, lighter(col, 0.6));
      cairo_fill(cr);
      break;
    }
    default: bolt(cr, c, 12 * grow, 7, col, pulse); break;
  }
}

// ---- enemy bullets ---------------------------------------------------------

enum class Shape { Round, Rice, Needle, Star, Ring, Diamond, Arrow, Shuriken, BigRound };

struct BulletLook {
  Shape shape;
  Rgb colour;
  double size;  // radius of the body in pixels
};

// One look per bullet kind, chosen to stay apart in colour and outline.
constexpr BulletLook kBulletLooks[16] = {
    {Shape::Round, kCrimson, 5},  {Shape::Round, kMagenta, 7},    {Shape::Round, kAzure, 8},
    {Shape::Rice, kLime, 8},      {Shape::Needle, kAmber, 12},    {Shape::Star, kGold, 9},
    {Shape::Ring, kCyan, 8},      {Shape::Diamond, kViolet, 9},   {Shape::Shuriken, kRose, 9},
    {Shape::Arrow, kCrimson, 9},  {Shape::Round, kIce, 4},        {Shape::Arrow, kTeal, 9},
    {Shape::Arrow, kLime, 9},     {Shape::BigRound, kViolet, 12}, {Shape::Rice, kTeal, 9},
    {Shape::BigRound, kGold, 13},
};

// The dark rim of a bullet: deep enough that even the palest bullet stands
// out from a pale ground by its edge.
Rgb rimOf(Rgb col) { return mix(darker(col, 0.55), kInk, 0.3); }

// Fills a bullet body twice: the whole shape dark as its rim, then the shape
// inset by `rim` pixels in `inner`. `path(inset)` draws the shape.
template <class Path>
void rimmed(cairo_t* cr, Rgb col, Rgb inner, double rim, Path path) {
  path(0.0);
  set(cr, rimOf(col));
  cairo_fill(cr);
  path(rim);
  set(cr, inner);
  cairo_fill(cr);
}

// Enemy bullets: a dark rim and a white core make them readable over any
// background; the colour tells the kinds apart.
void paintBulletCell(cairo_t* cr, const Cell& cell) {
  const BulletLook& look = kBulletLooks[cell.row % 16];
  const double c = cell.w / 2, r = look.size;
  const int f = cell.col;
  const double pulse = 0.8 + 0.2 * std::cos(f * kPi / 4);
  const Rgb col = look.colour;
  draw::glow(cr, c, c, std::min(c, r * 1.7), col, 0.55 * pulse);
  cairo_save(cr);
  cairo_translate(cr, c, c);
  switch (look.shape) {
    case Shape::Round:
    case Shape::BigRound: {
      rimmed(cr, col, col, 1.5, [&](double in) { cairo_arc(cr, 0, 0, r - in, 0, 2 * kPi); });
      draw::hotGlow(cr, 0, 0, r * (0.75 + 0.1 * pulse), lighter(col, 0.5), 1.0);
      if (look.shape == Shape::BigRound) {
        set(cr, kWhite, 0.5 * pulse);
        cairo_set_line_width(cr, 1.2);
        cairo_arc(cr, 0, 0, r - 3.5, f * kPi / 4, f * kPi / 4 + kPi);
        cairo_stroke(cr);
      }
      break;
    }
    case Shape::Rice:
    case Shape::Needle: {
      const double len = r, thick = look.shape == Shape::Rice ? r * 0.55 : r * 0.28;
      cairo_scale(cr, 1.0, thick / len);
      cairo_arc(cr, 0, 0, len, 0, 2 * kPi);
      cairo_restore(cr);
      cairo_save(cr);
      set(cr, rimOf(col));
      cairo_fill(cr);
      cairo_translate(cr, c, c);
      cairo_scale(cr, 1.0, thick / len);
      cairo_arc(cr, 0, 0, len - 1.5, 0, 2 * kPi);
      set(cr, col);
      cairo_fill(cr);
      cairo_scale(cr, 1.0, 0.6);
      cairo_arc(cr, len * 0.1, 0, len * 0.65, 0, 2 * kPi);
      set(cr, lighter(col, 0.75 * pulse));
      cairo_fill(cr);
      break;
    }
    case Shape::Star: {
      cairo_rotate(cr, f * kPi / 20);
      rimmed(cr, col, col, 1.8, [&](double in) { draw::star(cr, 0, 0, r - in, r * 0.45 - in * 0.45, 5, 0); });
      draw::hotGlow(cr, 0, 0, r * 0.5, col, 1.0);
      break;
    }
    case Shape::Ring: {
      cairo_set_line_width(cr, 3.5);
      set(cr, rimOf(col));
      cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
      cairo_stroke(cr);
      cairo_set_line_width(cr, 2.2);
      set(cr, lighter(col, 0.75));
      cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
      cairo_stroke(cr);
      set(cr, kWhite, 0.9);
      cairo_arc(cr, r * std::cos(f * kPi / 4), r * std::sin(f * kPi / 4), 1.8, 0, 2 * kPi);
      cairo_fill(cr);
      break;
    }
    case Shape::Diamond: {
      rimmed(cr, col, col, 2.0, [&](double in) {
        draw::polygon(cr, {Pt{r - in, 0}, {0, -r * 0.6 + in * 0.7}, {-r + in, 0}, {0, r * 0.6 - in * 0.7}});
      });
      draw::hotGlow(cr, 0, 0, r * 0.45 * pulse + 1, col, 1.0);
      break;
    }
    case Shape::Arrow: {
      rimmed(cr, col, lighter(col, 0.3 * pulse), 2.4, [&](double in) {
        const double k = 1.0 - in / r;
        draw::polygon(cr,
                      {Pt{r - in, 0}, {-r * 0.7 * k, -r * 0.6 * k}, {-r * 0.3 * k, 0}, {-r * 0.7 * k, r * 0.6 * k}});
      });
      break;
    }
    case Shape::Shuriken: {
      cairo_rotate(cr, f * kPi / 16);
      rimmed(cr, col, col, 1.8, [&](double in) { draw::star(cr, 0, 0, r - in, r * 0.3 - in * 0.3, 4, 0); });
      break;
    }
  }
  // A steady white-hot heart (the ring stays hollow): the bullet's brightest
  // part, so that it reads over dark and middling ground alike.
  if (look.shape != Shape::Ring) {
    const double core = std::max(2.0, r * 0.44);
    if (look.shape == Shape::Rice || look.shape == Shape::Needle) {
      cairo_scale(cr, 1.0, look.shape == Shape::Rice ? 0.55 : 0.4);
      cairo_arc(cr, 0, 0, core * 1.4, 0, 2 * kPi);
    } else {
      cairo_arc(cr, 0, 0, core, 0, 2 * kPi);
    }
    set(cr, lighter(col, 0.85));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void paintShots(const Context& ctx) { paintSheet(ctx, sharedSheet("up_data02\\tama_01.bmp"), paintShotCell); }

void paintBullets(const Context& ctx) { paintSheet(ctx, sharedSheet("data\\tama_02.bmp"), paintBulletCell); }

}  // namespace gen::sprites
