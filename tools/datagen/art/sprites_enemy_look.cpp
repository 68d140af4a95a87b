/*
 * Paints one ordinary enemy into a w × h sheet cell with cairo, all sizes taken from the cell so
 * one painter serves many cell shapes. paintEnemy first offers the type to the boss painters, then
 * looks up the type's body kind from the enemy type table, turns the picture half a turn for the
 * types drawn nose up, and hands the cell to one body painter. Each body painter builds outlines
 * and fills them with the shared gradient, glow and lamp helpers, using the type number to pick
 * variants and the frame number, through pulse, to animate. After the body, types with wreck
 * frames get a scorched overlay on those frames; coloursOf supplies each stage's palette.
 */
#include "tools/datagen/art/sprites_enemy_look.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tools/datagen/common/draw.h"

namespace gen::sprites {
namespace {

using namespace gen::pal;
using draw::Pt;
using draw::pulse;
constexpr double kPi = 3.14159265358979323846;

// A lamp's glow spans 2.4 times its radius, and its strength runs from 0.35 at a = 0 to 1.0 at a =
// 1, so even a dark lamp still shows.
void lamp(cairo_t* cr, double x, double y, double r, Rgb c, double a) {
  draw::hotGlow(cr, x, y, r * 2.4, c, 0.35 + 0.65 * a);
}

// An engine exhaust pointing up (enemies fly nose down).
void exhaust(cairo_t* cr, double x, double y, double len, double width, Rgb c, int f) {
  // The flame length cycles through four factors, one per frame, so a 10 pixel exhaust is 10, 7.5,
  // 9 and 6.5 long; callers pass f + 1 for a second engine to keep the two out of step.
  constexpr double kFlicker[] = {1.0, 0.75, 0.9, 0.65};
  const double l = len * kFlicker[f % 4];
  cairo_save(cr);
  // The round glow is centred 0.4 of the flame length above the nozzle and squashed sideways by
  // width / l, giving an ellipse 0.8 × width wide and 0.8 × l tall; the save and restore keep that
  // squash off the core triangle drawn next.
  cairo_translate(cr, x, y - l * 0.4);
  cairo_scale(cr, width / l, 1.0);
  draw::glow(cr, 0, 0, l * 0.8, c, 0.9);
  cairo_restore(cr);
  // The bright core is a triangle from a base 0.8 × width wide at the nozzle up to a tip at the
  // full flame length.
  draw::polygon(cr, {Pt{x - width * 0.4, y}, {x, y - l}, {x + width * 0.4, y}});
  set(cr, lighter(c, 0.6));
  cairo_fill(cr);
}

// Panel lines across a hull, for texture.
void panelLines(cairo_t* cr, double x0, double y0, double x1, double y1, int n, bool vertical) {
  set(cr, kInk, 0.35);
  cairo_set_line_width(cr, 1.0);
  // Only the n − 1 inner lines are drawn, splitting the box into n equal bands without tracing its
  // edges; with n = 5 they fall at 0.2, 0.4, 0.6 and 0.8 of the span, and all go out in one
  // stroke.
  for (int i = 1; i < n; ++i) {
    const double t = double(i) / n;
    if (vertical) {
      cairo_move_to(cr, x0 + (x1 - x0) * t, y0);
      cairo_line_to(cr, x0 + (x1 - x0) * t, y1);
    } else {
      cairo_move_to(cr, x0, y0 + (y1 - y0) * t);
      cairo_line_to(cr, x1, y0 + (y1 - y0) * t);
    }
  }
  cairo_stroke(cr);
}

// A glowing eye: dark socket, bright iris that pulses.
void eye(cairo_t* cr, double x, double y, double r, Rgb c, double a) {
  draw::disc(cr, x, y, r);
  // The iris grows from 0.8 to 1.2 times the socket radius and brightens from 0.7 to 1.0 as a runs
  // from 0 to 1.
  draw::hotGlow(cr, x, y, r * (0.8 + 0.4 * a), c, 0.7 + 0.3 * a);
}

void fighter(cairo_t* cr, double w, double h, int f, const Colours& k, int type) {
  const double c = w / 2;
  // Three wing plans so squadrons of different types tell apart.
  const int plan = type % 3;
  const bool forked = plan == 1;
  // Both exhausts sit at 0.2 of the height and point up, toward the tail, since the nose is at the
  // bottom.
  exhaust(cr, c - w * 0.12, h * 0.2, h * 0.18, w * 0.1, k.glow, f);
  exhaust(cr, c + w * 0.12, h * 0.2, h * 0.18, w * 0.1, k.glow, f + 1);
  if (plan == 1) {  // forward-swept wings
    draw::mirrored(cr, c,
                   {Pt{0, h * 0.14},
                    {w * 0.16, h * 0.2},
                    {w * 0.2, h * 0.35},
                    {w * 0.46, h * 0.62},
                    {w * 0.44, h * 0.76},
                    {w * 0.16, h * 0.6},
                    {w * 0.1, h * 0.86},
                    {0, h * 0.96}});
  } else if (plan == 2) {  // a broad delta
    draw::mirrored(cr, c,
                   {Pt{0, h * 0.12},
                    {w * 0.22, h * 0.16},
                    {w * 0.47, h * 0.3},
                    {w * 0.3, h * 0.5},
                    {w * 0.08, h * 0.9},
                    {0, h * 0.97}});
  } else {  // swept wings
    draw::mirrored(cr, c,
                   {Pt{0, h * 0.14},
                    {w * 0.18, h * 0.2},
                    {w * 0.2, h * 0.3},
                    {w * 0.46, h * 0.38},
                    {w * 0.44, h * 0.52},
                    {w * 0.16, h * 0.6},
                    {w * 0.1, h * 0.86},
                    {0, h * 0.96}});
  }
  // The gradient spans the outline's own top and bottom, 0.14 to 0.96 of the height, whichever
  // plan was drawn.
  draw::hull(cr, k.hull, h * 0.14, h * 0.96, 1.4);
  draw::mirrored(cr, c, {Pt{0, h * 0.3}, {w * 0.08, h * 0.4}, {w * 0.06, h * 0.8}, {0, h * 0.86}});
  draw::hull(cr, k.accent, h * 0.3, h * 0.86, 1.0);
  // The cyan canopy sits on the spine, 0.68 of the height down, toward the nose.
  draw::ellipse(cr, c, h * 0.68, w * 0.06, h * 0.09);
  draw::hullRadial(cr, kCyan, c - 1, h * 0.64, h * 0.12, 1.0);
  // With forward-swept wings the tips lie lower, near 0.62 to 0.76 of the height, so the wingtip
  // lamps move down to 0.7 to stay on them.
  lamp(cr, c - w * 0.42, h * (forked ? 0.7 : 0.45), w * 0.03, k.glow, pulse(f, 0));
  lamp(cr, c + w * 0.42, h * (forked ? 0.7 : 0.45), w * 0.03, k.glow, pulse(f, 2));
}

void gunship(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2;
  // (s > 0) adds 1 for the right engine only, so its flame runs one step behind the left one.
  for (int s : {-1, 1}) exhaust(cr, c + s * w * 0.3, h * 0.12, h * 0.1, w * 0.12, k.glow, f + (s > 0));
  draw::mirrored(cr, c, {Pt{w * 0.1, h * 0.25}, {w * 0.46, h * 0.42}, {w * 0.46, h * 0.55}, {w * 0.1, h * 0.6}});
  draw::hull(cr, darker(k.hull, 0.1), h * 0.25, h * 0.6, 1.4);
  for (int s : {-1, 1}) {
    draw::roundRect(cr, c + s * w * 0.3 - w * 0.09, h * 0.1, w * 0.18, h * 0.6, w * 0.08);
    draw::hull(cr, k.hull, h * 0.1, h * 0.7, 1.4);
    lamp(cr, c + s * w * 0.3, h * 0.66, w * 0.03, k.glow, pulse(f, s > 0 ? 2 : 0));
  }
  draw::mirrored(cr, c,
                 {Pt{0, h * 0.04}, {w * 0.14, h * 0.1}, {w * 0.16, h * 0.7}, {w * 0.08, h * 0.92}, {0, h * 0.97}});
  draw::hull(cr, k.hull, h * 0.04, h * 0.97, 1.5);
  panelLines(cr, c - w * 0.14, h * 0.15, c + w * 0.14, h * 0.7, 5, false);
  draw::mirrored(cr, c, {Pt{0, h * 0.3}, {w * 0.05, h * 0.35}, {w * 0.05, h * 0.75}, {0, h * 0.8}});
  draw::hull(cr, k.accent, h * 0.3, h * 0.8, 1.0);
  // Round parts take their size from the shorter side so they stay round and inside a tall or wide
  // cell.
  draw::ball(cr, c, h * 0.5, std::min(w, h) * 0.1, k.hull, 1.2);
  eye(cr, c, h * 0.86, std::min(w, h) * 0.045, k.glow, pulse(f, 1));
}

void turret(cairo_t* cr, double w, double h, int f, const Colours& k, int type) {
  // The gun's centre sits half the short side above the bottom edge, so its base plate of radius
  // 0.46 × m fits the cell's bottom square; a 64 × 128 cell gives m = 64 and cy = 96.
  const double c = w / 2, m = std::min(w, h);
  const double cy = h - m / 2;  // the gun sits at the front (bottom) of a long bunker
  // A platform is drawn only when the cell is more than 1.2 times wider than tall and a bunker
  // only when more than 1.2 times taller than wide, so at most one of them appears and near-square
  // cells get the bare gun.
  if (w > h * 1.2) {            // a gun platform spanning a wide cell
    draw::roundRect(cr, w * 0.03, h * 0.22, w * 0.94, h * 0.56, h * 0.12);
    draw::hull(cr, darker(k.hull, 0.25), h * 0.22, h * 0.78, 1.5);
    panelLines(cr, w * 0.03, h * 0.22, w * 0.97, h * 0.78, 6, true);
    for (int s : {-1, 1}) lamp(cr, c + s * w * 0.38, h / 2, m * 0.05, k.glow, pulse(f, s > 0 ? 2 : 0));
  }
  if (h > w * 1.2) {  // bunker body behind the gun
    draw::roundRect(cr, w * 0.06, h * 0.03, w * 0.88, h - m * 0.2, w * 0.1);
    draw::hull(cr, darker(k.hull, 0.2), 0, h, 1.5);
    panelLines(cr, w * 0.06, h * 0.03, w * 0.94, cy, 4, false);
    // Three lamps run down the bunker from 0.1 of the height toward the gun in equal thirds; for
    // 64 × 128 they sit at about 12.8, 40.5 and 68.3.
    for (int i = 0; i < 3; ++i) lamp(cr, c, h * 0.1 + i * (cy - h * 0.1) / 3, m * 0.03, k.glow, pulse(f, i));
  }
  // Base plate: octagon, hexagon or square by type.
  const double r = m * 0.46;
  // type % 3 gives 0 → octagon, 1 → hexagon, 2 → square.
  const int sides = (type % 3 == 0) ? 8 : (type % 3 == 1 ? 6 : 4);
  cairo_new_path(cr);
  for (int i = 0; i < sides; ++i) {
    // Starting half a step round, at π / sides, puts flat edges rather than corners on the axes;
    // the square's corners land on the diagonals.
    const double a = kPi / sides + i * 2 * kPi / sides;
    cairo_line_to(cr, c + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
  draw::hull(cr, darker(k.hull, 0.15), cy - r, cy + r, 1.5);
  // Barrels pointing down.
  const int barrels = 1 + (type / 2) % 3;
  for (int b = 0; b < barrels; ++b) {
    // Barrels are spread 0.13 × m apart about the centre: three barrels sit at −0.13m, 0 and
    // +0.13m.
    const double bx = c + (b - (barrels - 1) / 2.0) * m * 0.13;
    // Odd frames pull each barrel back by 0.04 × m, so alternate frames read as firing recoil.
    const double recoil = (f % 2) * m * 0.04;
    draw::roundRect(cr, bx - m * 0.045, cy, m * 0.09, m * 0.5 - recoil, m * 0.03);
    draw::hull(cr, kSteel3, cy, cy + m * 0.5, 1.0);
  }
  // Dome with a sensor that sweeps around over the frames.
  cairo_arc(cr, c, cy, m * 0.24, 0, 2 * kPi);
  draw::hullRadial(cr, k.hull, c - m * 0.08, cy - m * 0.1, m * 0.35, 1.4);
  cairo_arc(cr, c, cy, m * 0.12, 0, 2 * kPi);
  draw::hullRadial(cr, k.accent, c - m * 0.04, cy - m * 0.05, m * 0.18, 1.0);
  // The sensor starts straight down at π / 2 in cairo's y-down frame and steps a quarter turn per
  // frame, returning after four frames.
  const double a = kPi / 2 + f * kPi / 2;
  lamp(cr, c + m * 0.18 * std::cos(a), cy + m * 0.18 * std::sin(a), m * 0.03, k.glow, 1.0);
}

void tank(cairo_t* cr, double w, double h, int f, const Colours& k, int type) {
  const double c = w / 2, tw = w * 0.22;
  for (int s : {-1, 1}) {  // tracks with moving treads
    // The left track starts 4% in from the left edge and the right track ends 4% in from the right
    // edge.
    const double x = s < 0 ? w * 0.04 : w * 0.96 - tw;
    draw::roundRect(cr, x, h * 0.04, tw, h * 0.92, tw * 0.3);
    draw::hull(cr, kSteel0, 0, h, 1.4);
    set(cr, kSteel2, 0.6);
    cairo_set_line_width(cr, 1.5);
    // The treads shift a quarter step per frame; after four frames they have moved a whole step,
    // so the loop joins without a jump.
    const double step = h * 0.08, off = (f % 4) * step / 4;
    for (double y = h * 0.06 + off; y < h * 0.94; y += step) {
      cairo_move_to(cr, x + 2, y);
      cairo_line_to(cr, x + tw - 2, y);
    }
    cairo_stroke(cr);
  }
  draw::roundRect(cr, w * 0.2, h * 0.1, w * 0.6, h * 0.8, w * 0.06);
  draw::hull(cr, k.hull, h * 0.1, h * 0.9, 1.5);
  panelLines(cr, w * 0.2, h * 0.1, w * 0.8, h * 0.9, 4, false);
  // The seed depends only on the type, so the camouflage stays put across a type's frames and
  // differs from type to type; type 0 seeds 1.
  draw::Rng rng(std::uint32_t(type) * 2654435761u + 1);
  for (int i = 0; i < 4; ++i) {  // camouflage patches
    const double x = rng.uniform(w * 0.25, w * 0.75), y = rng.uniform(h * 0.15, h * 0.85);
    draw::ellipse(cr, x, y, w * rng.uniform(0.05, 0.12), h * rng.uniform(0.04, 0.1));
    set(cr, darker(k.hull, 0.3), 0.6);
    cairo_fill(cr);
  }
  const double m = std::min(w, h);
  // Hulls more than 1.6 times taller than wide get two turrets, at 0.3 and 0.66 of the height,
  // each a little smaller than a lone one.
  const bool twin = h > w * 1.6;
  for (double ty : twin ? std::vector<double>{0.3, 0.66} : std::vector<double>{0.48}) {
    const double rr = twin ? m * 0.17 : m * 0.2;
    // A barrel reaches from its turret to 0.98 of the height; the rear turret's is cut to 30%,
    // ending near 0.5 of the height, before the front turret at 0.66.
    draw::roundRect(cr, c - m * 0.05, h * ty, m * 0.1, h * (0.98 - ty) * (twin && ty < 0.5 ? 0.3 : 1.0), m * 0.03);
    draw::hull(cr, kSteel3, h * ty, h * 0.96, 1.0);
    cairo_arc(cr, c, h * ty, rr, 0, 2 * kPi);
    draw::hullRadial(cr, k.accent, c - rr * 0.35, h * ty - rr * 0.3, rr * 1.5, 1.4);
    lamp(cr, c, h * ty, m * 0.04, k.glow, pulse(f, 0));
  }
  lamp(cr, c - w * 0.25, h * 0.15, m * 0.025, kAmber, pulse(f, 1));
  lamp(cr, c + w * 0.25, h * 0.15, m * 0.025, kAmber, pulse(f, 3));
}

// A gun along the cell's long side; the muzzle at the bottom (or right).
void barrel(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const bool tall = h >= w;
  cairo_save(cr);
  // Wide cells are drawn in a quarter-turned frame in which the cell is h wide and w tall, so the
  // same tall-gun code draws along the long side; w and h are the function's own copies, so the
  // swap stays local.
  if (!tall) {  // draw in a rotated frame so the same code serves both
    cairo_translate(cr, w, 0);
    cairo_rotate(cr, kPi / 2);
    std::swap(w, h);
  }
  const double c = w / 2;
  draw::roundRect(cr, w * 0.1, h * 0.02, w * 0.8, h * 0.3, w * 0.15);
  draw::hull(cr, k.hull, 0, h * 0.32, 1.4);
  const double bw = w * 0.34;
  draw::roundRect(cr, c - bw / 2, h * 0.25, bw, h * 0.68, bw * 0.3);
  draw::hull(cr, kSteel2, h * 0.25, h * 0.93, 1.2);
  set(cr, kInk, 0.4);
  cairo_set_line_width(cr, 1);
  // Three bands ring the barrel at 0.4, 0.55 and 0.7 of its length.
  for (int i = 0; i < 3; ++i) {
    const double y = h * (0.4 + 0.15 * i);
    cairo_move_to(cr, c - bw / 2, y);
    cairo_line_to(cr, c + bw / 2, y);
  }
  cairo_stroke(cr);
  // The muzzle collar is 1.3 times the barrel's width, at the far end from the mount.
  draw::roundRect(cr, c - bw * 0.65, h * 0.88, bw * 1.3, h * 0.1, bw * 0.2);
  draw::hull(cr, k.accent, h * 0.88, h * 0.98, 1.2);
  lamp(cr, c, h * 0.16, std::min(w, h) * 0.06, k.glow, pulse(f, 0));
  cairo_restore(cr);
}

void pod(cairo_t* cr, double w, double h, int f, const Colours& k, int type) {
  const double c = w / 2, m = std::min(w, h);
  // Odd types carry fins and a narrower body, 0.34 rather than 0.44 of the width, so the fins
  // reaching out to 0.49 of the width show beside it.
  if (type % 2) {  // odd types carry side fins
    for (int s : {-1, 1}) {
      draw::polygon(cr, {Pt{c + s * w * 0.3, h * 0.3},
                         {c + s * w * 0.49, h * 0.15},
                         {c + s * w * 0.47, h * 0.6},
                         {c + s * w * 0.3, h * 0.7}});
      draw::hull(cr, darker(k.hull, 0.2), h * 0.15, h * 0.7, 1.2);
    }
  }
  const double rx = type % 2 ? w * 0.34 : w * 0.44;
  draw::ellipse(cr, c, h / 2, rx, h * 0.44);
  draw::hullRadial(cr, k.hull, c - w * 0.15, h * 0.32, std::max(w, h) * 0.6, 1.6);
  // Armour segments.
  set(cr, kInk, 0.45);
  cairo_set_line_width(cr, 1.2);
  // Six seams at 30°, 90°, 150° and so on run from an inner ring about 0.45 of the body's size out
  // to its rim; both ends lie on ellipses of the body's shape.
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 + kPi / 6;
    cairo_move_to(cr, c + rx * 0.45 * std::cos(a), h / 2 + h * 0.2 * std::sin(a));
    cairo_line_to(cr, c + rx * std::cos(a), h / 2 + h * 0.44 * std::sin(a));
  }
  cairo_stroke(cr);
  draw::ellipse(cr, c, h / 2, w * 0.24, h * 0.24);
  draw::hullRadial(cr, k.accent, c - w * 0.06, h * 0.44, m * 0.3, 1.2);
  eye(cr, c, h * 0.55, m * 0.11, k.glow, pulse(f, 0));
}

void carrier(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2;
  for (int s : {-1, 1}) exhaust(cr, c + s * w * 0.22, h * 0.08, h * 0.07, w * 0.14, k.glow, f + (s > 0));
  draw::mirrored(cr, c,
                 {Pt{w * 0.2, h * 0.05},
                  {w * 0.36, h * 0.1},
                  {w * 0.47, h * 0.3},
                  {w * 0.47, h * 0.7},
                  {w * 0.3, h * 0.94},
                  {0, h * 0.99}});
  draw::hull(cr, k.hull, h * 0.05, h * 0.99, 1.8);
  // Deck: a darker inset with stripes and turrets.
  draw::mirrored(cr, c,
                 {Pt{w * 0.14, h * 0.14}, {w * 0.3, h * 0.3}, {w * 0.3, h * 0.7}, {w * 0.16, h * 0.86}, {0, h * 0.9}});
  draw::hull(cr, darker(k.hull, 0.3), h * 0.14, h * 0.9, 1.2);
  panelLines(cr, c - w * 0.3, h * 0.14, c + w * 0.3, h * 0.9, 8, false);
  // One pair of deck lights per 48 pixels of height, truncated, with at least two pairs: 128 gives
  // 2, 320 gives 6; they spread over 0.2 to 0.8 of the height.
  const int lights = std::max(2, int(h / 48));
  for (int i = 0; i < lights; ++i) {
    const double y = h * 0.2 + i * h * 0.6 / lights;
    // Offsetting the frame by the row index staggers the rows so the lights ripple down the deck.
    for (int s : {-1, 1}) lamp(cr, c + s * w * 0.4, y, std::min(w, h) * 0.025, k.glow, pulse(f + i, s > 0 ? 2 : 0));
  }
  const double m = std::min(w, h);
  // At least two deck guns, so guns − 1 is never zero; cells shorter than 360 pixels get two, at
  // 0.3 and 0.7 of the height.
  const int guns = std::max(2, int(h / 180));
  for (int g = 0; g < guns; ++g) {
    const double y = 0.3 + 0.4 * g / (guns - 1);
    cairo_arc(cr, c, h * y, m * 0.12, 0, 2 * kPi);
    draw::hullRadial(cr, k.accent, c - m * 0.04, h * y - m * 0.04, m * 0.2, 1.2);
    draw::roundRect(cr, c - m * 0.025, h * y, m * 0.05, m * 0.2, m * 0.02);
    draw::hull(cr, kSteel1, h * y, h * y + m * 0.2, 0.8);
  }
  eye(cr, c, h * 0.88, m * 0.06, k.glow, pulse(f, 1));
}

// The outline style of a boss body, so each stage's boss reads differently.
int coreStyle(int type) {
  // Types with no table row fall back to style 0, the spiked shell.
  const EnemyTypeInfo* row = enemyTypeInfo(type);
  return row != nullptr ? row->look : 0;
}

void core(cairo_t* cr, double w, double h, int f, const Colours& k, int type) {
  const double c = w / 2, cy = h * 0.55, m = std::min(w, h);
  // Because h − cy is always 0.45 × h, ry always comes to 0.45 × h − 2, keeping the shell two
  // pixels off the bottom edge; h = 128 gives ry = 55.6.
  const double ry = std::min(h * 0.45, h - cy - 2);
  switch (coreStyle(type)) {
    case 1:  // petals of armour around the body
      // Eight petals sit at 22.5° plus multiples of 45°, each a unit circle scaled to an ellipse
      // and turned along its own angle; cairo keeps the path in device space, so restoring the
      // transform before the fill keeps the petal's shape while the gradient uses the cell's
      // coordinates.
      for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + kPi / 8;
        cairo_save(cr);
        cairo_translate(cr, c + w * 0.28 * std::cos(a), cy + ry * 0.62 * std::sin(a));
        cairo_rotate(cr, a);
        cairo_scale(cr, w * 0.2, m * 0.1);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        draw::hullRadial(cr, darker(k.hull, 0.1), c, cy, std::max(w, h) * 0.6, 1.6);
      }
      break;
    case 2:  // hexagonal armour with two horns reaching forward
      // The two horns reach forward and down to 0.98 of ry below the body's centre.
      for (int s : {-1, 1}) {
        draw::polygon(cr, {Pt{c + s * w * 0.18, cy + ry * 0.5},
                           {c + s * w * 0.34, cy + ry * 0.98},
                           {c + s * w * 0.32, cy + ry * 0.4}});
        draw::hull(cr, k.accent, cy, cy + ry, 1.4);
      }
      cairo_new_path(cr);
      // Corners at 0°, 60°, 120° and so on give a hexagon pointed left and right, with flat top
      // and bottom.
      for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        cairo_line_to(cr, c + w * 0.47 * std::cos(a), cy + ry * 0.85 * std::sin(a));
      }
      cairo_close_path(cr);
      draw::hullRadial(cr, darker(k.hull, 0.1), c - w * 0.15, h * 0.3, std::max(w, h) * 0.7, 2.0);
      break;
    case 3:  // broad crescent wings behind the body
      for (int s : {-1, 1}) {
        cairo_new_path(cr);
        // Each wing runs from the top of the body out to a tip at 0.3 of the width and the bottom
        // of the shell, then back in along an inner curve to halfway up the body.
        cairo_move_to(cr, c, cy - ry * 0.9);
        cairo_curve_to(cr, c + s * w * 0.6, cy - ry * 0.9, c + s * w * 0.55, cy + ry * 0.6, c + s * w * 0.3, cy + ry);
        cairo_curve_to(cr, c + s * w * 0.35, cy + ry * 0.3, c + s * w * 0.3, cy - ry * 0.4, c, cy - ry * 0.5);
        cairo_close_path(cr);
        draw::hullRadial(cr, darker(k.hull, 0.1), c + s * w * 0.2, cy - ry * 0.4, std::max(w, h) * 0.6, 1.8);
      }
      break;
    default: {  // spiked shell
      cairo_new_path(cr);
      const int spikes = 12;
      // Twenty-four points alternate between radii 0.48 and 0.36, starting at the top; the height
      // is scaled by ry / 0.48, so a spike point reaches 0.98 × ry above or below the centre.
      for (int i = 0; i < spikes * 2; ++i) {
        const double a = -kPi / 2 + i * kPi / spikes;
        const double r = (i % 2 == 0) ? 0.48 : 0.36;
        cairo_line_to(cr, c + w * r * std::cos(a), cy + ry / 0.48 * r * std::sin(a) * 0.98);
      }
      cairo_close_path(cr);
      draw::hullRadial(cr, darker(k.hull, 0.1), c - w * 0.15, h * 0.3, std::max(w, h) * 0.7, 2.0);
      break;
    }
  }
  // The body, its panels, its accent centre and glowing heart are drawn over whichever armour
  // style came first.
  draw::ellipse(cr, c, cy, w * 0.32, h * 0.3);
  draw::hullRadial(cr, k.hull, c - w * 0.1, cy - h * 0.12, std::max(w, h) * 0.45, 1.6);
  panelLines(cr, c - w * 0.32, cy - h * 0.3, c + w * 0.32, cy + h * 0.3, 6, true);
  draw::ellipse(cr, c, cy, w * 0.18, h * 0.16);
  draw::hullRadial(cr, k.accent, c - w * 0.05, cy - h * 0.06, m * 0.3, 1.4);
  const double a = pulse(f, 0);
  // The heart's glow swells from 0.14 to 0.18 of the short side with the pulse.
  draw::hotGlow(cr, c, cy, m * (0.14 + 0.04 * a), k.glow, 1.0);
  // Four lamps at the diagonals each take a different pulse phase, so they blink in turn.
  for (int i = 0; i < 4; ++i) {
    const double t = i * kPi / 2 + kPi / 4;
    lamp(cr, c + w * 0.25 * std::cos(t), cy + h * 0.22 * std::sin(t), m * 0.025, k.glow, pulse(f, i));
  }
}

// An armour plate tapering toward its far end (bottom, or right when wide).
void wing(cairo_t* cr, double w, double h, int f, const Colours& k, int type) {
  const bool tall = h >= w;
  cairo_save(cr);
  if (!tall) {
    cairo_translate(cr, w, 0);
    cairo_rotate(cr, kPi / 2);
    std::swap(w, h);
  }
  // Even types are left plates and odd types mirror them; X measures u from the left edge for a
  // left plate and from the right edge otherwise.
  const bool left = type % 2 == 0;
  auto X = [&](double u) { return left ? w * u : w * (1 - u); };
  draw::polygon(cr, {Pt{X(0.08), h * 0.02},
                     {X(0.92), h * 0.08},
                     {X(0.8), h * 0.55},
                     {X(0.56), h * 0.97},
                     {X(0.3), h * 0.9},
                     {X(0.1), h * 0.45}});
  draw::hull(cr, k.hull, 0, h, 1.8);
  draw::polygon(cr, {Pt{X(0.2), h * 0.1},
                     {X(0.75), h * 0.14},
                     {X(0.66), h * 0.5},
                     {X(0.5), h * 0.8},
                     {X(0.32), h * 0.74},
                     {X(0.2), h * 0.42}});
  draw::hull(cr, darker(k.hull, 0.25), 0, h, 1.0);
  set(cr, k.accent);
  // The accent spine is at least 2 pixels wide, however thin the plate.
  cairo_set_line_width(cr, std::max(2.0, w * 0.05));
  cairo_move_to(cr, X(0.47), h * 0.12);
  cairo_line_to(cr, X(0.42), h * 0.78);
  cairo_stroke(cr);
  // One lamp per 64 pixels of the plate's length, at least two, spaced along its middle.
  const int lights = std::max(2, int(h / 64));
  for (int i = 0; i < lights; ++i)
    lamp(cr, X(0.6), h * (0.2 + 0.55 * i / lights), std::min(w, h) * 0.04, k.glow, pulse(f, i));
  cairo_restore(cr);
}

void missile(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2;
  // A missile's flame is always amber, whatever the stage palette.
  exhaust(cr, c, h * 0.2, h * 0.18, w * 0.16, kAmber, f);
  draw::mirrored(cr, c, {Pt{w * 0.16, h * 0.18}, {w * 0.28, h * 0.3}, {w * 0.1, h * 0.32}});
  draw::hull(cr, k.accent, h * 0.18, h * 0.32, 1.0);
  draw::mirrored(cr, c, {Pt{w * 0.08, h * 0.2}, {w * 0.09, h * 0.72}, {0, h * 0.92}});
  draw::hull(cr, kSteel3, h * 0.2, h * 0.92, 1.2);
  draw::fillRect(cr, c - w * 0.085, h * 0.6, w * 0.17, h * 0.06, k.accent);
}

void mine(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2, m = std::min(w, h);
  cairo_save(cr);
  cairo_translate(cr, c, cy);
  // The star turns 15° per frame; with eight points it looks the same after 45°, so every three
  // frames repeat the same pose.
  cairo_rotate(cr, f * kPi / 12);
  draw::star(cr, 0, 0, m * 0.47, m * 0.3, 8, 0);
  cairo_restore(cr);
  // The restore does not drop the star's path, so the steel gradient fills the turned star.
  draw::hullRadial(cr, kSteel1, c - m * 0.1, cy - m * 0.1, m * 0.5, 1.4);
  cairo_arc(cr, c, cy, m * 0.28, 0, 2 * kPi);
  draw::hullRadial(cr, k.hull, c - m * 0.1, cy - m * 0.1, m * 0.4, 1.4);
  eye(cr, c, cy, m * 0.12, kCrimson, pulse(f, 0));
}

// A vehicle hangar seen from above: a ribbed roof over a concrete pad, its
// front doors slid apart on the dark hall where tanks wait nose to tail.
void hangar(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2;
  draw::roundRect(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, w * 0.04);
  draw::hull(cr, kStone1, h * 0.04, h * 0.96, 1.5);
  panelLines(cr, w * 0.04, h * 0.04, w * 0.96, h * 0.96, 6, true);
  // The roof: an arched shell with ribs across it.
  draw::roundRect(cr, w * 0.12, h * 0.08, w * 0.76, h * 0.6, w * 0.1);
  draw::hull(cr, darker(k.hull, 0.05), h * 0.08, h * 0.68, 1.8);
  set(cr, kInk, 0.35);
  cairo_set_line_width(cr, 2.0);
  // Seven ribs split the 0.6 of the height the roof covers into eight equal bands.
  for (int i = 1; i < 8; ++i) {
    const double y = h * 0.08 + i * h * 0.6 / 8;
    cairo_move_to(cr, w * 0.13, y);
    cairo_line_to(cr, w * 0.87, y);
  }
  cairo_stroke(cr);
  set(cr, lighter(k.hull, 0.25), 0.5);
  // A pale strip down the roof's centre gives the arched shell its highlight.
  cairo_rectangle(cr, c - w * 0.05, h * 0.09, w * 0.1, h * 0.58);
  cairo_fill(cr);
  // The hall behind the open doors, with three tanks waiting.
  draw::fillRect(cr, w * 0.22, h * 0.66, w * 0.56, h * 0.22, kInk);
  for (int i = -1; i <= 1; ++i) {
    const double x = c + i * w * 0.16;
    draw::roundRect(cr, x - w * 0.06, h * 0.69, w * 0.12, h * 0.17, w * 0.02);
    draw::hull(cr, darker(k.accent, 0.45), h * 0.69, h * 0.86, 1.0);
    draw::disc(cr, x, h * 0.76, w * 0.035, darker(k.accent, 0.3));
  }
  // The two door leaves, slid apart, with hazard stripes on their edges.
  for (int s : {-1, 1}) {
    // The leaves cover 0.1 to 0.3 and 0.7 to 0.9 of the width; the stripes go on each leaf's inner
    // edge, 0.27 to 0.3 for the left leaf and 0.7 to 0.73 for the right.
    const double x0 = s < 0 ? w * 0.1 : w * 0.7;
    draw::roundRect(cr, x0, h * 0.64, w * 0.2, h * 0.26, w * 0.02);
    draw::hull(cr, kSteel2, h * 0.64, h * 0.9, 1.5);
    panelLines(cr, x0, h * 0.64, x0 + w * 0.2, h * 0.9, 3, false);
    const double edge = s < 0 ? x0 + w * 0.17 : x0;
    for (int i = 0; i < 6; ++i) {
      // Six stripes of 0.0433 of the height, starting with amber, cover the leaf's 0.26 of height.
      draw::fillRect(cr, edge, h * (0.64 + 0.0433 * i), w * 0.03, h * 0.0433, i % 2 ? kInk : kAmber);
    }
  }
  for (int s : {-1, 1}) lamp(cr, c + s * w * 0.4, h * 0.92, w * 0.015, kAmber, pulse(f, s > 0 ? 2 : 0));
  lamp(cr, c, h * 0.62, w * 0.02, k.glow, 1.0);
}

// A fuel depot: four round tanks on a pad, pipes between them and a
// warning lamp that blinks.
void depot(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double m = std::min(w, h);
  draw::roundRect(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, m * 0.08);
  draw::hull(cr, kStone1, h * 0.04, h * 0.96, 1.4);
  set(cr, kSteel1);
  cairo_set_line_width(cr, m * 0.05);
  // The crossed pipes run along both diagonals between the four tank centres.
  cairo_move_to(cr, w * 0.28, h * 0.28);
  cairo_line_to(cr, w * 0.72, h * 0.72);
  cairo_move_to(cr, w * 0.72, h * 0.28);
  cairo_line_to(cr, w * 0.28, h * 0.72);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    // i % 2 picks the column and i / 2 the row; tanks 0 and 3, top left and bottom right, take the
    // darkened accent.
    const double x = w * (i % 2 ? 0.7 : 0.3), y = h * (i / 2 ? 0.7 : 0.3);
    draw::ball(cr, x, y, m * 0.19, i % 3 ? k.hull : darker(k.accent, 0.2), 1.2);
    draw::disc(cr, x, y, m * 0.07, kInk, 0.4);
  }
  // The warning lamp is full on odd frames and nearly off on even ones.
  lamp(cr, w / 2, h / 2, m * 0.04, kCrimson, f % 2 ? 1.0 : 0.2);
}

