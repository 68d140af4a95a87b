/*
 * Paints character busts, enemy machine silhouettes and a fen landscape with cairo, all sized from
 * one length (h or r) so each figure scales as a unit. A bust is built in painter's order: hair
 * behind the head, then shoulders, neck and collar, the face shape, its features, the front hair
 * and finally headgear, each layer covering the one before. Most shapes are made the same way: a
 * path is built, `shade` fills it with a top-lit gradient and `outline` strokes the same path in
 * ink, which uses the path up. The helpers share the context's current path, colour and line
 * width. `drawBust`, `drawMachine` and `drawStrider` wrap their work in save/restore.
 */
#include "tools/datagen/art/ui_figures.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/common/draw.h"

namespace gen::ui {

namespace {

// The pilots: Nokundhi a young, shy apprentice (round face, big eyes,
// freckles); Tukuyu his quick, sure childhood friend (a pointed chin, keen
// eyes); Korosuke the village's strongest boy (broad square face, heavy
// brows, a plaster, wide shoulders); Maridi a wandering spellsword, older
// (long face, narrow eyes, a scar); Rigrig an inventor (oil on her cheek);
// Mahina a small, mysterious girl (sleepy lids, a mark under one eye).
constexpr Look kLooksTable[kLooks] = {
    {"NOKUNDHI",
     hex(0x2FB8A8),
     hex(0xFFC040),
     hex(0xFFE0C8),
     hex(0x24306A),
     pal::kGold,
     Hair::Spiky,
     Gear::Goggles,
     {0.98, 0.0, 1.15, 1.15, 0.04, 0.0, 0.8, 0.85, Mark::Freckles, 0.93, 0}},
    {"TUKUYU",
     hex(0x8A5CE0),
     hex(0xF0507A),
     hex(0xFFE6D6),
     hex(0xE8F0FF),
     pal::kAzure,
     Hair::Long,
     Gear::Ribbon,
     {0.92, 0.6, 1.05, 0.9, 0.0, 0.1, 0.8, 0.85, Mark::None, 1.0, 1}},
    {"KOROSUKE",
     hex(0xF08A30),
     hex(0x5A3A20),
     hex(0xE0A878),
     hex(0x3A8A40),
     pal::kLime,
     Hair::Short,
     Gear::Cap,
     {1.14, -0.8, 0.75, 0.8, 0.0, 0.0, 2.0, 1.3, Mark::Plaster, 1.1, 2}},
    {"MALIDHI",
     hex(0xFFD860),
     hex(0x40B070),
     hex(0xC98E66),
     hex(0xC03048),
     pal::kRose,
     Hair::TwinTails,
     Gear::None,
     {0.9, 0.35, 0.9, 0.62, -0.03, 0.25, 1.2, 1.05, Mark::Scar, 1.04, 0}},
    {"RIGRIG",
     hex(0xB8C2CF),
     hex(0xFF4040),
     hex(0xE8D8D0),
     hex(0x4E5766),
     pal::kCrimson,
     Hair::Swept,
     Gear::Visor,
     {1.02, -0.3, 0.95, 0.85, 0.0, 0.0, 1.1, 1.0, Mark::Smudge, 1.0, 1}},
    {"MAHINA",
     hex(0x2A2438),
     hex(0xF0A030),
     hex(0xF6E2D6),
     hex(0x1F7A78),
     pal::kMagenta,
     Hair::Bob,
     Gear::Flower,
     {0.9, 0.2, 1.1, 1.0, 0.06, 0.55, 0.6, 0.75, Mark::Tattoo, 0.86, 0}},
    {"HOLLOW KING",
     hex(0xDEE6F0),
     hex(0xD02040),
     hex(0xD8D0E0),
     hex(0x241830),
     pal::kViolet,
     Hair::Long,
     Gear::Crown,
     {0.95, 0.5, 0.9, 0.7, -0.02, 0.3, 1.4, 1.1, Mark::None}},
};

// Strokes the current path in ink at 2.2% of h, never thinner than 1 unit: h = 100 gives 2.2, h =
// 30 gives 0.66, raised to 1. The stroke consumes the path. The round join stays set on the
// context for later strokes. Callers pass a fraction of h (h * 0.6, h * 0.5) for thinner lines on
// small parts.
void outline(cairo_t* cr, double h) {
  setColor(cr, pal::kInk);
  cairo_set_line_width(cr, std::max(1.0, h * 0.022));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Fills the current path with a top-lit gradient of c and outlines it.
void shade(cairo_t* cr, double y0, double y1, Rgb c, double h, double depth = 0.3) {
  // The gradient runs from c lightened by 0.8 * depth at y0 to c darkened by depth at y1; the
  // default 0.3 gives 0.24 and 0.3. FillPreserve keeps the path so outline can stroke the same
  // shape.
  gradient(cr, 0, y0, 0, y1, {pal::lighter(c, depth * 0.8), pal::darker(c, depth)}, Paint::FillPreserve);
  outline(cr, h);
}

// The face's outline: as wide as the build says, with a chin from square
// (a broad jaw line) through round to pointed.
void facePath(cairo_t* cr, double cx, double cy, double h, const Build& b) {
  // All offsets are in head heights, and faceW widens only the x terms. A pointed chin narrows the
  // jaw and drops the chin tip; only a square (negative) chin raises the jaw and adds a flat chin
  // segment. Example with chin -0.8 and faceW 1.14: jawX = 0.264 * 1.14 ≈ 0.301, jawY = 0.388,
  // chinY = 0.468, chinW ≈ 0.109. For chin ≥ 0, chinW is 0 and the flat segment shrinks to a
  // point.
  const double w = b.faceW;
  const double jawX = (0.20 - 0.08 * b.chin) * w, jawY = 0.42 - 0.04 * std::max(0.0, -b.chin);
  const double chinY = 0.50 + 0.04 * b.chin, chinW = std::max(0.0, -b.chin) * 0.12 * w;
  // The path starts at the left temple and arcs over the crown at cy - 0.52h to the right temple.
  // It then runs down the right cheek to the chin and back up the left side.
  cairo_move_to(cr, cx - 0.40 * w * h, cy - 0.08 * h);
  cairo_curve_to(cr, cx - 0.42 * w * h, cy - 0.40 * h, cx - 0.22 * w * h, cy - 0.52 * h, cx, cy - 0.52 * h);
  cairo_curve_to(cr, cx + 0.22 * w * h, cy - 0.52 * h, cx + 0.42 * w * h, cy - 0.40 * h, cx + 0.40 * w * h,
                 cy - 0.08 * h);
  cairo_curve_to(cr, cx + 0.39 * w * h, cy + 0.20 * h, cx + jawX * h + 0.06 * h, cy + jawY * h, cx + chinW * h,
                 cy + chinY * h);
  cairo_line_to(cr, cx - chinW * h, cy + chinY * h);
  cairo_curve_to(cr, cx - jawX * h - 0.06 * h, cy + jawY * h, cx - 0.39 * w * h, cy + 0.20 * h, cx - 0.40 * w * h,
                 cy - 0.08 * h);
  cairo_close_path(cr);
}

// Only Long, TwinTails and Bob have a back layer; every other style draws nothing here. The layer
// is drawn first, so the shoulders, face and front hair painted later cover most of it.
void hairBack(cairo_t* cr, double cx, double cy, double h, const Look& who) {
  switch (who.hairStyle) {
    // Long hair hangs to cy + 1.25h, below the top of the shoulders, which are painted afterwards
    // and cover its lower part.
    case Hair::Long:
      cairo_move_to(cr, cx - 0.50 * h, cy - 0.15 * h);
      cairo_curve_to(cr, cx - 0.55 * h, cy - 0.70 * h, cx + 0.55 * h, cy - 0.70 * h, cx + 0.50 * h, cy - 0.15 * h);
      cairo_curve_to(cr, cx + 0.62 * h, cy + 0.5 * h, cx + 0.70 * h, cy + 1.0 * h, cx + 0.58 * h, cy + 1.25 * h);
      cairo_line_to(cr, cx - 0.58 * h, cy + 1.25 * h);
      cairo_curve_to(cr, cx - 0.70 * h, cy + 1.0 * h, cx - 0.62 * h, cy + 0.5 * h, cx - 0.50 * h, cy - 0.15 * h);
      cairo_close_path(cr);
      shade(cr, cy - 0.6 * h, cy + 1.2 * h, who.hair, h);
      break;
    case Hair::TwinTails:
      // s = -1 and +1 mirror one tail to each side; each tail is closed, shaded and outlined on
      // its own.
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, cx + s * 0.38 * h, cy - 0.35 * h);
        cairo_curve_to(cr, cx + s * 0.85 * h, cy - 0.45 * h, cx + s * 0.80 * h, cy + 0.6 * h, cx + s * 0.62 * h,
                       cy + 1.0 * h);
        cairo_curve_to(cr, cx + s * 0.55 * h, cy + 0.5 * h, cx + s * 0.45 * h, cy + 0.0 * h, cx + s * 0.38 * h,
                       cy - 0.35 * h);
        cairo_close_path(cr);
        shade(cr, cy - 0.4 * h, cy + 1.0 * h, who.hair, h);
      }
      break;
    case Hair::Bob:
      cairo_move_to(cr, cx - 0.50 * h, cy - 0.1 * h);
      cairo_curve_to(cr, cx - 0.55 * h, cy - 0.72 * h, cx + 0.55 * h, cy - 0.72 * h, cx + 0.50 * h, cy - 0.1 * h);
      cairo_curve_to(cr, cx + 0.52 * h, cy + 0.2 * h, cx + 0.50 * h, cy + 0.35 * h, cx + 0.42 * h, cy + 0.38 * h);
      cairo_line_to(cr, cx - 0.42 * h, cy + 0.38 * h);
      cairo_curve_to(cr, cx - 0.50 * h, cy + 0.35 * h, cx - 0.52 * h, cy + 0.2 * h, cx - 0.50 * h, cy - 0.1 * h);
      cairo_close_path(cr);
      shade(cr, cy - 0.6 * h, cy + 0.4 * h, who.hair, h);
      break;
    default: break;
  }
}

// The fringe and crown of the hair, over the face; a jagged lower edge.
void hairFront(cairo_t* cr, double cx, double cy, double h, const Look& who) {
  // Spiky hair gets six fringe locks and the rest five, over the same width.
  const int spikes = who.hairStyle == Hair::Spiky ? 6 : 5;
  const double top = cy - 0.62 * h;
  // Short hair ends higher at the temples (cy - 0.12h instead of cy + 0.05h). The same expression
  // is repeated at both ends of the path and at its close, so the shape only closes cleanly if all
  // three match.
  cairo_move_to(cr, cx - 0.47 * h, cy + (who.hairStyle == Hair::Short ? -0.12 : 0.05) * h);
  cairo_curve_to(cr, cx - 0.52 * h, top, cx + 0.52 * h, top, cx + 0.47 * h,
                 cy + (who.hairStyle == Hair::Short ? -0.12 : 0.05) * h);
  // Down the right side to the fringe, then a zigzag of locks to the left.
  cairo_line_to(cr, cx + 0.36 * h, cy - 0.12 * h);
  // The locks share 0.72h, from cx + 0.36h leftward. Each lock tips down at the half step (x1) and
  // returns to the root line cy - 0.26h at the full step (x2); odd locks hang 0.03h lower. For
  // Swept, dip lowers each tip by 0.02h more than the last, so the fringe slopes down to the left.
  // With five locks, k = 0 tips at cy - 0.10h and k = 4 at cy - 0.02h.
  for (int k = 0; k < spikes; ++k) {
    const double x1 = cx + 0.36 * h - (k + 0.5) * 0.72 * h / spikes;
    const double x2 = cx + 0.36 * h - (k + 1.0) * 0.72 * h / spikes;
    const double dip = (who.hairStyle == Hair::Swept) ? 0.02 * k : 0.0;
    cairo_line_to(cr, x1, cy - (0.10 - dip) * h + (k % 2) * 0.03 * h);
    cairo_line_to(cr, x2, cy - 0.26 * h);
  }
  // Returns from the last root at cx - 0.36h to the left temple point the path began from.
  cairo_line_to(cr, cx - 0.47 * h, cy + (who.hairStyle == Hair::Short ? -0.12 : 0.05) * h);
  cairo_close_path(cr);
  shade(cr, top, cy, who.hair, h);
  if (who.hairStyle == Hair::Spiky) {  // spikes standing up
    // Five spikes, 0.16h apart. Each tip leans outward by k * 0.06h, and the outer ones are
    // shorter: the centre reaches cy - 0.70h and the outermost cy - 0.62h.
    for (int k = -2; k <= 2; ++k) {
      const double bx = cx + k * 0.16 * h;
      cairo_move_to(cr, bx - 0.09 * h, cy - 0.46 * h);
      cairo_line_to(cr, bx + k * 0.06 * h, cy - (0.70 - std::abs(k) * 0.04) * h);
      cairo_line_to(cr, bx + 0.09 * h, cy - 0.46 * h);
      cairo_close_path(cr);
      shade(cr, cy - 0.7 * h, cy - 0.45 * h, who.hair, h);
    }
  }
  // A shine arc on the crown.
  setColor(cr, pal::kWhite, 0.35);
  cairo_set_line_width(cr, h * 0.03);
  // A short arc from -0.8π to -0.55π lies on the upper left of the head, at 35% white.
  cairo_arc(cr, cx, cy - 0.2 * h, 0.34 * h, -M_PI * 0.8, -M_PI * 0.55);
  cairo_stroke(cr);
}

// rx and ry are the radii of the eye white, scaled by the build; Shocked makes the eye taller
// (0.12 instead of 0.105). Smile draws only a closed arc and returns early, so it has no iris, lid
// or brow band.
void eye(cairo_t* cr, double ex, double ey, double h, int side, const Look& who, Mood mood) {
  const Build& b = who.build;
  const double rx = 0.085 * h * b.eyeW, ry = (mood == Mood::Shocked ? 0.12 : 0.105) * h * b.eyeH;
  if (mood == Mood::Smile) {  // closed, happy arcs
    cairo_set_line_width(cr, h * 0.03);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, pal::kInk);
    // Angles from 1.1π to 1.9π lie above the centre in cairo's y-down space, which gives an
    // upturned arch.
    cairo_arc(cr, ex, ey + 0.03 * h, rx, M_PI * 1.1, M_PI * 1.9);
    cairo_stroke(cr);
    return;
  }
  // The unit circle is traced under a translate and scale, then the transform is restored. The
  // path stays as an ellipse, and later line widths are not distorted.
  cairo_save(cr);
  cairo_translate(cr, ex, ey);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  setColor(cr, pal::kWhite);
  cairo_fill(cr);
  // Iris with a dark top, pupil and two highlights.
  const double ir = (mood == Mood::Shocked ? 0.045 * h : 0.068 * h) * std::min(b.eyeW, b.eyeH * 1.1);
  cairo_save(cr);
  cairo_translate(cr, ex, ey + 0.01 * h);
  cairo_scale(cr, ir, ir * 1.25);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  gradient(cr, 0, ey - ir, 0, ey + ir, {pal::darker(who.eyes, 0.55), who.eyes});
  setColor(cr, pal::kInk);
  cairo_arc(cr, ex, ey + 0.01 * h, ir * 0.45, 0, 2 * M_PI);
  cairo_fill(cr);
  setColor(cr, pal::kWhite);
  // A large highlight at the upper left and a small one at the lower right, both sized from ir.
  cairo_arc(cr, ex - ir * 0.35, ey - ir * 0.45, ir * 0.32, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, ex + ir * 0.35, ey + ir * 0.5, ir * 0.15, 0, 2 * M_PI);
  cairo_fill(cr);
  // Upper lid: level, or slanted down toward the nose when fierce; a heavy
  // lid covers the top of the eye in skin.
  const double tilt = mood == Mood::Fierce ? 0.05 * h : 0.0;
  // The lid line sits 0.85 ry above the eye's centre, and `lids` lowers it by lids * 1.1 ry;
  // Shocked ignores `lids` so the eye is fully open. With lids 0.55, lidY = ey - 0.245 ry.
  const double lidY = ey - ry * 0.85 + (mood == Mood::Shocked ? 0.0 : b.lids * ry * 1.1);
  // Only a lowered lid (lids > 0 and not Shocked) paints a skin band from above the eye down to
  // the lid, hiding the top of the white and iris.
  if (lidY > ey - ry * 0.85) {
    cairo_rectangle(cr, ex - rx * 1.3, ey - ry * 1.3, rx * 2.6, lidY - (ey - ry * 1.3) + tilt * 0.5);
    setColor(cr, who.skin);
    cairo_fill(cr);
  }
  // In faceFeatures the second point of this line always lies toward the face's centre line, so a
  // Fierce tilt drops the inner corner of each lid.
  cairo_move_to(cr, ex - side * rx * 1.15, lidY);
  cairo_line_to(cr, ex + side * rx * 1.1, lidY + tilt);
  setColor(cr, pal::kInk);
  cairo_set_line_width(cr, h * 0.03);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// The mark that sets a face apart: freckles, a plaster, a scar across the
// brow, a smear of oil or a small mark under one eye.
void faceMark(cairo_t* cr, double cx, double cy, double h, const Look& who) {
  // Chooses one decoration from build.mark; Mark::None draws nothing.
  const Build& b = who.build;
  switch (b.mark) {
    case Mark::Freckles:
      for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 4; ++k) {
          // Four dots per cheek, stepping outward by 0.045h and alternating between two heights.
          cairo_arc(cr, cx + side * (0.18 + 0.045 * k) * h, cy + (0.14 + 0.025 * (k % 2)) * h, 0.012 * h, 0, 2 * M_PI);
          setColor(cr, pal::darker(who.skin, 0.35), 0.8);
          cairo_fill(cr);
        }
      break;
    case Mark::Plaster:
      cairo_save(cr);
      // The plaster sits on the right cheek, turned -0.5 rad about its own centre, with a darker
      // pad across its middle; save/restore limits the rotation to this mark.
      cairo_translate(cr, cx + 0.25 * h, cy + 0.18 * h);
      cairo_rotate(cr, -0.5);
      roundRect(cr, -0.08 * h, -0.03 * h, 0.16 * h, 0.06 * h, 0.02 * h);
      setColor(cr, hex(0xF0D8B0));
      cairo_fill_preserve(cr);
      outline(cr, h * 0.6);
      cairo_rectangle(cr, -0.025 * h, -0.03 * h, 0.05 * h, 0.06 * h);
      setColor(cr, hex(0xD8B890));
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    case Mark::Scar:
      cairo_move_to(cr, cx - 0.28 * h, cy - 0.12 * h);
      cairo_line_to(cr, cx - 0.14 * h, cy + 0.16 * h);
      setColor(cr, pal::darker(who.skin, 0.4));
      cairo_set_line_width(cr, h * 0.02);
      cairo_stroke(cr);
      // Three stitches cross the scar line at fractions 0.25, 0.5 and 0.75 of its length; x and y
      // step along the same 0.14h by 0.28h segment. They are stroked together, thinner than the
      // scar.
      for (int k = 0; k < 3; ++k) {
        const double t = 0.25 + 0.25 * k;
        const double x = cx - 0.28 * h + 0.14 * h * t, y = cy - 0.12 * h + 0.28 * h * t;
        cairo_move_to(cr, x - 0.03 * h, y);
        cairo_line_to(cr, x + 0.03 * h, y - 0.01 * h);
      }
      cairo_set_line_width(cr, h * 0.012);
      cairo_stroke(cr);
      break;
    case Mark::Smudge:
      cairo_save(cr);
      cairo_translate(cr, cx - 0.24 * h, cy + 0.2 * h);
      cairo_scale(cr, 0.09 * h, 0.035 * h);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      setColor(cr, hex(0x3A3430), 0.55);
      cairo_fill(cr);
      break;
    case Mark::Tattoo:
      // Its height follows eyeY, so the mark stays the same distance below the eye when the eye
      // line moves.
      draw::star(cr, cx + 0.2 * h, cy + (0.16 + b.eyeY) * h, 0.035 * h, 0.012 * h, 4, 0);
      setColor(cr, who.accent, 0.9);
      cairo_fill(cr);
      break;
    case Mark::None: break;
  }
}

