// Banners and announcements: the stage-start card, the message banners, the
// boss warning band and card, the talk balloon and each stage's boss name
// plates and pictures.
#include <cmath>
#include <string>

#include "tools/datagen/art/sprites_boss3.h"
#include "tools/datagen/art/ui_art_parts.h"
#include "tools/datagen/art/ui_draw.h"
#include "tools/datagen/art/ui_figures.h"

namespace gen::ui {

namespace {

// Diagonal caution stripes over a rectangle; the period divides 320 so a
// band of tiles joins without a seam.
void cautionStripes(cairo_t* cr, double x, double y, double w, double h, Rgb a, Rgb b, bool flip) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  setColor(cr, b);
  cairo_paint(cr);
  setColor(cr, a);
  for (double s = x - h - 32; s < x + w + 32; s += 32) {
    const double d = flip ? -h : h;
    cairo_move_to(cr, s, y + h);
    cairo_line_to(cr, s + 16, y + h);
    cairo_line_to(cr, s + 16 + d, y);
    cairo_line_to(cr, s + d, y);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

// A triangular hazard sign.
void hazardSign(cairo_t* cr, double cx, double cy, double r, Rgb fill) {
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx + r * 1.05, cy + r * 0.8);
  cairo_line_to(cr, cx - r * 1.05, cy + r * 0.8);
  cairo_close_path(cr);
  setColor(cr, pal::kInk);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  setColor(cr, fill);
  cairo_fill(cr);
  roundRect(cr, cx - r * 0.09, cy - r * 0.45, r * 0.18, r * 0.75, r * 0.05);
  setColor(cr, pal::kInk);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy + r * 0.55, r * 0.11, 0, 2 * M_PI);
  cairo_fill(cr);
}

// Banner text with a strong outline, centred.
void headline(cairo_t* cr, const std::string& s, double cx, double baseline, double size, Rgb top, Rgb bottom) {
  text(cr, s, cx, baseline, size, Align::Centre, top, bottom, pal::kInk, std::max(2.0, size / 10));
}

// "data\\message.bmp": four 194 x 128 banners.
void drawMessages(const Context& ctx) {
  Canvas c(194, 512);
  cairo_t* cr = c.cr;
  struct Banner {
    const char* big;
    const char* small;
    Rgb top, bottom, glowColour;
  };
  const Banner banners[] = {
      {"READY", "STAND BY", pal::kWhite, pal::kCyan, pal::kAzure},
      {"GO!", "ALL WEAPONS FREE", pal::kGold, pal::kAmber, pal::kAmber},
      {"CLEAR", "STAGE COMPLETE", pal::kWhite, pal::kLime, pal::kTeal},
      {"EXTEND", "ONE MORE LIFE", pal::kRose, pal::kCrimson, pal::kMagenta},
  };
  for (int i = 0; i < 4; ++i) {
    const Banner& b = banners[i];
    const double y0 = 128.0 * i;
    glow(cr, 97, y0 + 64, 90, b.glowColour, 0.35);
    cairo_rectangle(cr, 4, y0 + 30, 186, 2);
    setColor(cr, b.bottom, 0.8);
    cairo_fill(cr);
    cairo_rectangle(cr, 4, y0 + 96, 186, 2);
    cairo_fill(cr);
    headline(cr, b.big, 97, y0 + 82, 44, b.top, b.bottom);
    text(cr, b.small, 97, y0 + 112, 11, Align::Centre, pal::kWhite, pal::kSteel3, pal::kInk, 1.5);
    sparkle(cr, 22, y0 + 40, 8, pal::kWhite, 0.8);
    sparkle(cr, 176, y0 + 88, 6, pal::kWhite, 0.7);
  }
  save(ctx, c, uicuts::Id::Message);
}

// A hero's talk portrait (320 x 128 at y0), drawn beside the balloon like a
// foe's picture: the bust in a round window on the left, the name beside it.
void heroPicture(cairo_t* cr, double y0, int who, const char* role) {
  const Look& l = look(who);
  const double cx = 66, cy = y0 + 64;
  roundRect(cr, 40, y0 + 24, 276, 80, 10);
  fillVertical(cr, y0 + 24, pal::mix(l.accent, pal::kNight2, 0.6), y0 + 104, pal::kInk, 0.85);
  cairo_save(cr);
  cairo_arc(cr, cx, cy, 58, 0, 2 * M_PI);
  cairo_clip_preserve(cr);
  fillVertical(cr, y0 + 6, pal::mix(l.accent, pal::kNight2, 0.5), y0 + 122, pal::kNight0);
  glow(cr, cx, cy - 8, 56, l.accent, 0.4);
  drawBust(cr, cx, cy - 2, 66, l, Mood::Smile);
  cairo_restore(cr);
  cairo_arc(cr, cx, cy, 58, 0, 2 * M_PI);
  setColor(cr, l.accent);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  text(cr, role, 136, y0 + 50, 11, Align::Left, pal::kGold, pal::kAmber, pal::kInk, 1);
  text(cr, l.name, 136, y0 + 80, 22, Align::Left, pal::kWhite, pal::mix(l.accent, pal::kWhite, 0.5), pal::kInk, 2);
  sparkle(cr, 300, y0 + 36, 7, pal::kWhite, 0.8);
}

// "data\\mes_bos.bmp": warning band (two frames), warning card, balloon back
// and frame, and the heroes' talk portraits. The top band is drawn mirrored,
// so the band carries no words.
void drawBossMessages(const Context& ctx) {
  Canvas c(448, 624);
  cairo_t* cr = c.cr;
  for (int f = 0; f < 2; ++f) {
    const double y0 = 64.0 * f;
    cairo_save(cr);
    cairo_rectangle(cr, 0, y0, 320, 64);
    cairo_clip(cr);
    const Rgb hot = f == 0 ? pal::kAmber : pal::kGold;
    cautionStripes(cr, 0, y0 + 4, 320, 10, hot, pal::kInk, false);
    cautionStripes(cr, 0, y0 + 50, 320, 10, hot, pal::kInk, false);
    cairo_rectangle(cr, 0, y0 + 16, 320, 32);
    setColor(cr, f == 0 ? pal::kCrimson : pal::darker(pal::kCrimson, 0.35), 0.75);
    cairo_fill(cr);
    for (int k = 0; k < 4; ++k) hazardSign(cr, 40 + 80 * k, y0 + 33, 12, f == 0 ? pal::kGold : pal::kWhite);
    for (int k = 0; k <= 4; ++k) {  // chevrons between the signs, symmetric
      const double cx = 80.0 * k;
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, cx + s * 14, y0 + 22);
        cairo_line_to(cr, cx + s * 6, y0 + 32);
        cairo_line_to(cr, cx + s * 14, y0 + 42);
      }
      setColor(cr, pal::kWhite, f == 0 ? 0.9 : 0.5);
      cairo_set_line_width(cr, 3);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  // Warning card (320,0,128,64).
  roundRect(cr, 322, 4, 124, 56, 6);
  setColor(cr, pal::kInk, 0.85);
  cairo_fill(cr);
  cautionStripes(cr, 326, 8, 116, 8, pal::kGold, pal::kInk, false);
  cautionStripes(cr, 326, 48, 116, 8, pal::kGold, pal::kInk, false);
  headline(cr, "WARNING", 384, 42, 21, pal::kGold, pal::kCrimson);
  // Balloon back (0,128,400,112): a translucent speech panel.
  roundRect(cr, 6, 134, 388, 100, 18);
  fillVertical(cr, 134, pal::kNight2, 234, pal::kNight0, 0.92);
  hatch(cr, 6, 134, 388, 100, 8, pal::kNight3, 0.18);
  // Balloon frame (0,256,400,112): the rim only, clear inside for the text.
  cairo_set_line_width(cr, 4);
  roundRect(cr, 6, 262, 388, 100, 18);
  gradient(cr, 0, 262, 0, 362, {pal::kSteel3, pal::kSteel1}, Paint::Stroke);
  cairo_set_line_width(cr, 1);
  roundRect(cr, 10.5, 266.5, 379, 91, 15);
  setColor(cr, pal::kGold, 0.8);
  cairo_stroke(cr);
  for (const double x : {18.0, 382.0})
    for (const double y : {274.0, 350.0}) sparkle(cr, x, y, 6, pal::kGold, 0.9);
  // Talk portraits (0,368,320,128) and (0,496,320,128): characters 0 and 1.
  heroPicture(cr, 368, 0, "APPRENTICE WIZARD");
  heroPicture(cr, 496, 1, "WIND WIZARD");
  save(ctx, c, uicuts::Id::BossMessage);
}

// "data\\title.bmp": the card behind "STAGE n" at the start of a stage
// (centred on the playfield; the words land at x 104..296, y 128..160).
void drawStageCard(const Context& ctx) {
  Canvas c(400, 480);
  cairo_t* cr = c.cr;
  cairo_rectangle(cr, 0, 0, 400, 480);
  fillVertical(cr, 0, pal::kNight0, 480, pal::kNight1);
  glow(cr, 200, 150, 220, pal::kNight3, 0.45);
  stars(cr, 0, 0, 400, 480, 90, 0x7A11u);
  // The band that carries the stage number.
  cairo_rectangle(cr, 0, 112, 400, 64);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 400, 0);
  cairo_pattern_add_color_stop_rgba(band, 0, pal::kNight2.r, pal::kNight2.g, pal::kNight2.b, 0);
  cairo_pattern_add_color_stop_rgba(band, 0.5, pal::kNight2.r, pal::kNight2.g, pal::kNight2.b, 0.9);
  cairo_pattern_add_color_stop_rgba(band, 1, pal::kNight2.r, pal::kNight2.g, pal::kNight2.b, 0);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  for (const double y : {112.0, 174.0}) {
    cairo_rectangle(cr, 20, y, 360, 2);
    setColor(cr, pal::kGold, 0.9);
    cairo_fill(cr);
  }
  text(cr, "VELKARO", 200, 100, 16, Align::Centre, pal::kSteel3, pal::kNight3, pal::kInk, 1.5);
  headline(cr, "GET READY", 200, 214, 22, pal::kWhite, pal::kCyan);
  // A compass ring under the words.
  cairo_set_line_width(cr, 2);
  setColor(cr, pal::kGold, 0.7);
  cairo_arc(cr, 200, 320, 60, 0, 2 * M_PI);
  cairo_stroke(cr);
  setColor(cr, pal::kSteel3, 0.5);
  cairo_set_line_width(cr, 1);
  cairo_arc(cr, 200, 320, 48, 0, 2 * M_PI);
  cairo_stroke(cr);
  for (int k = 0; k < 4; ++k) {
    const double a = k * M_PI / 2;
    sparkle(cr, 200 + 60 * std::cos(a), 320 + 60 * std::sin(a), 9, pal::kGold, 0.9);
  }
  sparkle(cr, 200, 320, 30, pal::kCyan, 0.8);
  text(cr, "HOLLOWFEN", 200, 420, 14, Align::Centre, pal::kSteel3, pal::kNight3, pal::kInk, 1.5);
  save(ctx, c, uicuts::Id::Title);
}