// A burnt-out wreck over the body just drawn: scorched dark, with embers.
void scorch(cairo_t* cr, double w, double h, int f) {
  cairo_save(cr);
  // The ATOP operator lays the ink only where the body already painted, so the transparent cell
  // around it stays clear; the restore returns the normal operator.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  draw::fillRect(cr, 0, 0, w, h, kInk, 0.62);
  cairo_restore(cr);
  // The seed mixes the cell size and frame, so embers change from frame to frame yet come out the
  // same each run; cells of equal size share ember layouts.
  draw::Rng rng(std::uint32_t(w * 131 + h * 7 + f));
  const double m = std::min(w, h);
  // Five embers sit in the middle half of the cell, alternating crimson and amber.
  for (int i = 0; i < 5; ++i) {
    const double x = rng.uniform(w * 0.25, w * 0.75), y = rng.uniform(h * 0.25, h * 0.75);
    draw::hotGlow(cr, x, y, m * rng.uniform(0.04, 0.09), i % 2 ? kAmber : kCrimson, 0.8);
  }
}

// The first frame that shows the type burnt out (0: none).
int firstWreckFrame(int type) {
  // A returned frame n means frames n and later show the wreck, so frame 0 is always the intact
  // body; every type not listed stays intact.
  switch (type) {
    case enemyType::tankColumn:
    case enemyType::fortress:
    case enemyType::fortressTurret:
    case enemyType::armouredGun:
    case enemyType::battery:
    case enemyType::troopCarrier: return 1;
    case enemyType::crawler:
    case enemyType::siegeTank: return 2;
    case enemyType::depot: return 4;
    default: return 0;
  }
}

