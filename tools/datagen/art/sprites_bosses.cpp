// The bosses drawn as the machines they are, part by part, each cell
// matching where the game places and turns the part (every part faces down
// at angle 0, along its heading).
//
// Stage 2, "the iron strider": a walking fortress in riveted iron. A long
// torso with a sensor head in front, a carapace over its core, two
// shoulder blades carrying guns, and four legs of a thigh and a clawed shin
// each; the torso shows the four hip sockets the legs hang from. What is
// left when it falls is its core pod with a keel and a rotary gun below.
#include <cmath>
#include <span>

#include "tools/datagen/art/sprites_boss3.h"
#include "tools/datagen/art/sprites_boss4.h"
#include "tools/datagen/art/sprites_enemy_look.h"
#include "tools/datagen/common/draw.h"

namespace gen::sprites {

namespace {

using namespace gen::pal;
using draw::Pt;
using draw::pulse;
constexpr double kPi = 3.14159265358979323846;

// The strider's riveting: n + 1 steel rivets along a line.
void rivets(cairo_t* cr, double x0, double y0, double x1, double y1, int n) {
  draw::rivetRow(cr, x0, y0, x1, y1, n, 1.6, kSteel3, 0.8);
}

// A joint: a steel ball with a dark hub.
void joint(cairo_t* cr, double x, double y, double r) { draw::joint(cr, x, y, r, kSteel2, 1.4, 0.4, kSteel0); }

// A barrel pointing down from y0 to y1, with a glowing muzzle.
void barrel(cairo_t* cr, double x, double y0, double y1, double r, Rgb glow) {
  draw::barrel(cr, x, y0, y1, r, 1.6, 0.4);
  draw::hotGlow(cr, x, y1, r * 1.6, glow, 0.7);
}

Rgb iron(const Colours& k) { return mix(k.hull, kSteel1, 0.45); }

// ---- Stage 2 ------------------------------------------------------------------------

// 232 (128 x 320): the torso, head down. The hips sit 60 pixels from the
// centre on the diagonals; the shoulders to the sides.
void striderBody(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  // Shoulder pylons reaching out to the arms.
  for (int s : {-1, 1}) {
    draw::polygon(cr, {Pt{c + s * 30, cy + 10}, {c + s * 62, cy + 28}, {c + s * 62, cy + 48}, {c + s * 30, cy + 44}});
    draw::hull(cr, darker(iron(k), 0.2), cy + 10, cy + 48, 1.4);
  }
  // Rear engine block with two stacks.
  draw::roundRect(cr, c - 30, cy - 100, 60, 50, 8);
  draw::hull(cr, darker(iron(k), 0.25), cy - 100, cy - 50, 1.4);
  for (int s : {-1, 1}) {
    draw::disc(cr, c + s * 14, cy - 88, 8);
    draw::glow(cr, c + s * 14, cy - 88, 9, k.glow, 0.35 + 0.4 * pulse(f, s > 0));
  }
  // The long deck: an octagon from the engine to the head.
  draw::mirrored(cr, c, {Pt{22, cy - 70}, {46, cy - 48}, {52, cy + 10}, {44, cy + 62}, {24, cy + 84}, {0, cy + 88}});
  draw::hullRadial(cr, iron(k), c - 18, cy - 30, 110, 1.8);
  draw::mirrored(cr, c, {Pt{14, cy - 58}, {34, cy - 40}, {38, cy + 8}, {32, cy + 52}, {16, cy + 70}, {0, cy + 72}});
  draw::hull(cr, darker(iron(k), 0.3), cy - 58, cy + 72, 1.0);
  for (int s : {-1, 1}) rivets(cr, c + s * 44, cy - 40, c + s * 44, cy + 50, 7);
  // Hip sockets where the four legs hang.
  for (double deg : {45.0, 135.0, 236.25, 303.75}) {
    const double a = deg * kPi / 180;
    joint(cr, c + 60 * std::cos(a) * 0.95, cy + 60 * std::sin(a), 9);
  }
  // The sensor head in front.
  draw::mirrored(cr, c, {Pt{18, cy + 80}, {26, cy + 104}, {16, cy + 126}, {0, cy + 132}});
  draw::hull(cr, darker(iron(k), 0.1), cy + 80, cy + 132, 1.6);
  draw::fillRect(cr, c - 16, cy + 104, 32, 8, kInk);
  draw::hotGlow(cr, c - 8 + 16 * pulse(f, 0), cy + 108, 8, kCrimson, 0.9);
}

// 233 (128 x 320): a shoulder blade, a tall armoured plate with the gun
// mounts along it.
void striderArm(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  draw::mirrored(cr, c, {Pt{8, cy - 126}, {24, cy - 108}, {32, cy - 40}, {30, cy + 16}, {18, cy + 36}, {0, cy + 42}});
  draw::hull(cr, iron(k), cy - 126, cy + 42, 1.8);
  draw::mirrored(cr, c, {Pt{5, cy - 112}, {16, cy - 98}, {22, cy - 40}, {20, cy + 10}, {12, cy + 26}, {0, cy + 30}});
  draw::hull(cr, darker(iron(k), 0.3), cy - 112, cy + 30, 1.0);
  set(cr, k.accent);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, c, cy - 110);
  cairo_line_to(cr, c, cy + 30);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) draw::glow(cr, c, cy - 96 + 30 * i, 5, k.glow, 0.3 + 0.6 * pulse(f, i));
  joint(cr, c, cy, 14);
}

