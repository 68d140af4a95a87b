// Stage 4, "the storm bastion": a flying fortress in slate and bronze
// with storm-blue light. A crenellated hull with a reactor bay in its
// face, rails under its flanks for two turrets, a shoulder pad on the right
// for its spire, a heavy shield plate below it and a ring of orb pods. Its
// inner works are a glowing core in a spinning ring, a girder gantry with a
// missile box and a triple gun, and a coil spire with a prong gun on top.
// Its second form is the spire torn free, hung on a swept wing with a
// bladed tail fin. Every cell faces down at angle 0 and is drawn to where
// the game places the part.
#include "tools/datagen/art/sprites_boss4.h"

#include <cmath>

#include "tools/datagen/common/draw.h"

namespace gen::sprites {

namespace {

using namespace gen::pal;
using draw::Pt;
using draw::pulse;
constexpr double kPi = 3.14159265358979323846;

Rgb slate(const Colours& k) { return mix(k.hull, kStone1, 0.55); }
constexpr Rgb kBronze = mix(kEarth2, kAmber, 0.3);
constexpr Rgb kStorm = mix(kAzure, kCyan, 0.4);

// The bastion's riveting: n + 1 bronze rivets along a line.
void rivetRow(cairo_t* cr, double x0, double y0, double x1, double y1, int n) {
  draw::rivetRow(cr, x0, y0, x1, y1, n, 1.5, kBronze, 0.9);
}

// A crenellated edge: merlons along a horizontal line.
void merlons(cairo_t* cr, double x0, double x1, double y, double size, Rgb c) {
  for (double x = x0; x + size <= x1 + 0.1; x += size * 2) {
    cairo_rectangle(cr, x, y - size, size, size);
    draw::hull(cr, c, y - size, y, 1.0);
  }
}

// A storm coil: stacked rings with a glow between them.
void coil(cairo_t* cr, double x, double y, double r, int turns, int f) {
  for (int i = 0; i < turns; ++i) {
    draw::ellipse(cr, x, y - i * r * 0.45, r, r * 0.35);
    set(cr, kBronze);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
  draw::glow(cr, x, y - turns * r * 0.2, r * 1.4, kStorm, 0.35 + 0.4 * pulse(f, 1));
}

// ---- The hull and its outer works ---------------------------------------------------

// 270 (192 x 256): the hull. The core bay 44 pixels below the centre, the
// spire's pad at (+72, -64), the turret rails at y + 20 out to the sides.
void bastionHull(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  // Turret rails out to the flanks.
  for (int s : {-1, 1}) {
    cairo_rectangle(cr, s < 0 ? 2 : c + 30, cy + 14, c - 32, 12);
    draw::hull(cr, kSteel1, cy + 14, cy + 26, 1.2);
    rivetRow(cr, s < 0 ? 8 : c + 36, cy + 20, s < 0 ? c - 36 : w - 8, cy + 20, 6);
  }
  // The keep: an elongated octagon with a crenellated top.
  draw::mirrored(cr, c, {Pt{40, cy - 104}, {62, cy - 84}, {66, cy + 40}, {52, cy + 84}, {26, cy + 100}, {0, cy + 104}});
  draw::hullRadial(cr, slate(k), c - 24, cy - 40, 130, 1.8);
  merlons(cr, c - 40, c + 40, cy - 100, 8, darker(slate(k), 0.15));
  // Inner wall.
  draw::mirrored(cr, c, {Pt{28, cy - 86}, {48, cy - 70}, {50, cy + 34}, {40, cy + 70}, {20, cy + 84}, {0, cy + 86}});
  draw::hull(cr, darker(slate(k), 0.3), cy - 86, cy + 86, 1.0);
  for (int s : {-1, 1}) rivetRow(cr, c + s * 58, cy - 70, c + s * 58, cy + 40, 8);
  // Bronze bands.
  for (double y : {cy - 50.0, cy - 6.0}) {
    cairo_rectangle(cr, c - 48, y, 96, 6);
    draw::hull(cr, kBronze, y, y + 6, 0.8);
  }
  // The shoulder pad of the spire.
  cairo_arc(cr, c + 72, cy - 64, 20, 0, 2 * kPi);
  draw::hullRadial(cr, darker(slate(k), 0.1), c + 66, cy - 70, 26, 1.4);
  draw::disc(cr, c + 72, cy - 64, 9);
  // A storm vane on the left shoulder to balance it.
  coil(cr, c - 40, cy - 56, 10, 3, f);
  // The core bay.
  draw::disc(cr, c, cy + 44, 26);
  draw::glow(cr, c, cy + 44, 30, kStorm, 0.35 + 0.3 * pulse(f, 0));
  // Vents along the inner wall.
  for (int s : {-1, 1})
    for (int i = 0; i < 3; ++i) {
      draw::fillRect(cr, c + s * 30 - 4, cy - 36 + 12 * i, 8, 5, kInk);
      draw::glow(cr, c + s * 30, cy - 34 + 12 * i, 5, k.glow, 0.3 + 0.5 * pulse(f, i));
    }
}

// 271 (128 x 128): the shield plate, a heavy bronze-edged slab with a slit.
void shieldPlate(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  draw::mirrored(cr, c, {Pt{52, cy - 56}, {62, cy - 40}, {60, cy + 24}, {40, cy + 52}, {0, cy + 60}});
  draw::hullRadial(cr, lighter(slate(k), 0.1), c - 20, cy - 30, 90, 1.8);
  draw::mirrored(cr, c, {Pt{44, cy - 46}, {52, cy - 34}, {50, cy + 20}, {34, cy + 42}, {0, cy + 48}});
  draw::hull(cr, darker(slate(k), 0.2), cy - 46, cy + 48, 1.0);
  set(cr, kBronze);
  cairo_set_line_width(cr, 3);
  draw::mirrored(cr, c, {Pt{52, cy - 56}, {62, cy - 40}, {60, cy + 24}, {40, cy + 52}, {0, cy + 60}});
  cairo_stroke(cr);
  for (int s : {-1, 1}) rivetRow(cr, c + s * 54, cy - 36, c + s * 52, cy + 20, 5);
  draw::fillRect(cr, c - 40, cy + 12, 80, 8, kInk);
  draw::glow(cr, c - 30 + 60 * pulse(f, 0), cy + 16, 10, k.glow, 0.8);
}

// 272 (64 x 64): a turret on its rail carriage.
void railTurret(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  draw::roundRect(cr, c - 26, cy - 12, 52, 24, 5);
  draw::hull(cr, kSteel1, cy - 12, cy + 12, 1.2);
  draw::ball(cr, c, cy, 19, slate(k), 1.5);
  cairo_arc(cr, c, cy, 12, 0, 2 * kPi);
  draw::hull(cr, kBronze, cy - 12, cy + 12, 1.0);
  draw::glow(cr, c, cy + 4, 6, k.glow, 0.4 + 0.4 * pulse(f, 0));
}

// 274 (64 x 64): the barrel, centred where it hangs 26 pixels out.
void turretBarrel(cairo_t* cr, double w, double h, int, const Colours&) {
  const double c = w / 2, cy = h / 2;
  draw::barrel(cr, c, cy - 24, cy + 16, 6, 1.4, 0.3);
  for (int i = 0; i < 3; ++i) {
    draw::fillRect(cr, c - 7, cy - 16 + 9 * i, 14, 3, kBronze);
  }
}

// 275 (64 x 64): the muzzle brake and its flash.
void turretMuzzle(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  draw::hotGlow(cr, c, cy + 6, 14, kGold, 0.6 + 0.3 * pulse(f, 0));
  draw::roundRect(cr, c - 9, cy - 8, 18, 12, 3);
  draw::hull(cr, kSteel2, cy - 8, cy + 4, 1.2);
  for (int s : {-1, 1}) {
    draw::fillRect(cr, c + s * 9 - (s < 0 ? 4 : 0), cy - 5, 4, 6, kInk);
  }
  (void)k;
}

// 273 (64 x 64): an orb pod with three fins, its eye facing out.
void orbPod(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  for (int i = 0; i < 3; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 3;
    cairo_save(cr);
    cairo_translate(cr, c, cy);
    cairo_rotate(cr, a);
    draw::polygon(cr, {Pt{8, -5}, {26, -2}, {26, 2}, {8, 5}});
    draw::hull(cr, kBronze, -5, 5, 1.0);
    cairo_restore(cr);
  }
  draw::ball(cr, c, cy, 15, slate(k), 1.5);
  draw::disc(cr, c, cy + 6, 6);
  draw::hotGlow(cr, c, cy + 6, 7, k.glow, 0.5 + 0.4 * pulse(f, 2));
}

// ---- The inner works ----------------------------------------------------------------

// 284 (64 x 64): the reactor core.
void reactorCore(cairo_t* cr, double w, double h, int f, const Colours&) {
  const double c = w / 2, cy = h / 2;
  draw::glow(cr, c, cy, 30, kStorm, 0.6);
  draw::ball(cr, c, cy, 16, mix(kAzure, kSteel2, 0.4), 1.6);
  draw::star(cr, c, cy, 12, 4, 4, f * kPi / 8);
  set(cr, kCyan, 0.8);
  cairo_fill(cr);
  draw::hotGlow(cr, c, cy, 8, kCyan, 0.9);
}

// 285 (64 x 64): the ring round the core, with its four emitters.
void coreRing(cairo_t* cr, double w, double h, int f, const Colours&) {
  const double c = w / 2, cy = h / 2;
  cairo_arc(cr, c, cy, 27, 0, 2 * kPi);
  cairo_arc_negative(cr, c, cy, 21, 2 * kPi, 0);
  draw::hull(cr, kBronze, cy - 27, cy + 27, 1.2);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2;
    const double x = c + 24 * std::cos(a), y = cy + 24 * std::sin(a);
    draw::ball(cr, x, y, 5, kSteel2, 1.0);
    draw::glow(cr, x, y, 7, kStorm, 0.5 + 0.4 * pulse(f, i));
  }
}

// 286 (64 x 64): a spiked mine, small in its cell.
void spikedMine(cairo_t* cr, double w, double h, int f, const Colours&) {
  const double c = w / 2, cy = h / 2;
  draw::star(cr, c, cy, 16, 9, 8, 0);
  draw::hull(cr, kSteel1, cy - 16, cy + 16, 1.2);
  draw::ball(cr, c, cy, 9, mix(kCrimson, kSteel1, 0.4), 1.2);
  draw::hotGlow(cr, c, cy, 5, kAmber, 0.5 + 0.5 * pulse(f, 0));
}

// 281 (128 x 64): the gantry, a girder truss with end mounts.
void gantryArm(cairo_t* cr, double w, double h, int, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  // The hanger up into the hull.
  cairo_rectangle(cr, c - 7, 0, 14, cy - 8);
  draw::hull(cr, kSteel1, 0, cy - 8, 1.2);
  cairo_rectangle(cr, 6, cy - 10, w - 12, 20);
  draw::hull(cr, slate(k), cy - 10, cy + 10, 1.6);
  set(cr, kInk, 0.8);
  cairo_set_line_width(cr, 1.6);
  for (double x = 10; x < w - 14; x += 14) {
    cairo_move_to(cr, x, cy - 8);
    cairo_line_to(cr, x + 14, cy + 8);
    cairo_move_to(cr, x + 14, cy - 8);
    cairo_line_to(cr, x, cy + 8);
  }
  cairo_stroke(cr);
  for (int s : {-1, 1}) {
    cairo_arc(cr, c + s * 44, cy, 9, 0, 2 * kPi);
    draw::hull(cr, kBronze, cy - 9, cy + 9, 1.2);
  }
  cairo_arc(cr, c, cy, 8, 0, 2 * kPi);
  draw::hull(cr, kBronze, cy - 8, cy + 8, 1.2);
}

// 282 (64 x 64): the missile box, four tubes.
void missileBox(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  draw::roundRect(cr, c - 22, cy - 20, 44, 40, 5);
  draw::hull(cr, slate(k), cy - 20, cy + 20, 1.5);
  for (int i = 0; i < 4; ++i) {
    const double x = c - 11 + 22 * (i % 2), y = cy - 9 + 18 * (i / 2);
    draw::disc(cr, x, y, 7);
    draw::ball(cr, x, y, 4, kCrimson, 0.8);
  }
  draw::glow(cr, c, cy, 6, k.glow, 0.3 + 0.5 * pulse(f, 3));
}

// 283 (64 x 64): the gantry's triple gun, muzzles 24 pixels ahead.
void tripleGun(cairo_t* cr, double w, double h, int, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  for (int i = -1; i <= 1; ++i) draw::barrel(cr, c + 8 * i, cy, cy + 24, 3.2, 1.4, 0.3);
  draw::ball(cr, c, cy - 2, 15, slate(k), 1.5);
  draw::fillRect(cr, c - 10, cy - 4, 20, 5, kBronze);
}

// 279 (64 x 64): the spire seen from above: an octagonal tower with a coil.
void coilSpire(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = kPi / 8 + i * kPi / 4;
    cairo_line_to(cr, c + 26 * std::cos(a), cy + 26 * std::sin(a));
  }
  cairo_close_path(cr);
  draw::hullRadial(cr, slate(k), c - 8, cy - 8, 34, 1.6);
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = kPi / 8 + i * kPi / 4;
    cairo_line_to(cr, c + 17 * std::cos(a), cy + 17 * std::sin(a));
  }
  cairo_close_path(cr);
  draw::hull(cr, darker(slate(k), 0.3), cy - 17, cy + 17, 1.0);
  coil(cr, c, cy + 6, 10, 3, f);
}

