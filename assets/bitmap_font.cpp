/*
 * Cuts four font sheets into one flat glyph table of 256 slots per font. Texts and numbers are
 * drawn by taking each glyph position from the layout helpers and drawing that glyph's image
 * there. loadBitmapFonts must run before anything is drawn; until then fontGlyph returns -1.
 */
#include "assets/bitmap_font.h"

#include <cstring>

#include "assets/bitmap_font_layout.h"
#include "assets/missing_image.h"
#include "platform/platform.h"

namespace {

constexpr int kGlyphsPerFont = 256;
// Only 255 cells are cut from each sheet, so slot 255 of every font keeps the -1 set by
// loadBitmapFonts.
constexpr int kLoadedGlyphs = 255;  // byte 255 has no glyph

struct FontInfo {
  const char* file;
  int cellW, cellH;
};

constexpr FontInfo kFonts[4] = {
    {"data\\font_08.bmp", 8, 16},
    {"data\\font_16.bmp", 16, 16},
    {"data\\font_32.bmp", 32, 32},
    {"data\\font_08_06.bmp", 6, 8},
};

int fontGlyphs[4 * kGlyphsPerFont];
bool fontGlyphsInitialised = false;

int glyphFor(int type, unsigned char b) {
  // Out-of-range font types fall back to font 0, matching the small-font default of metricsOf.
  if (type < 0 || type > 3) type = 0;
  return fontGlyphs[type * kGlyphsPerFont + b];
}

}  // namespace

void loadBitmapFonts() {
  for (int& g : fontGlyphs) g = -1;
  fontGlyphsInitialised = true;
  for (int t = 0; t < 4; ++t) {
    const FontInfo& f = kFonts[t];
    // Font t's glyphs start at slot t·256. A non-zero result sends the file name to missingImage.
    if (plat::loadDivImage(f.file, kLoadedGlyphs, 16, 16, f.cellW, f.cellH, &fontGlyphs[t * kGlyphsPerFont]) != 0) {
      missingImage(f.file);
    }
  }
}

int fontGlyph(int type, int byte) {
  if (!fontGlyphsInitialised || byte < 0 || byte > 255) return -1;
  return glyphFor(type, static_cast<unsigned char>(byte));
}

void drawText(int fontType, int x, int y, const char* text) {
  font::forEachTextGlyph(fontType, x, y, text, 255, [&](int cx, int cy, unsigned char b) {
    plat::drawRotated(cx, cy, 1.0, 0.0, glyphFor(fontType, b), true);
  });
}

void drawTextFaded(int fontType, int x, int y, const char* text, int scale255, int alpha) {
  font::forEachTextGlyph(fontType, x, y, text, scale255, [&](int cx, int cy, unsigned char b) {
    plat::setBlendMode(plat::kBlendAlpha, alpha);
    plat::drawRotated(cx, cy, scale255 / 255.0, 0.0, glyphFor(fontType, b), true);
  });
}

void drawNumber(int value, int x, int y, int lastCell, int style) {
  font::forEachNumberGlyph(value, x, y, lastCell, style, 0, [&](int cx, int cy, unsigned char b) {
    // style % 10 picks the font, so style 12 draws with font 2, padded with zeros.
    plat::drawRotated(cx, cy, 1.0, 0.0, glyphFor(style % 10, b), true);
  });
}

// The faded number puts its minus sign one cell further right.
void drawNumberFaded(int value, int x, int y, int lastCell, int alpha, int style) {
  font::forEachNumberGlyph(value, x, y, lastCell, style, 1, [&](int cx, int cy, unsigned char b) {
    plat::setBlendMode(plat::kBlendAlpha, alpha);
    plat::drawRotated(cx, cy, 1.0, 0.0, glyphFor(style % 10, b), true);
  });
}
