// The four bitmap fonts: a 16 x 16 grid of cells, cell n the glyph of byte n
// (ASCII, half-width katakana 0xA1..0xDF, the name entry's delete and end
// marks at 128 and 129). Light glyphs with a dark outline or shadow, so they
// read on any background, on transparency.
#include <cairo.h>

#include <cmath>
#include <string>

#include "tools/datagen/art/ui_art_parts.h"
#include "tools/datagen/art/ui_draw.h"
#include "tools/datagen/art/ui_font_tiny.h"

namespace gen::ui {

namespace {

struct FontStyle {
  uicuts::Id id;
  int cellW, cellH, advance;
  double size;      // font size in pixels
  double baseline;  // baseline row within the cell
  bool crisp;       // 1-bit hinted glyphs with a drop shadow (the small fonts)
  double outline;   // outline width of the smooth fonts
  double bold;      // extra stroke of the fill, thickening the smooth fonts
  double xScale;    // horizontal stretch: half-width glyphs widened to the advance
  Rgb top, bottom;  // fill gradient of the smooth fonts
};

constexpr FontStyle kStyles[] = {
    {uicuts::Id::Font08, 8, 16, 8, 14, 12, true, 0, 0, 1, pal::kWhite, pal::kWhite},
    {uicuts::Id::Font16, 16, 16, 12, 15, 12.5, false, 1.4, 0.7, 1.15, pal::kWhite, pal::kSteel3},
    {uicuts::Id::Font32, 32, 32, 24, 29, 25.5, false, 2.4, 1.4, 1.3, pal::kWhite, pal::kCyan},
    {uicuts::Id::Font0806, 6, 8, 6, 8, 7, true, 0, 0, 1, pal::kWhite, pal::kWhite},
};

constexpr int kDeleteMark = 128;
constexpr int kEndMark = 129;
constexpr int kVoiced = 0xDE;
constexpr int kSemiVoiced = 0xDF;

// The UTF-8 text of a byte's glyph, or empty when the byte has none.
std::string glyphText(int b) {
  if (b > 0x20 && b < 0x7F) return std::string(1, static_cast<char>(b));
  if (b >= 0xA1 && b <= 0xDF) {
    const int cp = 0xFF61 + (b - 0xA1);  // half-width katakana block
    std::string s;
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
    return s;
  }
  return {};
}

void useStyle(cairo_t* cr, const FontStyle& st) {
  cairo_set_font_face(cr, fontFace());
  cairo_set_font_size(cr, st.size);
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_antialias(opt, st.crisp ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(opt, st.crisp ? CAIRO_HINT_STYLE_FULL : CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opt, st.crisp ? CAIRO_HINT_METRICS_ON : CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
  cairo_set_antialias(cr, st.crisp ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_GRAY);
}

// Pen position of a glyph in its cell. Ordinary glyphs sit centred on the
// advance; the sound marks are drawn 1/4 advance left and 4 pixels up over
// the preceding character, so they are placed to land on its top right.
void penFor(cairo_t* cr, const FontStyle& st, int b, const std::string& t, double& x, double& y) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, t.c_str(), &e);
  y = st.baseline;
  // Work in the stretched glyph's own units.
  const double cellW = st.cellW / st.xScale;
  const double advance = st.advance / st.xScale;
  if (b == kVoiced || b == kSemiVoiced) {
    // Wanted right edge of the ink, in cell pixels: 1 - a/4 + cellW/2 (the
    // preceding glyph's right edge once the mark is shifted).
    const double right = (1.0 - st.advance / 4 + st.cellW / 2.0) / st.xScale;
    x = right - (e.x_bearing + e.width);
    if (st.crisp) x = std::floor(x);
    const double wantedTop = st.cellH * 0.16 + 3;  // lands a little above the cap height
    y = std::floor(wantedTop - e.y_bearing);
    return;
  }
  (void)advance;
  x = (cellW - e.x_advance) / 2.0;
  if (st.crisp) x = std::floor(x);
  // Keep the ink inside the cell (a few glyphs are wider than their advance).
  const double pad = st.crisp ? 0 : (st.outline + st.bold / 2) / st.xScale;
  const double right = cellW - pad - (st.crisp ? 1 : 0);
  if (x + e.x_bearing < pad) x = pad - e.x_bearing;
  if (x + e.x_bearing + e.width > right) x = right - e.x_bearing - e.width;
  if (st.crisp) x = std::floor(x);
}

// The name entry's marks, drawn as shapes within a cell of w x h:
// delete = a backspace key (left-pointing tag with a cross), end = a return arrow.
void markPath(cairo_t* cr, int b, double w, double h) {
  const double m = std::max(1.0, w / 8);
  const double top = h * 0.25, bot = h * 0.75, mid = h / 2;
  if (b == kDeleteMark) {
    cairo_move_to(cr, m, mid);
    cairo_line_to(cr, w * 0.38, top);
    cairo_line_to(cr, w - m, top);
    cairo_line_to(cr, w - m, bot);
    cairo_line_to(cr, w * 0.38, bot);
    cairo_close_path(cr);
  } else {
    const double t = std::max(1.0, w / 7);
    const double head = (bot - mid) * 0.9;
    cairo_move_to(cr, w - m, top);
    cairo_line_to(cr, w - m, mid + t / 2);
    cairo_line_to(cr, w * 0.42, mid + t / 2);
    cairo_line_to(cr, w * 0.42, mid + head);
    cairo_line_to(cr, m, mid);
    cairo_line_to(cr, w * 0.42, mid - head);
    cairo_line_to(cr, w * 0.42, mid - t / 2);
    cairo_line_to(cr, w - m - t, mid - t / 2);
    cairo_line_to(cr, w - m - t, top);
    cairo_close_path(cr);
  }
}

// The marks of the small fonts, set pixel by pixel: a left arrow (delete)
// and a return arrow (end), for 8-pixel and 6-pixel advances.
constexpr const char* kDeleteSmall[] = {"..#....", ".##....", "#######", ".##....", "..#...."};
constexpr const char* kEndSmall[] = {"......#", "..#...#", ".##...#", "#######", ".##....", "..#...."};
constexpr const char* kDeleteTiny[] = {"..#..", ".##..", "#####", ".##..", "..#.."};
constexpr const char* kEndTiny[] = {"....#", ".#..#", "#####", ".#...", "....."};

template <std::size_t N>
void pixelMark(cairo_t* cr, const char* const (&rows)[N], double x0, double y0, Rgb colour) {
  for (int pass = 0; pass < 2; ++pass) {
    setColor(cr, pass == 0 ? pal::kInk : colour);
    for (std::size_t y = 0; y < N; ++y)
      for (int x = 0; rows[y][x]; ++x)
        if (rows[y][x] == '#') cairo_rectangle(cr, x0 + x + 1 - pass, y0 + y + 1 - pass, 1, 1);
    cairo_fill(cr);
  }
}

void drawMark(cairo_t* cr, const FontStyle& st, int b) {
  const Rgb colour = b == kDeleteMark ? pal::kCrimson : pal::kLime;
  if (st.crisp) {
    const bool tiny = st.cellW < 8;
    const double top = tiny ? 1 : 5;
    if (tiny) {
      if (b == kDeleteMark)
        pixelMark(cr, kDeleteTiny, 0, top, colour);
      else
        pixelMark(cr, kEndTiny, 0, top, colour);
    } else {
      if (b == kDeleteMark)
        pixelMark(cr, kDeleteSmall, 0, top, colour);
      else
        pixelMark(cr, kEndSmall, 0, top, colour);
    }
    return;
  }
  const double w = st.advance, h = st.cellH;
  cairo_save(cr);
  cairo_translate(cr, (st.cellW - w) / 2, 0);
  markPath(cr, b, w, h);
  setColor(cr, pal::kInk);
  cairo_set_line_width(cr, st.outline * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, colour);
  cairo_fill(cr);
  if (b == kDeleteMark) {  // the cross inside the tag
    const double cx = w * 0.66, cy = h / 2, r = std::max(1.0, h * 0.12);
    setColor(cr, pal::kWhite);
    cairo_set_line_width(cr, std::max(1.0, w / 10));
    cairo_move_to(cr, cx - r, cy - r);
    cairo_line_to(cr, cx + r, cy + r);
    cairo_move_to(cr, cx + r, cy - r);
    cairo_line_to(cr, cx - r, cy + r);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// The hand-set 5 x 7 glyph of an ASCII byte, with its drop shadow.
void drawTiny(cairo_t* cr, int b) {
  const auto& rows = kTinyGlyphs[b - 0x21];
  for (int pass = 0; pass < 2; ++pass) {
    setColor(cr, pass == 0 ? pal::kInk : pal::kWhite);
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 5; ++x)
        if (rows[y] & (0x10 >> x)) cairo_rectangle(cr, x + 1 - pass, y + 1 - pass, 1, 1);
    cairo_fill(cr);
  }
}

void drawGlyph(cairo_t* cr, const FontStyle& st, int b) {
  if (st.id == uicuts::Id::Font0806 && b > 0x20 && b < 0x7F) {
    drawTiny(cr, b);
    return;
  }
  if (b == kDeleteMark || b == kEndMark) {
    drawMark(cr, st, b);
    return;
  }
  const std::string t = glyphText(b);
  if (t.empty()) return;
  useStyle(cr, st);
  double x = 0, y = 0;
  penFor(cr, st, b, t, x, y);
  if (st.crisp) {
    cairo_move_to(cr, x + 1, y + 1);
    setColor(cr, pal::kInk);
    cairo_show_text(cr, t.c_str());
    cairo_move_to(cr, x, y);
    setColor(cr, st.top);
    cairo_show_text(cr, t.c_str());
    return;
  }
  // Build the path stretched, then stroke and fill it unstretched so the
  // outline keeps an even width.
  cairo_save(cr);
  cairo_scale(cr, st.xScale, 1);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, t.c_str());
  cairo_restore(cr);
  setColor(cr, pal::kInk);
  cairo_set_line_width(cr, st.outline * 2 + st.bold);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, st.bold);
  gradient(cr, 0, y - st.size * 0.8, 0, y, {st.top, st.bottom}, Paint::StrokePreserve);
  gradient(cr, 0, y - st.size * 0.8, 0, y, {st.top, st.bottom});
}

void drawFont(const Context& ctx, const FontStyle& st) {
  Canvas c(st.cellW * 16, st.cellH * 16);
  for (int b = 0; b < uicuts::kFontGlyphs; ++b) {
    cairo_save(c.cr);
    cairo_rectangle(c.cr, (b % 16) * st.cellW, (b / 16) * st.cellH, st.cellW, st.cellH);
    cairo_clip(c.cr);
    cairo_translate(c.cr, (b % 16) * st.cellW, (b / 16) * st.cellH);
    drawGlyph(c.cr, st, b);
    cairo_restore(c.cr);
  }
  save(ctx, c, st.id);
}

}  // namespace

void drawFonts(const Context& ctx) {
  for (const FontStyle& st : kStyles) drawFont(ctx, st);
}

}  // namespace gen::ui