// Each stage's foes: the name plates and pictures of its announcements. The
// plate names the foe; the picture beside it shows the foe's shape with its
// class and a warning instead of the name again.
struct Foe {
  const char* name;
  const char* role;
  std::uint32_t seed;
  const char* kind;     // its class, on the picture
  const char* warning;  // what to look out for, on the picture
  // The foe's own silhouette; nullptr for a machine made up from the seed.
  void (*silhouette)(cairo_t* cr, double cx, double cy, double r) = nullptr;
};
struct StageFoes {
  int stageId;
  Foe foes[4];
};
const StageFoes kStageFoes[] = {
    {1,
     {{"GALE CARRIER", "MID-STAGE THREAT", 11, "HEAVY AIR CARRIER", "FANS OF SHOT FROM ITS WINGS"},
      {"GRANITE WYVERN", "STAGE 1 BOSS", 12, "ARMOURED WAR ENGINE", "BREAK ITS GUNS, THEN ITS CORE"},
      {"WYVERN CORE", "FINAL FORM", 13, "EXPOSED REACTOR", "IT FIGHTS TO THE LAST"},
      {"SKY CORSAIR", "ESCORT", 14, "ESCORT GUNSHIP", "KEEP MOVING"}}},
    {2,
     {{"SIEGE CRAWLER", "MID-STAGE THREAT", 21, "TRACKED SIEGE GUN", "SHELLS BURST WHERE THEY LAND"},
      {"IRON STRIDER", "STAGE 2 BOSS", 22, "FOUR-LEGGED WALKER", "ITS BLADES SWEEP WIDE", drawStrider}}},
    {3,
     {{"SPINNING CORE", "MID-STAGE THREAT", 31, "ROTARY BATTERY", "SPIRALS TIGHTEN AS IT SPINS"},
      {"TWIN HALBERD", "STAGE 3 BOSS", 32, "TWIN-BLADED CRUISER", "MIND THE BLADES' REACH", drawHalberd},
      {"HALBERD HEART", "FINAL FORM", 33, "CORE UNSHELLED", "ITS ARM GUN TRACKS YOU"}}},
    {4,
     {{"RISING CRUSHER", "MID-STAGE THREAT", 41, "LIFTING RAM", "DO NOT STAY BENEATH IT"},
      {"STORM BASTION", "STAGE 4 BOSS", 42, "FLYING FORTRESS", "TURRETS FIRST, THEN THE SHIELD", drawBastion},
      {"BASTION SPIRE", "FINAL FORM", 43, "TORN-FREE SPIRE", "FAST AND DESPERATE", drawBastionSpire}}},
    {5,
     {{"DREADNOUGHT", "MID-STAGE THREAT", 51, "SHIP OF THE LINE", "BROADSIDES FROM BOTH FLANKS"},
      {"PALE SERAPH", "STAGE 5 BOSS", 52, "HALOED SPIRE", "ITS MINES DRIFT TOWARD YOU", drawSeraph},
      {"SERAPH AWAKE", "FINAL FORM", 53, "HALO UNBOUND", "THE STORM DOES NOT END"}}},
    {6,
     {{"SKY LEVIATHAN", "MID-STAGE THREAT", 61, "CAPITAL BATTLESHIP", "IT LAUNCHES FIGHTERS AS IT FALLS"},
      {"HOLLOW KING", "FINAL BOSS", 62, "THE LORD OF THE TOWER", "EVERYTHING YOU HAVE", drawHollowKing}}},
    {11, {{"PHANTOM FLEET", "EXTRA STAGE", 71, "GHOST SQUADRON", "THEY COME FROM EVERY SIDE"}}},
};

