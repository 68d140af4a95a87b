// Stage 6, "the hollow king": the last boss in black iron and violet with
// a crimson heart. A crowned core with one great eye rides over its hull, a
// tall ribbed nave with gun ports where its streams leave it (the top, both
// sides, the keel); over the hull's face hangs a heraldic carapace that
// comes down to fight with a wing cannon at either side, each with a turning
// gun tip; its last programme throws swarms of dart drones. The name card
// shows the core over its hull with the carapace and wings.
#include <cmath>

#include "tools/datagen/art/sprites_enemy_look.h"
#include "tools/datagen/art/ui_figures.h"
#include "tools/datagen/common/draw.h"

namespace gen::sprites {

namespace {

using namespace gen::pal;
using draw::Pt;
using draw::pulse;

constexpr Rgb kBlackIron = hex(0x2A2438);
constexpr Rgb kPlate = hex(0x4A3E66);
constexpr Rgb kTrim = hex(0x9A7AD0);

void port(cairo_t* cr, double x, double y, double r, Rgb glow, double alpha) {
  draw::disc(cr, x, y, r);
  draw::hotGlow(cr, x, y, r * 1.4, glow, alpha);
}

// 300 (128 x 128): the crowned core, about 32 x 48 pixels of body with a
// crown of five spikes behind and its eye looking down.
void kingCore(cairo_t* cr, double w, double h, int f, const Colours&) {
  const double c = w / 2, cy = h / 2;
  for (int i = -2; i <= 2; ++i) {
    const double x = c + 16 * i, top = cy - 54 + 8 * std::abs(i);
    draw::polygon(cr, {Pt{x - 7, cy - 18}, {x, top}, {x + 7, cy - 18}});
    draw::hull(cr, kTrim, top, cy - 18, 1.2);
    draw::glow(cr, x, top + 4, 4, kMagenta, 0.7);
  }
  draw::mirrored(cr, c, {Pt{20, cy - 26}, {38, cy - 8}, {36, cy + 22}, {20, cy + 44}, {0, cy + 50}});
  draw::hullRadial(cr, kPlate, c - 10, cy - 10, 60, 1.8);
  draw::fillRect(cr, c - 36, cy - 14, 72, 5, kTrim);
  // The eye.
  draw::ellipse(cr, c, cy + 10, 18, 11);
  set(cr, kInk);
  cairo_fill(cr);
  draw::hotGlow(cr, c, cy + 12, 12, kCrimson, 0.7 + 0.3 * pulse(f, 0));
}

// 301 (192 x 256): the hull, about 96 x 128 of box: a ribbed nave with the
// ports of its streams (64 above the centre, 38 to each side, the keel 98
// below).
void kingHull(cairo_t* cr, double w, double h, int f, const Colours&) {
  const double c = w / 2, cy = h / 2;
  // Buttresses.
  for (int s : {-1, 1}) {
    draw::polygon(cr, {Pt{c + s * 56, cy - 80}, {c + s * 92, cy - 40}, {c + s * 88, cy + 60}, {c + s * 56, cy + 100}});
    draw::hull(cr, darker(kBlackIron, 0.1), cy - 80, cy + 100, 1.4);
  }
  draw::mirrored(
      cr, c,
      {Pt{30, cy - 124}, {60, cy - 96}, {70, cy - 20}, {66, cy + 60}, {44, cy + 104}, {16, cy + 122}, {0, cy + 126}});
  draw::hullRadial(cr, kBlackIron, c - 20, cy - 50, 170, 1.8);
  // Ribs.
  for (int i = 0; i < 7; ++i) {
    const double y = cy - 90 + 28 * i, half = 56 - std::abs(i - 3) * 4;
    draw::fillRect(cr, c - half, y, 2 * half, 4, kPlate);
  }
  draw::line(cr, c, cy - 118, c, cy + 118, kTrim, 3, 0.8);
  // Once the carapace is gone the nave shows its own armour: riveted
  // belts down both flanks, vents between the ribs and a rune by each port.
  for (int s : {-1, 1}) {
    draw::rivetRow(cr, c + s * 60, cy - 90, c + s * 64, cy + 50, 8, 2, kTrim, 0.9);
    for (int i = 0; i < 5; ++i) draw::fillRect(cr, c + s * 30 - 6, cy - 70 + 28 * i, 12, 3, kInk, 0.8);
    draw::star(cr, c + s * 20, cy - 64, 6, 2.5, 4, 0.4);
    set(cr, kViolet, 0.5 + 0.3 * pulse(f, s > 0 ? 2 : 0));
    cairo_fill(cr);
    draw::line(cr, c + s * 80, cy - 36, c + s * 76, cy + 52, kTrim, 1.5, 0.6);
  }
  port(cr, c, cy - 64, 9, kMagenta, 0.5 + 0.4 * pulse(f, 0));
  for (int s : {-1, 1}) port(cr, c + s * 38, cy, 7, kViolet, 0.5 + 0.4 * pulse(f, s > 0 ? 1 : 3));
  port(cr, c, cy + 98, 11, kCrimson, 0.6 + 0.3 * pulse(f, 2));
}

// 302 (192 x 256): the carapace, a heraldic shield over the hull's face;
// its spiral leaves it 40 below the centre and its fan 96 below.
void kingCarapace(cairo_t* cr, double w, double h, int f, const Colours&) {
  const double c = w / 2, cy = h / 2;
  draw::mirrored(
      cr, c,
      {Pt{48, cy - 110}, {84, cy - 100}, {90, cy - 30}, {78, cy + 40}, {48, cy + 96}, {14, cy + 118}, {0, cy + 122}});
  draw::hullRadial(cr, kPlate, c - 24, cy - 60, 180, 2.0);
  draw::mirrored(cr, c, {Pt{36, cy - 96}, {70, cy - 86}, {74, cy - 28}, {64, cy + 34}, {38, cy + 84}, {0, cy + 104}});
  draw::hull(cr, darker(kPlate, 0.3), cy - 96, cy + 104, 1.0);
  // A cross of trim and the crown emblem.
  cairo_set_line_width(cr, 5);
  set(cr, kTrim);
  cairo_move_to(cr, c, cy - 92);
  cairo_line_to(cr, c, cy + 98);
  cairo_move_to(cr, c - 64, cy - 20);
  cairo_line_to(cr, c + 64, cy - 20);
  cairo_stroke(cr);
  // The four quarters: a rune disc in each, filigree and studs along the rim,
  // and the scars of earlier battles.
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      const double qx = c + sx * 36, qy = cy - 20 + sy * (sy < 0 ? 40 : 52);
      cairo_arc(cr, qx, qy, 15, 0, 2 * M_PI);
      set(cr, darker(kPlate, 0.45));
      cairo_fill_preserve(cr);
      set(cr, kTrim, 0.9);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      draw::star(cr, qx, qy, 10, 4, sx * sy > 0 ? 3 : 4, 0.3 * sx);
      set(cr, kViolet, 0.5 + 0.3 * pulse(f, sx > 0 ? 1 : 3));
      cairo_fill(cr);
    }
  for (int s : {-1, 1}) {
    draw::rivetRow(cr, c + s * 40, cy - 96, c + s * 72, cy - 30, 5, 2, kTrim, 0.9);
    draw::rivetRow(cr, c + s * 70, cy - 18, c + s * 40, cy + 80, 6, 2, kTrim, 0.9);
    cairo_move_to(cr, c + s * 68, cy - 84);
    cairo_curve_to(cr, c + s * 80, cy - 50, c + s * 60, cy - 40, c + s * 76, cy + 10);
    set(cr, kTrim, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  draw::line(cr, c + 22, cy + 10, c + 48, cy + 30, kInk, 2, 0.7);
  draw::line(cr, c + 34, cy + 18, c + 40, cy + 34, kInk, 1.5, 0.7);
  draw::line(cr, c - 50, cy - 74, c - 30, cy - 60, kInk, 2, 0.7);
  for (int i = -1; i <= 1; ++i) {
    draw::polygon(cr,
                  {Pt{c + 18 * i - 7, cy - 46}, {c + 18 * i, cy - 66 + 6 * std::abs(i)}, {c + 18 * i + 7, cy - 46}});
    draw::hull(cr, kGold, cy - 66, cy - 46, 1.0);
  }
  port(cr, c, cy + 40, 12, kMagenta, 0.5 + 0.4 * pulse(f, 0));
  port(cr, c, cy + 96, 8, kCrimson, 0.6);
}

// 303 (64 x 64): a wing cannon, a swept blade mount of about 32 pixels.
void kingWing(cairo_t* cr, double w, double h, int f, const Colours&) {
  const double c = w / 2, cy = h / 2;
  // Swept blades to both sides, then the armoured mount.
  for (int s : {-1, 1}) {
    draw::polygon(cr, {Pt{c + s * 10, cy - 14}, {c + s * 31, cy - 26}, {c + s * 26, cy + 2}, {c + s * 10, cy + 10}});
    draw::hull(cr, kTrim, cy - 26, cy + 10, 1.2);
  }
  draw::mirrored(cr, c, {Pt{6, cy - 28}, {18, cy - 14}, {20, cy + 8}, {10, cy + 24}, {0, cy + 28}});
  draw::hullRadial(cr, kPlate, c - 6, cy - 8, 36, 1.6);
  draw::fillRect(cr, c - 16, cy - 4, 32, 4, kGold);
  port(cr, c, cy + 16, 5, kViolet, 0.5 + 0.4 * pulse(f, 1));
}

// 304 (64 x 64): a gun tip, a barrel pointing down from its pivot; the
// muzzle 16 pixels ahead of the centre.
void kingGunTip(cairo_t* cr, double w, double h, int f, const Colours&) {
  const double c = w / 2, cy = h / 2;
  draw::roundRect(cr, c - 6, cy - 12, 12, 30, 4);
  draw::hull(cr, kSteel1, cy - 12, cy + 18, 1.2);
  draw::ball(cr, c, cy - 12, 10, kPlate, 1.4);
  draw::hotGlow(cr, c, cy + 18, 7, kMagenta, 0.5 + 0.4 * pulse(f, 0));
}

// 305 (64 x 64): a dart drone, nose down.
void kingDrone(cairo_t* cr, double w, double h, int f, const Colours&) {
  const double c = w / 2, cy = h / 2;
  draw::mirrored(cr, c, {Pt{4, cy - 18}, {18, cy - 14}, {8, cy + 4}, {4, cy + 20}, {0, cy + 24}});
  draw::hull(cr, kPlate, cy - 18, cy + 24, 1.2);
  draw::hotGlow(cr, c, cy - 14, 6, kCrimson, 0.5 + 0.4 * pulse(f, 0));
}

}  // namespace

bool paintStage6BossPart(cairo_t* cr, double w, double h, int type, int frame, const Colours& colours) {
  using namespace enemyType;
  static constexpr PartLook kPartLooks[] = {
      {boss6, kingCore},    {boss6Body, kingHull},     {boss6Wing, kingCarapace},
      {boss6Gun, kingWing}, {boss6GunTip, kingGunTip}, {boss6Mine, kingDrone},
  };
  return paintListedPart(kPartLooks, cr, w, h, type, frame, colours);
}

}  // namespace gen::sprites

namespace gen::ui {

void drawHollowKing(cairo_t* cr, double cx, double cy, double r) {
  using gen::draw::Pt;
  const Rgb iron = hex(0x2A2438), plate = hex(0x4A3E66), trim = hex(0x9A7AD0);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The hull's nave, with the carapace over its face.
  gen::draw::mirrored(
      cr, cx, {Pt{0.3 * r, cy - 0.45 * r}, {0.42 * r, cy + 0.2 * r}, {0.26 * r, cy + 0.8 * r}, {0, cy + 0.9 * r}});
  gen::draw::hull(cr, iron, cy - 0.45 * r, cy + 0.9 * r, 1.2);
  gen::draw::mirrored(
      cr, cx, {Pt{0.22 * r, cy - 0.3 * r}, {0.3 * r, cy + 0.15 * r}, {0.16 * r, cy + 0.62 * r}, {0, cy + 0.7 * r}});
  gen::draw::hull(cr, plate, cy - 0.3 * r, cy + 0.7 * r, 1.2);
  cairo_set_line_width(cr, 0.05 * r);
  setColor(cr, trim);
  cairo_move_to(cr, cx, cy - 0.28 * r);
  cairo_line_to(cr, cx, cy + 0.66 * r);
  cairo_move_to(cr, cx - 0.24 * r, cy + 0.05 * r);
  cairo_line_to(cr, cx + 0.24 * r, cy + 0.05 * r);
  cairo_stroke(cr);
  // The wing cannons with their gun tips.
  for (int s = -1; s <= 1; s += 2) {
    const double wx = cx + s * 0.66 * r, wy = cy + 0.2 * r;
    gen::draw::mirrored(cr, wx, {Pt{0.04 * r, wy - 0.16 * r}, {0.16 * r, wy}, {0, wy + 0.18 * r}});
    gen::draw::hull(cr, iron, wy - 0.16 * r, wy + 0.18 * r, 1.0);
    cairo_move_to(cr, wx, wy + 0.1 * r);
    cairo_line_to(cr, wx - s * 0.06 * r, wy + 0.34 * r);
    cairo_set_line_width(cr, 0.07 * r);
    setColor(cr, pal::kSteel1);
    cairo_stroke(cr);
    glow(cr, wx - s * 0.06 * r, wy + 0.36 * r, 0.07 * r, pal::kMagenta, 0.9);
  }
  // The crowned core above, with its eye.
  for (int i = -2; i <= 2; ++i) {
    const double x = cx + 0.1 * r * i, top = cy - 0.95 * r + 0.06 * r * std::abs(i);
    gen::draw::polygon(cr, {Pt{x - 0.05 * r, cy - 0.62 * r}, {x, top}, {x + 0.05 * r, cy - 0.62 * r}});
    setColor(cr, trim);
    cairo_fill(cr);
  }
  cairo_arc(cr, cx, cy - 0.5 * r, 0.22 * r, 0, 2 * M_PI);
  gen::draw::hull(cr, plate, cy - 0.72 * r, cy - 0.28 * r, 1.2);
  glow(cr, cx, cy - 0.46 * r, 0.12 * r, pal::kCrimson, 1.0);
  cairo_restore(cr);
}

}  // namespace gen::ui
