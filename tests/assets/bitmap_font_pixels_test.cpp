// Bitmap numbers and texts on the drawn picture: each number layout must put
// the same pixels on screen as the text it stands for.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "assets/bitmap_font.h"
#include "platform/platform.h"
#include "tests/support/harness.h"

namespace {

class FontPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Options o;
    o.headless = true;
    o.root = folder.root.string();
    ASSERT_EQ(plat::start(o), 0);
    loadBitmapFonts();
  }
  void TearDown() override { plat::shutdown(); }

  // The picture's top-left 64 x 48 pixels after `draw`, as BMP bytes.
  template <typename Draw>
  std::string picture(Draw draw) {
    plat::clearTarget();
    draw();
    EXPECT_EQ(plat::saveScreenBmp(0, 0, 64, 48, "save\\cells.bmp"), 0);
    std::ifstream in(folder.save() / "cells.bmp", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  harness::GameFolder folder{"fontpixels"};
};

TEST_F(FontPixels, NumbersDrawTheDigitsTheirCellsShow) {
  struct Case {
    int value, lastCell, style;
    const char* text;  // what the cells show, a blank for an empty cell
  } cases[] = {
      {5, 2, 10, "005"}, {5, 2, 0, "  5"}, {1234, 2, 0, "234"}, {-7, 3, 0, "-  7"}, {42, 3, 11, "0042"},
  };
  for (const Case& c : cases) {
    const int type = c.style % 10;
    const std::string number = picture([&] { drawNumber(c.value, 0, 8, c.lastCell, c.style); });
    const std::string text = picture([&] { drawText(type, 0, 8, c.text); });
    EXPECT_EQ(number, text) << c.value << " style " << c.style;
    EXPECT_NE(number, picture([] {})) << "nothing drawn for " << c.value;
  }
}

TEST_F(FontPixels, VoicedMarkSitsOverThePreviousCharacter) {
  const std::string combined = picture([] { drawText(0, 8, 16, "\xB6\xDE"); });  // ｶﾞ
  const std::string parts = picture([] {
    drawText(0, 8, 16, "\xB6");
    drawText(0, 8 + 8, 16, "\xDE");  // a mark alone at the next cell: the same shift applies
  });
  EXPECT_EQ(combined, parts);
  // And the shift is really there: unshifted, the mark would land elsewhere.
  const std::string unshifted = picture([] {
    drawText(0, 8, 16, "\xB6");
    drawText(0, 8 + 8 + 2, 16 + 4, "\xDE");
  });
  EXPECT_NE(combined, unshifted);
  const std::string withNext = picture([] {
    drawText(0, 8, 16,
             "\xB6\xDE"
             "A");
  });
  const std::string nextAtSecondCell = picture([] {
    drawText(0, 8, 16, "\xB6\xDE");
    drawText(0, 16, 16, "A");  // the mark did not move the pen
  });
  EXPECT_EQ(withNext, nextAtSecondCell);
}

}  // namespace
