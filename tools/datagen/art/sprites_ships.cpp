// The six characters' ships and the option craft. Every ship faces up; its
// frames animate the engine flame and running lights, and Maridy's large
// craft beats its wings.
#include <cmath>

#include "tools/datagen/art/sprites_sheet.h"
#include "tools/datagen/common/draw.h"

namespace gen::sprites {
namespace {

using namespace gen::pal;
using draw::Pt;
constexpr double kPi = 3.14159265358979323846;

// Flicker factor of an engine flame in frame f (repeats every 4 frames).
double flicker(int f) {
  constexpr double kLen[] = {1.0, 0.78, 0.92, 0.7};
  return kLen[f % 4];
}

// An engine flame pointing down from (x, y).
void flame(cairo_t* cr, double x, double y, double len, double width, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, width / len, 1.0);
  draw::glow(cr, 0, len * 0.35, len * 0.75, c, 0.9);
  cairo_restore(cr);
  cairo_move_to(cr, x - width * 0.45, y);
  cairo_curve_to(cr, x - width * 0.3, y + len * 0.5, x, y + len * 0.8, x, y + len);
  cairo_curve_to(cr, x, y + len * 0.8, x + width * 0.3, y + len * 0.5, x + width * 0.45, y);
  cairo_close_path(cr);
  set(cr, lighter(c, 0.6));
  cairo_fill(cr);
}

void cockpit(cairo_t* cr, double x, double y, double rx, double ry, Rgb glass) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  draw::hullRadial(cr, glass, x - rx * 0.4, y - ry * 0.5, std::max(rx, ry) * 1.6, 1.2);
  set(cr, kWhite, 0.85);
  cairo_arc(cr, x - rx * 0.3, y - ry * 0.35, std::min(rx, ry) * 0.3, 0, 2 * kPi);
  cairo_fill(cr);
}

// A running light that pulses with the frame.
void light(cairo_t* cr, double x, double y, double r, Rgb c, int f, int phase) {
  const double a = 0.35 + 0.65 * std::fabs(std::sin((f + phase) * kPi / 4));
  draw::hotGlow(cr, x, y, r * 2.2, c, a);
}

// Norkundy: a swept arrow fighter in white and teal.
void shipArrow(cairo_t* cr, double w, int f) {
  const double c = w / 2;
  flame(cr, c - 7, 52, 12 * flicker(f), 6, kAzure);
  flame(cr, c + 7, 52, 12 * flicker(f + 1), 6, kAzure);
  draw::mirrored(cr, c, {Pt{0, 4}, {4, 12}, {7, 26}, {24, 42}, {28, 50}, {20, 52}, {10, 48}, {9, 54}, {0, 51}});
  draw::hull(cr, kIce, 4, 54);
  draw::mirrored(cr, c, {Pt{0, 14}, {3, 20}, {5, 40}, {0, 44}});
  draw::hull(cr, kTeal, 14, 44, 1.0);
  for (int s : {-1, 1}) {
    draw::polygon(cr, {Pt{c + s * 12, 36}, {c + s * 24, 44}, {c + s * 25, 48}, {c + s * 12, 44}});
    draw::hull(cr, kTeal, 36, 48, 1.0);
  }
  cockpit(cr, c, 22, 3.5, 7, kCyan);
  light(cr, c - 26, 48, 2, kCrimson, f, 0);
  light(cr, c + 26, 48, 2, kLime, f, 2);
}

