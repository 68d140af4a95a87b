/*
 * Covers the ranking table: kRankRows rows of fixed-layout binary fields, each field an array
 * indexed by board, saved as kRankFileBytes followed by a decimal check value. The check sums
 * values from board 9 only, leaving out its stage breakdown; the score is taken modulo 100 and the
 * int32 sum may wrap. placeRankEntry writes an entry into the last row, and sortRankBoard then
 * orders that one board, so a new entry sorts below older ones it ties with. Decoding refuses
 * files of the wrong length, with bad check text or with a check that does not match, leaving the
 * table as it was.
 */
#include "records/ranking.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string tailOf(const std::vector<uint8_t>& file) { return std::string(file.begin() + kRankFileBytes, file.end()); }

class RankingTest : public ::testing::Test {
 protected:
  std::unique_ptr<RankTable> table = std::make_unique<RankTable>();

  // Places the entry in the last row, then sorts only that board; without the sort the entry would
  // stay in row 99.
  void enter(int board, int32_t score, std::string_view name) {
    RankEntry e;
    e.score = score;
    e.playerName = name;
    e.date = "2026/12/13";
    placeRankEntry(*table, board, e);
    sortRankBoard(*table, board);
  }
  std::string nameAt(int row, int board) const {
    return std::string(rankText(table->rows[row].playerName[board], kRankNameBytes));
  }
};

TEST_F(RankingTest, RowLayoutMatchesTheFile) {
  RankRow& row = table->rows[1];
  row.reserved0 = 0x11;
  row.score[0] = 0x22;
  row.character[9] = 0x33;
  row.fps[0] = 0x44;
  row.reservedArrays[3][9] = 0x55;
  row.playerName[0][0] = 'N';
  row.date[1][0] = 'D';
  row.note[9][10] = 'T';
  row.reservedBytes[1] = 0x66;
  row.stageBreakdown[0][0][0] = 0x77;
  row.stageBreakdown[9][7][5] = 0x78;
  row.magicCount[0] = 0x79;
  row.crabMedalCount[9] = 0x7A;
  row.reserved1 = 0x7B;
  const std::vector<uint8_t> file = encodeRanking(*table);
  // Row 1 starts one row in, so each offset below is counted from kRankRowBytes. Fields follow one
  // another with no padding: ten 4-byte scores from 4 to 43 put character[9] at 44 + 36.
  const size_t base = kRankRowBytes;
  struct Case {
    size_t offset;
    uint8_t value;
  };
  // The offsets give the sizes: nine-byte names from 284, twelve-byte dates from 374 and notes
  // from 494, two reserved bytes from 614, and an 8 x 6 int32 breakdown per board from 616, so
  // breakdown[9][7][5] sits at 616 + 479 * 4 = 2532.
  const Case cases[] = {{0, 0x11},    {4, 0x22},       {44 + 36, 0x33},       {84, 0x44},  {124 + 156, 0x55},
                        {284, 'N'},   {374 + 12, 'D'}, {494 + 108 + 10, 'T'}, {615, 0x66}, {616, 0x77},
                        {2532, 0x78}, {2536, 0x79},    {2656 + 36, 0x7A},     {2696, 0x7B}};
  for (const Case& c : cases) EXPECT_EQ(file[base + c.offset], c.value) << c.offset;
  auto back = std::make_unique<RankTable>();
  ASSERT_TRUE(decodeRanking(file, *back));
  EXPECT_EQ(encodeRanking(*back), file);
}

TEST_F(RankingTest, ANewTableEndsWithTheDigitZero) {
  const std::vector<uint8_t> file = encodeRanking(*table);
  EXPECT_EQ(file.size(), size_t{kRankFileBytes} + 1);
  EXPECT_EQ(tailOf(file), "0");
}

TEST_F(RankingTest, CheckCoversColumnNineOnly) {
  struct Case {
    void (*change)(RankRow&);
    bool detected;
  };
  const Case cases[] = {
      {[](RankRow& r) { r.score[0] = 123456; }, false},
      {[](RankRow& r) { r.character[8] = 5; }, false},
      {[](RankRow& r) { r.playerName[2][0] = 'Q'; }, false},
      {[](RankRow& r) { r.stageBreakdown[9][0][0] = 1; }, false},  // breakdown is never summed
      {[](RankRow& r) { r.score[9] = 12345; }, true},
      {[](RankRow& r) { r.score[9] = 1200; }, false},  // a multiple of 100 vanishes
      {[](RankRow& r) { r.fps[9] = 61; }, true},
      {[](RankRow& r) { r.missCount[9] = 2; }, true},
      {[](RankRow& r) { r.crabMedalCount[9] = 7; }, true},
  };
  const std::vector<uint8_t> good = encodeRanking(*table);
  for (size_t i = 0; i < std::size(cases); ++i) {
    auto changed = std::make_unique<RankTable>();
    // Each case changes a fresh table and then puts back the check text of the unchanged one, so
    // decoding passes exactly when the change does not reach the check.
    cases[i].change(changed->rows[42]);
    std::vector<uint8_t> file = encodeRanking(*changed);
    file.resize(kRankFileBytes);
    file.insert(file.end(), good.begin() + kRankFileBytes, good.end());  // keep the old check text
    auto out = std::make_unique<RankTable>();
    EXPECT_EQ(decodeRanking(file, *out), !cases[i].detected) << "case " << i;
  }
}