// For each side it draws the eye, brow and blush, then the face mark, nose and a mouth chosen by
// mood. The mark comes after the blush so it is painted on top.
void faceFeatures(cairo_t* cr, double cx, double cy, double h, const Look& who, Mood mood) {
  const Build& b = who.build;
  for (int side = -1; side <= 1; side += 2) {
    // The eye spacing grows with the square root of faceW: faceW 1.14 puts each eye 0.181h from
    // the centre, and 0.9 puts it 0.161h away.
    const double ex = cx - side * 0.17 * h * std::sqrt(b.faceW);  // side -1 = right eye (viewer's right)
    const double ey = cy + (0.02 + b.eyeY) * h;
    eye(cr, ex, ey, h, side, who, mood);
    // Brows.
    const double by = ey - (0.15 - 0.03 * (1 - b.eyeH)) * h;
    // The brow's inner end drops 0.05h for Fierce and rises 0.04h for Shocked.
    const double inner = mood == Mood::Fierce ? 0.05 * h : (mood == Mood::Shocked ? -0.04 * h : 0.0);
    cairo_move_to(cr, ex - side * 0.09 * h, by - 0.01 * h);
    cairo_line_to(cr, ex + side * 0.08 * h, by + inner);
    setColor(cr, pal::darker(who.hair, 0.35));
    // Brow width is 0.025h times `brow`, floored at 0.4: brow 0.8 gives 0.02h, and brow 2.0 gives
    // 0.05h.
    cairo_set_line_width(cr, h * 0.025 * std::max(0.4, b.brow));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Blush.
    cairo_save(cr);
    cairo_translate(cr, cx - side * 0.24 * h, cy + 0.17 * h);
    cairo_scale(cr, 0.07 * h, 0.03 * h);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    // Blush is stronger when smiling (50% against 28%).
    setColor(cr, pal::kRose, mood == Mood::Smile ? 0.5 : 0.28);
    cairo_fill(cr);
  }
  faceMark(cr, cx, cy, h, who);
  // Nose.
  setColor(cr, pal::darker(who.skin, 0.3));
  cairo_set_line_width(cr, h * 0.015);
  cairo_move_to(cr, cx + 0.01 * h, cy + 0.15 * h);
  cairo_line_to(cr, cx - 0.015 * h, cy + 0.19 * h);
  cairo_stroke(cr);
  // Mouth.
  const double my = cy + 0.3 * h;
  setColor(cr, pal::kInk);
  cairo_set_line_width(cr, h * 0.02);
  // Each mood gets its own mouth. Smile is a filled open D shape, and Fierce a white, bared-teeth
  // quad. Shocked is a filled O with a drop of sweat at the right temple.
  switch (mood) {
    case Mood::Calm:
      cairo_move_to(cr, cx - 0.05 * h, my);
      cairo_curve_to(cr, cx - 0.02 * h, my + 0.015 * h, cx + 0.02 * h, my + 0.015 * h, cx + 0.05 * h, my);
      cairo_stroke(cr);
      break;
    case Mood::Smile:
      cairo_move_to(cr, cx - 0.08 * h, my - 0.02 * h);
      cairo_curve_to(cr, cx - 0.05 * h, my + 0.08 * h, cx + 0.05 * h, my + 0.08 * h, cx + 0.08 * h, my - 0.02 * h);
      cairo_close_path(cr);
      setColor(cr, hex(0xB03848));
      cairo_fill_preserve(cr);
      setColor(cr, pal::kInk);
      cairo_stroke(cr);
      break;
    case Mood::Fierce:
      cairo_move_to(cr, cx - 0.07 * h, my + 0.02 * h);
      cairo_line_to(cr, cx + 0.07 * h, my);
      cairo_line_to(cr, cx + 0.05 * h, my + 0.04 * h);
      cairo_line_to(cr, cx - 0.06 * h, my + 0.05 * h);
      cairo_close_path(cr);
      setColor(cr, pal::kWhite);
      cairo_fill_preserve(cr);
      setColor(cr, pal::kInk);
      cairo_stroke(cr);
      break;
    case Mood::Shocked:
      cairo_save(cr);
      cairo_translate(cr, cx, my + 0.02 * h);
      cairo_scale(cr, 0.045 * h, 0.06 * h);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
      setColor(cr, hex(0x802838));
      cairo_fill_preserve(cr);
      setColor(cr, pal::kInk);
      cairo_stroke(cr);
      // A drop of sweat.
      cairo_move_to(cr, cx + 0.42 * h, cy - 0.25 * h);
      cairo_curve_to(cr, cx + 0.48 * h, cy - 0.15 * h, cx + 0.46 * h, cy - 0.08 * h, cx + 0.42 * h, cy - 0.08 * h);
      cairo_curve_to(cr, cx + 0.38 * h, cy - 0.08 * h, cx + 0.36 * h, cy - 0.15 * h, cx + 0.42 * h, cy - 0.25 * h);
      setColor(cr, pal::kCyan, 0.9);
      cairo_fill_preserve(cr);
      outline(cr, h * 0.6);
      break;
  }
}