// 234 (256 x 128): the carapace over the core.
void striderCover(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  for (int i = 0; i < 5; ++i) {
    const double s = 1.0 - i * 0.16;
    draw::ellipse(cr, c, cy + i * 3, 78 * s, 46 * s);
    draw::hullRadial(cr, i % 2 == 0 ? iron(k) : darker(iron(k), 0.25), c - 30, cy - 20, 140, i == 0 ? 1.8 : 1.0);
  }
  for (int s : {-1, 1})
    for (int i = 0; i < 3; ++i) {
      draw::fillRect(cr, c + s * (22 + 16 * i) - 3, cy - 7, 6, 14, kInk);
      draw::glow(cr, c + s * (22 + 16 * i), cy, 6, k.glow, 0.3 + 0.5 * pulse(f, i));
    }
  draw::hotGlow(cr, c, cy + 4, 16, kCrimson, 0.5 + 0.4 * pulse(f, 0));
}

// 235 (128 x 192): the gun hanging from the end of a blade; muzzle 60
// pixels ahead.
void striderArmGun(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  set(cr, kSteel1);
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, c, 4);
  cairo_line_to(cr, c, cy - 20);
  cairo_stroke(cr);
  barrel(cr, c, cy, cy + 60, 7, k.glow);
  draw::mirrored(cr, c, {Pt{12, cy - 30}, {30, cy - 12}, {30, cy + 14}, {14, cy + 26}, {0, cy + 28}});
  draw::hullRadial(cr, iron(k), c - 10, cy - 14, 50, 1.6);
  draw::glow(cr, c, cy, 8, k.glow, 0.4 + 0.5 * pulse(f, 1));
}

// 236 (64 x 128): a thigh from the hip (top) to the knee (bottom), 90
// pixels.
void striderThigh(cairo_t* cr, double w, double h, int, const Colours& k) {
  const double c = w / 2, top = h / 2 - 45, bottom = h / 2 + 45;
  draw::polygon(cr, {Pt{c - 14, top}, {c + 14, top}, {c + 9, bottom}, {c - 9, bottom}});
  draw::hull(cr, mix(kSteel2, k.accent, 0.2), top, bottom, 1.6);
  draw::roundRect(cr, c + 6, top + 18, 8, 50, 3);
  draw::hull(cr, kSteel3, top + 18, top + 68, 0.8);
  rivets(cr, c - 6, top + 10, c - 5, bottom - 12, 5);
  joint(cr, c, top, 12);
  joint(cr, c, bottom, 10);
}

// 237 (64 x 128): a shin from the knee (top) to a clawed foot (bottom).
void striderShin(cairo_t* cr, double w, double h, int, const Colours& k) {
  const double c = w / 2, top = h / 2 - 45, bottom = h / 2 + 45;
  for (int toe = -1; toe <= 1; ++toe) {
    draw::polygon(
        cr,
        {Pt{c - 5, bottom - 6}, {c + 5, bottom - 6}, {c + toe * 20 + 3, bottom + 16}, {c + toe * 20 - 3, bottom + 16}});
    draw::hull(cr, darker(iron(k), 0.3), bottom - 6, bottom + 16, 1.2);
  }
  draw::polygon(cr, {Pt{c - 9, top}, {c + 9, top}, {c + 12, bottom - 8}, {c - 12, bottom - 8}});
  draw::hull(cr, mix(kSteel2, k.accent, 0.2), top, bottom, 1.6);
  draw::fillRect(cr, c - 10, top + 30, 20, 6, k.accent);
  draw::ball(cr, c, bottom - 4, 9, kSteel1, 1.2);
  joint(cr, c, top, 10);
}

// 238 (64 x 128): a cover arm, a boom of two rails.
void striderCoverArm(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2;
  for (int s : {-1, 1}) {
    draw::roundRect(cr, c + s * 8 - 4, 14, 8, h - 28, 3);
    draw::hull(cr, iron(k), 14, h - 14, 1.2);
  }
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, c - 8, 24 + i * 20);
    cairo_line_to(cr, c + 8, 34 + i * 20);
  }
  set(cr, kSteel2);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  joint(cr, c, 16, 9);
  draw::glow(cr, c, h / 2, 6, k.glow, 0.3 + 0.5 * pulse(f, 2));
}

