// The play screen's frame: the HUD sheet (gauges, labels, life and magic
// icons, emblem, replay sign), the side panels and the window parts.
#include <cmath>

#include "tools/datagen/art/ui_art_parts.h"
#include "tools/datagen/art/ui_draw.h"

namespace gen::ui {

namespace {

// A small caption tag: bold letters on a short dark plate.
void tag(cairo_t* cr, const char* label, double x, double y, double size, Rgb colour) {
  const double w = textWidth(cr, label, size) + size;
  roundRect(cr, x, y, w, size + 4, 3);
  setColor(cr, pal::kInk, 0.75);
  cairo_fill(cr);
  text(cr, label, x + size / 2, y + size + 1, size, Align::Left, pal::kWhite, colour, pal::kInk, 0);
}

// A gauge trough: a metal rim round a dark inner window at (x+ix, y+iy, iw, ih).
void trough(cairo_t* cr, double x, double y, double w, double h, double ix, double iy, double iw, double ih) {
  roundRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 3);
  fillVertical(cr, y, pal::kSteel3, y + h, pal::kSteel0);
  roundRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, 3);
  setColor(cr, pal::kInk);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_rectangle(cr, x + ix - 1, y + iy - 1, iw + 2, ih + 2);
  setColor(cr, pal::kInk);
  cairo_fill(cr);
  cairo_rectangle(cr, x + ix, y + iy, iw, ih);
  fillVertical(cr, y + iy, pal::kNight0, y + iy + ih, pal::kNight1, 0.9);
}

