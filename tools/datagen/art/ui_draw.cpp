/*
 * Implements the shared interface drawing helpers on cairo and FreeType. text() measures with
 * textWidth, which selects the one process-wide font face at the requested size, then outlines the
 * glyph path and fills it with a vertical gradient. Finished canvases go through save, which
 * checks the canvas against the cut table's sheet size before writing it at the host path built
 * from the sheet's game path. text, panel, glow, sparkle and hatch save and restore the cairo
 * state. roundRect, gradient and fillVertical work on the caller's current path.
 */
#include "tools/datagen/art/ui_draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>
#include <string>

namespace gen::ui {

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Game paths use backslashes; they become forward slashes so the path joins under ctx.root on any
// host, e.g. "data\\title.bmp" gives root/data/title.bmp.
std::filesystem::path hostPath(const Context& ctx, std::string_view gamePath) {
  std::string rel(gamePath);
  for (char& ch : rel)
    if (ch == '\\') ch = '/';
  return ctx.root / rel;
}

void save(const Context& ctx, Canvas& c, const uicuts::Sheet& sheet) {
  // A mismatch throws instead of writing, so a drawing whose canvas size differs from the cut
  // table stops the run.
  if (c.w != sheet.width || c.h != sheet.height)
    throw std::runtime_error("canvas size differs from the cut table: " + std::string(sheet.path));
  c.save32(hostPath(ctx, sheet.path));
}

void save(const Context& ctx, Canvas& c, uicuts::Id id) { save(ctx, c, uicuts::sheet(id)); }

cairo_font_face_t* fontFace() {
  // The lambda runs on the first call; every later call returns the same face.
  static cairo_font_face_t* face = [] {
    FT_Library lib = nullptr;
    FT_Face ft = nullptr;
    // FT_New_Face runs only once the library has opened. Either failure throws, which leaves the
    // static uninitialised, so a later call tries again.
    if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, DATAGEN_FONT, 0, &ft) != 0)
      throw std::runtime_error("cannot open the font " DATAGEN_FONT);
    // Kept for the life of the generator, as the face refers to it.
    return cairo_ft_font_face_create_for_ft_face(ft, 0);
  }();
  return face;
}

namespace {
void useFont(cairo_t* cr, double size) {
  cairo_set_font_face(cr, fontFace());
  cairo_set_font_size(cr, size);
  // With hinting and hint metrics off, glyph outlines and advances are not snapped to whole
  // pixels, so measured widths follow the size smoothly.
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, opt);
  // cairo_set_font_options copies the options, so they are freed at once.
  cairo_font_options_destroy(opt);
}
}  // namespace

double textWidth(cairo_t* cr, std::string_view utf8, double size) {
  // This sets the font on cr as a side effect; text() relies on it, measuring and then drawing
  // with the same settings.
  useFont(cr, size);
  std::string s(utf8);
  cairo_text_extents_t e;
  cairo_text_extents(cr, s.c_str(), &e);
  // x_advance is the pen travel, not the ink width, so alignment counts side bearings and trailing
  // spaces.
  return e.x_advance;
}

void text(cairo_t* cr, std::string_view utf8, double x, double y, double size, Align align, Rgb top, Rgb bottom,
          Rgb outlineColor, double outline) {
  cairo_save(cr);
  // Centre alignment shifts the pen back by half the advance: a word 100 px wide at x 200 starts
  // at 150.
  const double w = textWidth(cr, utf8, size);
  if (align == Align::Centre) x -= w / 2;
  if (align == Align::Right) x -= w;
  std::string s(utf8);
  // Drops any path the caller left, so only the glyphs are painted.
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, s.c_str());
  if (outline > 0) {
    setColor(cr, outlineColor);
    // The stroke straddles the glyph edge and the fill then covers its inner half, so doubling the
    // width leaves `outline` pixels showing outside.
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  // The gradient runs from 0.85 size above the baseline down to the baseline; with cairo's default
  // padding, descenders keep the bottom colour.
  fillVertical(cr, y - size * 0.85, top, y, bottom);
  cairo_restore(cr);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  // A zero or negative radius falls back to square corners.
  if (r <= 0) {
    cairo_rectangle(cr, x, y, w, h);
    return;
  }
  // Corners run clockwise from the top right; each arc joins the end of the previous one with a
  // straight edge.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void gradient(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Rgb> colours, Paint paint,
              double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  // Stops are spread evenly over 0..1: three colours land at 0, 0.5 and 1, while a single colour
  // divides by 1 and sits at 0.
  const double last = colours.size() > 1 ? double(colours.size() - 1) : 1.0;
  int i = 0;
  for (const Rgb& c : colours) cairo_pattern_add_color_stop_rgba(p, i++ / last, c.r, c.g, c.b, alpha);
  cairo_set_source(cr, p);
  switch (paint) {
    case Paint::Fill: cairo_fill(cr); break;
    case Paint::FillPreserve: cairo_fill_preserve(cr); break;
    case Paint::Stroke: cairo_stroke(cr); break;
    case Paint::StrokePreserve: cairo_stroke_preserve(cr); break;
  }
  // This drops only this reference; cr holds its own while the pattern stays its source.
  cairo_pattern_destroy(p);
}

void fillVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double alpha) {
  gradient(cr, 0, y0, 0, y1, {top, bottom}, Paint::Fill, alpha);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb glowColor, double bodyAlpha) {
  cairo_save(cr);
  // Inset by 1 px so the body sits under the 3 px rim drawn next.
  roundRect(cr, x + 1, y + 1, w - 2, h - 2, radius);
  fillVertical(cr, y, pal::kNight2, y + h, pal::kNight1, bodyAlpha);
  cairo_set_line_width(cr, 3);
  // The rim line runs 1.5 px in, so the 3 px stroke covers exactly the outer 3 px of the box.
  roundRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius);
  gradient(cr, 0, y, 0, y + h, {pal::kSteel3, pal::kNight3, pal::kInk}, Paint::Stroke);
  cairo_set_line_width(cr, 1);
  // Inset 4.5 px with the radius cut by 3 so the inner line stays parallel to the rim; radii of 3
  // or less give square corners.
  roundRect(cr, x + 4.5, y + 4.5, w - 9, h - 9, radius > 3 ? radius - 3 : 0);
  setColor(cr, glowColor, 0.55);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void glow(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha) {
  cairo_save(cr);
  // Fades from alpha at the centre to clear at the radius; filling only the arc keeps paint inside
  // the circle.
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void sparkle(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
  cairo_save(cr);
  setColor(cr, c, alpha);
  cairo_move_to(cr, x, y - r);
  // Each curve's control points sit at the centre, pulling the edges in to a concave four-pointed
  // star with its tips r away.
  cairo_curve_to(cr, x, y, x, y, x + r, y);
  cairo_curve_to(cr, x, y, x, y, x, y + r);
  cairo_curve_to(cr, x, y, x, y, x - r, y);
  cairo_curve_to(cr, x, y, x, y, x, y - r);
  cairo_fill(cr);
  cairo_restore(cr);
}

void stars(cairo_t* cr, double x, double y, double w, double h, int count, std::uint32_t seed) {
  // A fixed seed gives the same sky on every run. Each star takes four draws in order, so
  // reordering them moves every star.
  Lcg rng(seed);
  for (int i = 0; i < count; ++i) {
    const double sx = x + rng.unit() * w;
    const double sy = y + rng.unit() * h;
    const double b = 0.3 + 0.7 * rng.unit();
    // About one star in ten is large and gets a sparkle.
    const double r = rng.unit() < 0.9 ? 0.8 : 1.6;
    // Brightness both mixes the colour towards white and sets its alpha, so dim stars are greyer
    // and fainter.
    setColor(cr, mix(pal::kSteel3, pal::kWhite, b), b);
    cairo_arc(cr, sx, sy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    if (r > 1) sparkle(cr, sx, sy, 5, pal::kWhite, 0.6 * b);
  }
}

void hatch(cairo_t* cr, double x, double y, double w, double h, double step, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  setColor(cr, c, alpha);
  cairo_set_line_width(cr, 1);
  // Lines rise 45 degrees to the right; starting d at -h lets the first lines enter through the
  // left edge, so the lower-left corner is covered too.
  for (double d = -h; d < w; d += step) {
    cairo_move_to(cr, x + d, y + h);
    cairo_line_to(cr, x + d + h, y);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace gen::ui
