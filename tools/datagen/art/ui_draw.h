// Drawing helpers shared by the interface pictures: the interface palette,
// text in the game's font, panels, frames, gradients and a seeded scatter.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "assets/tables/ui_cuts.h"
#include "tools/datagen/common/bmp.h"
#include "tools/datagen/common/palette.h"
#include "tools/datagen/gen.h"

namespace gen::ui {

// The interface draws with the game's one palette (tools/datagen/common/palette.h).
using pal::hex;
using pal::mix;
using pal::Rgb;

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// The host path of a game path ("data\\x.bmp") below the game folder.
std::filesystem::path hostPath(const Context& ctx, std::string_view gamePath);
// Saves a canvas under the sheet's path (32-bit with alpha).
void save(const Context& ctx, Canvas& c, const uicuts::Sheet& sheet);
void save(const Context& ctx, Canvas& c, uicuts::Id id);

// The game's font (IPAGothic) as a cairo font face, shared for the run.
cairo_font_face_t* fontFace();

enum class Align { Left, Centre, Right };
// Text with its baseline at y: an outline of width `outline` (0 = none) under
// a fill that runs vertically from `top` to `bottom` colour.
void text(cairo_t* cr, std::string_view utf8, double x, double y, double size, Align align, Rgb top, Rgb bottom,
          Rgb outlineColor, double outline);
// Width of a text at a size.
double textWidth(cairo_t* cr, std::string_view utf8, double size);

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A translucent dark panel with a bevelled metal rim and a thin inner glow line.
void panel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb glow, double bodyAlpha);
// How a gradient is applied to the current path.
enum class Paint { Fill, FillPreserve, Stroke, StrokePreserve };
// Paints the current path with a linear gradient from (x0, y0) to (x1, y1)
// through evenly spaced colours.
void gradient(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Rgb> colours,
              Paint paint = Paint::Fill, double alpha = 1.0);
// A vertical gradient fill of the current path.
void fillVertical(cairo_t* cr, double y0, Rgb top, double y1, Rgb bottom, double alpha = 1.0);
// A soft radial glow.
void glow(cairo_t* cr, double x, double y, double radius, Rgb c, double alpha);
// Night-sky stars scattered over a rectangle from a seed.
void stars(cairo_t* cr, double x, double y, double w, double h, int count, std::uint32_t seed);
// A faint diagonal line pattern over a rectangle.
void hatch(cairo_t* cr, double x, double y, double w, double h, double step, Rgb c, double alpha);
// A four-pointed sparkle.
void sparkle(cairo_t* cr, double x, double y, double r, Rgb c, double alpha);

// Deterministic generator for scatter and noise (never the game's rand()).
struct Lcg {
  std::uint32_t s;
  explicit Lcg(std::uint32_t seed) : s(seed) {}
  std::uint32_t next() {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
  }
  double unit() { return (next() & 0xFFFF) / 65536.0; }
};

}  // namespace gen::ui
