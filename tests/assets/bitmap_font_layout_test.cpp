#include "assets/bitmap_font_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Glyph {
  int x, y;
  char c;
  bool operator==(const Glyph&) const = default;
};

std::vector<Glyph> number(int value, int lastCell, int style, int minusCell = 0) {
  std::vector<Glyph> out;
  font::forEachNumberGlyph(value, 0, 0, lastCell, style, minusCell, [&](int x, int y, unsigned char b) {
    out.push_back({x, y, static_cast<char>(b)});
  });
  return out;
}

// Cells of a number in the small font (advance 8, centre 4 px into the cell),
// as a string with blanks for cells drawn nothing.
std::string cells(const std::vector<Glyph>& glyphs, int width) {
  std::string s(width, ' ');
  for (const Glyph& g : glyphs) s.at((g.x - 4) / 8) = g.c;
  return s;
}

TEST(BitmapNumber, CellLayouts) {
  struct Case {
    int value, lastCell, style;
    const char* shown;
  } cases[] = {
      {5, 2, 10, "005"},    // padded
      {5, 2, 0, "  5"},     // only the last cell
      {1234, 2, 0, "234"},  // digits that do not fit are dropped
      {-7, 3, 0, "-  7"},   // minus sign always in cell 0
      {0, 3, 0, "   0"},   {0, 1, 10, "00"}, {-42, 4, 0, "-  42"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cells(number(c.value, c.lastCell, c.style), c.lastCell + 1), c.shown) << c.value;
  }
}

TEST(BitmapNumber, FadedMinusSitsOneCellRight) {
  auto glyphs = number(-7, 3, 0, 1);
  ASSERT_EQ(glyphs.front().c, '-');
  EXPECT_EQ(glyphs.front().x, 8 + 4);
}

TEST(BitmapNumber, FontMetricsPlaceCentres) {
  // Font 1: advance 12, height 16 -> centres 6 + 12k, y 8.
  auto glyphs = number(12, 1, 1);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0], (Glyph{18, 8, '2'}));
  EXPECT_EQ(glyphs[1], (Glyph{6, 8, '1'}));
}

TEST(BitmapText, VoicedMarkSitsOverPreviousCharacterWithoutMovingThePen) {
  std::vector<Glyph> out;
  // "ｶﾞA": 0xB6 0xDE 'A' in font 0 (advance 8, height 16).
  font::forEachTextGlyph(0, 100, 50,
                         "\xB6\xDE"
                         "A",
                         255, [&](int x, int y, unsigned char b) {
                           out.push_back({x, y, static_cast<char>(b)});
                         });
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], (Glyph{104, 58, '\xB6'}));
  // The mark's cell starts where the pen stands; it is pulled a quarter
  // advance left and 4 pixels up, onto the previous character's top right.
  EXPECT_EQ(out[1], (Glyph{108 + 4 - 2, 58 - 4, '\xDE'}));
  EXPECT_EQ(out[2], (Glyph{112, 58, 'A'}));
}

TEST(BitmapText, EmptyTextDrawsNothingAndScaledAdvanceTruncates) {
  int n = 0;
  font::forEachTextGlyph(2, 0, 0, "", 255, [&](int, int, unsigned char) { ++n; });
  EXPECT_EQ(n, 0);
  std::vector<int> xs;
  // Font 2 advance 24 at scale 128/255: the pen moves (24 * 128) / 255 = 12.
  font::forEachTextGlyph(2, 0, 0, "AB", 128, [&](int x, int, unsigned char) { xs.push_back(x); });
  EXPECT_EQ(xs, (std::vector<int>{12, 24}));
}

}  // namespace
