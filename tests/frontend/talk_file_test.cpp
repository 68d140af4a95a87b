/*
 * Tests parseTalkTable, which turns the text of a talk table into TalkRecord rows of five numbers
 * and one text field. Each case in the first table is fed as a single row ended by CR LF and
 * compared field by field. The cases cover both separators, tab removal, strtol-style numbers
 * clamped to 32 bits, and short rows in which the remaining text fills every later field. The
 * second test covers whole-table rules: skipped comments and empty lines, the stop at EOF, the cap
 * of 64 records and damaged bytes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "frontend/talk_file.h"

namespace {

TEST(TalkFile, ReadsRecordsAndSurvivesDamagedLines) {
  struct Case {
    const char* what;
    std::string line;
    // want lists talk_id, speaker_row, speaker_column, speaker_shift, side and talk_text in the
    // order the checks below compare them.
    TalkRecord want;
  } const cases[] = {
      {"a whole line", "4|8|0|1|1|Welcome.#rTake it back!", {4, 8, 0, 1, 1, "Welcome.#rTake it back!"}},
      {"';' separates too, tabs are dropped", "\t7;\t2 ;1;-1;-1;Hi\tthere", {7, 2, 1, -1, -1, "Hithere"}},
      {"numbers read as strtol does", "12abc|x|-3|+2|1|t", {12, 0, -3, 2, 1, "t"}},
      {"out-of-range numbers stay within 32 bits",
       "99999999999|-99999999999|0|0|1|t",
       {INT_MAX, INT_MIN, 0, 0, 1, "t"}},
      // With no separator left, every further field repeats the rest.
      {"a line cut short", "5|6", {5, 6, 6, 6, 6, "6"}},
      {"no separator at all", "words", {0, 0, 0, 0, 0, "words"}},
      {"empty fields", "|||||", {0, 0, 0, 0, 0, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The added CR LF makes each case a complete row; the assertion then requires exactly one
    // record from it.
    const auto records = parseTalkTable(c.line + "\r\n");
    ASSERT_EQ(records.size(), 1u);
    const TalkRecord& r = records[0];
    EXPECT_EQ(r.talk_id, c.want.talk_id);
    EXPECT_EQ(r.speaker_row, c.want.speaker_row);
    EXPECT_EQ(r.speaker_column, c.want.speaker_column);
    EXPECT_EQ(r.speaker_shift, c.want.speaker_shift);
    EXPECT_EQ(r.side, c.want.side);
    EXPECT_EQ(r.talk_text, c.want.talk_text);
  }
}

TEST(TalkFile, SkipsCommentsAndEmptyLinesStopsAtEofAndKeeps64) {
  // The comment and empty lines are skipped, and "EOF" ends the table, so the row with id 3 after
  // it is dropped and ids 1 and 2 remain.
  const auto records = parseTalkTable("// header\r\n\r\n1|2|0|1|1|a\r\n\r\n2|2|0|1|1|b\r\nEOF\r\n3|2|0|1|1|c\r\n");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1].talk_id, 2);

  std::string many;
  // One hundred rows with ids 0 to 99, ended by LF only; only the first 64 are kept, so the last
  // id is 63.
  for (int k = 0; k < 100; ++k) many += std::to_string(k) + "|0|0|0|1|t\n";
  const auto capped = parseTalkTable(many);
  ASSERT_EQ(capped.size(), 64u);
  EXPECT_EQ(capped.back().talk_id, 63);

  EXPECT_TRUE(parseTalkTable("").empty());
  // Bytes that are no text at all still read without harm.
  const std::string garbage("\x00\xff\x81|\x9f\r\r\n\xe0", 9);
  // Only a bound on the record count is checked here, not the values read.
  EXPECT_LE(parseTalkTable(garbage).size(), 2u);
}

}  // namespace