// The lancer and the missile carrier point their pictures half a turn away
// from their heading: they are drawn nose up, so that they face the way they
// turn and fire.
bool drawnNoseUp(int type) { return type == enemyType::lancer || type == enemyType::missileCarrier; }

}  // namespace

Body bodyOf(int type) {
  const EnemyTypeInfo* row = enemyTypeInfo(type);
  // A type with no table row is painted as a pod.
  return row != nullptr ? row->body : Body::Pod;
}

Colours coloursOf(int stageId) {
  // Each listed stage gets its own three colours; stage 0, the shared sheet, and any unlisted id
  // take the default steel and crimson.
  switch (stageId) {
    case 1: return {mix(kSteel2, kNight3, 0.4), kAmber, kGold};
    case 2: return {mix(kMoss1, kEarth1, 0.35), kSand, kAmber};
    case 3: return {mix(kAzure, kSteel1, 0.45), kCyan, kCyan};
    case 4: return {mix(kViolet, kSteel1, 0.45), kMagenta, kRose};
    case 5: return {mix(kEarth2, kSteel1, 0.4), kGold, kAmber};
    case 6: return {mix(kCrimson, kSteel0, 0.45), kGold, kCrimson};
    case 11: return {mix(kTeal, kSteel1, 0.45), kRose, kLime};
    default: return {kSteel2, kCrimson, kCrimson};
  }
}