// Headgear is drawn last, over the front hair.
void gear(cairo_t* cr, double cx, double cy, double h, const Look& who) {
  switch (who.gear) {
    case Gear::Goggles:
      // The goggle strap crosses the forehead first; then each lens is a steel rim with a smaller
      // cyan glass on top.
      cairo_rectangle(cr, cx - 0.48 * h, cy - 0.40 * h, 0.96 * h, 0.07 * h);
      shade(cr, cy - 0.4 * h, cy - 0.33 * h, hex(0x4A3020), h);
      for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, cx + s * 0.16 * h, cy - 0.37 * h, 0.11 * h, 0, 2 * M_PI);
        shade(cr, cy - 0.48 * h, cy - 0.26 * h, pal::kSteel2, h);
        cairo_arc(cr, cx + s * 0.16 * h, cy - 0.37 * h, 0.075 * h, 0, 2 * M_PI);
        shade(cr, cy - 0.45 * h, cy - 0.3 * h, pal::kCyan, h * 0.5);
      }
      break;
    case Gear::Ribbon:
      // Two triangles mirror out from a shared knot at cx + 0.32h, and the knot is drawn after
      // them so it covers their joins.
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, cx + 0.32 * h, cy - 0.44 * h);
        cairo_line_to(cr, cx + 0.32 * h + s * 0.2 * h, cy - 0.60 * h);
        cairo_line_to(cr, cx + 0.32 * h + s * 0.22 * h, cy - 0.36 * h);
        cairo_close_path(cr);
        shade(cr, cy - 0.6 * h, cy - 0.36 * h, who.accent, h);
      }
      cairo_arc(cr, cx + 0.32 * h, cy - 0.46 * h, 0.05 * h, 0, 2 * M_PI);
      shade(cr, cy - 0.5 * h, cy - 0.4 * h, who.accent, h);
      break;
    case Gear::Cap:
      // The cap's dome comes first. Then comes a darker brim that reaches farther right (0.62h)
      // than left, giving the cap a peak to one side.
      cairo_move_to(cr, cx - 0.46 * h, cy - 0.28 * h);
      cairo_curve_to(cr, cx - 0.48 * h, cy - 0.72 * h, cx + 0.48 * h, cy - 0.72 * h, cx + 0.46 * h, cy - 0.28 * h);
      cairo_close_path(cr);
      shade(cr, cy - 0.7 * h, cy - 0.28 * h, who.outfit, h);
      cairo_move_to(cr, cx - 0.5 * h, cy - 0.28 * h);
      cairo_curve_to(cr, cx - 0.2 * h, cy - 0.36 * h, cx + 0.2 * h, cy - 0.36 * h, cx + 0.62 * h, cy - 0.24 * h);
      cairo_line_to(cr, cx + 0.5 * h, cy - 0.2 * h);
      cairo_curve_to(cr, cx + 0.2 * h, cy - 0.27 * h, cx - 0.2 * h, cy - 0.27 * h, cx - 0.5 * h, cy - 0.22 * h);
      cairo_close_path(cr);
      shade(cr, cy - 0.36 * h, cy - 0.2 * h, pal::darker(who.outfit, 0.2), h);
      sparkle(cr, cx, cy - 0.5 * h, 0.08 * h, who.accent, 1);
      break;
    case Gear::Visor:
      // The band crosses the eyes with 45% alpha, so the eyes show through; it always uses
      // crimson, not the look's accent.
      roundRect(cr, cx - 0.44 * h, cy - 0.07 * h, 0.88 * h, 0.16 * h, 0.05 * h);
      setColor(cr, pal::kCrimson, 0.45);
      cairo_fill_preserve(cr);
      outline(cr, h);
      cairo_rectangle(cr, cx - 0.40 * h, cy - 0.05 * h, 0.8 * h, 0.025 * h);
      setColor(cr, pal::kWhite, 0.5);
      cairo_fill(cr);
      break;
    case Gear::Flower:
      // Five petals 72° apart on a circle of 0.06h around cx - 0.36h, cy - 0.3h, each shaded on
      // its own, then a gold centre.
      for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5;
        cairo_arc(cr, cx - 0.36 * h + 0.06 * h * std::cos(a), cy - 0.3 * h + 0.06 * h * std::sin(a), 0.05 * h, 0,
                  2 * M_PI);
        shade(cr, cy - 0.4 * h, cy - 0.2 * h, who.accent, h * 0.6);
      }
      cairo_arc(cr, cx - 0.36 * h, cy - 0.3 * h, 0.035 * h, 0, 2 * M_PI);
      setColor(cr, pal::kGold);
      cairo_fill(cr);
      break;
    case Gear::Crown:
      cairo_move_to(cr, cx - 0.3 * h, cy - 0.45 * h);
      // Five points at 0.12h steps span 0.6h, with tips at cy - 0.75h and valleys at cy - 0.58h. A
      // crimson jewel is set on the band below them.
      for (int k = 0; k < 5; ++k) {
        cairo_line_to(cr, cx - 0.3 * h + (k + 0.5) * 0.12 * h, cy - 0.75 * h);
        cairo_line_to(cr, cx - 0.3 * h + (k + 1) * 0.12 * h, cy - 0.58 * h);
      }
      cairo_line_to(cr, cx + 0.3 * h, cy - 0.45 * h);
      cairo_close_path(cr);
      shade(cr, cy - 0.75 * h, cy - 0.45 * h, pal::kGold, h);
      cairo_arc(cr, cx, cy - 0.52 * h, 0.04 * h, 0, 2 * M_PI);
      setColor(cr, pal::kCrimson);
      cairo_fill(cr);
      break;
    case Gear::None: break;
  }
}

}  // namespace

