// The game's icon: the lead fighter climbing out of a night sky through a
// spray of enemy fire, on a rounded badge. Painted as vectors in a 64-unit
// square, so every size is drawn sharp rather than scaled from another.
#include <cairo.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "tools/datagen/art/ui_draw.h"
#include "tools/datagen/common/bmp.h"
#include "tools/datagen/common/draw.h"
#include "tools/datagen/gen.h"

namespace gen {
namespace {

using namespace gen::pal;
using draw::Pt;
constexpr double kPi = 3.14159265358979323846;
constexpr double kUnits = 64.0;

// The sizes of the desktop's icon theme, and the window's own icon.
constexpr int kThemeSizes[] = {32, 48, 64, 128, 256};
constexpr int kWindowIconSize = 64;

void badge(cairo_t* cr) {
  draw::roundRect(cr, 2, 2, 60, 60, 12);
  ui::gradient(cr, 0, 2, 0, 62, {kNight0, kNight1, kNight2}, ui::Paint::FillPreserve);
  set(cr, kInk);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke_preserve(cr);
  set(cr, kNight3, 0.9);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

// A fan of enemy bullets raining from the top.
void enemyFire(cairo_t* cr) {
  // Spread to both sides of the fighter, none hidden behind it.
  for (double turn : {0.18, 0.32, 0.68, 0.82}) {
    const double x = 32 + 24 * std::cos(kPi * turn);
    const double y = 4 + 16 * std::sin(kPi * turn);
    draw::hotGlow(cr, x, y, 4.2, kCrimson);
    set(cr, kRose);
    cairo_arc(cr, x, y, 1.8, 0, 2 * kPi);
    cairo_fill(cr);
  }
}

void engineFlame(cairo_t* cr, double x, double y) {
  draw::glow(cr, x, y + 5, 7, kAzure, 0.9);
  cairo_move_to(cr, x - 3, y);
  cairo_curve_to(cr, x - 2, y + 5, x, y + 9, x, y + 11);
  cairo_curve_to(cr, x, y + 9, x + 2, y + 5, x + 3, y);
  cairo_close_path(cr);
  set(cr, lighter(kCyan, 0.5));
  cairo_fill(cr);
}

void fighter(cairo_t* cr) {
  engineFlame(cr, 27, 50);
  engineFlame(cr, 37, 50);
  draw::mirrored(cr, 32, {Pt{0, 12}, {3, 18}, {5, 28}, {18, 42}, {21, 49}, {14, 51}, {7, 48}, {6, 53}, {0, 50}});
  draw::hull(cr, kIce, 12, 53, 2.0);
  draw::mirrored(cr, 32, {Pt{0, 20}, {2.5, 25}, {3.5, 40}, {0, 43}});
  draw::hull(cr, kTeal, 20, 43, 1.2);
  cairo_save(cr);
  cairo_translate(cr, 32, 28);
  cairo_scale(cr, 2.6, 5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  draw::hullRadial(cr, kCyan, 31, 26, 6, 1.0);
  draw::hotGlow(cr, 12, 48, 3, kCrimson);
  draw::hotGlow(cr, 52, 48, 3, kLime);
}

// A player shot leaving the nose.
void shot(cairo_t* cr) {
  draw::hotGlow(cr, 32, 8, 4.5, kGold);
  set(cr, lighter(kGold, 0.6));
  draw::roundRect(cr, 31, 3, 2, 8, 1);
  cairo_fill(cr);
}

// Paints the icon over the whole canvas.
void paintIcon(Canvas& canvas) {
  cairo_t* cr = canvas.cr;
  cairo_save(cr);
  cairo_scale(cr, canvas.w / kUnits, canvas.h / kUnits);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  badge(cr);
  // Keep the fire and the fighter inside the badge's rounded edge.
  draw::roundRect(cr, 3, 3, 58, 58, 11);
  cairo_clip(cr);
  enemyFire(cr);
  shot(cr);
  fighter(cr);
  cairo_restore(cr);
}

}  // namespace

void generateWindowIcon(const Context& ctx) {
  Canvas canvas(kWindowIconSize, kWindowIconSize);
  paintIcon(canvas);
  canvas.save32(ctx.root / "data" / "icon.bmp");
}

void writeThemeIcons(const std::filesystem::path& folder, const std::string& name) {
  for (int size : kThemeSizes) {
    Canvas canvas(size, size);
    paintIcon(canvas);
    cairo_surface_flush(canvas.surface);
    const std::string px = std::to_string(size);
    const auto dir = folder / "hicolor" / (px + "x" + px) / "apps";
    std::filesystem::create_directories(dir);
    const auto file = dir / (name + ".png");
    if (cairo_surface_write_to_png(canvas.surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
      throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace gen
