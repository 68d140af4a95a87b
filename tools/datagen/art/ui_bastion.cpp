// The stage-4 boss's silhouettes for its name cards: the storm bastion
// with its outer works, and its spire.
#include <algorithm>
#include <cmath>

#include "tools/datagen/art/ui_figures.h"

namespace gen::ui {

namespace {

// Blends worked out at compile time, as pal::mix is usable in constant expressions, and shared by
// both silhouettes.
constexpr Rgb kSlate = pal::mix(pal::kStone1, pal::kNight3, 0.35);
constexpr Rgb kBronze = pal::mix(pal::kEarth2, pal::kAmber, 0.3);
constexpr Rgb kStorm = pal::mix(pal::kAzure, pal::kCyan, 0.4);

// Fills the current path top-lit in c and outlines it in ink.
void lit(cairo_t* cr, double y0, double y1, Rgb c, double r) {
  // The top of the span gets the colour lightened by 0.25 and the bottom gets it darkened by 0.3.
  // FillPreserve keeps the path, so the ink outline strokes the same shape.
  gradient(cr, 0, y0, 0, y1, {pal::lighter(c, 0.25), pal::darker(c, 0.3)}, Paint::FillPreserve);
  setColor(cr, pal::kInk);
  // The outline scales with the figure: r 48 gives 1.92 px, and below r 25 it stays at 1 px.
  cairo_set_line_width(cr, std::max(1.0, r * 0.04));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The stroke clears the path, so the caller's next shape starts on an empty path.
  cairo_stroke(cr);
}

// The first vertex sits at 22.5 degrees, so the octagon has flat top, bottom and sides; rx and ry
// stretch it.
void octagon(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Dropping any pending path makes the first line_to act as a move_to.
  cairo_new_path(cr);
  for (int i = 0; i < 8; ++i) {
    const double a = M_PI / 8 + i * M_PI / 4;
    cairo_line_to(cr, cx + rx * std::cos(a), cy + ry * std::sin(a));
  }
  cairo_close_path(cr);
}

}  // namespace

void drawBastion(cairo_t* cr, double cx, double cy, double r) {
  // Saved and restored so the line widths, joins and sources set here stay inside the figure.
  cairo_save(cr);
  // The ring of orb pods, tilted.
  for (int k = 0; k < 8; ++k) {
    // Pods sit at odd multiples of 22.5 degrees on an ellipse 0.85r wide and 0.5r tall, raised by
    // 0.05r, so none lands on an axis.
    const double a = k * M_PI / 4 + M_PI / 8;
    const double x = cx + 0.85 * r * std::cos(a), y = cy - 0.05 * r + 0.5 * r * std::sin(a);
    cairo_arc(cr, x, y, 0.1 * r, 0, 2 * M_PI);
    // The gradient spans the pod's own diameter, and lit consumes the arc before the next pod.
    lit(cr, y - 0.1 * r, y + 0.1 * r, kSlate, r);
    // Drawn after the pod so the glow sits on top of it.
    glow(cr, x, y + 0.03 * r, 0.06 * r, kStorm, 0.8);
  }
  // Turret rails and turrets.
  cairo_rectangle(cr, cx - 0.8 * r, cy + 0.05 * r, 1.6 * r, 0.08 * r);
  lit(cr, cy + 0.05 * r, cy + 0.13 * r, pal::kSteel1, r);
  for (int s = -1; s <= 1; s += 2) {
    cairo_arc(cr, cx + s * 0.62 * r, cy + 0.09 * r, 0.13 * r, 0, 2 * M_PI);
    // Both turrets share one gradient span, from 0.04r above to 0.22r below the centre, which is
    // each circle's extent (centre 0.09r, radius 0.13r).
    lit(cr, cy - 0.04 * r, cy + 0.22 * r, kBronze, r);
  }
  // The keep, crenellated, with its spire pad.
  octagon(cr, cx, cy - 0.12 * r, 0.42 * r, 0.62 * r);
  // The gradient spans the octagon's bounding ellipse, -0.74r to 0.5r; the flat top and bottom lie
  // just inside it.
  lit(cr, cy - 0.74 * r, cy + 0.5 * r, kSlate, r);
  // Five merlons at 0.12r spacing, each 0.08r square, sit just above the keep's flat top.
  for (int i = -2; i <= 2; ++i) {
    cairo_rectangle(cr, cx + i * 0.12 * r - 0.04 * r, cy - 0.78 * r, 0.08 * r, 0.08 * r);
    lit(cr, cy - 0.78 * r, cy - 0.7 * r, kSlate, r);
  }
  // The spire pad is a thin triangle set right of the keep's centre, its tip at 0.95r above cy.
  cairo_move_to(cr, cx + 0.3 * r, cy - 0.35 * r);
  cairo_line_to(cr, cx + 0.42 * r, cy - 0.95 * r);
  cairo_line_to(cr, cx + 0.54 * r, cy - 0.35 * r);
  cairo_close_path(cr);
  lit(cr, cy - 0.95 * r, cy - 0.35 * r, kBronze, r);
  glow(cr, cx + 0.42 * r, cy - 0.9 * r, 0.12 * r, kStorm, 0.9);
  // The shield plate below.
  cairo_move_to(cr, cx - 0.36 * r, cy + 0.3 * r);
  cairo_line_to(cr, cx + 0.36 * r, cy + 0.3 * r);
  cairo_line_to(cr, cx + 0.24 * r, cy + 0.72 * r);
  cairo_line_to(cr, cx - 0.24 * r, cy + 0.72 * r);
  cairo_close_path(cr);
  lit(cr, cy + 0.3 * r, cy + 0.72 * r, pal::lighter(kSlate, 0.1), r);
  // A dark slot across the plate, filled plainly in ink with no outline.
  cairo_rectangle(cr, cx - 0.22 * r, cy + 0.48 * r, 0.44 * r, 0.05 * r);
  setColor(cr, pal::kInk);
  cairo_fill(cr);
  // The core bay glowing through.
  glow(cr, cx, cy + 0.12 * r, 0.22 * r, kStorm, 0.9);
  cairo_restore(cr);
}

void drawBastionSpire(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  // The backdrop glow comes first so every later shape sits on it.
  glow(cr, cx, cy, 0.9 * r, kStorm, 0.5);
  // The swept wing and the tail fin.
  cairo_move_to(cr, cx, cy + 0.1 * r);
  cairo_line_to(cr, cx + 0.9 * r, cy + 0.4 * r);
  cairo_line_to(cr, cx + 0.85 * r, cy + 0.5 * r);
  cairo_line_to(cr, cx, cy + 0.38 * r);
  cairo_line_to(cr, cx - 0.85 * r, cy + 0.5 * r);
  cairo_line_to(cr, cx - 0.9 * r, cy + 0.4 * r);
  cairo_close_path(cr);
  lit(cr, cy + 0.1 * r, cy + 0.5 * r, kSlate, r);
  cairo_move_to(cr, cx - 0.12 * r, cy + 0.4 * r);
  cairo_line_to(cr, cx + 0.12 * r, cy + 0.4 * r);
  cairo_line_to(cr, cx, cy + 0.95 * r);
  cairo_close_path(cr);
  lit(cr, cy + 0.4 * r, cy + 0.95 * r, kBronze, r);
  // The lance in its cage.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, cx, cy - 0.8 * r);
    cairo_curve_to(cr, cx + s * 0.5 * r, cy - 0.5 * r, cx + s * 0.5 * r, cy + 0.1 * r, cx, cy + 0.4 * r);
    setColor(cr, kBronze);
    cairo_set_line_width(cr, 0.05 * r);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, cx, cy - 0.95 * r);
  cairo_line_to(cr, cx + 0.14 * r, cy - 0.2 * r);
  cairo_line_to(cr, cx, cy + 0.45 * r);
  cairo_line_to(cr, cx - 0.14 * r, cy - 0.2 * r);
  cairo_close_path(cr);
  lit(cr, cy - 0.95 * r, cy + 0.45 * r, kSlate, r);
  for (int i = 0; i < 4; ++i) {
    // Each hoop is a unit circle under a 0.2r by 0.06r scale, so it becomes a flat ellipse.
    // Restoring before the stroke keeps the line width unsquashed, as the path keeps its scaled
    // shape. The four hoops fall at -0.55r, -0.3r, -0.05r and 0.2r.
    cairo_save(cr);
    cairo_translate(cr, cx, cy - 0.55 * r + 0.25 * r * i);
    cairo_scale(cr, 0.2 * r, 0.06 * r);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    setColor(cr, kBronze);
    cairo_set_line_width(cr, 0.03 * r);
    cairo_stroke(cr);
  }
  // The core glow is drawn over the lance and hoops.
  glow(cr, cx, cy - 0.2 * r, 0.2 * r, pal::kCyan, 0.9);
  cairo_restore(cr);
}

}  // namespace gen::ui
