// Stage 3, "the twin halberd": a long sea-steel hull shaped like a spear,
// prow down, with an eye set in the prow behind a lens gun. At first it
// carries two domed shells on a shoulder yoke, each with a turret and a
// spark circling it; later two bright axe blades dock on the yoke and two
// swept fins at the hips. What is left when it falls is its heart, a
// faceted crystal in a ring cage, with a pendulum arm and a gun below.
// Every cell faces down at angle 0; a left part is drawn as the left one
// (the game mirrors the right).
#include "tools/datagen/art/sprites_boss3.h"

#include <cmath>

#include "tools/datagen/common/draw.h"

namespace gen::sprites {

namespace {

using namespace gen::pal;
using draw::Pt;
using draw::pulse;
constexpr double kPi = 3.14159265358979323846;

Rgb seaSteel(const Colours& k) { return mix(k.hull, kSteel2, 0.3); }
Rgb edge() { return mix(kIce, kSteel3, 0.4); }

// A socket: a steel ball round a dark hole.
void socket(cairo_t* cr, double x, double y, double r) { draw::joint(cr, x, y, r, kSteel1, 1.2, 0.45, kInk); }

// 250 (192 x 256): the hull, prow down. The shoulder yoke at y - 20 holds
// the shells (76 pixels out) and later the blades (80 out); the hip
// pylons at y + 72 the fins (60 out); the eye sits 84 ahead.
void hull(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  const Rgb body = seaSteel(k);
  // The shoulder yoke and the hip pylons.
  draw::mirrored(cr, c, {Pt{30, cy - 36}, {82, cy - 30}, {90, cy - 20}, {82, cy - 8}, {30, cy - 2}});
  draw::hull(cr, darker(body, 0.15), cy - 36, cy - 2, 1.4);
  draw::mirrored(cr, c, {Pt{26, cy + 56}, {60, cy + 64}, {64, cy + 74}, {56, cy + 84}, {26, cy + 80}});
  draw::hull(cr, darker(body, 0.25), cy + 56, cy + 84, 1.2);
  for (int s : {-1, 1}) {
    socket(cr, c + s * 78, cy - 19, 9);
    socket(cr, c + s * 58, cy + 72, 6);
  }
  // The stern with its two drives.
  draw::mirrored(cr, c, {Pt{20, cy - 124}, {34, cy - 110}, {34, cy - 80}, {0, cy - 76}});
  draw::hull(cr, darker(body, 0.3), cy - 124, cy - 76, 1.2);
  for (int s : {-1, 1}) {
    draw::disc(cr, c + s * 16, cy - 116, 7);
    draw::glow(cr, c + s * 16, cy - 118, 10, k.glow, 0.4 + 0.4 * pulse(f, s > 0));
  }
  // The long spine, narrowing to the spear of the prow.
  draw::mirrored(
      cr, c,
      {Pt{18, cy - 104}, {40, cy - 80}, {44, cy - 20}, {38, cy + 50}, {26, cy + 96}, {12, cy + 118}, {0, cy + 126}});
  draw::hullRadial(cr, body, c - 16, cy - 40, 150, 1.8);
  draw::mirrored(cr, c, {Pt{10, cy - 90}, {26, cy - 72}, {28, cy - 20}, {24, cy + 44}, {14, cy + 80}, {0, cy + 90}});
  draw::hull(cr, darker(body, 0.3), cy - 90, cy + 90, 1.0);
  // Cyan conduits down the spine, lit in turn.
  for (int s : {-1, 1}) draw::line(cr, c + s * 18, cy - 70, c + s * 12, cy + 60, k.accent, 2);
  for (int i = 0; i < 5; ++i) draw::glow(cr, c, cy - 64 + 26 * i, 6, k.glow, 0.3 + 0.6 * pulse(f, i));
  // The eye socket in the prow.
  draw::ellipse(cr, c, cy + 84, 16, 10);
  set(cr, kInk);
  cairo_fill(cr);
}

// 251 (128 x 128): a shell, a domed ring of armour plates round a hatch.
void shell(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  const Rgb body = seaSteel(k);
  cairo_arc(cr, c, cy, 44, 0, 2 * kPi);
  draw::hullRadial(cr, body, c - 16, cy - 18, 70, 1.8);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + kPi / 8;
    draw::line(cr, c + 28 * std::cos(a), cy + 28 * std::sin(a), c + 43 * std::cos(a), cy + 43 * std::sin(a),
               darker(body, 0.5), 2);
  }
  cairo_arc(cr, c, cy, 28, 0, 2 * kPi);
  draw::hull(cr, darker(body, 0.2), cy - 28, cy + 28, 1.2);
  draw::disc(cr, c, cy, 20);
  draw::glow(cr, c, cy, 16, k.glow, 0.25 + 0.3 * pulse(f, 0));
}

// 252 (128 x 128): the turret in a shell's hatch; muzzle 44 pixels ahead.
void turret(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  draw::roundRect(cr, c - 5, cy, 10, 44, 3);
  draw::hull(cr, kSteel2, cy, cy + 44, 1.2);
  cairo_rectangle(cr, c - 7, cy + 36, 14, 8);
  draw::hull(cr, kSteel3, cy + 36, cy + 44, 1.0);
  draw::hotGlow(cr, c, cy + 44, 6, k.glow, 0.6);
  draw::mirrored(cr, c, {Pt{8, cy - 20}, {18, cy - 10}, {18, cy + 12}, {8, cy + 18}});
  draw::hullRadial(cr, seaSteel(k), c - 6, cy - 8, 28, 1.5);
  draw::glow(cr, c, cy - 4, 6, k.glow, 0.4 + 0.5 * pulse(f, 1));
}

// 255 (64 x 64): a spark, a ball of light with forks of lightning.
void spark(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  draw::glow(cr, c, cy, 26, k.glow, 0.5);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3 + f * 0.4;
    cairo_move_to(cr, c, cy);
    cairo_line_to(cr, c + 12 * std::cos(a + 0.3), cy + 12 * std::sin(a + 0.3));
    cairo_line_to(cr, c + 22 * std::cos(a), cy + 22 * std::sin(a));
  }
  set(cr, kIce, 0.9);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  draw::hotGlow(cr, c, cy, 10, k.glow, 1.0);
}