TEST_F(RankingTest, NegativeAndWrappingCheckValues) {
  table->rows[0].score[9] = -250;  // remainder keeps the sign: -50
  table->rows[1].fps[9] = -7;
  std::vector<uint8_t> file = encodeRanking(*table);
  EXPECT_EQ(tailOf(file), "-57");
  auto back = std::make_unique<RankTable>();
  EXPECT_TRUE(decodeRanking(file, *back));
  EXPECT_EQ(back->rows[0].score[9], -250);
  // INT32_MAX + 100 - 50 - 7 wraps: INT32_MAX + 43 is INT32_MIN + 42, and the written check still
  // decodes.
  table->rows[2].magicCount[9] = INT32_MAX;
  table->rows[3].magicCount[9] = 100;
  file = encodeRanking(*table);
  EXPECT_TRUE(decodeRanking(file, *back));
  EXPECT_EQ(rankingCheckValue(*back), INT32_MIN + 42);
}

TEST_F(RankingTest, MalformedFilesAreRejected) {
  const std::vector<uint8_t> good = encodeRanking(*table);
  auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + n); };
  auto tail = [&](const std::string& t) {
    std::vector<uint8_t> f = cut(kRankFileBytes);
    f.insert(f.end(), t.begin(), t.end());
    return f;
  };
  // Refused: no bytes, a single row, one byte short, no check text, a trailing space, a letter
  // after digits, letters alone and a second minus sign.
  const std::vector<std::vector<uint8_t>> bad = {
      cut(0),      cut(2700),  cut(kRankFileBytes - 1), cut(kRankFileBytes), tail("0 "), tail("00x"),
      tail("abc"), tail("-0-")};
  for (size_t i = 0; i < bad.size(); ++i) {
    auto out = std::make_unique<RankTable>();
    out->rows[0].score[1] = 5;
    EXPECT_FALSE(decodeRanking(bad[i], *out)) << "case " << i;
    EXPECT_EQ(out->rows[0].score[1], 5);
  }
}

TEST_F(RankingTest, UnterminatedTextsAreTerminatedOnRead) {
  std::vector<uint8_t> file = encodeRanking(*table);
  // Decoding forces the last byte of each text field to zero, leaving eight characters of a name
  // and eleven of a date or note.
  for (size_t i = 284; i < 614; ++i) file[i] = 'A';  // names, dates and notes of row 0 with no zero
  auto back = std::make_unique<RankTable>();
  ASSERT_TRUE(decodeRanking(file, *back));
  EXPECT_EQ(std::string(back->rows[0].playerName[9]), "AAAAAAAA");
  EXPECT_EQ(std::string(back->rows[0].date[0]), "AAAAAAAAAAA");
  EXPECT_EQ(std::string(back->rows[0].note[9]), "AAAAAAAAAAA");
}

TEST_F(RankingTest, AnEmptyBoardAcceptsScoreZeroButNotNegative) {
  EXPECT_TRUE(rankingAccepts(*table, 0, 0));
  EXPECT_FALSE(rankingAccepts(*table, 0, -1));
  EXPECT_FALSE(rankingAccepts(*table, 10, 100));
  EXPECT_FALSE(rankingAccepts(*table, -1, 100));
}

TEST_F(RankingTest, EntriesSortDescendingWithTiesBelowOlderEntries) {
  enter(1, 300, "FIRST");
  enter(1, 500, "TOP");
  enter(1, 300, "SECOND");
  enter(1, 100, "LOW");
  enter(1, 300, "THIRD");
  // SECOND and THIRD tie FIRST at 300 and stay below it in the order they arrived.
  const char* expected[] = {"TOP", "FIRST", "SECOND", "THIRD", "LOW"};
  for (int row = 0; row < 5; ++row) EXPECT_EQ(nameAt(row, 1), expected[row]) << row;
  EXPECT_EQ(table->rows[5].score[1], 0);
  EXPECT_EQ(table->rows[0].score[0], 0) << "other boards do not move";
}