// Tsukuyu: a violet dart cradled in a crescent wing.
void shipCrescent(cairo_t* cr, double w, int f) {
  const double c = w / 2;
  flame(cr, c, 50, 13 * flicker(f), 8, kViolet);
  // The crescent: outer arc minus an inner offset arc.
  cairo_new_path(cr);
  cairo_arc(cr, c, 34, 27, kPi * 0.05, kPi * 0.95);
  cairo_arc_negative(cr, c, 26, 24, kPi * 0.9, kPi * 0.1);
  cairo_close_path(cr);
  draw::hull(cr, kViolet, 30, 62);
  // Shimmer travelling along the crescent.
  const double a = kPi * (0.15 + 0.7 * (f % 8) / 7.0);
  draw::hotGlow(cr, c + 26 * std::cos(a), 34 + 26 * std::sin(a) - 1, 5, kRose, 0.9);
  draw::mirrored(cr, c, {Pt{0, 6}, {5, 18}, {7, 36}, {5, 48}, {0, 50}});
  draw::hull(cr, kSteel3, 6, 50);
  draw::mirrored(cr, c, {Pt{0, 30}, {4, 36}, {3, 46}, {0, 47}});
  draw::hull(cr, kMagenta, 30, 47, 1.0);
  cockpit(cr, c, 22, 3, 6, kRose);
}

// Korosuke: a long needle in amber and crimson with canards.
void shipNeedle(cairo_t* cr, double w, int f) {
  const double c = w / 2;
  flame(cr, c - 4, 55, 8 * flicker(f), 4, kAmber);
  flame(cr, c + 4, 55, 8 * flicker(f + 2), 4, kAmber);
  for (int s : {-1, 1}) {
    draw::polygon(cr, {Pt{c + s * 4, 36}, {c + s * 15, 50}, {c + s * 15, 56}, {c + s * 4, 52}});
    draw::hull(cr, kCrimson, 36, 56, 1.0);
    draw::polygon(cr, {Pt{c + s * 3, 20}, {c + s * 9, 26}, {c + s * 9, 29}, {c + s * 3, 27}});
    draw::hull(cr, kCrimson, 20, 29, 1.0);
  }
  draw::mirrored(cr, c, {Pt{0, 2}, {2, 10}, {4, 24}, {5, 50}, {6, 56}, {0, 55}});
  draw::hull(cr, kAmber, 2, 56);
  cockpit(cr, c, 30, 2.5, 6, kCyan);
  light(cr, c, 5, 1.5, kWhite, f, 1);
}

