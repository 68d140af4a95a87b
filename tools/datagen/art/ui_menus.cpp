// Menu pictures: the title backdrop and logo, the end-scene backdrops, the
// menu and configuration backdrops and the ranking list background.
#include <algorithm>
#include <cmath>

#include "tools/datagen/art/ui_art_parts.h"
#include "tools/datagen/art/ui_draw.h"
#include "tools/datagen/art/ui_figures.h"

namespace gen::ui {

namespace {

// Darkens a band so text over it reads: alpha rises from 0 at `from` to a at `to`.
void shadeBand(cairo_t* cr, double x0, double x1, double a, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, pal::kNight0.r, pal::kNight0.g, pal::kNight0.b, a);
  cairo_pattern_add_color_stop_rgba(p, 1, pal::kNight0.r, pal::kNight0.g, pal::kNight0.b, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void drawTitleBackdrop(const Context& ctx) {
  Canvas c(640, 480);
  cairo_t* cr = c.cr;
  fen(cr, 640, 480, 300, Sky::Dusk, 0xB6u);
  fighter(cr, 470, 210, 14, pal::kInk);
  fighter(cr, 430, 240, 8, pal::kInk);
  fighter(cr, 500, 250, 8, pal::kInk);
  shadeBand(cr, 0, 360, 0.7, 640, 480);  // the menu rows sit on the left
  save(ctx, c, uicuts::Id::BgTitle);
}

void drawLogo(const Context& ctx) {
  Canvas c(256, 112);
  cairo_t* cr = c.cr;
  glow(cr, 128, 52, 120, pal::kAzure, 0.3);
  // A swept wing behind the word.
  cairo_move_to(cr, 10, 70);
  cairo_curve_to(cr, 80, 30, 170, 20, 250, 8);
  cairo_curve_to(cr, 180, 34, 100, 58, 40, 82);
  cairo_close_path(cr);
  fillVertical(cr, 8, pal::kCyan, 82, pal::kAzure, 0.6);
  text(cr, "Velkaro", 110, 66, 46, Align::Centre, pal::kWhite, pal::kCyan, pal::kInk, 3.5);
  // The numeral "4" in a gold roundel.
  cairo_arc(cr, 230, 42, 20, 0, 2 * M_PI);
  setColor(cr, pal::kInk);
  cairo_fill(cr);
  cairo_arc(cr, 230, 42, 17, 0, 2 * M_PI);
  fillVertical(cr, 25, pal::kGold, 59, pal::kAmber);
  text(cr, "4", 230, 53, 30, Align::Centre, pal::kWhite, pal::kIce, pal::kInk, 2);
  text(cr, "HOLLOWFEN", 128, 98, 20, Align::Centre, pal::kGold, pal::kAmber, pal::kInk, 2);
  sparkle(cr, 30, 28, 10, pal::kWhite, 0.9);
  save(ctx, c, uicuts::Id::Logo);
}

// All clear: dawn over the fen, the squadron flying home.
void drawAllClear(const Context& ctx) {
  Canvas c(640, 480);
  cairo_t* cr = c.cr;
  fen(cr, 640, 480, 320, Sky::Dawn, 0xA11u);
  for (int k = 0; k < 6; ++k)
    fighter(cr, 200 + 48 * k, 260 - 18 * std::abs(k - 2.5), 10 + (k == 2 ? 6 : 0), pal::kNight1);
  Lcg rng(0xC1EAu);
  for (int i = 0; i < 40; ++i)
    sparkle(cr, 120 + rng.unit() * 400, rng.unit() * 300, 3 + rng.unit() * 6, pal::kWhite, 0.7);
  // A band for the closing words at y 384.
  roundRect(cr, 132, 372, 376, 56, 14);
  setColor(cr, pal::kNight0, 0.5);
  cairo_fill(cr);
  save(ctx, c, uicuts::Id::Title02);
}

// Tally and game over: a quiet night with a dark plate behind the columns.
void drawTallyBackdrop(const Context& ctx) {
  Canvas c(640, 480);
  cairo_t* cr = c.cr;
  fen(cr, 640, 480, 380, Sky::Night, 0x7A1u);
  roundRect(cr, 126, 40, 388, 432, 12);
  setColor(cr, pal::kNight0, 0.6);
  cairo_fill(cr);
  hatch(cr, 126, 40, 388, 432, 12, pal::kNight3, 0.12);
  save(ctx, c, uicuts::Id::Title03);
}

// A hexagon lattice over a rectangle.
void hexGrid(cairo_t* cr, double w, double h, double r, Rgb c, double alpha) {
  setColor(cr, c, alpha);
  cairo_set_line_width(cr, 1);
  const double dx = r * std::sqrt(3.0), dy = r * 1.5;
  int row = 0;
  for (double y = 0; y < h + r; y += dy, ++row)
    for (double x = (row % 2) * dx / 2; x < w + dx; x += dx) {
      for (int k = 0; k < 6; ++k) {
        const double a = M_PI / 6 + k * M_PI / 3;
        if (k == 0)
          cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        else
          cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
      }
      cairo_close_path(cr);
    }
  cairo_stroke(cr);
}

// The menu backdrop's gold rails stand this far inside its left and right edges.
constexpr double kRailInset = 4;

void drawMenuBackdrop(const Context& ctx) {
  Canvas c(640, 480);
  cairo_t* cr = c.cr;
  cairo_rectangle(cr, 0, 0, 640, 480);
  fillVertical(cr, 0, pal::kNight1, 480, pal::kNight0);
  glow(cr, 520, 100, 260, pal::kViolet, 0.25);
  glow(cr, 80, 420, 240, pal::kTeal, 0.18);
  hexGrid(cr, 640, 480, 24, pal::kNight3, 0.35);
  stars(cr, 0, 0, 640, 480, 60, 0xBAC4u);
  // A faint emblem ring in the middle.
  cairo_set_line_width(cr, 6);
  setColor(cr, pal::kNight3, 0.25);
  cairo_arc(cr, 320, 240, 150, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2);
  cairo_arc(cr, 320, 240, 130, 0, 2 * M_PI);
  cairo_stroke(cr);
  // Gold rails down both sides, in the margins where no screen draws text:
  // rails across the picture would run through the headings and rows that
  // the screens place at every height.
  for (const double x : {kRailInset, 640 - kRailInset - 2}) {
    cairo_rectangle(cr, x, 0, 2, 480);
    setColor(cr, pal::kGold, 0.5);
    cairo_fill(cr);
  }
  save(ctx, c, uicuts::Id::WallBack);
}

// A gear outline for the configuration backdrop.
void gearShape(cairo_t* cr, double cx, double cy, double r, int teeth) {
  for (int k = 0; k < teeth * 2; ++k) {
    const double a0 = k * M_PI / teeth, a1 = (k + 1) * M_PI / teeth;
    const double rr = (k % 2) ? r : r * 1.15;
    if (k == 0)
      cairo_move_to(cr, cx + rr * std::cos(a0), cy + rr * std::sin(a0));
    else
      cairo_line_to(cr, cx + rr * std::cos(a0), cy + rr * std::sin(a0));
    cairo_line_to(cr, cx + rr * std::cos(a1), cy + rr * std::sin(a1));
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r * 0.35, 0, 2 * M_PI);
}

void drawConfigBackdrop(const Context& ctx) {
  Canvas c(640, 480);
  cairo_t* cr = c.cr;
  cairo_rectangle(cr, 0, 0, 640, 480);
  fillVertical(cr, 0, hex(0x0E2440), 480, hex(0x081428));
  // Blueprint grid.
  cairo_set_line_width(cr, 1);
  for (int x = 0; x <= 640; x += 16) {
    setColor(cr, pal::kCyan, x % 64 == 0 ? 0.18 : 0.07);
    cairo_move_to(cr, x + 0.5, 0);
    cairo_line_to(cr, x + 0.5, 480);
    cairo_stroke(cr);
  }
  for (int y = 0; y <= 480; y += 16) {
    setColor(cr, pal::kCyan, y % 64 == 0 ? 0.18 : 0.07);
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, 640, y + 0.5);
    cairo_stroke(cr);
  }
  setColor(cr, pal::kCyan, 0.3);
  cairo_set_line_width(cr, 2);
  gearShape(cr, 540, 380, 80, 12);
  cairo_stroke(cr);
  gearShape(cr, 430, 430, 46, 9);
  cairo_stroke(cr);
  gearShape(cr, 600, 220, 36, 8);
  cairo_stroke(cr);
  // A ship blueprint on the right.
  cairo_save(cr);
  cairo_set_line_width(cr, 1.5);
  setColor(cr, pal::kIce, 0.3);
  cairo_move_to(cr, 520, 40);
  cairo_line_to(cr, 600, 170);
  cairo_line_to(cr, 540, 150);
  cairo_line_to(cr, 520, 190);
  cairo_line_to(cr, 500, 150);
  cairo_line_to(cr, 440, 170);
  cairo_close_path(cr);
  cairo_stroke(cr);
  cairo_restore(cr);
  save(ctx, c, uicuts::Id::BgConf);
}

// The ranking list background: taller than the screen, it scrolls with the
// list; laurels and a trophy at the top, a starry fall below.
void drawRankBackdrop(const Context& ctx) {
  Canvas c(640, 960);
  cairo_t* cr = c.cr;
  cairo_rectangle(cr, 0, 0, 640, 960);
  fillVertical(cr, 0, pal::kNight2, 960, pal::kNight0);
  stars(cr, 0, 0, 640, 960, 160, 0x4A4Bu);
  hexGrid(cr, 640, 960, 32, pal::kNight3, 0.2);
  // Trophy.
  const double tx = 320, ty = 420;
  glow(cr, tx, ty, 200, pal::kGold, 0.25);
  cairo_move_to(cr, tx - 60, ty - 80);
  cairo_line_to(cr, tx + 60, ty - 80);
  cairo_curve_to(cr, tx + 60, ty, tx + 30, ty + 30, tx + 10, ty + 40);
  cairo_line_to(cr, tx + 10, ty + 80);
  cairo_line_to(cr, tx + 40, ty + 100);
  cairo_line_to(cr, tx - 40, ty + 100);
  cairo_line_to(cr, tx - 10, ty + 80);
  cairo_line_to(cr, tx - 10, ty + 40);
  cairo_curve_to(cr, tx - 30, ty + 30, tx - 60, ty, tx - 60, ty - 80);
  cairo_close_path(cr);
  fillVertical(cr, ty - 80, pal::kGold, ty + 100, pal::kAmber, 0.35);
  // Laurel branches.
  for (int s = -1; s <= 1; s += 2)
    for (int k = 0; k < 9; ++k) {
      const double a = M_PI / 2 + s * (0.3 + k * 0.22);
      const double lx = tx + 150 * std::cos(a), ly = ty + 10 + 150 * std::sin(a) * -1;
      cairo_save(cr);
      cairo_translate(cr, lx, ly);
      cairo_rotate(cr, a + s * 0.6);
      cairo_scale(cr, 16, 6);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      setColor(cr, pal::kLime, 0.28);
      cairo_fill(cr);
    }
  save(ctx, c, uicuts::Id::RankBg);
}

}  // namespace

void drawMenus(const Context& ctx) {
  drawTitleBackdrop(ctx);
  drawLogo(ctx);
  drawAllClear(ctx);
  drawTallyBackdrop(ctx);
  drawMenuBackdrop(ctx);
  drawConfigBackdrop(ctx);
  drawRankBackdrop(ctx);
}

}  // namespace gen::ui