// A fen landscape: sky, moon or sun, far hills and towers, still water with
// reflections and reeds in front.
void fen(cairo_t* cr, double w, double h, double horizon, Sky sky, std::uint32_t seed) {
  // Night uses the plain night colours; Dusk tints the low sky toward violet; Dawn lightens the
  // top and warms the low sky.
  Rgb top = pal::kNight0, low = pal::kNight2;
  if (sky == Sky::Dusk) low = pal::mix(pal::kViolet, pal::kNight2, 0.4);
  if (sky == Sky::Dawn) {
    top = pal::kNight2;
    low = pal::mix(pal::kAmber, pal::kRose, 0.3);
  }
  cairo_rectangle(cr, 0, 0, w, horizon);
  fillVertical(cr, 0, top, horizon, low);
  // Stars scale with the sky's area: 960 by 360 gives 192. They fill only the top 80% of the sky,
  // and Dawn has none.
  if (sky != Sky::Dawn) stars(cr, 0, 0, w, horizon * 0.8, static_cast<int>(w * horizon / 1800), seed);
  // Moon (night, dusk) or rising sun (dawn).
  const double mx = w * 0.72, my = sky == Sky::Dawn ? horizon - 10 : horizon * 0.3;
  glow(cr, mx, my, sky == Sky::Dawn ? 220 : 120, sky == Sky::Dawn ? pal::kGold : pal::kIce, 0.45);
  cairo_arc(cr, mx, my, sky == Sky::Dawn ? 40 : 26, 0, 2 * M_PI);
  setColor(cr, sky == Sky::Dawn ? pal::lighter(pal::kGold, 0.4) : pal::kIce);
  cairo_fill(cr);
  // Far hills with towers.
  Lcg rng(seed ^ 0x9E37u);
  // Each ridge is a random walk sampled every 16 units, kept between base - 2 amp and two units
  // above the horizon. At each step there is an 8% chance of a tower 20 to 60 units tall with a
  // pointed top.
  auto ridge = [&](double base, double amp, Rgb c, bool towers) {
    cairo_move_to(cr, 0, horizon);
    double y = base;
    // The walk runs to w + 16 so the ridge line always passes the right edge.
    for (double x = 0; x <= w + 16; x += 16) {
      y += (rng.unit() - 0.5) * amp;
      y = std::clamp(y, base - amp * 2, horizon - 2);
      cairo_line_to(cr, x, y);
      if (towers && rng.unit() < 0.08) {
        const double th = 20 + rng.unit() * 40;
        cairo_line_to(cr, x + 2, y - th);
        cairo_line_to(cr, x + 5, y - th - 8);
        cairo_line_to(cr, x + 8, y - th);
        cairo_line_to(cr, x + 10, y);
      }
    }
    cairo_line_to(cr, w, horizon);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
  };
  // The far, higher ridge with towers goes first, and the nearer, flatter ridge is painted over
  // its base.
  ridge(horizon - 40, 10, pal::mix(low, pal::kNight1, 0.6), true);
  ridge(horizon - 14, 6, pal::mix(low, pal::kNight0, 0.75), false);
  // Water and the reflections of the sky light.
  cairo_rectangle(cr, 0, horizon, w, h - horizon);
  fillVertical(cr, horizon, pal::mix(low, pal::kNight0, 0.5), h, pal::kNight0);
  for (int i = 0; i < 40; ++i) {
    // The streaks spread quadratically downward: i = 0 lies 3 units below the horizon, and i = 39
    // about 89% of the way down the water. Their horizontal spread widens by 6 units per row, and
    // their alpha falls from 0.5 to 0.11.
    const double y = horizon + 3 + i * i * (h - horizon) / 1700.0;
    const double len = 8 + rng.unit() * 40;
    const double x = mx + (rng.unit() - 0.5) * (30 + i * 6);
    setColor(cr, sky == Sky::Dawn ? pal::kGold : pal::kIce, 0.5 - i * 0.01);
    cairo_rectangle(cr, x - len / 2, y, len, 1.5);
    cairo_fill(cr);
  }
  // Reeds in the foreground.
  setColor(cr, pal::kInk);
  // Reeds are spaced 5 to 14 units apart from just off the left edge to past the right one. Every
  // blade and cattail is added to one path, which is filled once in ink after the loop.
  for (double x = -10; x < w + 10; x += 5 + rng.unit() * 9) {
    const double tall = 20 + rng.unit() * 60;
    const double lean = (rng.unit() - 0.5) * 16;
    cairo_move_to(cr, x - 2, h);
    cairo_curve_to(cr, x, h - tall * 0.5, x + lean * 0.5, h - tall * 0.8, x + lean, h - tall);
    cairo_curve_to(cr, x + lean * 0.5 + 1, h - tall * 0.8, x + 2, h - tall * 0.5, x + 2, h);
    cairo_close_path(cr);
    if (rng.unit() < 0.25) {  // a cattail head
      cairo_save(cr);
      cairo_translate(cr, x + lean, h - tall);
      // Turning by lean / tall tips the cattail's ellipse roughly along the blade's lean.
      cairo_rotate(cr, lean / tall);
      cairo_scale(cr, 2.2, 7);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      cairo_restore(cr);
    }
  }
  cairo_fill(cr);
}

