// The local high-score table: 100 rows, row 0 = first place, each row holding
// one entry per board side by side (board 0 Easy, 1 Normal, 2 Hard, 3..8 the
// score attack of stages 1..6; board 9 is never filled).
//
// File "save\rank_list_v0120.dat": the 100 rows of exactly 2700 bytes each
// (layout below, little-endian int32), then the check value as decimal text
// with nothing after it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

constexpr int kRankRows = 100;
constexpr int kRankBoards = 10;
constexpr int kRankRowBytes = 2700;
constexpr int kRankFileBytes = kRankRows * kRankRowBytes;  // 270000
constexpr int kRankNameBytes = 9;                          // at most 8 characters and the zero
constexpr int kRankTextBytes = 12;                         // date and note fields
constexpr int kRankStages = 8;                             // breakdown rows 0..7 of the run
constexpr int kRankCategories = 6;                         // hit, gold, enemy, medal, magic, clear

// Byte offsets within a row: reserved int 0, score 4, character 44, fps 84,
// four reserved int arrays 124, playerName 284, date 374, note 494, two
// reserved bytes 614, stageBreakdown 616, magicCount 2536, missCount 2576,
// magicBonusCount 2616, crabMedalCount 2656, reserved int 2696.
struct RankRow {
  int32_t reserved0 = 0;
  int32_t score[kRankBoards] = {};      // an entry with score <= 0 is empty
  int32_t character[kRankBoards] = {};  // character selection 0..6
  int32_t fps[kRankBoards] = {};        // the run's average frame rate plus 1
  int32_t reservedArrays[4][kRankBoards] = {};
  char playerName[kRankBoards][kRankNameBytes] = {};  // always zero-terminated in memory
  char date[kRankBoards][kRankTextBytes] = {};        // "YYYY/MM/DD"
  char note[kRankBoards][kRankTextBytes] = {};        // spare text of a world board
  uint8_t reservedBytes[2] = {};
  int32_t stageBreakdown[kRankBoards][kRankStages][kRankCategories] = {};
  int32_t magicCount[kRankBoards] = {};
  int32_t missCount[kRankBoards] = {};
  int32_t magicBonusCount[kRankBoards] = {};
  int32_t crabMedalCount[kRankBoards] = {};
  int32_t reserved1 = 0;
};

struct RankTable {
  RankRow rows[kRankRows];
};

// The local table (zero until readRanking).
extern RankTable rankTable;

// A finished run offered to a board.
struct RankEntry {
  int32_t score = 0;
  int32_t character = 0;
  int32_t fps = 0;
  std::string_view playerName;  // cut to 8 bytes
  std::string_view date;        // cut to 11 bytes
  int32_t magicCount = 0;
  int32_t missCount = 0;
  int32_t magicBonusCount = 0;
  int32_t crabMedalCount = 0;
  const int32_t (*stageBreakdown)[kRankCategories] = nullptr;  // rows 0..7 of the run's breakdown, or none (zeros)
};

// Sum over the rows of board 9's score, crab medals and magic bonuses (each
// mod 100, remainder of the dividend's sign), character, fps, magic count and
// miss count, wrapping at 32 bits.
int32_t rankingCheckValue(const RankTable& table);

std::vector<uint8_t> encodeRanking(const RankTable& table);
// False (table unchanged) when the file is short, its check text is missing or
// malformed, or the check value differs. Text fields are zero-terminated on read.
bool decodeRanking(std::span<const uint8_t> file, RankTable& table);

// Empties every entry: in each row the first reserved integer, and per board the
// score, character, fps, reserved arrays, name, the first 9 date bytes, the
// breakdown and the four counters. Notes and the remaining bytes stay.
void clearRankTable(RankTable& table);
void clearRanking();

// Whether a run with this score enters the board: at least the 100th place.
bool rankingAccepts(const RankTable& table, int board, int32_t score);
// Overwrites the 100th place of the board with the entry (no-op for a board
// outside 0..9).
void placeRankEntry(RankTable& table, int board, const RankEntry& entry);
// Sorts one board by descending score; equal scores keep their order, so a new
// 100th place sorts below older entries with its score.
void sortRankBoard(RankTable& table, int board);
void sortRanking(int board);

// "%04d/%02d/%02d" of a date, cut to 11 characters.
std::string formatRankDate(int year, int month, int day);

// A text field as a view: up to its first zero byte or its length.
std::string_view rankText(const char* field, int size);

// Start-up read: the table is cleared; a missing or corrupted file shows its
// 240-frame notice, and the empty table is written.
void readRanking();
// Writes the table crash-safely; false when the file could not be written
// (the old file then stays as it was).
bool writeRanking();