void paintEnemy(cairo_t* cr, double w, double h, int type, int frame, const Colours& colours) {
  // Boss parts come first; the boss painters refuse cells under 4 pixels and unknown types, which
  // then fall through to the ordinary bodies.
  if (paintBossPart(cr, w, h, type, frame, colours)) return;
  cairo_save(cr);
  // Translating by (w, h) and turning by π maps each point (x, y) to (w − x, h − y), a half turn
  // about the cell's centre that keeps the picture inside the cell.
  if (drawnNoseUp(type)) {
    cairo_translate(cr, w, h);
    cairo_rotate(cr, kPi);
  }
  // Each body painter leaves its own drawing state, and the save above with the restore below
  // undoes the half turn and any transform left behind.
  switch (bodyOf(type)) {
    case Body::Fighter: fighter(cr, w, h, frame, colours, type); break;
    case Body::Gunship: gunship(cr, w, h, frame, colours); break;
    case Body::Turret: turret(cr, w, h, frame, colours, type); break;
    case Body::Tank: tank(cr, w, h, frame, colours, type); break;
    case Body::Barrel: barrel(cr, w, h, frame, colours); break;
    case Body::Pod: pod(cr, w, h, frame, colours, type); break;
    case Body::Carrier: carrier(cr, w, h, frame, colours); break;
    case Body::Core: core(cr, w, h, frame, colours, type); break;
    case Body::Wing: wing(cr, w, h, frame, colours, type); break;
    case Body::Missile: missile(cr, w, h, frame, colours); break;
    case Body::Mine: mine(cr, w, h, frame, colours); break;
    case Body::Hangar: hangar(cr, w, h, frame, colours); break;
    case Body::Depot: depot(cr, w, h, frame, colours); break;
  }
  cairo_restore(cr);
  // The scorch comes after the restore so it covers the cell unturned; boss parts return earlier
  // and never get it.
  const int wreck = firstWreckFrame(type);
  if (wreck > 0 && frame >= wreck) scorch(cr, w, h, frame);
}

}  // namespace gen::sprites