// Life icon, frame f of 8: a narrow crimson gem, five pixels wide, whose
// shine runs down it. The HUD sets life icons 8 pixels apart and shows each
// ten lives as this icon at twice the size, so the gem stays narrow enough
// that a row of nine keeps a gap between every two, and the double-size one
// stands a head taller than the row beside it.
void lifeIcon(cairo_t* cr, double x, double y, int f) {
  cairo_save(cr);
  cairo_translate(cr, x + 8, y + 8);
  auto gem = [&] {
    cairo_move_to(cr, 0, -6.5);
    cairo_line_to(cr, 2.2, -2.5);
    cairo_line_to(cr, 2.2, 2.5);
    cairo_line_to(cr, 0, 6.5);
    cairo_line_to(cr, -2.2, 2.5);
    cairo_line_to(cr, -2.2, -2.5);
    cairo_close_path(cr);
  };
  gem();
  gradient(cr, -3, -7, 3, 7, {pal::kRose, pal::kCrimson, pal::darker(pal::kCrimson, 0.45)});
  gem();
  setColor(cr, pal::darker(pal::kCrimson, 0.6));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // The left facet catches the light; the shine band runs down with the frame.
  cairo_move_to(cr, 0, -6);
  cairo_line_to(cr, -1.8, -2.4);
  cairo_line_to(cr, -1.8, 2.4);
  cairo_line_to(cr, 0, 0);
  cairo_close_path(cr);
  setColor(cr, pal::kWhite, 0.35);
  cairo_fill(cr);
  gem();
  cairo_clip(cr);
  const double s = -9 + f * 2.4;
  cairo_rectangle(cr, -3, s, 6, 2.2);
  setColor(cr, pal::kWhite, 0.7);
  cairo_fill(cr);
  cairo_reset_clip(cr);
  cairo_rectangle(cr, -1.2, -4, 1, 2);
  setColor(cr, pal::kWhite, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Magic icon, frame f of 8: a blue star crystal turning.
void magicIcon(cairo_t* cr, double x, double y, int f) {
  cairo_save(cr);
  cairo_translate(cr, x + 8, y + 8);
  glow(cr, 0, 0, 8, pal::kAzure, 0.5);
  const double squash = 0.6 + 0.4 * std::fabs(std::cos(f * M_PI / 8));  // turning about its axis
  cairo_scale(cr, squash, 1);
  cairo_move_to(cr, 0, -7);
  for (int i = 1; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = (i % 2) ? 3.0 : 7.0;
    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_identity_matrix(cr);
  setColor(cr, pal::kInk);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke_preserve(cr);
  gradient(cr, x, y + 1, x, y + 15, {pal::kIce, pal::kCyan, pal::kViolet});
  if (f == 0 || f == 4) sparkle(cr, x + 11, y + 4, 3.5, pal::kWhite, 0.9);
  cairo_restore(cr);
}

void drawHudSheet(const Context& ctx) {
  Canvas c(256, 208);
  cairo_t* cr = c.cr;
  // Gauge bar (0,16,114,16): drawn as wide as it is filled, from the left.
  cairo_rectangle(cr, 0, 17, 114, 14);
  gradient(cr, 0, 0, 114, 0, {pal::kViolet, pal::kAzure, pal::kCyan});
  cairo_rectangle(cr, 0, 18, 114, 4);
  setColor(cr, pal::kWhite, 0.45);
  cairo_fill(cr);
  for (int x = 4; x < 114; x += 8) {  // segment ticks
    cairo_rectangle(cr, x, 17, 1, 14);
    setColor(cr, pal::kInk, 0.35);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 29, 114, 2);
  setColor(cr, pal::kInk, 0.4);
  cairo_fill(cr);
  // Life and magic icons, 8 frames each.
  for (int f = 0; f < 8; ++f) {
    lifeIcon(cr, 16 * f, 32, f);
    magicIcon(cr, 16 * f, 48, f);
  }
  // Gauge labels (0,64) and (0,96): small tags above the gauge frame's
  // left end; the rest stays clear so the bar shows through.
  tag(cr, "MAGIC", 2, 64, 9, pal::kCyan);
  tag(cr, "GRAZE", 2, 96, 9, pal::kGold);
  // Emblem (128,0,128,96), seen in the lower right corner of the panel.
  cairo_save(cr);
  cairo_rectangle(cr, 128, 0, 128, 96);
  cairo_clip(cr);
  glow(cr, 190, 44, 44, pal::kTeal, 0.35);
  cairo_set_line_width(cr, 2);
  setColor(cr, pal::kGold);
  cairo_arc(cr, 190, 44, 30, 0, 2 * M_PI);
  cairo_stroke(cr);
  setColor(cr, pal::kSteel3, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_arc(cr, 190, 44, 25, 0, 2 * M_PI);
  cairo_stroke(cr);
  // Two swept wings round a V.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 190, 58);
    cairo_curve_to(cr, 190 + side * 14, 44, 190 + side * 30, 34, 190 + side * 44, 22);
    cairo_curve_to(cr, 190 + side * 30, 44, 190 + side * 18, 56, 190, 66);
    cairo_close_path(cr);
    fillVertical(cr, 22, pal::kSteel3, 66, pal::kNight3);
  }
  text(cr, "V", 190, 58, 30, Align::Centre, pal::kGold, pal::kAmber, pal::kInk, 2);
  text(cr, "VELKARO", 190, 84, 12, Align::Centre, pal::kWhite, pal::kSteel3, pal::kInk, 1.5);
  cairo_restore(cr);
  // Replay sign (128,96,128,96), seen at (516,288): a play triangle and word.
  panel(cr, 134, 110, 112, 60, 8, pal::kTeal, 0.85);
  cairo_move_to(cr, 150, 124);
  cairo_line_to(cr, 170, 140);
  cairo_line_to(cr, 150, 156);
  cairo_close_path(cr);
  setColor(cr, pal::kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke_preserve(cr);
  setColor(cr, pal::kLime);
  cairo_fill(cr);
  text(cr, "REPLAY", 206, 146, 15, Align::Centre, pal::kWhite, pal::kLime, pal::kInk, 1.5);
  // Player gauge frame (0,160,114,22): the bar sits in its window (2,4,110,16).
  trough(cr, 0, 160, 114, 22, 2, 4, 110, 16);
  // Enemy gauge strip (0,192,64,4): light grey, tinted by the colour multiplier.
  cairo_rectangle(cr, 0, 192, 64, 4);
  fillVertical(cr, 192, pal::kWhite, 196, pal::kSteel2);
  // Its frame (0,196,68,8) with the window (2,2,64,4).
  trough(cr, 0, 196, 68, 8, 2, 2, 64, 4);
  save(ctx, c, uicuts::Id::Hud);
}

// A riveted metal column of 120 x 480 with carved slots behind the HUD.
void panelBase(cairo_t* cr, double x0, bool rightSide, std::uint32_t seed) {
  cairo_rectangle(cr, x0, 0, 120, 480);
  // Darker toward the screen's edge.
  if (rightSide)
    gradient(cr, x0, 0, x0 + 120, 0, {pal::kNight0, pal::kNight1});
  else
    gradient(cr, x0, 0, x0 + 120, 0, {pal::kNight1, pal::kNight0});
  hatch(cr, x0, 0, 120, 480, 6, pal::kNight2, 0.25);
  stars(cr, x0, 0, 120, 480, 18, seed);
  // The inner rim along the playfield.
  const double rimX = rightSide ? x0 : x0 + 114;
  cairo_rectangle(cr, rimX, 0, 6, 480);
  gradient(cr, rimX, 0, rimX + 6, 0, {pal::kSteel1, pal::kSteel3, pal::kSteel0});
  for (int y = 12; y < 480; y += 48) {  // rivets on the rim
    setColor(cr, pal::kGold, 0.9);
    cairo_arc(cr, rimX + 3, y, 1.6, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// A recessed slot for a HUD element.
void slot(cairo_t* cr, double x, double y, double w, double h) {
  roundRect(cr, x, y, w, h, 4);
  setColor(cr, pal::kInk, 0.7);
  cairo_fill_preserve(cr);
  setColor(cr, pal::kNight3, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void caption(cairo_t* cr, const char* label, double x, double y) {
  text(cr, label, x, y, 9, Align::Left, pal::kSteel3, pal::kNight3, pal::kInk, 1);
}

void drawSidePanels(const Context& ctx) {
  Canvas c(504, 480);
  cairo_t* cr = c.cr;
  // 0: left panel in play. Score at (16,24), mode at (16,72), item icon
  // centred at (60,184), score table from (6,232), bonus at (16,408),
  // money at (16,424), frame rate at (72,456).
  panelBase(cr, 0, false, 0x1EF7u);
  caption(cr, "SCORE", 8, 14);
  slot(cr, 10, 20, 100, 24);
  caption(cr, "MODE", 8, 62);
  slot(cr, 6, 66, 108, 26);
  caption(cr, "ITEM", 8, 140);
  glow(cr, 60, 184, 40, pal::kTeal, 0.25);
  cairo_arc(cr, 60, 184, 36, 0, 2 * M_PI);
  setColor(cr, pal::kInk, 0.6);
  cairo_fill_preserve(cr);
  setColor(cr, pal::kGold, 0.8);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  slot(cr, 3, 228, 110, 112);
  caption(cr, "BONUS", 8, 400);
  slot(cr, 10, 404, 100, 40);
  caption(cr, "FPS", 40, 468);
  // 1: right panel in play. Lives at y 32, magic at y 80, gauges 108..180,
  // replay sign at (516,288), emblem at (516,392).
  panelBase(cr, 128, true, 0x2A11u);
  caption(cr, "LIFE", 136, 14);
  slot(cr, 134, 20, 104, 24);
  caption(cr, "MAGIC", 136, 62);
  slot(cr, 134, 68, 104, 24);
  // A compass ornament between the gauges and the replay sign.
  glow(cr, 188, 232, 44, pal::kTeal, 0.2);
  cairo_arc(cr, 188, 232, 36, 0, 2 * M_PI);
  setColor(cr, pal::kInk, 0.5);
  cairo_fill_preserve(cr);
  setColor(cr, pal::kGold, 0.7);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  setColor(cr, pal::kSteel3, 0.35);
  cairo_set_line_width(cr, 1);
  for (const double r : {24.0, 12.0}) {
    cairo_arc(cr, 188, 232, r, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  sparkle(cr, 188, 232, 30, pal::kTeal, 0.6);
  sparkle(cr, 188, 232, 10, pal::kWhite, 0.8);
  // 2 and 3: the panels of the end scenes: pillars with a carved crest.
  for (int k = 2; k < 4; ++k) {
    const double x0 = 128.0 * k;
    panelBase(cr, x0, k == 3, 0x3C00u + k);
    for (int y = 40; y < 480; y += 100) {
      glow(cr, x0 + 60, y, 30, pal::kViolet, 0.25);
      sparkle(cr, x0 + 60, y, 10, pal::kGold, 0.8);
      cairo_arc(cr, x0 + 60, y, 16, 0, 2 * M_PI);
      setColor(cr, pal::kSteel2, 0.6);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
  save(ctx, c, uicuts::Id::SidePanels);
}

// Window parts. The border line of a frame runs 3..6 pixels outside the
// window's rectangle: through the centre of each corner piece (which is
// centred 4 pixels outside its corner) and along the inner side of each edge.
void drawWindowParts(const Context& ctx) {
  Canvas c(512, 288);
  cairo_t* cr = c.cr;
  const Rgb light = pal::kSteel3, dark = pal::kNight3;
  auto band = [&](double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    setColor(cr, pal::kInk);
    cairo_fill(cr);
    const bool horizontal = w > h;
    cairo_rectangle(cr, horizontal ? x : x + 1, horizontal ? y + 1 : y, horizontal ? w : w - 2, horizontal ? h - 2 : h);
    if (horizontal)
      gradient(cr, 0, y, 0, y + h, {light, dark});
    else
      gradient(cr, x, 0, x + w, 0, {light, dark});
  };
  // Corners: the band through pixels 6..9, a gold stud at the joint.
  struct Corner {
    double x, y;
    bool right, bottom;
  };
  const Corner corners[] = {{0, 0, false, false}, {16, 0, true, false}, {0, 16, false, true}, {16, 16, true, true}};
  for (const Corner& k : corners) {
    const double hx = k.right ? k.x : k.x + 6, hw = 10;
    const double vy = k.bottom ? k.y : k.y + 6, vh = 10;
    band(hx, k.y + 6, hw, 4);
    band(k.x + 6, vy, 4, vh);
    glow(cr, k.x + 8, k.y + 8, 7, pal::kGold, 0.45);
    cairo_arc(cr, k.x + 8, k.y + 8, 3.2, 0, 2 * M_PI);
    setColor(cr, pal::kInk);
    cairo_fill(cr);
    cairo_arc(cr, k.x + 8, k.y + 8, 2.2, 0, 2 * M_PI);
    setColor(cr, pal::kGold);
    cairo_fill(cr);
  }
  // Edges: top (band at rows 10..13), bottom (rows 2..5), left (cols 10..13),
  // right (cols 2..5); uniform along their length, as they are stretched.
  band(32, 10, 64, 4);
  band(32, 16 + 2, 64, 4);
  band(10, 32, 4, 64);
  band(16 + 2, 32, 4, 64);
  // Fill (256,0,256,256): a smooth night gradient with a soft top sheen
  // (smooth everywhere, as it is stretched to any size).
  cairo_rectangle(cr, 256, 0, 256, 256);
  gradient(cr, 0, 0, 0, 256, {pal::kNight3, pal::kNight2, pal::kNight1, pal::kNight0, pal::kNight0});
  // Title bar (0,256,320,32).
  panel(cr, 0, 256, 320, 32, 6, pal::kGold, 0.95);
  save(ctx, c, uicuts::Id::Window);
}

}  // namespace

void drawHud(const Context& ctx) {
  drawHudSheet(ctx);
  drawSidePanels(ctx);
  drawWindowParts(ctx);
}

}  // namespace gen::ui
