#include "assets/fixed_labels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "platform/sjis.h"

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
  EXPECT_EQ(fixedLabel("ｺﾛｽｹ     "), "Koro     ");                           // padding kept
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

}  // namespace
