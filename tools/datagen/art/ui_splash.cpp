// The studio splash: a night backdrop, a rising lantern emblem and the
// studio's name, all drawn at half size (the game shows them doubled).
#include <cmath>

#include "tools/datagen/art/ui_art_parts.h"
#include "tools/datagen/art/ui_draw.h"

namespace gen::ui {

namespace {

void drawBack(const Context& ctx) {
  Canvas c(320, 240);
  cairo_rectangle(c.cr, 0, 0, 320, 240);
  fillVertical(c.cr, 0, hex(0x060A1A), 240, hex(0x18183A));
  glow(c.cr, 160, 100, 150, hex(0x2A3C7A), 0.55);
  stars(c.cr, 0, 0, 320, 150, 70, 0x51A5u);
  // A calm sea horizon with the lantern's reflection.
  cairo_rectangle(c.cr, 0, 150, 320, 90);
  fillVertical(c.cr, 150, hex(0x101A3A), 240, hex(0x070A16));
  // The lantern's light broken on the water: short dashes widening downward.
  Lcg rng(0x5EA5u);
  for (int i = 0; i < 36; ++i) {
    const double y = 153 + i * i * 0.065;
    const double spread = 6 + i * 2.2;
    const double x = 160 + (rng.unit() - 0.5) * spread;
    const double len = 3 + rng.unit() * (4 + i * 0.4);
    setColor(c.cr, pal::kGold, 0.55 - i * 0.012);
    cairo_rectangle(c.cr, x - len / 2, y, len, 1);
    cairo_fill(c.cr);
  }
  setColor(c.cr, pal::kNight3, 0.5);
  cairo_rectangle(c.cr, 0, 150, 320, 1);
  cairo_fill(c.cr);
  save(ctx, c, uicuts::Id::SplashBack);
}

// The emblem: a paper lantern with a fish-tail flame, in a gold ring.
void drawEmblem(const Context& ctx) {
  Canvas c(96, 96);
  cairo_t* cr = c.cr;
  glow(cr, 48, 48, 46, pal::kGold, 0.35);
  cairo_set_line_width(cr, 3);
  setColor(cr, pal::kGold);
  cairo_arc(cr, 48, 48, 40, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  setColor(cr, pal::kAmber);
  cairo_arc(cr, 48, 48, 35, 0, 2 * M_PI);
  cairo_stroke(cr);
  // Lantern body.
  cairo_save(cr);
  cairo_translate(cr, 48, 52);
  cairo_scale(cr, 1.0, 1.15);
  cairo_arc(cr, 0, 0, 20, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(44, 46, 2, 48, 52, 24);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.97, 0.8);
  cairo_pattern_add_color_stop_rgb(p, 0.6, pal::kGold.r, pal::kGold.g, pal::kGold.b);
  cairo_pattern_add_color_stop_rgb(p, 1, pal::kAmber.r, pal::kAmber.g, pal::kAmber.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Ribs and caps.
  setColor(cr, hex(0x8A3A10), 0.7);
  cairo_set_line_width(cr, 1.2);
  for (int i = -2; i <= 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 48, 52);
    cairo_scale(cr, 1.0 + 0.0 * i, 1.15);
    cairo_move_to(cr, i * 8.0, -19 + std::abs(i) * 1.5);
    cairo_curve_to(cr, i * 11.0, -8, i * 11.0, 8, i * 8.0, 19 - std::abs(i) * 1.5);
    cairo_restore(cr);
    cairo_stroke(cr);
  }
  setColor(cr, pal::kInk);
  roundRect(cr, 38, 26, 20, 5, 2);
  cairo_fill(cr);
  roundRect(cr, 38, 74, 20, 5, 2);
  cairo_fill(cr);
  // Fish-tail flame above.
  setColor(cr, pal::kTeal);
  cairo_move_to(cr, 48, 25);
  cairo_curve_to(cr, 42, 20, 44, 12, 40, 8);
  cairo_curve_to(cr, 47, 11, 48, 14, 48, 16);
  cairo_curve_to(cr, 48, 14, 49, 11, 56, 8);
  cairo_curve_to(cr, 52, 12, 54, 20, 48, 25);
  cairo_fill(cr);
  sparkle(cr, 70, 26, 6, pal::kWhite, 0.9);
  save(ctx, c, uicuts::Id::SplashAho);
}

void drawName(const Context& ctx) {
  Canvas c(256, 32);
  text(c.cr, "LANTERNFISH WORKS", 128, 19, 17, Align::Centre, pal::kWhite, pal::kGold, pal::kInk, 1.5);
  text(c.cr, "presents", 128, 30, 8, Align::Centre, pal::kSteel3, pal::kSteel3, pal::kInk, 1);
  save(ctx, c, uicuts::Id::SplashSita);
}

}  // namespace

void drawSplash(const Context& ctx) {
  drawBack(ctx);
  drawEmblem(ctx);
  drawName(ctx);
}

}  // namespace gen::ui