// 253 (64 x 64): the eye, an almond of armour round a cyan iris.
void eye(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  cairo_move_to(cr, c - 22, cy);
  cairo_curve_to(cr, c - 10, cy - 16, c + 10, cy - 16, c + 22, cy);
  cairo_curve_to(cr, c + 10, cy + 16, c - 10, cy + 16, c - 22, cy);
  cairo_close_path(cr);
  draw::hull(cr, kSteel1, cy - 14, cy + 14, 1.4);
  draw::disc(cr, c, cy, 9);
  draw::hotGlow(cr, c, cy, 9 + 2 * pulse(f, 0), k.glow, 0.95);
}

// 254 (64 x 64): the lens gun before the eye: a glass ring on twin barrels.
void lens(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  for (int s : {-1, 1}) {
    draw::roundRect(cr, c + s * 8 - 3, cy - 4, 6, 24, 2);
    draw::hull(cr, kSteel2, cy - 4, cy + 20, 1.0);
  }
  cairo_arc(cr, c, cy - 4, 13, 0, 2 * kPi);
  draw::hullRadial(cr, seaSteel(k), c - 4, cy - 9, 18, 1.4);
  draw::disc(cr, c, cy - 4, 8, mix(k.glow, kIce, 0.5), 0.85);
  draw::glow(cr, c - 2, cy - 6, 5, kWhite, 0.5 + 0.4 * pulse(f, 2));
}

// 256 (64 x 128): the left blade, an axe head with its bright edge
// outward (left) and a gun socket at its tip (52 pixels ahead).
void blade(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  // The socket plate that docks on the yoke.
  draw::roundRect(cr, c - 8, cy - 60, 16, 120, 6);
  draw::hull(cr, darker(seaSteel(k), 0.2), cy - 60, cy + 60, 1.2);
  // The crescent of the axe head.
  cairo_move_to(cr, c + 4, cy - 50);
  cairo_curve_to(cr, c - 18, cy - 40, c - 30, cy - 10, c - 28, cy + 14);
  cairo_curve_to(cr, c - 26, cy + 36, c - 12, cy + 50, c + 4, cy + 56);
  cairo_curve_to(cr, c - 6, cy + 30, c - 8, cy - 24, c + 4, cy - 50);
  cairo_close_path(cr);
  draw::hull(cr, edge(), cy - 50, cy + 56, 1.6);
  draw::line(cr, c - 20, cy - 26, c - 22, cy + 34, k.accent, 2);
  // The spike on the outer side of the socket.
  draw::polygon(cr, {Pt{c + 8, cy - 8}, {c + 26, cy}, {c + 8, cy + 8}});
  draw::hull(cr, edge(), cy - 8, cy + 8, 1.0);
  for (int i = 0; i < 3; ++i) draw::glow(cr, c, cy - 36 + 30 * i, 4, k.glow, 0.3 + 0.5 * pulse(f, i));
}

