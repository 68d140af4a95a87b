// Stage 5, "the pale seraph": a tall gunship in ivory and gold. A narrow
// spire with a halo over its back and its nose gun at the bottom (where the
// curtain leaves it), two feathered pylons reaching out to the pods that
// swing at its flanks, each pod a gilded lantern with a muzzle below and a
// spiked mine hanging under it. The name card shows the same machine.
#include <cmath>

#include "tools/datagen/art/sprites_enemy_look.h"
#include "tools/datagen/art/ui_figures.h"
#include "tools/datagen/common/draw.h"

namespace gen::sprites {

namespace {

using namespace gen::pal;
using draw::Pt;
using draw::pulse;
constexpr double kPi = 3.14159265358979323846;

constexpr Rgb kIvory = hex(0xE8E0CC);
constexpr Rgb kBone = hex(0xB8AE98);
constexpr Rgb kGilt = hex(0xD8B048);

void halo(cairo_t* cr, double x, double y, double rx, double ry, double width, double alpha) {
  draw::ellipse(cr, x, y, rx, ry);
  cairo_set_line_width(cr, width);
  set(cr, kGold, alpha);
  cairo_stroke(cr);
}

// A feather: a long blade from (x0, y0) to (x1, y1), `w` wide at its root.
void feather(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Rgb c) {
  const double dx = x1 - x0, dy = y1 - y0, l = std::sqrt(dx * dx + dy * dy);
  const double nx = -dy / l * w / 2, ny = dx / l * w / 2;
  draw::polygon(cr, {Pt{x0 + nx, y0 + ny},
                     {x1 + nx * 0.3, y1 + ny * 0.3},
                     {x1 + dx / l * 6, y1 + dy / l * 6},
                     {x1 - nx * 0.3, y1 - ny * 0.3},
                     {x0 - nx, y0 - ny}});
  draw::hull(cr, c, std::min(y0, y1) - w, std::max(y0, y1) + w, 1.2);
}

// 290 (192 x 256): the spire, nose down; its pods hang 96 pixels out, 24
// below the centre; the curtain leaves the nose 80 pixels below.
void seraphBody(cairo_t* cr, double w, double h, int f, const Colours&) {
  const double c = w / 2, cy = h / 2;
  halo(cr, c, cy - 74, 46, 16, 4, 0.8);
  halo(cr, c, cy - 74, 38, 12, 1.5, 0.5);
  // Feathered pylons out to the pods, three feathers a side.
  for (int s : {-1, 1})
    for (int i = 0; i < 3; ++i)
      feather(cr, c + s * 14, cy + 6 + 10 * i, c + s * (86 - 12 * i), cy + 22 - 26 * i + 12 * i, 12 - 2 * i,
              i == 0 ? kIvory : darker(kIvory, 0.1 * i));
  for (int s : {-1, 1}) {
    draw::ball(cr, c + s * 82, cy + 24, 7, kGilt, 1.2);  // the pod sockets
  }
  // The spire: from the crest above the halo to the nose.
  draw::mirrored(
      cr, c,
      {Pt{6, cy - 112}, {16, cy - 84}, {26, cy - 30}, {28, cy + 20}, {20, cy + 62}, {10, cy + 86}, {0, cy + 98}});
  draw::hullRadial(cr, kIvory, c - 10, cy - 40, 120, 1.8);
  draw::mirrored(cr, c, {Pt{4, cy - 96}, {10, cy - 70}, {16, cy - 30}, {16, cy + 16}, {10, cy + 56}, {0, cy + 74}});
  draw::hull(cr, kBone, cy - 96, cy + 74, 1.0);
  // Gilt bands and the gold keel line.
  for (double y : {-60.0, -20.0, 24.0}) {
    draw::fillRect(cr, c - 22, cy + y, 44, 4, kGilt);
  }
  draw::line(cr, c, cy - 100, c, cy + 70, kGold, 2, 0.8);
  // The eye in the chest and the nose gun.
  draw::hotGlow(cr, c, cy - 40, 10, kCyan, 0.6 + 0.3 * pulse(f, 0));
  draw::roundRect(cr, c - 5, cy + 70, 10, 14, 3);
  draw::hull(cr, kSteel1, cy + 70, cy + 84, 1.0);
  draw::hotGlow(cr, c, cy + 82, 9, kGold, 0.5 + 0.4 * pulse(f, 1));
}

// 291 (128 x 128): a pod, a gilded lantern of about 48 pixels with its
// muzzle 32 below the centre.
void seraphPod(cairo_t* cr, double w, double h, int f, const Colours&) {
  const double c = w / 2, cy = h / 2;
  // Fins above and to the sides.
  for (int s : {-1, 1}) feather(cr, c + s * 10, cy - 18, c + s * 40, cy - 40, 10, darker(kIvory, 0.1));
  draw::mirrored(cr, c, {Pt{14, cy - 34}, {30, cy - 20}, {34, cy + 4}, {26, cy + 24}, {12, cy + 34}, {0, cy + 36}});
  draw::hullRadial(cr, kIvory, c - 10, cy - 14, 56, 1.8);
  for (double y : {-16.0, 10.0}) {
    draw::fillRect(cr, c - 30, cy + y, 60, 4, kGilt);
  }
  // Lantern windows that glow in turn.
  for (int i = -1; i <= 1; ++i) {
    draw::roundRect(cr, c + 14 * i - 4, cy - 10, 8, 18, 3);
    set(cr, kInk);
    cairo_fill(cr);
    draw::glow(cr, c + 14 * i, cy - 1, 7, kCyan, 0.3 + 0.6 * pulse(f, i + 1));
  }
  draw::roundRect(cr, c - 5, cy + 26, 10, 12, 3);
  draw::hull(cr, kSteel1, cy + 26, cy + 38, 1.0);
  draw::hotGlow(cr, c, cy + 36, 7, kGold, 0.6);
}

// 292 (64 x 64): a spiked mine of about 16 pixels, turning as it flies.
void seraphMine(cairo_t* cr, double w, double h, int f, const Colours&) {
  const double c = w / 2, cy = h / 2;
  draw::star(cr, c, cy, 18, 9, 8, f * kPi / 16);
  draw::hullRadial(cr, kGilt, c - 4, cy - 4, 20, 1.4);
  draw::ball(cr, c, cy, 8, kIvory, 1.2);
  draw::hotGlow(cr, c, cy, 7, kCrimson, 0.5 + 0.4 * pulse(f, 0));
}

}  // namespace

bool paintStage5BossPart(cairo_t* cr, double w, double h, int type, int frame, const Colours& colours) {
  using namespace enemyType;
  static constexpr PartLook kPartLooks[] = {
      {boss5, seraphBody},
      {boss5Pod, seraphPod},
      {boss5Mine, seraphMine},
  };
  return paintListedPart(kPartLooks, cr, w, h, type, frame, colours);
}

}  // namespace gen::sprites