// A small fighter silhouette heading up, for skies.
void fighter(cairo_t* cr, double x, double y, double s, Rgb c) {
  // A swept arrowhead pointing up (toward -y), with a notched tail and a cyan glow behind it.
  cairo_move_to(cr, x, y - s);
  cairo_line_to(cr, x + s * 0.8, y + s * 0.6);
  cairo_line_to(cr, x + s * 0.2, y + s * 0.35);
  cairo_line_to(cr, x, y + s * 0.7);
  cairo_line_to(cr, x - s * 0.2, y + s * 0.35);
  cairo_line_to(cr, x - s * 0.8, y + s * 0.6);
  cairo_close_path(cr);
  setColor(cr, c);
  cairo_fill(cr);
  glow(cr, x, y + s * 0.8, s * 0.5, pal::kCyan, 0.6);
}

// Any id outside 0 to kLooks - 1 falls back to entry 0. The last entry leaves size and
// portraitMood unset, so it takes their defaults from Build.
const Look& look(int id) { return kLooksTable[(id >= 0 && id < kLooks) ? id : 0]; }

void drawBust(cairo_t* cr, double cx, double cy, double h, const Look& who, Mood mood) {
  cairo_save(cr);
  hairBack(cr, cx, cy, h, who);
  // Shoulders and collar.
  const double sw = who.build.shoulders;
  cairo_move_to(cr, cx - 0.9 * sw * h, cy + 1.4 * h);
  cairo_curve_to(cr, cx - 0.9 * sw * h, cy + 0.85 * h, cx - 0.6 * sw * h, cy + 0.68 * h, cx - 0.2 * h, cy + 0.6 * h);
  cairo_line_to(cr, cx + 0.2 * h, cy + 0.6 * h);
  cairo_curve_to(cr, cx + 0.6 * sw * h, cy + 0.68 * h, cx + 0.9 * sw * h, cy + 0.85 * h, cx + 0.9 * sw * h,
                 cy + 1.4 * h);
  cairo_close_path(cr);
  shade(cr, cy + 0.6 * h, cy + 1.4 * h, who.outfit, h);
  // The neck is painted after the shoulders and before the face, which covers its top. It uses
  // slightly darker skin, and the collar's V is stroked over both.
  cairo_rectangle(cr, cx - 0.12 * sw * h, cy + 0.3 * h, 0.24 * sw * h, 0.34 * h);
  shade(cr, cy + 0.3 * h, cy + 0.64 * h, pal::darker(who.skin, 0.12), h);
  cairo_move_to(cr, cx - 0.22 * h, cy + 0.6 * h);
  cairo_line_to(cr, cx, cy + 0.85 * h);
  cairo_line_to(cr, cx + 0.22 * h, cy + 0.6 * h);
  setColor(cr, who.accent);
  cairo_set_line_width(cr, h * 0.05);
  cairo_stroke(cr);
  facePath(cr, cx, cy, h, who.build);
  // A depth of 0.1 keeps the skin's shading gentler than on hair and clothes.
  shade(cr, cy - 0.5 * h, cy + 0.5 * h, who.skin, h, 0.1);
  faceFeatures(cr, cx, cy, h, who, mood);
  hairFront(cr, cx, cy, h, who);
  gear(cr, cx, cy, h, who);
  cairo_restore(cr);
}

