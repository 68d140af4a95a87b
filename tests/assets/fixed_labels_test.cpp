#include "assets/fixed_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "assets/bitmap_font_layout.h"
#include "platform/sjis.h"
#include "tests/datagen/sprites_bmp.h"

namespace {

using Table = std::map<std::string, std::string>;

Table parse(const std::string& bytes) {
  return parseLabelFile({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

// The generated English label file.
Table englishLabels() {
  std::ifstream in(std::filesystem::path(VELKARO_GAME_DIR) / "lang" / "en" / "labels.txt", std::ios::binary);
  return parse({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
}

TEST(FixedLabels, ParsesLinesAndSkipsWhatIsNotALabel) {
  const std::string tooLong(kMaxLabelBytes + 1, 'x');
  struct Case {
    const char* what;
    std::string bytes;
    Table expected;
  };
  const Case cases[] = {
      {"CR LF and LF lines", "a|A\r\nb|B\nc|C", {{"a", "A"}, {"b", "B"}, {"c", "C"}}},
      {"comments and blank lines", "// a|A\r\n\r\n\nb|B\r\n", {{"b", "B"}}},
      {"no separator or an empty side", "ab\r\n|B\r\nc|\r\n | \r\n", {}},
      {"trailing spaces trimmed, the first line wins", "a  |A \r\na|Z\r\n", {{"a", "A"}}},
      {"a side too long", "a|" + tooLong + "\r\n" + tooLong + "|B\r\n", {}},
      {"the translation may hold a bar", "a|A|B\r\n", {{"a", "A|B"}}},
      // 0x83 0x7C is one two-byte character whose second byte is "|".
      {"a two-byte character is not split", "\x83\x7C|P\r\n", {{"\x83\x7C", "P"}}},
      {"a lead byte at the end", "a|A\r\n\x83", {{"a", "A"}}},
      {"zero bytes are no label", std::string("a\0|A\r\nb|B\0\r\n", 12), {}},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.bytes), c.expected) << c.what;
}

TEST(FixedLabels, IgnoresInputPastTheCap) {
  std::string bytes(kMaxLabelFileBytes - 2, '\n');
  bytes += "a|A\r\n";
  EXPECT_EQ(parse(bytes), (Table{}));
}

TEST(FixedLabels, FallsBackToTheBuiltInText) {
  const std::string start = plat::sjis(labels::kTitle[0]);
  const std::string pad = plat::sjis("ｺﾛｽｹ     ");
  setFixedLabels({{start, "Start"}, {plat::sjis("ｺﾛｽｹ"), "Koro"}});
  EXPECT_EQ(fixedLabel(labels::kTitle[0]), "Start");
  EXPECT_EQ(fixedLabel(labels::kTitle[1]), plat::sjis(labels::kTitle[1]));  // missing: built-in
  EXPECT_EQ(fixedLabel("ｺﾛｽｹ     "), "Koro     ");                          // padding kept
  setFixedLabels({});
  EXPECT_EQ(fixedLabel(labels::kTitle[0]), start);
}

// Every label the screens draw has its English line in the generated label
// file; texts already in plain ASCII need none.
TEST(FixedLabels, EnglishFileCoversEveryLabelOfTheScreens) {
  const Table english = englishLabels();
  ASSERT_FALSE(english.empty());
  for (std::span<const char* const> table : labels::kAll) {
    for (const char* label : table) {
      const std::string builtIn = plat::sjis(label);
      bool ascii = true;
      for (char c : builtIn) ascii = ascii && c >= 0x20 && c < 0x7F;
      if (ascii) continue;
      const auto found = english.find(builtIn);
      ASSERT_NE(found, english.end()) << label;
      for (char c : found->second) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << label;
    }
  }
}

// The option menus' rows stand at x 132 with their values from x 292: in
// the medium font (advance 12) a row label of more than 12 characters runs
// into its value.
TEST(FixedLabels, EnglishMenuRowsLeaveRoomForTheirValues) {
  const Table english = englishLabels();
  using Labels = std::span<const char* const>;
  for (Labels table : {Labels(labels::kConfig), Labels(labels::kGameData)})
    for (const char* label : table) {
      const auto found = english.find(plat::sjis(label));
      if (found == english.end()) continue;
      EXPECT_LE(found->second.size(), 12u) << found->second;
    }
}

// A generated font sheet: 16 x 16 cells, the glyph of byte b in cell b.
struct FontSheet {
  datagen_test::Image image;
  int cellW = 0, cellH = 0;
  // The ink's right edge in the glyph's cell (0: the glyph has no ink).
  int inkRight(unsigned char b) const {
    const int x0 = (b % 16) * cellW, y0 = (b / 16) * cellH;
    int right = 0;
    for (int y = y0; y < y0 + cellH; ++y)
      for (int x = x0; x < x0 + cellW; ++x)
        if (image.alpha(x, y) > 32) right = std::max(right, x - x0 + 1);
    return right;
  }
};

FontSheet fontSheet(int type) {
  struct File {
    const char* name;
    int cellW, cellH;
  };
  constexpr File kFiles[] = {
      {"font_08.bmp", 8, 16}, {"font_16.bmp", 16, 16}, {"font_32.bmp", 32, 32}, {"font_08_06.bmp", 6, 8}};
  FontSheet sheet;
  const File& f = kFiles[type];
  sheet.cellW = f.cellW;
  sheet.cellH = f.cellH;
  EXPECT_TRUE(datagen_test::readBmp32(std::filesystem::path(VELKARO_GAME_DIR) / "data" / f.name, sheet.image))
      << f.name;
  return sheet;
}

// Every English label, drawn as its screen draws it (the place's font, or the
// smaller one the screen falls back to), ends its ink within the room the
// screen gives it: a name does not run into the next, nor a row into its value.
TEST(FixedLabels, EveryEnglishLabelFitsItsPlaceOnTheScreen) {
  FontSheet sheets[4];
  for (int type = 0; type < 4; ++type) sheets[type] = fontSheet(type);
  ASSERT_FALSE(sheets[font::kMedium].image.px.empty());
  setFixedLabels(englishLabels());
  for (const labels::Place& place : labels::kPlaces) {
    const int type = placeFont(place);
    const FontSheet& sheet = sheets[type];
    for (const char* label : place.labels) {
      const std::string text = fixedLabel(label);
      int right = 0;
      // Each glyph is drawn centred on the point the layout gives.
      font::forEachTextGlyph(type, 0, 0, text.c_str(), 255, [&](int centreX, int, unsigned char b) {
        if (const int ink = sheet.inkRight(b); ink > 0) right = std::max(right, centreX - sheet.cellW / 2 + ink);
      });
      EXPECT_LE(right, place.width) << "\"" << text << "\" in font " << type;
    }
  }
  setFixedLabels({});
}

// The built-in labels keep each place's own font; a table falls back to the
// smaller font as a whole.
TEST(FixedLabels, TheSmallerFontServesAWholeTableOnlyWhenALabelIsTooWide) {
  setFixedLabels({});
  for (const labels::Place& place : labels::kPlaces) EXPECT_EQ(placeFont(place), place.font) << place.labels[0];
  const labels::Place& names = labels::kCharacterPlace;
  setFixedLabels({{plat::sjis(names.labels[0]), "Sevench"}});  // 7 x 12 pixels fit in 88
  EXPECT_EQ(placeFont(names), font::kMedium);
  setFixedLabels({{plat::sjis(names.labels[5]), "Eightchr"}});  // 8 x 12 do not
  EXPECT_EQ(placeFont(names), font::kSmall);
  EXPECT_EQ(placeFont(labels::kTitlePlace), font::kLarge);  // a place without a smaller font keeps its own
  setFixedLabels({});
}

}  // namespace
