// Story scene pictures: the backdrop, the frame over it, the two blinking
// button hints, and the pictures the scripts show.
#include <cmath>

#include "tools/datagen/art/ui_art_parts.h"
#include "tools/datagen/art/ui_draw.h"
#include "tools/datagen/art/ui_figures.h"

namespace gen::ui {

namespace {

// Backdrop: a night sky above, a text panel below (lines from y 324).
void drawBackdrop(const Context& ctx) {
  Canvas c(640, 480);
  cairo_t* cr = c.cr;
  cairo_rectangle(cr, 0, 0, 640, 480);
  fillVertical(cr, 0, pal::kNight0, 480, pal::kNight1);
  glow(cr, 320, 160, 300, pal::kNight3, 0.35);
  stars(cr, 0, 0, 640, 300, 120, 0x5702u);
  roundRect(cr, 40, 312, 560, 136, 12);
  setColor(cr, pal::kInk, 0.65);
  cairo_fill(cr);
  save(ctx, c, uicuts::Id::StoryBg);
}

// Frame: an ornate border round the screen and a rail above the text; the
// middle stays clear.
void drawFrame(const Context& ctx) {
  Canvas c(640, 480);
  cairo_t* cr = c.cr;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, 640, 480);
  roundRect(cr, 14, 14, 612, 452, 18);
  fillVertical(cr, 0, pal::kNight3, 480, pal::kNight1);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_width(cr, 2);
  roundRect(cr, 13, 13, 614, 454, 19);
  setColor(cr, pal::kGold, 0.9);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 1);
  roundRect(cr, 6.5, 6.5, 627, 467, 22);
  setColor(cr, pal::kSteel3, 0.7);
  cairo_stroke(cr);
  // The rail between picture and text.
  cairo_rectangle(cr, 40, 304, 560, 3);
  fillVertical(cr, 304, pal::kGold, 307, pal::kAmber);
  for (const double x : {40.0, 320.0, 600.0}) sparkle(cr, x, 305, 9, pal::kGold, 1);
  // Corner ornaments.
  for (const double x : {16.0, 624.0})
    for (const double y : {16.0, 464.0}) {
      cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
      setColor(cr, pal::kInk);
      cairo_fill(cr);
      cairo_arc(cr, x, y, 6, 0, 2 * M_PI);
      fillVertical(cr, y - 6, pal::kCyan, y + 6, pal::kTeal);
    }
  save(ctx, c, uicuts::Id::StoryFrame);
}

// Button hints: OK goes on, cancel skips.
void drawButton(const Context& ctx, uicuts::Id id, const char* key, const char* label, Rgb tint) {
  Canvas c(160, 32);
  cairo_t* cr = c.cr;
  roundRect(cr, 2, 2, 156, 28, 14);
  fillVertical(cr, 2, pal::kNight2, 30, pal::kNight0, 0.9);
  roundRect(cr, 2.5, 2.5, 155, 27, 14);
  setColor(cr, tint);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_arc(cr, 20, 16, 11, 0, 2 * M_PI);
  fillVertical(cr, 5, pal::lighter(tint, 0.3), 27, pal::darker(tint, 0.3));
  text(cr, key, 20, 22, 15, Align::Centre, pal::kWhite, pal::kIce, pal::kInk, 1.5);
  text(cr, label, 92, 22, 15, Align::Centre, pal::kWhite, tint, pal::kInk, 1.5);
  save(ctx, c, id);
}

// A landscape picture of the story, framed by a thin rim.
void scene(cairo_t* cr, int kind) {
  switch (kind) {
    case 0:  // the fen under the stars, the squadron setting out
      fen(cr, 480, 240, 150, Sky::Night, 0x1001u);
      for (int k = 0; k < 3; ++k) fighter(cr, 200 + 40 * k, 110 - 14 * (k == 1), 9, pal::kInk);
      break;
    case 1: {  // the lantern village on the water
      fen(cr, 480, 240, 130, Sky::Dusk, 0x1002u);
      Lcg rng(0x1003u);
      for (int k = 0; k < 9; ++k) {
        const double x = 40 + 48 * k + rng.unit() * 10, y = 150 + rng.unit() * 40;
        cairo_rectangle(cr, x - 14, y - 12, 28, 16);
        setColor(cr, pal::kNight1);
        cairo_fill(cr);
        cairo_move_to(cr, x - 18, y - 12);
        cairo_line_to(cr, x, y - 26);
        cairo_line_to(cr, x + 18, y - 12);
        cairo_close_path(cr);
        cairo_fill(cr);
        glow(cr, x, y - 4, 14, pal::kGold, 0.8);
        cairo_rectangle(cr, x - 3, y - 8, 6, 6);
        setColor(cr, pal::kGold);
        cairo_fill(cr);
      }
      break;
    }
    default: {  // the enemy fortress over a burning sky
      cairo_rectangle(cr, 0, 0, 480, 240);
      fillVertical(cr, 0, pal::kInk, 240, pal::darker(pal::kCrimson, 0.3));
      glow(cr, 240, 120, 200, pal::kCrimson, 0.4);
      stars(cr, 0, 0, 480, 120, 40, 0x1004u);
      drawMachine(cr, 240, 110, 110, 99);
      for (int k = 0; k < 5; ++k) drawMachine(cr, 60 + 90 * k, 210 - 20 * (k % 2), 16, 100 + k);
      break;
    }
  }
}

void drawScenes(const Context& ctx) {
  const auto pictures = uicuts::storyPictures();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const uicuts::Sheet& s = pictures[i];
    Canvas c(s.width, s.height);
    cairo_t* cr = c.cr;
    roundRect(cr, 0, 0, s.width, s.height, 10);
    cairo_clip(cr);
    if (i < 3) {
      scene(cr, static_cast<int>(i));
    } else {  // a figure: the two pilots and their foe
      const int who = i == 3 ? 0 : (i == 4 ? 1 : 6);
      const Look& l = look(who);
      cairo_rectangle(cr, 0, 0, s.width, s.height);
      fillVertical(cr, 0, pal::mix(l.accent, pal::kNight2, 0.5), s.height, pal::kNight0);
      glow(cr, 96, 100, 120, l.accent, 0.35);
      drawBust(cr, 96, 104, 110, l, who == 6 ? Mood::Fierce : Mood::Calm);
    }
    cairo_reset_clip(cr);
    roundRect(cr, 1, 1, s.width - 2, s.height - 2, 10);
    setColor(cr, pal::kGold, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    save(ctx, c, s);
  }
}

}  // namespace

void drawStory(const Context& ctx) {
  drawBackdrop(ctx);
  drawFrame(ctx);
  drawButton(ctx, uicuts::Id::StoryButton1, "Z", "NEXT", pal::kTeal);
  drawButton(ctx, uicuts::Id::StoryButton2, "X", "SKIP", pal::kCrimson);
  drawScenes(ctx);
}

}  // namespace gen::ui
