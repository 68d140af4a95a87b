// The stage-1 boss and its parts. Every part is drawn centred in its cell
// at about the size of the box it is hit with, so that the parts, placed
// around the body by their offsets, fit together as one machine instead of
// overlapping: the wide armoured core across the top with a gun pod at each
// shoulder, the body and its shield plate in the middle, the turret and its
// two guns below. The weapon pod that leaves the body, with its arms, claws
// and rods, is teal-trimmed so it reads as a unit of its own.
#include "tools/datagen/art/sprites_boss1.h"

#include <cmath>
#include <initializer_list>

#include "tools/datagen/common/draw.h"

namespace gen::sprites {
namespace {

using namespace gen::pal;
using draw::Pt;
constexpr double kPi = 3.14159265358979323846;

constexpr Rgb kFrame = kSteel1;
constexpr Rgb kArmour = hex(0x6A7488);
constexpr Rgb kShield = kStone2;
constexpr Rgb kPodTrim = kTeal;

void bolts(cairo_t* cr, std::initializer_list<Pt> at) {
  for (const Pt& p : at) {
    draw::disc(cr, p.first, p.second, 1.8, kSteel3);
  }
}

void eye(cairo_t* cr, double x, double y, double r, Rgb c, double a) {
  draw::disc(cr, x, y, r);
  draw::hotGlow(cr, x, y, r * (0.8 + 0.3 * a), c, 0.75 + 0.25 * a);
}

// 200: the body, a squat octagonal chassis (box 128 x 128). It is the last
// form the player faces once the parts are gone, so it carries its own
// detail: a raised inner deck, a reactor grille in the middle, armour ribs,
// hazard bands fore and aft and running lights.
void body(cairo_t* cr, double c, double m) {
  draw::polygon(cr, {Pt{c - 40, m - 64},
                     {c + 40, m - 64},
                     {c + 64, m - 24},
                     {c + 64, m + 30},
                     {c + 36, m + 64},
                     {c - 36, m + 64},
                     {c - 64, m + 30},
                     {c - 64, m - 24}});
  draw::hull(cr, kFrame, m - 64, m + 64, 2.0);
  // The raised inner deck and its seams.
  draw::polygon(cr, {Pt{c - 30, m - 50},
                     {c + 30, m - 50},
                     {c + 48, m - 18},
                     {c + 48, m + 24},
                     {c + 28, m + 50},
                     {c - 28, m + 50},
                     {c - 48, m + 24},
                     {c - 48, m - 18}});
  draw::hull(cr, lighter(kFrame, 0.18), m - 50, m + 50, 1.4);
  for (int s : {-1, 1}) {
    draw::line(cr, c + s * 18, m - 50, c + s * 18, m - 24, kInk, 1.2, 0.6);
    draw::line(cr, c + s * 18, m + 26, c + s * 18, m + 50, kInk, 1.2, 0.6);
    draw::line(cr, c + s * 48, m + 2, c + s * 30, m + 2, kInk, 1.2, 0.6);
  }
  // Hazard bands fore and aft.
  for (double y : {m - 46.0, m + 40.0}) {
    cairo_save(cr);
    cairo_rectangle(cr, c - 22, y, 44, 6);
    cairo_clip(cr);
    draw::fillRect(cr, c - 22, y, 44, 6, kAmber);
    for (double x = c - 30; x < c + 26; x += 8) {
      draw::polygon(cr, {Pt{x, y + 6}, {x + 4, y + 6}, {x + 10, y}, {x + 6, y}});
      set(cr, kInk);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  // The reactor grille: a dark well with glowing slits.
  draw::disc(cr, c, m, 22, darker(kFrame, 0.5));
  cairo_arc(cr, c, m, 22, 0, 2 * kPi);
  set(cr, kSteel2);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  for (int k = -2; k <= 2; ++k)
    draw::fillRect(cr, c - 14 + 2 * std::abs(k), m + k * 7 - 1.5, 28 - 4 * std::abs(k), 3, kAmber, 0.85);
  draw::hotGlow(cr, c, m, 12, kAmber, 0.35);
  for (int s : {-1, 1}) {  // vents on the flanks, armour ribs and running lights
    for (int k = 0; k < 4; ++k) {
      draw::fillRect(cr, c + s * 54 - 4, m - 16 + k * 10, 8, 5, kInk, 0.8);
    }
    draw::line(cr, c + s * 40, m - 60, c + s * 60, m - 24, kAmber, 3);
    draw::line(cr, c + s * 58, m + 32, c + s * 38, m + 58, lighter(kFrame, 0.3), 3);
    draw::disc(cr, c + s * 56, m - 22, 3, kCrimson);
    draw::rivetRow(cr, c + s * 30, m - 44, c + s * 44, m - 20, 3, 1.5, kSteel3, 0.9);
  }
  bolts(cr, {{c - 34, m - 56}, {c + 34, m - 56}, {c - 30, m + 56}, {c + 30, m + 56}});
}

// 202: the core, a wide armoured wedge with a great amber eye (box 192 x 96).
void core(cairo_t* cr, double c, double m, int f) {
  draw::polygon(cr, {Pt{c - 70, m - 48},
                     {c + 70, m - 48},
                     {c + 98, m - 10},
                     {c + 80, m + 30},
                     {c + 30, m + 48},
                     {c - 30, m + 48},
                     {c - 80, m + 30},
                     {c - 98, m - 10}});
  draw::hull(cr, kArmour, m - 48, m + 48, 2.0);
  for (int s : {-1, 1}) {
    draw::polygon(cr, {Pt{c + s * 40, m - 40}, {c + s * 88, m - 10}, {c + s * 72, m + 22}, {c + s * 36, m + 30}});
    draw::hull(cr, lighter(kArmour, 0.15), m - 40, m + 30, 1.2);
    draw::line(cr, c + s * 46, m - 30, c + s * 84, m - 8, kAmber, 3);
  }
  cairo_arc(cr, c, m + 4, 28, 0, 2 * kPi);
  draw::hull(cr, kSteel0, m - 24, m + 32, 2.0);
  eye(cr, c, m + 4, 18, kAmber, f % 2);
}

// 201 and 211: the shield plate under the body and its cap (box 96 x 96),
// drawn to the narrower cells they have.
void plate(cairo_t* cr, double c, double m) {
  draw::polygon(cr, {Pt{c - 30, m - 48}, {c + 30, m - 48}, {c + 30, m + 26}, {c, m + 48}, {c - 30, m + 26}});
  draw::hull(cr, kShield, m - 48, m + 48, 2.0);
  for (int k = 0; k < 3; ++k)
    draw::line(cr, c - 22, m - 30 + k * 16, c + 22, m - 30 + k * 16, darker(kShield, 0.35), 2);
  bolts(cr, {{c - 24, m - 42}, {c + 24, m - 42}, {c - 24, m + 20}, {c + 24, m + 20}});
}

void plateCap(cairo_t* cr, double c, double m) {
  draw::roundRect(cr, c - 46, m - 22, 92, 44, 10);
  draw::hull(cr, lighter(kShield, 0.1), m - 22, m + 22, 2.0);
  for (int s : {-1, 1}) draw::line(cr, c + s * 14, m - 16, c + s * 34, m + 16, kAmber, 4);
  eye(cr, c, m, 7, kGold, 1.0);
}

// 203: the turret housing below the body, a low dome (box 128 x 64).
void turret(cairo_t* cr, double c, double m) {
  draw::roundRect(cr, c - 64, m - 24, 128, 48, 14);
  draw::hull(cr, kSteel2, m - 24, m + 24, 2.0);
  draw::ellipse(cr, c, m - 2, 30, 22);
  draw::hullRadial(cr, kSteel2, c - 8, m - 12, 34, 2.0);
  eye(cr, c, m + 2, 7, kAmber, 1.0);
  for (int s : {-1, 1}) draw::line(cr, c + s * 40, m - 18, c + s * 56, m + 18, darker(kSteel2, 0.4), 3);
}

// 205: one of the turret's twin-barrelled guns, barrels down (box 96 x 64).
void turretGun(cairo_t* cr, double c, double m) {
  draw::roundRect(cr, c - 22, m - 30, 44, 30, 6);
  draw::hull(cr, kFrame, m - 30, m, 1.6);
  for (int s : {-1, 1}) {
    cairo_rectangle(cr, c + s * 10 - 4, m - 4, 8, 34);
    draw::hull(cr, kSteel2, m - 4, m + 30, 1.4);
    draw::fillRect(cr, c + s * 10 - 5, m + 26, 10, 5, kGold);
  }
}

// 204: a shoulder gun pod, a round armoured drum with a muzzle ring (box 128 x 128).
void sideGun(cairo_t* cr, double c, double m, int f) {
  cairo_arc(cr, c, m, 58, 0, 2 * kPi);
  draw::hullRadial(cr, kArmour, c - 18, m - 22, 80, 2.0);
  cairo_arc(cr, c, m, 40, 0, 2 * kPi);
  set(cr, darker(kArmour, 0.3));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int k = 0; k < 8; ++k) {
    const double a = k * kPi / 4;
    bolts(cr, {{c + 50 * std::cos(a), m + 50 * std::sin(a)}});
  }
  draw::disc(cr, c, m + 6, 20);
  draw::hotGlow(cr, c, m + 6, 16, kAmber, 0.7 + 0.3 * (f % 2));
}

// 206: the weapon pod that leaves the body, a teal-trimmed sphere (box 64 x 64).
void pod(cairo_t* cr, double c, double m, int f) {
  cairo_arc(cr, c, m, 34, 0, 2 * kPi);
  draw::hullRadial(cr, kArmour, c - 10, m - 12, 46, 2.0);
  cairo_arc(cr, c, m, 26, 0, 2 * kPi);
  set(cr, kPodTrim);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  eye(cr, c, m + 2, 12, f == 0 ? kAmber : kCrimson, 1.0);
}

// 207 and 209: the struts the pod swings its claws and rods on, hanging down.
void strut(cairo_t* cr, double c, double m, double halfLength, double halfWidth) {
  draw::roundRect(cr, c - halfWidth, m - halfLength, 2 * halfWidth, 2 * halfLength, halfWidth);
  draw::hull(cr, kFrame, m - halfLength, m + halfLength, 1.6);
  draw::line(cr, c, m - halfLength + 6, c, m + halfLength - 6, kPodTrim, 2);
  for (double y : {m - halfLength + 6, m + halfLength - 6}) bolts(cr, {{c, y}});
}

// 208: a claw, a pair of pincers opening downward (box 96 x 96).
void claw(cairo_t* cr, double c, double m) {
  for (int s : {-1, 1}) {
    cairo_save(cr);
    cairo_translate(cr, c, m);
    cairo_scale(cr, s, 1);
    cairo_move_to(cr, 4, -30);
    cairo_curve_to(cr, 44, -24, 46, 18, 18, 46);
    cairo_line_to(cr, 12, 36);
    cairo_curve_to(cr, 28, 14, 24, -8, 4, -10);
    cairo_close_path(cr);
    cairo_restore(cr);
    draw::hull(cr, kArmour, m - 30, m + 46, 1.8);
  }
  cairo_arc(cr, c, m - 22, 14, 0, 2 * kPi);
  draw::hull(cr, kFrame, m - 36, m - 8, 1.6);
  draw::disc(cr, c, m - 22, 8, kPodTrim);
}

// 210: a rod, an emitter with a glowing tip (box 64 x 64).
void rod(cairo_t* cr, double c, double m, int f) {
  draw::polygon(cr, {Pt{c - 14, m - 30}, {c + 14, m - 30}, {c + 22, m + 8}, {c, m + 30}, {c - 22, m + 8}});
  draw::hull(cr, kSteel2, m - 30, m + 30, 1.8);
  draw::line(cr, c - 10, m - 18, c + 10, m - 18, kPodTrim, 3);
  draw::hotGlow(cr, c, m + 16, 10, kCyan, 0.8 + 0.2 * (f % 2));
}

}  // namespace

bool paintStage1BossPart(cairo_t* cr, double w, double h, int type, int frame) {
  const double c = w / 2, m = h / 2;
  switch (type) {
    case enemyType::boss1: body(cr, c, m); return true;
    case enemyType::boss1Core: core(cr, c, m, frame); return true;
    case enemyType::boss1Plate: plate(cr, c, m); return true;
    case enemyType::boss1PlateCap: plateCap(cr, c, m); return true;
    case enemyType::boss1Turret: turret(cr, c, m); return true;
    case enemyType::boss1TurretGun: turretGun(cr, c, m); return true;
    case enemyType::boss1SideGun: sideGun(cr, c, m, frame); return true;
    case enemyType::boss1Pod: pod(cr, c, m, frame); return true;
    case enemyType::boss1Arm: strut(cr, c, m, 46, 11); return true;
    case enemyType::boss1RodArm: strut(cr, c, m, 34, 8); return true;
    case enemyType::boss1Claw: claw(cr, c, m); return true;
    case enemyType::boss1Rod: rod(cr, c, m, frame); return true;
    default: return false;
  }
}

}  // namespace gen::sprites