// Every random choice comes from the seed, so the same seed always gives the same machine. Sweep
// ranges from 0.2 to 0.7, span from 0.8 to 1.0, and there are 1 to 3 pods per wing. The hull
// colour lies between two steel tones.
void drawMachine(cairo_t* cr, double cx, double cy, double r, std::uint32_t seed) {
  Lcg rng(seed * 2654435761u + 7);
  const double sweep = 0.2 + 0.5 * rng.unit();
  const double span = 0.8 + 0.2 * rng.unit();
  const int pods = 1 + static_cast<int>(rng.next() % 3);
  const Rgb hull = pal::mix(pal::kSteel1, pal::kNight3, rng.unit());
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Wings.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, cx + s * 0.15 * r, cy - 0.3 * r);
    cairo_line_to(cr, cx + s * span * r, cy + (sweep - 0.1) * r);
    cairo_line_to(cr, cx + s * span * r, cy + (sweep + 0.15) * r);
    cairo_line_to(cr, cx + s * 0.2 * r, cy + 0.35 * r);
    cairo_close_path(cr);
    // Passing r * 2 as the height makes the outline 0.044r wide.
    shade(cr, cy - 0.3 * r, cy + 0.6 * r, pal::darker(hull, 0.15), r * 2);
    for (int k = 0; k < pods; ++k) {
      // Each further pod sits 0.2r farther out and lower along the wing's sweep, with a short
      // barrel below it.
      const double px = cx + s * (0.35 + 0.2 * k) * r;
      const double py = cy + (0.05 + sweep * (0.35 + 0.2 * k)) * r;
      roundRect(cr, px - 0.07 * r, py - 0.18 * r, 0.14 * r, 0.36 * r, 0.05 * r);
      shade(cr, py - 0.18 * r, py + 0.18 * r, pal::kSteel2, r * 1.5);
      cairo_rectangle(cr, px - 0.02 * r, py + 0.18 * r, 0.04 * r, 0.14 * r);
      setColor(cr, pal::kSteel0);
      cairo_fill(cr);
    }
  }
  // Hull.
  cairo_move_to(cr, cx, cy - 0.85 * r);
  cairo_curve_to(cr, cx + 0.3 * r, cy - 0.6 * r, cx + 0.32 * r, cy + 0.5 * r, cx + 0.12 * r, cy + 0.85 * r);
  cairo_line_to(cr, cx - 0.12 * r, cy + 0.85 * r);
  cairo_curve_to(cr, cx - 0.32 * r, cy + 0.5 * r, cx - 0.3 * r, cy - 0.6 * r, cx, cy - 0.85 * r);
  cairo_close_path(cr);
  shade(cr, cy - 0.85 * r, cy + 0.85 * r, hull, r * 2);
  // Plating lines and the core.
  setColor(cr, pal::kInk, 0.5);
  cairo_set_line_width(cr, 1);
  // Three plating lines at -0.3r, 0 and +0.3r are stroked together in one pass.
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(cr, cx - 0.2 * r, cy + k * 0.3 * r);
    cairo_line_to(cr, cx + 0.2 * r, cy + k * 0.3 * r);
  }
  cairo_stroke(cr);
  // The core is a crimson glow, then a rose disc with an outline and a white highlight on its
  // upper left.
  glow(cr, cx, cy + 0.05 * r, 0.35 * r, pal::kCrimson, 0.8);
  cairo_arc(cr, cx, cy + 0.05 * r, 0.12 * r, 0, 2 * M_PI);
  setColor(cr, pal::kRose);
  cairo_fill_preserve(cr);
  outline(cr, r);
  cairo_arc(cr, cx - 0.04 * r, cy + 0.01 * r, 0.04 * r, 0, 2 * M_PI);
  setColor(cr, pal::kWhite, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A four-legged walker seen from above; the legs go first so the blades, torso and head cover
// their roots.
void drawStrider(cairo_t* cr, double cx, double cy, double r) {
  const Rgb iron = pal::mix(pal::mix(pal::kMoss1, pal::kEarth1, 0.35), pal::kSteel1, 0.45);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Four legs from the hips on the diagonals: thigh out, shin bent back
  // to a clawed foot.
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sy = -1; sy <= 1; sy += 2) {
      // Hip, knee and foot for one of the four diagonals; sy = -1 gives the upper pair, and the
      // feet splay beyond the knees.
      const double hx = cx + sx * 0.22 * r, hy = cy + sy * 0.25 * r;
      const double kx = cx + sx * 0.7 * r, ky = cy + sy * 0.45 * r;
      const double fx = cx + sx * 0.8 * r, fy = cy + sy * 0.9 * r;
      // Each leg is stroked twice along the same line: first thick in ink, then thinner in iron.
      // The width test picks the colour, and the ink shows as an outline.
      for (const double width : {0.16 * r, 0.1 * r}) {
        cairo_move_to(cr, hx, hy);
        cairo_line_to(cr, kx, ky);
        cairo_line_to(cr, fx, fy);
        cairo_set_line_width(cr, width);
        setColor(cr, width > 0.12 * r ? pal::kInk : pal::darker(iron, 0.1));
        cairo_stroke(cr);
      }
      cairo_arc(cr, kx, ky, 0.07 * r, 0, 2 * M_PI);
      setColor(cr, pal::kSteel2);
      cairo_fill(cr);
      // Three toes fan out from the foot and point away from the body in y.
      for (int toe = -1; toe <= 1; ++toe) {
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + toe * 0.08 * r, fy + sy * 0.1 * r);
      }
      cairo_set_line_width(cr, 0.04 * r);
      setColor(cr, pal::kInk);
      cairo_stroke(cr);
    }
  // Shoulder blades.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, cx + s * 0.3 * r, cy - 0.05 * r);
    cairo_line_to(cr, cx + s * 0.62 * r, cy - 0.3 * r);
    cairo_line_to(cr, cx + s * 0.58 * r, cy + 0.15 * r);
    cairo_close_path(cr);
    shade(cr, cy - 0.3 * r, cy + 0.15 * r, pal::darker(iron, 0.15), r * 2);
  }
  // The torso with its carapace and the sensor head in front (down).
  roundRect(cr, cx - 0.26 * r, cy - 0.55 * r, 0.52 * r, 1.05 * r, 0.16 * r);
  shade(cr, cy - 0.55 * r, cy + 0.5 * r, iron, r * 2);
  cairo_save(cr);
  cairo_translate(cr, cx, cy - 0.05 * r);
  cairo_scale(cr, 0.4 * r, 0.22 * r);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  shade(cr, cy - 0.27 * r, cy + 0.17 * r, pal::lighter(iron, 0.15), r * 2);
  roundRect(cr, cx - 0.12 * r, cy + 0.45 * r, 0.24 * r, 0.16 * r, 0.05 * r);
  shade(cr, cy + 0.45 * r, cy + 0.61 * r, pal::darker(iron, 0.2), r * 2);
  glow(cr, cx, cy + 0.53 * r, 0.14 * r, pal::kCrimson, 0.9);
  cairo_restore(cr);
}

}  // namespace gen::ui
