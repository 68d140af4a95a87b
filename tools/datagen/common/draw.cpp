/*
 * Cairo drawing helpers of two kinds. Path builders (polygon, mirrored, roundRect, star, ellipse)
 * only add to the current path and leave filling to the caller. Painters set a source and fill or
 * stroke. hull and hullRadial consume whatever path is current, fill it with a lit gradient and
 * stroke an ink outline, so the path must be built before they are called; ball and barrel do
 * exactly that.
 */
#include "tools/datagen/common/draw.h"

#include <cmath>
#include <iterator>

namespace gen::draw {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// A radial fade from full alpha at the centre, to 55% at 0.4 of the radius, to nothing at the
// edge.
void glow(cairo_t* cr, double x, double y, double r, pal::Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0.0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, alpha * 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Unlike glow, the core is white, passing through a colour halfway to white at 25% of the radius
// before reaching the plain colour.
void hotGlow(cairo_t* cr, double x, double y, double r, pal::Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.25, c.r * 0.5 + 0.5, c.g * 0.5 + 0.5, c.b * 0.5 + 0.5, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, alpha * 0.6);
  cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The first point starts a new subpath and the rest are joined by lines. An empty list only closes
// the path.
void polygon(cairo_t* cr, std::initializer_list<Pt> pts) {
  bool first = true;
  for (const Pt& p : pts) {
    if (first)
      cairo_move_to(cr, p.first, p.second);
    else
      cairo_line_to(cr, p.first, p.second);
    first = false;
  }
  cairo_close_path(cr);
}

// Points give x as an offset from cx. They are traced forward on the right side, then in reverse
// with x negated, so the outline is mirror-symmetric about cx. The half {(0,0),(10,5),(0,20)}
// traces (cx,0), (cx+10,5), (cx,20), (cx,20), (cx−10,5), (cx,0).
void mirrored(cairo_t* cr, double cx, std::initializer_list<Pt> half) {
  bool first = true;
  for (const Pt& p : half) {
    if (first)
      cairo_move_to(cr, cx + p.first, p.second);
    else
      cairo_line_to(cr, cx + p.first, p.second);
    first = false;
  }
  for (auto it = std::rbegin(half); it != std::rend(half); ++it) cairo_line_to(cr, cx - it->first, it->second);
  cairo_close_path(cr);
}

namespace {
// Fills the current path with `pattern` (consumed) and strokes the ink outline.
void fillAndOutline(cairo_t* cr, cairo_pattern_t* pattern, double outline) {
  cairo_set_source(cr, pattern);
  // fill_preserve keeps the path so the outline strokes the same shape. The pattern can be
  // destroyed here because cairo holds its own reference while the pattern is the source.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
  pal::set(cr, pal::kInk);
  cairo_set_line_width(cr, outline);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}
}  // namespace

void hull(cairo_t* cr, pal::Rgb base, double y0, double y1, double outline) {
  // A vertical gradient: lighter at y0, the base colour at 45%, darker at y1.
  const pal::Rgb hi = pal::lighter(base, 0.35), lo = pal::darker(base, 0.45);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0.0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, lo.r, lo.g, lo.b);
  fillAndOutline(cr, p, outline);
}

void hullRadial(cairo_t* cr, pal::Rgb base, double hx, double hy, double r, double outline) {
  const pal::Rgb hi = pal::lighter(base, 0.45), lo = pal::darker(base, 0.5);
  cairo_pattern_t* p = cairo_pattern_create_radial(hx, hy, 0, hx, hy, r);
  cairo_pattern_add_color_stop_rgb(p, 0.0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, lo.r, lo.g, lo.b);
  fillAndOutline(cr, p, outline);
}

void ball(cairo_t* cr, double x, double y, double r, pal::Rgb base, double outline) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  // The radial highlight is placed up and to the left of the centre, so the ball looks lit from
  // that side.
  hullRadial(cr, base, x - r * 0.35, y - r * 0.4, r * 1.3, outline);
}

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // new_sub_path stops the first arc from being joined by a line to an earlier current point. The
  // corners are added clockwise, starting at the top right.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Makes 2n vertices π/n apart, alternating between outer and inner radius, with the first outer
// point straight up before rot is applied. For n = 5 that is 10 vertices 36° apart.
void star(cairo_t* cr, double x, double y, double rOuter, double rInner, int n, double rot) {
  for (int i = 0; i < 2 * n; ++i) {
    const double a = rot - kPi / 2 + i * kPi / n;
    const double r = (i % 2 == 0) ? rOuter : rInner;
    if (i == 0)
      cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    else
      cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  // The scale applies only while the arc is added, and restore does not clear the path. A later
  // stroke therefore uses the normal line width, not one stretched by rx and ry.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

void disc(cairo_t* cr, double x, double y, double r, pal::Rgb c, double alpha) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  pal::set(cr, c, alpha);
  cairo_fill(cr);
}

void fillRect(cairo_t* cr, double x, double y, double w, double h, pal::Rgb c, double alpha) {
  cairo_rectangle(cr, x, y, w, h);
  pal::set(cr, c, alpha);
  cairo_fill(cr);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, pal::Rgb c, double width, double alpha) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  pal::set(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void rivetRow(cairo_t* cr, double x0, double y0, double x1, double y1, int n, double r, pal::Rgb c, double alpha) {
  // Draws n + 1 rivets, including both end points, so n must be positive.
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    disc(cr, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, r, c, alpha);
  }
}

void joint(cairo_t* cr, double x, double y, double r, pal::Rgb metal, double outline, double hubScale, pal::Rgb hub) {
  ball(cr, x, y, r, metal, outline);
  // A shaded metal ball with a flat hub disc of radius r × hubScale on top.
  disc(cr, x, y, r * hubScale, hub);
}

void barrel(cairo_t* cr, double x, double y0, double y1, double r, double ringTop, double ringBottom) {
  roundRect(cr, x - r, y0, 2 * r, y1 - y0, r * 0.5);
  hull(cr, pal::kSteel1, y0, y1, 1.2);
  // The ring band is 2.6r wide and runs from r × ringTop to r × ringBottom above y1, drawn over
  // the rounded body.
  cairo_rectangle(cr, x - r * 1.3, y1 - r * ringTop, r * 2.6, r * ringTop - r * ringBottom);
  hull(cr, pal::kSteel2, y1 - r * ringTop, y1 - r * ringBottom, 1.0);
}

// Repeats every 4 frames: for f + phase = 0, 1, 2, 3 it gives 1, 0.5, 0, 0.5.
double pulse(int f, int phase) { return 0.5 + 0.5 * std::cos((f + phase) * kPi / 2); }

}  // namespace gen::draw
