// Faces (four moods per character) and the character select portraits.
#include <cmath>

#include "tools/datagen/art/ui_art_parts.h"
#include "tools/datagen/art/ui_draw.h"
#include "tools/datagen/art/ui_figures.h"

namespace gen::ui {

namespace {

constexpr Mood kMoods[4] = {Mood::Calm, Mood::Smile, Mood::Fierce, Mood::Shocked};

// A 128 x 128 face cell: a tinted round-cornered backdrop and the bust.
void faceCell(cairo_t* cr, double x, double y, const Look& who, Mood mood) {
  cairo_save(cr);
  roundRect(cr, x + 2, y + 2, 124, 124, 10);
  cairo_clip_preserve(cr);
  fillVertical(cr, y, pal::mix(who.accent, pal::kNight2, 0.55), y + 128, pal::kNight0);
  glow(cr, x + 64, y + 50, 60, who.accent, 0.3);
  drawBust(cr, x + 64, y + 60, 70, who, mood);
  cairo_reset_clip(cr);
  roundRect(cr, x + 2.5, y + 2.5, 123, 123, 10);
  setColor(cr, pal::kSteel3);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void drawFaceSheet(const Context& ctx, uicuts::Id id, const int* who, int rows) {
  const uicuts::Sheet& s = uicuts::sheet(id);
  Canvas c(s.width, s.height);
  for (int r = 0; r < rows; ++r)
    for (int m = 0; m < 4; ++m) faceCell(c.cr, 128.0 * m, 128.0 * r, look(who[r]), kMoods[m]);
  save(ctx, c, s);
}

// A select portrait: the card ends 30 pixels above the picture's foot, where
// the select screen writes the play count.
void drawPortrait(const Context& ctx, uicuts::Id id, int who) {
  Canvas c(256, 320);
  cairo_t* cr = c.cr;
  const Look& l = look(who);
  roundRect(cr, 8, 8, 240, 280, 16);
  cairo_clip_preserve(cr);
  fillVertical(cr, 8, pal::mix(l.accent, pal::kNight2, 0.5), 288, pal::kNight0);
  glow(cr, 128, 120, 140, l.accent, 0.35);
  stars(cr, 8, 8, 240, 200, 30, 0x900u + who);
  // Each pilot in its own manner and at its own size: the big ones fill the
  // card, the small ones stand lower in it.
  const double h = 140 * l.build.size;
  drawBust(cr, 128, 124 + (140 - h) * 0.6, h, l, static_cast<Mood>(l.build.portraitMood));
  cairo_reset_clip(cr);
  panel(cr, 8, 8, 240, 280, 16, l.accent, 0.0);
  save(ctx, c, id);
}

}  // namespace

void drawFaces(const Context& ctx) {
  const int first[] = {0, 1};
  drawFaceSheet(ctx, uicuts::Id::Face01, first, 2);
  const int second[] = {2, 3, 4, 5, 6};
  drawFaceSheet(ctx, uicuts::Id::Face02, second, 5);
  drawPortrait(ctx, uicuts::Id::SelectNok, 0);
  drawPortrait(ctx, uicuts::Id::SelectTukuyu, 1);
  drawPortrait(ctx, uicuts::Id::SelectKorosuke, 2);
  drawPortrait(ctx, uicuts::Id::SelectMalidhi, 3);
  drawPortrait(ctx, uicuts::Id::SelectRigrig, 4);
  drawPortrait(ctx, uicuts::Id::SelectMahina, 5);
}

}  // namespace gen::ui