// 239 (64 x 128): the heavy gun on a cover arm; muzzle 40 pixels ahead.
void striderCoverGun(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  for (int s : {-1, 1}) barrel(cr, c + s * 7, cy, cy + 40, 5, k.glow);
  draw::roundRect(cr, c - 20, cy - 30, 40, 42, 10);
  draw::hullRadial(cr, iron(k), c - 8, cy - 20, 40, 1.6);
  draw::fillRect(cr, c - 14, cy - 20, 28, 5, k.accent);
  draw::hotGlow(cr, c, cy - 4, 7, kCrimson, 0.4 + 0.5 * pulse(f, 0));
}

// 240 (64 x 64): a small turret on a blade; muzzle 30 pixels ahead.
void striderSmallGun(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  barrel(cr, c, cy, cy + 28, 4, k.glow);
  cairo_arc(cr, c, cy, 14, 0, 2 * kPi);
  draw::hullRadial(cr, iron(k), c - 5, cy - 5, 20, 1.4);
  draw::glow(cr, c, cy, 5, k.glow, 0.4 + 0.5 * pulse(f, 3));
}

// 242 (128 x 256): the core pod left when the strider falls.
void striderPod(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  for (int s : {-1, 1}) {
    draw::polygon(cr, {Pt{c + s * 30, cy - 60}, {c + s * 60, cy - 90}, {c + s * 56, cy - 20}, {c + s * 34, cy + 10}});
    draw::hull(cr, darker(iron(k), 0.2), cy - 90, cy + 10, 1.4);
  }
  draw::mirrored(cr, c, {Pt{20, cy - 100}, {44, cy - 70}, {48, cy + 10}, {34, cy + 60}, {0, cy + 72}});
  draw::hullRadial(cr, iron(k), c - 14, cy - 40, 120, 1.8);
  for (int s : {-1, 1}) rivets(cr, c + s * 38, cy - 60, c + s * 36, cy + 30, 6);
  draw::disc(cr, c, cy - 6, 24);
  draw::hotGlow(cr, c, cy - 6, 22 + 4 * pulse(f, 0), kCrimson, 0.95);
}

// 243 (64 x 128): the keel under the pod.
void striderKeel(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  draw::mirrored(cr, c, {Pt{16, cy - 50}, {28, cy - 20}, {22, cy + 40}, {0, cy + 58}});
  draw::hull(cr, darker(iron(k), 0.15), cy - 50, cy + 58, 1.6);
  for (int i = 0; i < 4; ++i) draw::glow(cr, c, cy - 30 + 20 * i, 5, k.glow, 0.3 + 0.6 * pulse(f, i));
}

// 244 (128 x 128): the rotary gun under the keel, eight barrels round.
void striderRotaryGun(cairo_t* cr, double w, double h, int f, const Colours& k) {
  const double c = w / 2, cy = h / 2;
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4 + f * kPi / 16;
    cairo_save(cr);
    cairo_translate(cr, c, cy);
    cairo_rotate(cr, a - kPi / 2);
    barrel(cr, 0, 10, 54, 5, k.glow);
    cairo_restore(cr);
  }
  cairo_arc(cr, c, cy, 26, 0, 2 * kPi);
  draw::hullRadial(cr, iron(k), c - 8, cy - 8, 36, 1.8);
  draw::hotGlow(cr, c, cy, 10, kCrimson, 0.5 + 0.4 * pulse(f, 1));
}

}  // namespace

bool paintListedPart(std::span<const PartLook> looks, cairo_t* cr, double w, double h, int type, int frame,
                     const Colours& colours) {
  for (const PartLook& look : looks) {
    if (look.type == type) {
      look.paint(cr, w, h, frame, colours);
      return true;
    }
  }
  return false;
}

bool paintBossPart(cairo_t* cr, double w, double h, int type, int frame, const Colours& colours) {
  if (w < 4 || h < 4) return false;  // a cut that is not meant to be seen
  if (paintHalberdPart(cr, w, h, type, frame, colours)) return true;
  if (paintStage4BossPart(cr, w, h, type, frame, colours)) return true;
  if (paintStage5BossPart(cr, w, h, type, frame, colours)) return true;
  if (paintStage6BossPart(cr, w, h, type, frame, colours)) return true;
  using namespace enemyType;
  static constexpr PartLook kStrider[] = {
      {boss2, striderBody},
      {boss2Arm, striderArm},
      {boss2CoreCover, striderCover},
      {boss2ArmJoint, striderArmGun},
      {boss2Thigh, striderThigh},
      {boss2Shin, striderShin},
      {boss2CoverArm, striderCoverArm},
      {boss2ArmGun, striderCoverGun},
      {boss2SmallGun, striderSmallGun},
      {boss2SecondForm, striderPod},
      {boss2SecondGun, striderKeel},
      {boss2SecondCore, striderRotaryGun},
  };
  return paintListedPart(kStrider, cr, w, h, type, frame, colours);
}

}  // namespace gen::sprites
