// Shop and equipment pictures: the sixteen item icons with the level pips,
// the windows of both screens, the equipment title and the shop's wall.
#include <cmath>

#include "tools/datagen/art/ui_art_parts.h"
#include "tools/datagen/art/ui_draw.h"

namespace gen::ui {

namespace {

// Stroking consumes the path, so a shape that must be filled and then outlined has to be filled
// with a preserving fill first, as body does.
void ink(cairo_t* cr, double w = 1.6) {
  setColor(cr, pal::kInk);
  cairo_set_line_width(cr, w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Fills the path with a top-lit gradient of c, keeps it, and outlines it.
void body(cairo_t* cr, double y0, double y1, Rgb c) {
  // The ramp is vertical, so only y0 and y1 matter; callers pass the shape's top and bottom so the
  // full light-to-dark range lies across it.
  gradient(cr, 0, y0, 0, y1, {pal::lighter(c, 0.35), pal::darker(c, 0.3)}, Paint::FillPreserve);
  ink(cr);
}

// Walks 2 * points vertices pi / points apart from straight up, even ones at ro and odd ones at
// ri: with 5 points, ten vertices 36 degrees apart. The path is closed but left unpainted for the
// caller.
void star(cairo_t* cr, double cx, double cy, double ro, double ri, int points) {
  for (int i = 0; i < points * 2; ++i) {
    const double a = -M_PI / 2 + i * M_PI / points;
    const double r = (i % 2) ? ri : ro;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// A feather of 16 x 32 (the level pip): bright when lit, grey when not.
void feather(cairo_t* cr, double x, double y, bool lit) {
  const Rgb c = lit ? pal::kCyan : pal::kSteel1;
  // Two mirrored curves meet at the tip (x + 8, y + 2) and the base (x + 8, y + 30), so the
  // feather is centred in its 16-wide half cell.
  cairo_move_to(cr, x + 8, y + 2);
  cairo_curve_to(cr, x + 15, y + 8, x + 14, y + 22, x + 8, y + 30);
  cairo_curve_to(cr, x + 2, y + 22, x + 1, y + 8, x + 8, y + 2);
  cairo_close_path(cr);
  body(cr, y + 2, y + 30, c);
  cairo_move_to(cr, x + 8, y + 5);
  cairo_line_to(cr, x + 8, y + 29);
  setColor(cr, lit ? pal::kWhite : pal::kSteel2, 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (lit) sparkle(cr, x + 11, y + 8, 3, pal::kWhite, 0.9);
}

// Icon n in the 32 x 32 cell at (x, y).
void icon(cairo_t* cr, int n, double x, double y) {
  const double cx = x + 16, cy = y + 16;
  // The clip keeps glows and outlines inside this 32 x 32 cell so nothing bleeds into neighbouring
  // icons on a sheet; the restore at the end removes the clip together with any colour and width
  // set here.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, 32, 32);
  cairo_clip(cr);
  // Cases 0 to 15 each draw one icon; any other n gets the question-mark box.
  switch (n) {
    case 0:  // extra life: a heart
      cairo_move_to(cr, cx, cy + 11);
      cairo_curve_to(cr, cx - 14, cy + 2, cx - 13, cy - 12, cx - 6, cy - 11);
      cairo_curve_to(cr, cx - 3, cy - 11, cx, cy - 8, cx, cy - 5);
      cairo_curve_to(cr, cx, cy - 8, cx + 3, cy - 11, cx + 6, cy - 11);
      cairo_curve_to(cr, cx + 13, cy - 12, cx + 14, cy + 2, cx, cy + 11);
      cairo_close_path(cr);
      body(cr, cy - 12, cy + 11, pal::kCrimson);
      break;
    case 1:  // power: a sword
      cairo_move_to(cr, cx + 10, cy - 12);
      cairo_line_to(cr, cx + 12, cy - 10);
      cairo_line_to(cr, cx - 4, cy + 6);
      cairo_line_to(cr, cx - 6, cy + 4);
      cairo_close_path(cr);
      body(cr, cy - 12, cy + 6, pal::kSteel3);
      // The guard is stroked twice along one line: ink 4 wide, then gold 2.4 wide on top, which
      // leaves a 0.8-wide dark rim on each side. The grip and the key below use the same two-pass
      // trick.
      cairo_move_to(cr, cx - 9, cy + 1);
      cairo_line_to(cr, cx - 1, cy + 9);
      ink(cr, 4);
      cairo_move_to(cr, cx - 9, cy + 1);
      cairo_line_to(cr, cx - 1, cy + 9);
      setColor(cr, pal::kGold);
      cairo_set_line_width(cr, 2.4);
      cairo_stroke(cr);
      cairo_move_to(cr, cx - 5, cy + 5);
      cairo_line_to(cr, cx - 11, cy + 11);
      ink(cr, 4);
      cairo_move_to(cr, cx - 5, cy + 5);
      cairo_line_to(cr, cx - 11, cy + 11);
      setColor(cr, hex(0x854C30));
      cairo_set_line_width(cr, 2.4);
      cairo_stroke(cr);
      break;
    case 2:  // speed: a pair of feathers (the halves are the level pips)
      // Each feather fills one 16-wide half, left lit and right unlit, so one cell shows both pip
      // states.
      feather(cr, x, y, true);
      feather(cr, x + 16, y, false);
      break;
    case 3:  // guard: a shield
      cairo_move_to(cr, cx, cy - 13);
      cairo_curve_to(cr, cx + 6, cy - 10, cx + 11, cy - 10, cx + 12, cy - 10);
      cairo_curve_to(cr, cx + 12, cy + 2, cx + 8, cy + 9, cx, cy + 13);
      cairo_curve_to(cr, cx - 8, cy + 9, cx - 12, cy + 2, cx - 12, cy - 10);
      cairo_curve_to(cr, cx - 11, cy - 10, cx - 6, cy - 10, cx, cy - 13);
      cairo_close_path(cr);
      body(cr, cy - 13, cy + 13, pal::kAzure);
      // The four-point star is filled plain gold with no outline.
      star(cr, cx, cy, 6, 2.5, 4);
      setColor(cr, pal::kGold);
      cairo_fill(cr);
      break;
    case 4:  // graze: a spark ring
      glow(cr, cx, cy, 15, pal::kTeal, 0.6);
      cairo_arc(cr, cx, cy, 9, 0, 2 * M_PI);
      setColor(cr, pal::kTeal);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
      sparkle(cr, cx, cy, 9, pal::kWhite, 1);
      sparkle(cr, cx + 9, cy - 9, 5, pal::kCyan, 1);
      break;
    case 5:  // magic: a star
      star(cr, cx, cy, 13, 6, 5);
      body(cr, cy - 13, cy + 12, pal::kViolet);
      sparkle(cr, cx - 3, cy - 3, 4, pal::kWhite, 0.9);
      break;
    case 6:  // option: an escort orb
      cairo_arc(cr, cx, cy, 10, 0, 2 * M_PI);
      body(cr, cy - 10, cy + 10, pal::kLime);
      // Each side arc is stroked before the next is added; cairo_arc joins a new arc to any
      // current point with a straight line, which would cross the orb.
      cairo_arc(cr, cx, cy, 14, -0.5, 0.5);
      ink(cr, 2);
      cairo_arc(cr, cx, cy, 14, M_PI - 0.5, M_PI + 0.5);
      ink(cr, 2);
      sparkle(cr, cx - 3, cy - 4, 4, pal::kWhite, 0.9);
      break;
    case 7:  // gold: a coin bag
      cairo_move_to(cr, cx - 5, cy - 8);
      cairo_curve_to(cr, cx - 16, cy, cx - 14, cy + 13, cx, cy + 13);
      cairo_curve_to(cr, cx + 14, cy + 13, cx + 16, cy, cx + 5, cy - 8);
      cairo_close_path(cr);
      body(cr, cy - 8, cy + 13, pal::kEarth2);
      cairo_move_to(cr, cx - 6, cy - 13);
      cairo_line_to(cr, cx + 6, cy - 13);
      cairo_line_to(cr, cx + 3, cy - 8);
      cairo_line_to(cr, cx - 3, cy - 8);
      cairo_close_path(cr);
      body(cr, cy - 13, cy - 8, pal::kEarth1);
      text(cr, "G", cx, cy + 8, 12, Align::Centre, pal::kGold, pal::kAmber, pal::kInk, 1);
      break;
    case 8:  // crystal
      cairo_move_to(cr, cx, cy - 14);
      cairo_line_to(cr, cx + 9, cy - 2);
      cairo_line_to(cr, cx, cy + 14);
      cairo_line_to(cr, cx - 9, cy - 2);
      cairo_close_path(cr);
      body(cr, cy - 14, cy + 14, pal::kCyan);
      cairo_move_to(cr, cx - 9, cy - 2);
      cairo_line_to(cr, cx + 9, cy - 2);
      setColor(cr, pal::kWhite, 0.6);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    case 9:  // medal
      cairo_move_to(cr, cx - 6, cy - 14);
      cairo_line_to(cr, cx, cy - 4);
      cairo_line_to(cr, cx + 6, cy - 14);
      ink(cr, 4);
      // The previous stroke cleared the path, so the disc starts on its own; its fill range cy - 5
      // to cy + 13 is the disc's own top and bottom (cy + 4 ± 9).
      cairo_arc(cr, cx, cy + 4, 9, 0, 2 * M_PI);
      body(cr, cy - 5, cy + 13, pal::kGold);
      star(cr, cx, cy + 4, 5, 2, 5);
      setColor(cr, pal::kAmber);
      cairo_fill(cr);
      break;
    case 10:  // time: a clock
      cairo_arc(cr, cx, cy, 12, 0, 2 * M_PI);
      body(cr, cy - 12, cy + 12, pal::kIce);
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx, cy - 8);
      cairo_move_to(cr, cx, cy);
      cairo_line_to(cr, cx + 6, cy + 2);
      ink(cr, 2);
      break;
    case 11:  // potion
      cairo_move_to(cr, cx - 3, cy - 12);
      cairo_line_to(cr, cx + 3, cy - 12);
      cairo_line_to(cr, cx + 3, cy - 5);
      cairo_curve_to(cr, cx + 14, cy - 2, cx + 12, cy + 13, cx, cy + 13);
      cairo_curve_to(cr, cx - 12, cy + 13, cx - 14, cy - 2, cx - 3, cy - 5);
      cairo_close_path(cr);
      body(cr, cy - 12, cy + 13, pal::kRose);
      sparkle(cr, cx - 4, cy + 2, 4, pal::kWhite, 0.9);
      break;
    case 12:  // key
      cairo_arc(cr, cx - 6, cy - 5, 6, 0, 2 * M_PI);
      body(cr, cy - 11, cy + 1, pal::kGold);
      cairo_move_to(cr, cx - 2, cy - 1);
      cairo_line_to(cr, cx + 11, cy + 12);
      cairo_move_to(cr, cx + 6, cy + 7);
      cairo_line_to(cr, cx + 9, cy + 4);
      ink(cr, 5);
      cairo_move_to(cr, cx - 2, cy - 1);
      cairo_line_to(cr, cx + 11, cy + 12);
      cairo_move_to(cr, cx + 6, cy + 7);
      cairo_line_to(cr, cx + 9, cy + 4);
      setColor(cr, pal::kGold);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      break;
    case 13:  // scroll
      roundRect(cr, cx - 11, cy - 9, 22, 18, 3);
      body(cr, cy - 9, cy + 9, pal::kSand);
      // Three lines at cy - 4, cy and cy + 4, all stroked by the one call below.
      for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, cx - 7, cy + k * 4);
        cairo_line_to(cr, cx + 7, cy + k * 4);
      }
      setColor(cr, pal::kEarth1);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    case 14:  // crown
      cairo_move_to(cr, cx - 12, cy + 9);
      cairo_line_to(cr, cx - 13, cy - 8);
      cairo_line_to(cr, cx - 6, cy - 1);
      cairo_line_to(cr, cx, cy - 11);
      cairo_line_to(cr, cx + 6, cy - 1);
      cairo_line_to(cr, cx + 13, cy - 8);
      cairo_line_to(cr, cx + 12, cy + 9);
      cairo_close_path(cr);
      body(cr, cy - 11, cy + 9, pal::kGold);
      break;
    case 15: {  // speed: a winged boot
      // The boot sits 3 px right of centre to leave room for the wing on its left.
      const double bx = cx + 3;
      cairo_move_to(cr, bx - 7, cy - 12);
      cairo_line_to(cr, bx + 2, cy - 12);
      cairo_line_to(cr, bx + 2, cy + 1);
      cairo_curve_to(cr, bx + 8, cy + 2, bx + 12, cy + 4, bx + 12, cy + 9);
      cairo_line_to(cr, bx + 12, cy + 12);
      cairo_line_to(cr, bx - 8, cy + 12);
      cairo_curve_to(cr, bx - 9, cy + 4, bx - 7, cy - 4, bx - 7, cy - 12);
      cairo_close_path(cr);
      body(cr, cy - 12, cy + 12, pal::kEarth2);
      cairo_rectangle(cr, bx - 8, cy - 12, 11, 3);  // the cuff
      body(cr, cy - 12, cy - 9, pal::kGold);
      for (int f = 0; f < 3; ++f) {  // the wing on the shaft
        // Feathers at fy = cy - 6, cy - 2, cy + 2 get reach 11, 9, 7, so lower ones are shorter;
        // the top tip at bx - 18 = cx - 15 = x + 1 stays just inside the cell.
        const double fy = cy - 6 + 4 * f, reach = 11 - 2 * f;
        cairo_move_to(cr, bx - 6, fy + 3);
        cairo_curve_to(cr, bx - 9, fy - 1, bx - 6 - reach, fy - 3, bx - 7 - reach, fy - 6);
        cairo_curve_to(cr, bx - 4 - reach, fy - 4, bx - 6, fy - 2, bx - 5, fy);
        cairo_close_path(cr);
        body(cr, fy - 6, fy + 3, pal::kWhite);
      }
      break;
    }
    default:  // a sealed box with a question mark
      roundRect(cr, cx - 12, cy - 12, 24, 24, 4);
      body(cr, cy - 12, cy + 12, pal::kMagenta);
      text(cr, "?", cx, cy + 7, 20, Align::Centre, pal::kWhite, pal::kIce, pal::kInk, 1.5);
      break;
  }
  cairo_restore(cr);
}

void drawIcons(const Context& ctx) {
  Canvas c(256, 64);
  // Eight icons per row of 32 px on two rows: n = 9 lands at (32, 32).
  for (int n = 0; n < 16; ++n) icon(c.cr, n, 32.0 * (n % 8), 32.0 * (n / 8));
  save(ctx, c, uicuts::Id::EquipIcon);
}

// The windows of both screens, each a panel of its cut's size.
void drawWindows(const Context& ctx) {
  Canvas c(512, 360);
  cairo_t* cr = c.cr;
  // Row window (0,0,512,48): the icon sits in a socket at (24,24).
  panel(cr, 0, 0, 512, 48, 10, pal::kTeal, 0.85);
  // The dark socket is filled with the path preserved so the gold ring traces the same circle.
  cairo_arc(cr, 24, 24, 19, 0, 2 * M_PI);
  setColor(cr, pal::kInk, 0.8);
  cairo_fill_preserve(cr);
  setColor(cr, pal::kGold, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Description window (0,48,512,80).
  panel(cr, 0, 48, 512, 80, 12, pal::kGold, 0.9);
  // Shop list window (0,128,512,176) with its column heads.
  panel(cr, 0, 128, 512, 176, 12, pal::kTeal, 0.9);
  // A 1-px divider at y 162 under the column heads, with 12 px of margin at each end of the 512
  // width.
  cairo_rectangle(cr, 12, 128 + 34, 488, 1);
  setColor(cr, pal::kGold, 0.6);
  cairo_fill(cr);
  text(cr, "ITEM", 70, 128 + 26, 13, Align::Left, pal::kGold, pal::kAmber, pal::kInk, 1.2);
  text(cr, "PRICE", 430, 128 + 26, 13, Align::Right, pal::kGold, pal::kAmber, pal::kInk, 1.2);
  text(cr, "LV", 480, 128 + 26, 13, Align::Centre, pal::kGold, pal::kAmber, pal::kInk, 1.2);
  // Money box (0,304,224,53): the amount is written from (48,18).
  panel(cr, 0, 304, 224, 53, 10, pal::kGold, 0.95);
  // The coin's gradient runs from 319 to 341, exactly the circle's top and bottom (330 ± 11).
  cairo_arc(cr, 24, 304 + 26, 11, 0, 2 * M_PI);
  fillVertical(cr, 304 + 15, pal::kGold, 304 + 37, pal::kAmber);
  text(cr, "G", 24, 304 + 31, 13, Align::Centre, pal::kWhite, pal::kIce, pal::kInk, 1);
  text(cr, "MONEY", 48, 304 + 14, 9, Align::Left, pal::kSteel3, pal::kSteel2, pal::kInk, 1);
  save(ctx, c, uicuts::Id::EquipWindow);
}

void drawEquipTitle(const Context& ctx) {
  Canvas c(256, 64);
  cairo_t* cr = c.cr;
  glow(cr, 128, 32, 110, pal::kTeal, 0.3);
  // The underline runs from 16 to 240, centred under the title at 128.
  cairo_rectangle(cr, 16, 50, 224, 2);
  setColor(cr, pal::kGold, 0.8);
  cairo_fill(cr);
  text(cr, "EQUIPMENT", 128, 42, 30, Align::Centre, pal::kWhite, pal::kCyan, pal::kInk, 2.5);
  sparkle(cr, 20, 20, 8, pal::kGold, 0.9);
  sparkle(cr, 236, 44, 6, pal::kGold, 0.9);
  save(ctx, c, uicuts::Id::EquipText);
}

// The shop: a timber wall with shelves of wares above and a sign.
void drawShopWall(const Context& ctx) {
  Canvas c(640, 480);
  cairo_t* cr = c.cr;
  // Each rng call shifts every later value, so adding or reordering calls below changes the whole
  // wall.
  Lcg rng(0x5409u);
  // Twenty 32-px planks cover the 640 width; each gets its own shade and a 1-px dark seam on its
  // left edge.
  for (int k = 0; k < 20; ++k) {  // planks
    const double x = 32.0 * k;
    cairo_rectangle(cr, x, 0, 32, 480);
    const Rgb wood = pal::mix(pal::kEarth0, pal::kEarth1, 0.35 + 0.3 * rng.unit());
    fillVertical(cr, 0, wood, 480, pal::darker(wood, 0.35));
    cairo_rectangle(cr, x, 0, 1, 480);
    setColor(cr, pal::kInk, 0.6);
    cairo_fill(cr);
    for (int g = 0; g < 6; ++g) {  // grain
      // The grain keeps 4 px clear of the seam and spans 24 px of the plank's width; each stroke
      // is 60 px tall.
      const double gx = x + 4 + rng.unit() * 24, gy = rng.unit() * 480;
      cairo_move_to(cr, gx, gy);
      cairo_curve_to(cr, gx + 2, gy + 20, gx - 2, gy + 40, gx, gy + 60);
      setColor(cr, pal::kEarth0, 0.5);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
  // Lamplight.
  glow(cr, 320, 60, 360, pal::kAmber, 0.3);
  // Two shelves of wares across the top (the pop-ups appear round (96..160, 64..128)).
  for (int s = 0; s < 2; ++s) {
    // Boards at y 100 and 162, each 10 px thick with a 6-px shadow strip under it.
    const double sy = 100 + 62 * s;
    cairo_rectangle(cr, 0, sy, 640, 10);
    fillVertical(cr, sy, pal::kEarth2, sy + 10, pal::kEarth0);
    cairo_rectangle(cr, 0, sy + 10, 640, 6);
    setColor(cr, pal::kInk, 0.35);
    cairo_fill(cr);
    for (int k = 0; k < 11; ++k) {
      // Eleven wares 58 px apart; the second shelf is shifted 26 px so the rows stagger. The last
      // slot there is at 30 + 580 + 26 = 636.
      const double x = 30 + 58 * k + (s ? 26 : 0);
      const int n = static_cast<int>(rng.next() % 16);
      cairo_save(cr);
      // Scaling 1.25 makes the 32-px cell 40 px; offsetting by (20, 40) centres it on x with its
      // bottom on the board top sy. The icon's clip also follows this transform.
      cairo_translate(cr, x - 20, sy - 40);
      cairo_scale(cr, 1.25, 1.25);
      // Icon 2 is the half-lit feather pair, so it is drawn as icon 8 instead.
      icon(cr, n == 2 ? 8 : n, 0, 0);
      cairo_restore(cr);
    }
  }
  // The shop's sign.
  panel(cr, 220, 8, 200, 44, 10, pal::kGold, 0.95);
  text(cr, "SHOP", 320, 42, 30, Align::Centre, pal::kGold, pal::kAmber, pal::kInk, 2.5);
  // Counter top under the list.
  cairo_rectangle(cr, 0, 200, 640, 280);
  fillVertical(cr, 200, pal::kNight1, 480, pal::kNight0, 0.55);
  save(ctx, c, uicuts::Id::ShopWall);
}

}  // namespace

// Each picture draws on its own canvas and saves its own cut, so the order of these calls does not
// change the output.
void drawShop(const Context& ctx) {
  drawIcons(ctx);
  drawWindows(ctx);
  drawEquipTitle(ctx);
  drawShopWall(ctx);
}

}  // namespace gen::ui