TEST_F(RankingTest, ARunLandsAtTheTopInTheMiddleOrAtTheEnd) {
  struct Case {
    int32_t score;
    int row;  // where the new entry lands among 500, 400 and 300 (a score of 0 stays last)
  } cases[] = {{600, 0}, {450, 1}, {350, 2}, {100, 3}, {0, 99}, {500, 1}, {300, 3}};
  // A tie lands below the entry it ties, so 500 goes to row 1 and 300 to row 3. A score of 0 ties
  // every empty row and stays in row 99.
  for (const Case& c : cases) {
    table = std::make_unique<RankTable>();
    enter(7, 500, "A");
    enter(7, 400, "B");
    enter(7, 300, "C");
    enter(7, c.score, "NEW");
    EXPECT_EQ(nameAt(c.row, 7), "NEW") << c.score;
    EXPECT_EQ(table->rows[c.row].score[7], c.score) << c.score;
    std::string others;
    for (int row = 0; row < 4; ++row)
      if (row != c.row) others += nameAt(row, 7);
    EXPECT_EQ(others, "ABC") << c.score;
  }
}

TEST_F(RankingTest, AFullBoardDropsItsLastEntry) {
  for (int i = 0; i < kRankRows; ++i) enter(2, 1000 + i, "OLD");
  // With 1000 to 1099 filling every row, 999 is refused and a tie with last place is accepted; NEW
  // then overwrites the old 1000 in row 99 and stays there.
  EXPECT_FALSE(rankingAccepts(*table, 2, 999));
  ASSERT_TRUE(rankingAccepts(*table, 2, 1000));  // equal to the 100th place
  enter(2, 1000, "NEW");
  EXPECT_EQ(nameAt(99, 2), "NEW");
  EXPECT_EQ(table->rows[0].score[2], 1099);
}

TEST_F(RankingTest, PlacingCopiesTheWholeEntry) {
  int32_t breakdown[16][kRankCategories] = {};
  breakdown[1][2] = 4000;
  breakdown[7][5] = 9;
  breakdown[8][0] = 1;  // rows past 7 are not kept
  RankEntry e{.score = 77,
              .character = 6,
              .fps = 61,
              .playerName = "LONGNAME123",
              .date = "2026/12/13",
              .magicCount = 1,
              .missCount = 2,
              .magicBonusCount = 3,
              .crabMedalCount = 4,
              .stageBreakdown = breakdown};
  // On an empty table the entry stays in the last row. There the name is cut to eight characters
  // and only breakdown rows 0 to 7 are copied.
  placeRankEntry(*table, 4, e);
  const RankRow& row = table->rows[99];
  EXPECT_EQ(row.score[4], 77);
  EXPECT_EQ(row.character[4], 6);
  EXPECT_EQ(row.fps[4], 61);
  EXPECT_EQ(nameAt(99, 4), "LONGNAME");
  EXPECT_EQ(std::string(row.date[4]), "2026/12/13");
  EXPECT_EQ(row.crabMedalCount[4], 4);
  EXPECT_EQ(row.stageBreakdown[4][1][2], 4000);
  EXPECT_EQ(row.stageBreakdown[4][7][5], 9);
}

TEST_F(RankingTest, ClearEmptiesEntriesButKeepsNotes) {
  RankRow& row = table->rows[50];
  row.reserved0 = 1;
  row.score[3] = 10;
  row.reservedArrays[0][3] = 5;
  row.playerName[3][0] = 'A';
  for (char& c : row.date[3]) c = 'D';
  row.note[3][0] = 'N';
  row.stageBreakdown[3][7][5] = 8;
  row.crabMedalCount[3] = 2;
  // Clearing zeroes every field but the notes; in a date, bytes 0 to 8 become zero while byte 9
  // keeps its value.
  clearRankTable(*table);
  EXPECT_EQ(row.reserved0, 0);
  EXPECT_EQ(row.score[3], 0);
  EXPECT_EQ(row.reservedArrays[0][3], 0);
  EXPECT_EQ(row.playerName[3][0], 0);
  EXPECT_EQ(row.date[3][8], 0);
  EXPECT_EQ(row.date[3][9], 'D');
  EXPECT_EQ(row.note[3][0], 'N');
  EXPECT_EQ(row.stageBreakdown[3][7][5], 0);
  EXPECT_EQ(row.crabMedalCount[3], 0);
}

TEST(RankingDate, FormatsAndFitsItsField) {
  EXPECT_EQ(formatRankDate(2026, 3, 7), "2026/03/07");
  // A six-digit year makes the text longer than a date field; the result is cut to kRankTextBytes
  // - 1 so a terminator fits.
  EXPECT_EQ(formatRankDate(123456, 12, 31).size(), size_t{kRankTextBytes - 1});
}

}  // namespace