void namePlate(cairo_t* cr, double y, const Foe& foe) {
  roundRect(cr, 4, y + 6, 312, 52, 8);
  fillVertical(cr, y + 6, pal::darker(pal::kCrimson, 0.45), y + 58, pal::kInk, 0.88);
  roundRect(cr, 4.5, y + 6.5, 311, 51, 8);
  setColor(cr, pal::kCrimson);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  text(cr, foe.role, 16, y + 20, 10, Align::Left, pal::kGold, pal::kAmber, pal::kInk, 1);
  headline(cr, foe.name, 160, y + 48, 24, pal::kWhite, hex(0xFFB0B0));
}

void foePicture(cairo_t* cr, double y, const Foe& foe) {
  // The machine in a hexagonal window on the left; the name on the right.
  cairo_save(cr);
  const double cx = 66, cy = y + 64;
  auto hexagon = [&](double r) {
    for (int k = 0; k < 6; ++k) {
      const double a = M_PI / 6 + k * M_PI / 3;
      if (k == 0)
        cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
      else
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
  };
  roundRect(cr, 40, y + 24, 276, 80, 10);
  fillVertical(cr, y + 24, pal::kNight2, y + 104, pal::kInk, 0.85);
  hexagon(60);
  fillVertical(cr, y + 4, pal::kNight3, y + 124, pal::kNight0);
  hexagon(60);
  cairo_clip(cr);
  glow(cr, cx, cy, 50, pal::kCrimson, 0.45);
  if (foe.silhouette != nullptr)
    foe.silhouette(cr, cx, cy, 48);
  else
    drawMachine(cr, cx, cy, 48, foe.seed);
  cairo_restore(cr);
  hexagon(60);
  setColor(cr, pal::kCrimson);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Its class, then a warning under a hazard sign.
  text(cr, "CLASS", 136, y + 44, 10, Align::Left, pal::kGold, pal::kAmber, pal::kInk, 1);
  auto fitted = [&](const std::string& s, double size, double room) {
    return textWidth(cr, s, size) > room ? size * room / textWidth(cr, s, size) : size;
  };
  text(cr, foe.kind, 136, y + 66, fitted(foe.kind, 16, 172), Align::Left, pal::kWhite, pal::kSteel3, pal::kInk, 1.5);
  hazardSign(cr, 145, y + 86, 7, pal::kGold);
  text(cr, foe.warning, 158, y + 91, fitted(foe.warning, 9, 150), Align::Left, hex(0xFFB0B0), pal::kCrimson, pal::kInk,
       1);
}

void drawStageMessages(const Context& ctx) {
  for (const StageFoes& s : kStageFoes) {
    const uicuts::Sheet* sheet = uicuts::stageMessageSheet(s.stageId);
    if (!sheet) continue;
    Canvas c(sheet->width, sheet->height);
    const int pairs = sheet->height / 192;
    for (int k = 0; k < pairs; ++k) {
      namePlate(c.cr, 192.0 * k, s.foes[k]);
      foePicture(c.cr, 192.0 * k + 64, s.foes[k]);
    }
    save(ctx, c, *sheet);
  }
}

}  // namespace

void drawBanners(const Context& ctx) {
  drawMessages(ctx);
  drawBossMessages(ctx);
  drawStageCard(ctx);
  drawStageMessages(ctx);
}

}  // namespace gen::ui