// 257 and 260 (64 x 64): a small gun, muzzle down.
void smallGun(cairo_t* cr, double w, double h, int f, const Colours& k, double r) {
  const double c = w / 2, cy = h / 2;
  draw::roundRect(cr, c - 3, cy, 6, r + 12, 2);
  draw::hull(cr, kSteel3, cy, cy + r + 12, 1.0);
  cairo_arc(cr, c, cy, r, 0, 2 * kPi);
  draw::hullRadial(cr, seaSteel(k), c - r / 3, cy - r / 3, r * 1.4, 1.3);
  draw::glow(cr, c, cy, r * 0.5, k.glow, 0.5 + 0.4 * pulse(f, 3));
}

// The guns of the blades and of the fins.
void wingGun(cairo_t* cr, double w, double h, int f, const Colours& k) { smallGun(cr, w, h, f, k, 10); }
void finGun(cairo_t* cr, double w, double h, int f, const Colours& k) { smallGun(cr, w, h, f, k, 7); }

// 259 (64 x 64): the left fin, swept back from its hip socket (top) to a
// nozzle 24 pixels ahead.
void fin(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  draw::polygon(cr, {Pt{c + 6, cy - 24}, {c - 24, cy + 8}, {c - 10, cy + 18}, {c + 4, cy + 22}, {c + 10, cy - 6}});
  draw::hull(cr, seaSteel(k), cy - 24, cy + 22, 1.4);
  draw::line(cr, c + 4, cy - 18, c - 16, cy + 10, edge(), 2);
  socket(cr, c + 4, cy - 18, 5);
  draw::glow(cr, c, cy + 18, 6, k.glow, 0.4 + 0.4 * pulse(f, 1));
}

// 261 (256 x 256): the heart, a faceted crystal in a ring cage; its arm
// hangs 72 pixels below its centre.
void heart(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  const Rgb body = seaSteel(k);
  // The cage: a broken ring with four clamps.
  for (int i = 0; i < 4; ++i) {
    const double a0 = i * kPi / 2 + 0.25, a1 = a0 + kPi / 2 - 0.5;
    cairo_arc(cr, c, cy, 84, a0, a1);
    cairo_arc_negative(cr, c, cy, 70, a1, a0);
    cairo_close_path(cr);
    draw::hullRadial(cr, body, c - 30, cy - 30, 120, 1.6);
    const double a = i * kPi / 2;
    draw::polygon(cr, {Pt{c + 62 * std::cos(a - 0.12), cy + 62 * std::sin(a - 0.12)},
                       {c + 96 * std::cos(a - 0.08), cy + 96 * std::sin(a - 0.08)},
                       {c + 96 * std::cos(a + 0.08), cy + 96 * std::sin(a + 0.08)},
                       {c + 62 * std::cos(a + 0.12), cy + 62 * std::sin(a + 0.12)}});
    draw::hull(cr, edge(), cy - 96, cy + 96, 1.2);
  }
  // The crystal: an eight-sided gem, facets lit from the top left.
  draw::glow(cr, c, cy, 70, k.glow, 0.35 + 0.25 * pulse(f, 0));
  const double r = 52;
  for (int i = 0; i < 8; ++i) {
    const double a0 = i * kPi / 4 - kPi / 2, a1 = a0 + kPi / 4;
    draw::polygon(cr, {Pt{c, cy},
                       {c + r * std::cos(a0), cy + r * 1.2 * std::sin(a0)},
                       {c + r * std::cos(a1), cy + r * 1.2 * std::sin(a1)}});
    const double light = 0.5 + 0.5 * std::cos(a0 + kPi / 8 + 3 * kPi / 4);
    draw::hull(cr, mix(darker(k.glow, 0.5), kIce, 0.15 + 0.6 * light), cy - r, cy + r, 1.2);
  }
  draw::hotGlow(cr, c, cy, 18 + 4 * pulse(f, 1), k.glow, 0.9);
  socket(cr, c, cy + 66, 8);
}

