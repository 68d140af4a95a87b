// The name-entry grid driven frame by frame: the cursor, typing, delete,
// cancel, the end cell, the eighth character and the refused names.
#include "frontend/name_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "records/player_name.h"

namespace {

constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8, kOk = 16, kCancel = 32;
using Sound = NameEntryGrid::Sound;

class NameEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { fillNameAlphabet(); }

  // Steps without input until the grid reads input again, then one frame
  // with `bits`.
  static Sound press(NameEntryGrid& g, int bits) {
    while (g.delay > 1) g.step(0, kOk, kCancel);
    return g.step(bits, kOk, kCancel);
  }
  static void moveTo(NameEntryGrid& g, int cell) {
    g.row = cell / kNameGridColumns;
    g.column = cell % kNameGridColumns;
  }
  static void typeText(NameEntryGrid& g, std::string_view text) {
    for (char c : text) {
      moveTo(g, c == '_' ? 43 : c - '0');
      press(g, kOk);
    }
  }
  // What a finished entry of `text` (then the end cell) stores.
  static std::string entered(std::string_view text) {
    NameEntryGrid g("");
    typeText(g, text);
    if (!g.finished) {
      moveTo(g, kNameEndCell);
      press(g, kOk);
    }
    return acceptedPlayerName(g.name);
  }
};

TEST_F(NameEntryTest, StartsOnTheEndCellAndReadsInputFromTheThirtiethFrame) {
  NameEntryGrid g("ABC");
  EXPECT_EQ(g.cell(), kNameEndCell);
  EXPECT_EQ(g.name, "ABC");
  for (int frame = 1; frame < 30; ++frame) EXPECT_EQ(g.step(kOk, kOk, kCancel), Sound::kNone) << frame;
  EXPECT_FALSE(g.finished);
  EXPECT_EQ(g.step(kOk, kOk, kCancel), Sound::kDecide);
  EXPECT_TRUE(g.finished);
  EXPECT_EQ(g.name, "ABC");
}

TEST_F(NameEntryTest, CursorWrapsAndRepeatsEveryTenFrames) {
  struct Case {
    int startCell, bits, cell;
  } cases[] = {
      {45, kDown, 13},                         // row 2 -> row 0, same column
      {13, kUp, 45},                           // row 0 -> row 2
      {0, kLeft, 15},                          // column 0 -> 15
      {15, kRight, 0},       {31, kDown, 45},  // row 2 column 15 lies past the end: onto the end cell
      {47 - 16, kRight, 16},
  };
  for (const Case& c : cases) {
    NameEntryGrid g("");
    moveTo(g, c.startCell);
    EXPECT_EQ(press(g, c.bits), Sound::kMove) << c.startCell;
    EXPECT_EQ(g.cell(), c.cell) << c.startCell << " " << c.bits;
  }
  NameEntryGrid g("");
  moveTo(g, 0);
  press(g, kRight);
  for (int frame = 1; frame < 10; ++frame) EXPECT_EQ(g.step(kRight, kOk, kCancel), Sound::kNone) << frame;
  EXPECT_EQ(g.step(kRight, kOk, kCancel), Sound::kMove);
  EXPECT_EQ(g.cell(), 2);
}

TEST_F(NameEntryTest, DeleteAndCancel) {
  NameEntryGrid g("AB");
  moveTo(g, kNameDeleteCell);
  EXPECT_EQ(press(g, kOk), Sound::kDecide);
  EXPECT_EQ(g.name, "A");
  EXPECT_EQ(press(g, kCancel), Sound::kDecide);
  EXPECT_EQ(g.name, "");
  // On an empty name delete sounds but removes nothing; cancel does nothing.
  EXPECT_EQ(press(g, kOk), Sound::kDecide);
  EXPECT_EQ(g.name, "");
  EXPECT_EQ(press(g, kCancel), Sound::kNone);
  EXPECT_EQ(g.delay, 0) << "an ignored cancel is no action: the next frame reads input again";
  EXPECT_FALSE(g.finished);
}

TEST_F(NameEntryTest, TheEighthCharacterEndsTheEntry) {
  NameEntryGrid g("ABCDEF");
  typeText(g, "G");
  EXPECT_FALSE(g.finished);
  typeText(g, "H");
  EXPECT_TRUE(g.finished);
  EXPECT_EQ(g.name, "ABCDEFGH");
  EXPECT_EQ(press(g, kCancel), Sound::kNone) << "a finished entry takes no more input";
  EXPECT_EQ(g.name, "ABCDEFGH");
}

TEST_F(NameEntryTest, RefusedNamesAloneAndInsideLongerNames) {
  struct Case {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"", "Nanasi"},           {"0", "Nanasi"},      {"00000000", "Nanasi"}, {"SEX", "Nanasi"},
      {"MANKO", "Nanasi"},      {"AHO", "Nanasi"},    {"BAKA", "Nanasi"},     {"CHINKO", "Nanasi"},
      {"SEXY", "SEXY"},         {"XMANKO", "XMANKO"}, {"AHO_AHO", "AHO_AHO"}, {"BAKA1", "BAKA1"},
      {"CHINKO_2", "CHINKO_2"}, {"00", "00"},         {"0000000", "0000000"}, {"A0", "A0"},
  };
  for (const Case& c : cases) EXPECT_EQ(entered(c.typed), c.stored) << c.typed;
}

}  // namespace
