// The game's four bitmap fonts and the text and number drawing built on them.
// Texts are single-byte: ASCII and half-width katakana (0xA1..0xDF).
#pragma once

namespace font {
constexpr int kSmall = 0;   // 8 x 16 cells, advance 8
constexpr int kMedium = 1;  // 16 x 16 cells, advance 12
constexpr int kLarge = 2;   // 32 x 32 cells, advance 24
constexpr int kTiny = 3;    // 6 x 8 cells, advance 6
}  // namespace font

// Loads the four font sheets; a missing sheet ends the game (missing-image rule).
void loadBitmapFonts();
// Glyph image handle of font type t, byte b (-1 if none).
int fontGlyph(int type, int byte);

void drawText(int fontType, int x, int y, const char* text);
void drawTextFaded(int fontType, int x, int y, const char* text, int scale255, int alpha);
// Right-aligned in cells 0..lastCell; style = font type + 10 * pad-with-zeros.
void drawNumber(int value, int x, int y, int lastCell, int style);
void drawNumberFaded(int value, int x, int y, int lastCell, int alpha, int style);