// Maridy: a small rose craft under four broad wings that beat over the frames.
void shipButterfly(cairo_t* cr, double w, int f) {
  const double c = w / 2;
  constexpr double kBeat[] = {1.0, 0.82, 0.62, 0.82};
  const double spread = kBeat[f % 4];
  flame(cr, c, 110, 22 * flicker(f), 10, kRose);
  draw::glow(cr, c, 80, 60, kMagenta, 0.25);
  for (int s : {-1, 1}) {
    // Upper wing.
    cairo_save(cr);
    cairo_translate(cr, c, 72);
    cairo_scale(cr, s * spread, 1.0);
    cairo_move_to(cr, 2, 0);
    cairo_curve_to(cr, 20, -50, 62, -58, 60, -22);
    cairo_curve_to(cr, 58, 0, 30, 14, 2, 12);
    cairo_close_path(cr);
    cairo_restore(cr);
    draw::hullRadial(cr, kRose, c + s * 40 * spread, 40, 60, 1.6);
    // Lower wing.
    cairo_save(cr);
    cairo_translate(cr, c, 86);
    cairo_scale(cr, s * spread, 1.0);
    cairo_move_to(cr, 2, 0);
    cairo_curve_to(cr, 30, 4, 52, 26, 40, 48);
    cairo_curve_to(cr, 28, 62, 8, 40, 2, 20);
    cairo_close_path(cr);
    cairo_restore(cr);
    draw::hullRadial(cr, kMagenta, c + s * 30 * spread, 100, 50, 1.6);
    // Eye spots.
    draw::hotGlow(cr, c + s * 38 * spread, 50, 7, kGold, 0.9);
    draw::hotGlow(cr, c + s * 22 * spread, 112, 5, kCyan, 0.8);
  }
  draw::mirrored(cr, c, {Pt{0, 38}, {6, 52}, {8, 80}, {7, 104}, {0, 112}});
  draw::hull(cr, kIce, 38, 112, 1.6);
  cockpit(cr, c, 62, 4, 9, kRose);
  // Antennae.
  set(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  for (int s : {-1, 1}) {
    cairo_move_to(cr, c + s * 2, 42);
    cairo_curve_to(cr, c + s * 6, 30, c + s * 12, 24, c + s * 16, 22);
    cairo_stroke(cr);
    light(cr, c + s * 16, 22, 2.5, kGold, f, s > 0 ? 2 : 0);
  }
}

// Riguriguu: a round green pod with stubby fins and one big engine.
void shipPod(cairo_t* cr, double w, int f) {
  const double c = w / 2;
  flame(cr, c, 50, 12 * flicker(f), 9, kLime);
  for (int s : {-1, 1}) {
    draw::polygon(cr, {Pt{c + s * 8, 34}, {c + s * 15, 44}, {c + s * 15, 52}, {c + s * 6, 48}});
    draw::hull(cr, kMoss1, 34, 52, 1.0);
  }
  cairo_save(cr);
  cairo_translate(cr, c, 32);
  cairo_scale(cr, 11, 18);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  draw::hullRadial(cr, kMoss2, c - 4, 22, 24);
  draw::roundRect(cr, c - 5, 46, 10, 5, 2);
  draw::hull(cr, kSteel1, 46, 51, 1.0);
  cockpit(cr, c, 26, 5, 6, kGold);
  light(cr, c - 8, 40, 1.5, kAmber, f, 0);
  light(cr, c + 8, 40, 1.5, kAmber, f, 4);
}

// Mahina: a slender gold ship with twin tail booms.
void shipTwinTail(cairo_t* cr, double w, int f) {
  const double c = w / 2;
  flame(cr, c - 9, 56, 7 * flicker(f), 4, kAzure);
  flame(cr, c + 9, 56, 7 * flicker(f + 1), 4, kAzure);
  for (int s : {-1, 1}) {
    draw::polygon(cr, {Pt{c + s * 4, 30}, {c + s * 12, 38}, {c + s * 12, 57}, {c + s * 6, 57}, {c + s * 4, 44}});
    draw::hull(cr, kAzure, 30, 57, 1.0);
  }
  draw::mirrored(cr, c, {Pt{0, 4}, {3, 12}, {5, 30}, {4, 48}, {0, 50}});
  draw::hull(cr, kGold, 4, 50);
  cockpit(cr, c, 22, 2.5, 6, kCyan);
  light(cr, c, 44, 2, kWhite, f, 0);
}

void paintShipCell(cairo_t* cr, const Cell& cell) {
  switch (cell.row) {
    case 0: shipArrow(cr, cell.w, cell.col); break;
    case 1: shipCrescent(cr, cell.w, cell.col); break;
    case 2: shipNeedle(cr, cell.w, cell.col); break;
    case 3: shipButterfly(cr, cell.w, cell.col); break;
    case 4: shipPod(cr, cell.w, cell.col); break;
    default: shipTwinTail(cr, cell.w, cell.col); break;
  }
}

// An option: a glowing orb inside a ring that turns over the four frames.
void paintOptionCell(cairo_t* cr, const Cell& cell) {
  constexpr Rgb kColour[] = {kTeal, kAmber, kRose, kAzure, kLime};
  const Rgb col = kColour[(cell.row - 8) % 5];
  const double c = cell.w / 2;
  draw::glow(cr, c, c, 15, col, 0.5);
  const double a = cell.col * kPi / 8;
  for (int i = 0; i < 3; ++i) {
    const double t = a + i * 2 * kPi / 3;
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, t);
    draw::polygon(cr, {Pt{0, -14}, {4, -9}, {0, -7}, {-4, -9}});
    cairo_restore(cr);
    draw::hull(cr, kSteel3, c - 14, c, 1.0);
  }
  draw::ball(cr, c, c, 6.5, col, 1.2);
  draw::hotGlow(cr, c - 1.5, c - 2, 3.5, kWhite, 0.9);
}

}  // namespace

void paintShips(const Context& ctx) {
  paintSheet(ctx, sharedSheet("up_data02\\jiki.bmp"), paintShipCell);
  paintSheet(ctx, sharedSheet("data\\option.bmp"), paintOptionCell);
}

}  // namespace gen::sprites