// 280 (64 x 64): the prong gun on the spire.
void prongGun(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  for (int s : {-1, 1}) {
    draw::polygon(cr, {Pt{c + s * 4, cy}, {c + s * 12, cy + 4}, {c + s * 8, cy + 24}, {c + s * 4, cy + 22}});
    draw::hull(cr, kBronze, cy, cy + 24, 1.0);
  }
  draw::ball(cr, c, cy - 2, 12, slate(k), 1.4);
  draw::hotGlow(cr, c, cy + 20, 6, kStorm, 0.5 + 0.4 * pulse(f, 0));
  (void)k;
}

// ---- The second form ---------------------------------------------------------------------

// 276 (256 x 256): the spire torn free: a tall coiled lance in a cage.
void spireForm(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  draw::glow(cr, c, cy, 90, kStorm, 0.35 + 0.2 * pulse(f, 0));
  // Cage ribs.
  for (int s : {-1, 1}) {
    cairo_move_to(cr, c, cy - 90);
    cairo_curve_to(cr, c + s * 70, cy - 60, c + s * 70, cy + 40, c, cy + 92);
    set(cr, kBronze);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  // The lance.
  draw::mirrored(cr, c, {Pt{6, cy - 110}, {22, cy - 60}, {30, cy}, {22, cy + 60}, {10, cy + 100}, {0, cy + 118}});
  draw::hullRadial(cr, slate(k), c - 10, cy - 40, 120, 1.8);
  for (int i = 0; i < 5; ++i) {
    const double y = cy - 60 + 30 * i;
    draw::ellipse(cr, c, y, 30 - 2 * std::abs(i - 2), 8);
    set(cr, kBronze);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  // Torn ends of the keep still hanging in the cage: broken merlons at the
  // shoulders, the ragged collar where it was wrenched free, cables and
  // arcs of stored storm along the ribs.
  for (int s : {-1, 1}) {
    draw::polygon(cr, {Pt{c + s * 24, cy - 84},
                       {c + s * 46, cy - 78},
                       {c + s * 50, cy - 62},
                       {c + s * 40, cy - 56},
                       {c + s * 30, cy - 66}});
    draw::hull(cr, darker(slate(k), 0.15), cy - 84, cy - 56, 1.4);
    merlons(cr, c + s * 28 - 8, c + s * 28 + 8, cy - 84, 5, kBronze);
    cairo_move_to(cr, c + s * 20, cy + 40);
    cairo_curve_to(cr, c + s * 44, cy + 52, c + s * 40, cy + 74, c + s * 58, cy + 88);
    set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int j = 0; j < 3; ++j) {  // a zigzag of storm between rib and lance
      const double y = cy - 40 + 36 * j + 6 * s;
      cairo_move_to(cr, c + s * 26, y);
      cairo_line_to(cr, c + s * 38, y - 6);
      cairo_line_to(cr, c + s * 46, y + 4);
      cairo_line_to(cr, c + s * 58, y - 2);
      set(cr, kStorm, 0.5 + 0.4 * pulse(f, j + (s > 0 ? 1 : 0)));
      cairo_set_line_width(cr, 1.8);
      cairo_stroke(cr);
    }
  }
  draw::polygon(cr, {Pt{c - 34, cy - 100},
                     {c - 20, cy - 112},
                     {c - 8, cy - 102},
                     {c + 6, cy - 114},
                     {c + 18, cy - 100},
                     {c + 34, cy - 108},
                     {c + 28, cy - 90},
                     {c - 28, cy - 90}});
  draw::hull(cr, kBronze, cy - 114, cy - 90, 1.4);
  rivetRow(cr, c - 24, cy - 94, c + 24, cy - 94, 6);
  draw::hotGlow(cr, c, cy, 18, kCyan, 0.6 + 0.3 * pulse(f, 1));
  draw::hotGlow(cr, c, cy + 110, 10, kStorm, 0.8);
}

// 277 (128 x 128): the swept wing, its glowing tips 56 pixels out.
void sweptWing(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  draw::mirrored(cr, c, {Pt{10, cy - 30}, {40, cy - 12}, {62, cy + 14}, {60, cy + 24}, {30, cy + 14}, {0, cy + 20}});
  draw::hullRadial(cr, slate(k), c - 20, cy - 10, 80, 1.8);
  set(cr, kBronze);
  cairo_set_line_width(cr, 3);
  draw::mirrored(cr, c, {Pt{10, cy - 30}, {40, cy - 12}, {62, cy + 14}});
  cairo_stroke(cr);
  for (int s : {-1, 1}) draw::hotGlow(cr, c + s * 56, cy + 18, 7, kStorm, 0.5 + 0.4 * pulse(f, s > 0));
  draw::ball(cr, c, cy - 4, 12, kBronze, 1.4);
}

// 278 (128 x 128): the tail fin, a blade with notched edges, tip 40 below.
void tailFin(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  draw::mirrored(cr, c, {Pt{12, cy - 30}, {34, cy - 10}, {26, cy + 4}, {30, cy + 18}, {12, cy + 36}, {0, cy + 46}});
  draw::hullRadial(cr, slate(k), c - 8, cy - 14, 60, 1.6);
  draw::line(cr, c, cy - 24, c, cy + 40, kInk, 2, 0.7);
  draw::hotGlow(cr, c, cy + 40, 8, kGold, 0.5 + 0.4 * pulse(f, 0));
  (void)k;
}

}  // namespace

bool paintStage4BossPart(cairo_t* cr, double w, double h, int type, int frame, const Colours& colours) {
  using namespace enemyType;
  static constexpr PartLook kPartLooks[] = {
      {boss4, bastionHull},         {boss4Shield, shieldPlate},     {boss4Turret, railTurret},
      {boss4Barrel, turretBarrel},  {boss4BarrelTip, turretMuzzle}, {boss4Pod, orbPod},
      {boss4Core, reactorCore},     {boss4CoreRing, coreRing},      {boss4CoreMine, spikedMine},
      {boss4Arm, gantryArm},        {boss4ArmPod, missileBox},      {boss4ArmGun, tripleGun},
      {boss4Tower, coilSpire},      {boss4TowerGun, prongGun},      {boss4SecondForm, spireForm},
      {boss4SecondWing, sweptWing}, {boss4SecondFin, tailFin},
  };
  return paintListedPart(kPartLooks, cr, w, h, type, frame, colours);
}

}  // namespace gen::sprites
