#include "frontend/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sjis.h"

namespace {

using plat::sjis;

std::string repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

std::vector<std::string> wrapped(const std::string& text, int width) {
  std::vector<std::string> lines;
  const int last = break_lines(text, width, lines);
  EXPECT_EQ(last + 1, static_cast<int>(lines.size()));
  return lines;
}

TEST(BreakLines, WrapsTwoByteTextAtTheByteLimit) {
  // Width 32: limit 62 bytes, so 31 two-byte characters fit on a line.
  const std::string a = sjis("あ");
  const auto lines = wrapped(repeat(a, 40), 32);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], repeat(a, 31));
  EXPECT_EQ(lines[1], repeat(a, 9));
}

TEST(BreakLines, ClosingMarkAtTheLimitStaysOnTheFullLine) {
  const std::string a = sjis("あ");
  for (const char* mark : {"。", "、", "」", "）", "】"}) {
    const std::string text = repeat(a, 31) + sjis(mark) + a + a;
    const auto lines = wrapped(text, 32);
    ASSERT_EQ(lines.size(), 2u) << mark;
    EXPECT_EQ(lines[0], repeat(a, 31) + sjis(mark)) << mark;
    EXPECT_EQ(lines[1], a + a) << mark;
  }
  // An opening bracket is no closing mark: it moves to the next line.
  const auto lines = wrapped(repeat(a, 31) + sjis("「") + a, 32);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], sjis("「") + a);
}

TEST(BreakLines, CounterRestartsDifferentlyAfterOneAndTwoByteBreaks) {
  // Width 3: limit 4. One-byte text breaks when the fourth character arrives
  // and the breaking character counts from 0, so later lines hold 4.
  EXPECT_EQ(wrapped("abcdefghijk", 3), (std::vector<std::string>{"abc", "defg", "hijk"}));
  // Two-byte text: the breaking character already counts 1 on its line.
  const std::string a = sjis("あ");
  EXPECT_EQ(wrapped(repeat(a, 5), 3), (std::vector<std::string>{a + a, a + a, a}));
}

TEST(BreakLines, HashRForcesABreakAndIsNotDrawn) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"abc#rdef", {"abc", "def"}},
      {"#rabc", {"", "abc"}},
      {"abc#r", {"abc", ""}},
      {"a#b#", {"a#b#"}},  // "#" without "r" is text
      {"", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrapped(c.text, 32), c.lines) << c.text;
}

TEST(BreakLines, KeepsAtMost64LinesAndNeverSplitsACharacter) {
  const auto lines = wrapped(repeat("x#r", 100), 32);
  EXPECT_EQ(lines.size(), 64u);
  // A lead byte as the last byte of the text is taken alone.
  const std::string cut = "ab\x82";
  EXPECT_EQ(wrapped(cut, 32), std::vector<std::string>{cut});
  // The byte after a lead byte belongs to it, even when it is "#".
  EXPECT_EQ(wrapped("\x82#r", 32), std::vector<std::string>{"\x82#r"});
}

TEST(BreakLines, TextBeyond1023BytesIsCut) {
  size_t total = 0;
  for (const auto& line : wrapped(std::string(2000, 'x'), 32)) total += line.size();
  EXPECT_EQ(total, 1023u);
}

TEST(TakeField, CutsFieldsAtBarSemicolonAndLineFeed) {
  std::string buffer = "1;2|word";
  EXPECT_EQ(take_field(buffer), "1");
  EXPECT_EQ(take_field(buffer), "2");
  EXPECT_EQ(take_field(buffer), "word");
  EXPECT_EQ(take_field(buffer), "word");
  EXPECT_EQ(buffer, "word");

  std::string lines = "ab\ncd";
  EXPECT_EQ(take_field(lines), "ab");
  EXPECT_EQ(lines, "cd");
}

TEST(TakeField, SecondByteOfATwoByteCharacterIsNoSeparator) {
  // 0x7C ("|") as the second byte of a two-byte character (as in "ポ" = 83 7C).
  const std::string so = sjis("ポ");
  ASSERT_EQ(so, "\x83\x7C");
  std::string buffer = so + "|x";
  EXPECT_EQ(take_field(buffer), so);
  EXPECT_EQ(buffer, "x");
}

TEST(CleanText, DropsTabsAndTheCrOfCrLf) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"a\tb\r\nc", "ab\nc"},
      {"lone\rcr", "lone\rcr"},
      {"\r\r\n", "\r\n"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(clean_text(c.in), c.out);
}

TEST(WrapScriptLines, BreaksAt50BytesUnlessAClosingMarkFollows) {
  const std::string a = sjis("あ");
  std::vector<std::string> display;
  wrap_script_lines({std::string(60, 'x'), repeat(a, 25) + sjis("、"), "", "#r#r"}, display);
  EXPECT_EQ(display, (std::vector<std::string>{std::string(50, 'x'), std::string(10, 'x'), repeat(a, 25) + sjis("、"),
                                               "", "#r#r"}));
}

TEST(WrapScriptLines, KeepsAtMost256DisplayLines) {
  std::vector<std::string> display;
  wrap_script_lines(std::vector<std::string>(200, std::string(120, 'x')), display);
  EXPECT_EQ(display.size(), 256u);
}

}  // namespace