// 262 (128 x 128): the pendulum arm, a link of two rails from the heart
// (top) to the gun's socket (56 pixels below its centre).
void arm(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  for (int s : {-1, 1}) {
    draw::polygon(cr, {Pt{c + s * 6, cy - 56}, {c + s * 16, cy - 56}, {c + s * 20, cy + 50}, {c + s * 8, cy + 50}});
    draw::hull(cr, seaSteel(k), cy - 56, cy + 50, 1.3);
  }
  for (int i = 0; i < 4; ++i) draw::line(cr, c - 12, cy - 40 + 24 * i, c + 12, cy - 28 + 24 * i, kSteel2, 2);
  socket(cr, c, cy - 56, 9);
  for (int i = 0; i < 3; ++i) draw::glow(cr, c, cy - 30 + 30 * i, 5, k.glow, 0.3 + 0.6 * pulse(f, i));
}

// 263 (64 x 64): the gun at the arm's end, a pendulum weight with a muzzle.
void armGun(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  draw::roundRect(cr, c - 4, cy, 8, 26, 3);
  draw::hull(cr, kSteel3, cy, cy + 26, 1.0);
  draw::mirrored(cr, c, {Pt{8, cy - 20}, {18, cy - 6}, {16, cy + 10}, {6, cy + 16}});
  draw::hullRadial(cr, edge(), c - 6, cy - 10, 26, 1.5);
  draw::hotGlow(cr, c, cy - 2, 7, k.glow, 0.6 + 0.3 * pulse(f, 2));
}

}  // namespace

bool paintHalberdPart(cairo_t* cr, double w, double h, int type, int frame, const Colours& colours) {
  using namespace enemyType;
  static constexpr PartLook kPartLooks[] = {
      {boss3, hull},
      {boss3Shell, shell},
      {boss3ShellGun, turret},
      {boss3Spark, spark},
      {boss3Eye, eye},
      {boss3EyeGun, lens},
      {boss3Wing, blade},
      {boss3WingGun, wingGun},
      {boss3Fin, fin},
      {boss3FinGun, finGun},
      {boss3SecondForm, heart},
      {boss3SecondArm, arm},
      {boss3SecondGun, armGun},
  };
  return paintListedPart(kPartLooks, cr, w, h, type, frame, colours);
}

}  // namespace gen::sprites

namespace gen::ui {

void drawHalberd(cairo_t* cr, double cx, double cy, double r) {
  using namespace gen::pal;
  using draw::Pt;
  const Rgb body = mix(mix(kAzure, kSteel1, 0.45), kSteel2, 0.3);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The two axe blades on the yoke, edges outward.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, cx + s * 0.5 * r, cy - 0.55 * r);
    cairo_curve_to(cr, cx + s * 0.85 * r, cy - 0.45 * r, cx + s * 0.95 * r, cy + 0.05 * r, cx + s * 0.55 * r,
                   cy + 0.3 * r);
    cairo_curve_to(cr, cx + s * 0.65 * r, cy, cx + s * 0.62 * r, cy - 0.3 * r, cx + s * 0.5 * r, cy - 0.55 * r);
    cairo_close_path(cr);
    draw::hull(cr, mix(kIce, kSteel3, 0.4), cy - 0.55 * r, cy + 0.3 * r, 1.4);
  }
  // The yoke and the hip fins.
  draw::roundRect(cr, cx - 0.6 * r, cy - 0.3 * r, 1.2 * r, 0.16 * r, 0.06 * r);
  draw::hull(cr, darker(body, 0.2), cy - 0.3 * r, cy - 0.14 * r, 1.2);
  for (int s = -1; s <= 1; s += 2) {
    draw::polygon(
        cr, {Pt{cx + s * 0.15 * r, cy + 0.2 * r}, {cx + s * 0.5 * r, cy + 0.5 * r}, {cx + s * 0.2 * r, cy + 0.45 * r}});
    draw::hull(cr, body, cy + 0.2 * r, cy + 0.5 * r, 1.2);
  }
  // The spear of the hull, prow down, with its eye.
  draw::mirrored(cr, cx,
                 {Pt{0.1 * r, cy - 0.9 * r},
                  {0.22 * r, cy - 0.6 * r},
                  {0.2 * r, cy + 0.4 * r},
                  {0.08 * r, cy + 0.8 * r},
                  {0, cy + 0.95 * r}});
  draw::hullRadial(cr, body, cx - 0.1 * r, cy - 0.3 * r, 1.2 * r, 1.6);
  draw::hotGlow(cr, cx, cy + 0.55 * r, 0.13 * r, kCyan, 0.95);
  cairo_restore(cr);
}

}  // namespace gen::ui