namespace gen::ui {

void drawSeraph(cairo_t* cr, double cx, double cy, double r) {
  using gen::draw::Pt;
  const Rgb ivory = hex(0xE8E0CC), gilt = hex(0xD8B048);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The halo behind the spire.
  cairo_save(cr);
  cairo_translate(cr, cx, cy - 0.55 * r);
  cairo_scale(cr, 0.42 * r, 0.14 * r);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_line_width(cr, 0.06 * r);
  setColor(cr, pal::kGold, 0.85);
  cairo_stroke(cr);
  // Feathered pylons out to the two pods, each pod with its mine below.
  for (int s = -1; s <= 1; s += 2) {
    for (int i = 0; i < 3; ++i) {
      cairo_move_to(cr, cx + s * 0.1 * r, cy + (0.02 + 0.08 * i) * r);
      cairo_line_to(cr, cx + s * (0.7 - 0.1 * i) * r, cy + (0.12 - 0.12 * i) * r);
      cairo_set_line_width(cr, (0.1 - 0.02 * i) * r);
      setColor(cr, pal::darker(ivory, 0.1 * i));
      cairo_stroke(cr);
    }
    const double px = cx + s * 0.74 * r, py = cy + 0.2 * r;
    cairo_arc(cr, px, py, 0.2 * r, 0, 2 * M_PI);
    gen::draw::hull(cr, ivory, py - 0.2 * r, py + 0.2 * r, 1.2);
    cairo_rectangle(cr, px - 0.18 * r, py - 0.03 * r, 0.36 * r, 0.05 * r);
    setColor(cr, gilt);
    cairo_fill(cr);
    gen::draw::star(cr, px, py + 0.42 * r, 0.1 * r, 0.05 * r, 8, 0);
    setColor(cr, gilt);
    cairo_fill(cr);
  }
  // The spire, nose down.
  gen::draw::mirrored(cr, cx,
                      {Pt{0.05 * r, cy - 0.85 * r},
                       {0.2 * r, cy - 0.25 * r},
                       {0.22 * r, cy + 0.15 * r},
                       {0.12 * r, cy + 0.6 * r},
                       {0, cy + 0.78 * r}});
  gen::draw::hull(cr, ivory, cy - 0.85 * r, cy + 0.78 * r, 1.2);
  for (double y : {-0.45, -0.15, 0.18}) {
    cairo_rectangle(cr, cx - 0.17 * r, cy + y * r, 0.34 * r, 0.04 * r);
    setColor(cr, gilt);
    cairo_fill(cr);
  }
  glow(cr, cx, cy - 0.3 * r, 0.12 * r, pal::kCyan, 0.9);
  glow(cr, cx, cy + 0.66 * r, 0.1 * r, pal::kGold, 0.9);
  cairo_restore(cr);
}

}  // namespace gen::ui
