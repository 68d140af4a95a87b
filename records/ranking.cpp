/*
 * Keeps the global high-score table and converts it to and from its file image. visitRow walks a
 * row's fields in file order, and the same walk drives RowWriter in encodeRanking and RowReader in
 * decodeRanking, so the byte layout is written down once. The check value, summed over board 9
 * alone, is appended as text on write and compared on read; a table that fails the comparison is
 * discarded. placeRankEntry overwrites the 100th place and sortRankBoard then moves it up, so
 * callers ask rankingAccepts first, then place, then sort.
 */
#include "records/ranking.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "records/check_text.h"
#include "records/le_bytes.h"

// Every field has a zero initializer, so every score here is 0 until a file is decoded into it.
RankTable rankTable;

namespace {

// Visits a row's integers and byte blocks in file order. The visitor has
// word(int32_t&) and bytes(void*, size).
template <class Row, class Visitor>
void visitRow(Row& row, Visitor& v) {
  // The order of these calls is the file layout; moving one shifts every later offset in the
  // header's table.
  v.word(row.reserved0);
  for (auto& x : row.score) v.word(x);
  for (auto& x : row.character) v.word(x);
  for (auto& x : row.fps) v.word(x);
  for (auto& array : row.reservedArrays)
    for (auto& x : array) v.word(x);
  v.bytes(row.playerName, sizeof row.playerName);
  v.bytes(row.date, sizeof row.date);
  v.bytes(row.note, sizeof row.note);
  v.bytes(row.reservedBytes, sizeof row.reservedBytes);
  for (auto& board : row.stageBreakdown)
    for (auto& stage : board)
      for (auto& x : stage) v.word(x);
  for (auto& x : row.magicCount) v.word(x);
  for (auto& x : row.missCount) v.word(x);
  for (auto& x : row.magicBonusCount) v.word(x);
  for (auto& x : row.crabMedalCount) v.word(x);
  v.word(row.reserved1);
}

// Appends each integer as 4 little-endian bytes and each byte block as it is, so one row adds
// exactly its 2700 bytes.
struct RowWriter {
  std::vector<uint8_t>& out;
  void word(int32_t x) { putLe32(out, x); }
  void bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    out.insert(out.end(), p, p + size);
  }
};

// Pulls the same fields back in the same order, so reading mirrors writing byte for byte.
struct RowReader {
  Le32Reader& in;
  void word(int32_t& x) { x = in.next(); }
  void bytes(void* data, size_t size) { in.copyBytes(data, size); }
};

// Forces the last byte of each board's field to zero, so text read from a file without terminators
// still ends inside the field.
template <size_t N>
void terminateTexts(char (&fields)[kRankBoards][N]) {
  for (auto& field : fields) field[N - 1] = '\0';
}

// Zero-fills the field, then copies at most N - 1 bytes: into a 9-byte name a 12-character text
// keeps its first 8, and the 9th byte stays zero.
template <size_t N>
void copyText(char (&field)[N], std::string_view text) {
  const size_t n = std::min(text.size(), N - 1);
  std::fill(field, field + N, '\0');
  std::copy_n(text.data(), n, field);
}

bool validBoard(int board) { return board >= 0 && board < kRankBoards; }

// Exchanges one board's entry between two rows; other boards do not move.
void swapEntries(RankRow& a, RankRow& b, int board) {
  std::swap(a.score[board], b.score[board]);
  std::swap(a.character[board], b.character[board]);
  std::swap(a.fps[board], b.fps[board]);
  std::swap(a.playerName[board], b.playerName[board]);
  std::swap(a.date[board], b.date[board]);
  std::swap(a.magicCount[board], b.magicCount[board]);
  std::swap(a.missCount[board], b.missCount[board]);
  std::swap(a.magicBonusCount[board], b.magicBonusCount[board]);
  std::swap(a.crabMedalCount[board], b.crabMedalCount[board]);
  std::swap(a.stageBreakdown[board], b.stageBreakdown[board]);
}

}  // namespace

// Example of the sign rule: a board-9 score of -150 gives -150 % 100 = -50, which the unsigned
// cast turns into 2^32 - 50, so the sum drops by 50. A cleared table has zeros in all seven fields
// read here, so its check value is 0.
int32_t rankingCheckValue(const RankTable& table) {
  constexpr int b = kRankBoards - 1;  // only the never-filled column takes part
  uint32_t sum = 0;                   // unsigned: wraps at 32 bits
  for (const RankRow& row : table.rows) {
    sum += static_cast<uint32_t>(row.score[b] % 100);
    sum += static_cast<uint32_t>(row.crabMedalCount[b] % 100);
    sum += static_cast<uint32_t>(row.magicBonusCount[b] % 100);
    sum += static_cast<uint32_t>(row.character[b]);
    sum += static_cast<uint32_t>(row.fps[b]);
    sum += static_cast<uint32_t>(row.magicCount[b]);
    sum += static_cast<uint32_t>(row.missCount[b]);
  }
  return static_cast<int32_t>(sum);
}

std::vector<uint8_t> encodeRanking(const RankTable& table) {
  std::vector<uint8_t> file;
  // Capacity for the rows plus 11 bytes, the length of the longest int32 in decimal,
  // "-2147483648".
  file.reserve(kRankFileBytes + 11);
  RowWriter writer{file};
  for (const RankRow& row : table.rows) visitRow(row, writer);
  appendCheckText(file, rankingCheckValue(table));
  return file;
}

bool decodeRanking(std::span<const uint8_t> file, RankTable& table) {
  std::span<const uint8_t> body;
  int32_t stored = 0;
  // body and stored are used only when this call succeeds.
  if (!splitCheckedFile(file, kRankFileBytes, body, stored)) return false;
  // Decodes into a heap copy of about 270 KB, so a failed check leaves the caller's table
  // untouched.
  auto read = std::make_unique<RankTable>();
  Le32Reader in(body);
  RowReader reader{in};
  for (RankRow& row : read->rows) {
    visitRow(row, reader);
    terminateTexts(row.playerName);
    terminateTexts(row.date);
    terminateTexts(row.note);
  }
  if (rankingCheckValue(*read) != stored) return false;
  table = *read;
  return true;
}

void clearRankTable(RankTable& table) {
  for (RankRow& row : table.rows) {
    row.reserved0 = 0;
    for (int b = 0; b < kRankBoards; ++b) {
      row.score[b] = 0;
      row.character[b] = 0;
      row.fps[b] = 0;
      for (auto& array : row.reservedArrays) array[b] = 0;
      std::fill_n(row.playerName[b], kRankNameBytes, '\0');
      std::fill_n(row.date[b], 9, '\0');
      for (auto& stage : row.stageBreakdown[b]) std::fill(std::begin(stage), std::end(stage), 0);
      row.magicCount[b] = 0;
      row.missCount[b] = 0;
      row.magicBonusCount[b] = 0;
      row.crabMedalCount[b] = 0;
    }
  }
}

void clearRanking() { clearRankTable(rankTable); }

// Ties with the 100th place are accepted. While that place is empty at score 0, any score of 0 or
// more enters and a negative one does not. A board outside 0..9 is refused.
bool rankingAccepts(const RankTable& table, int board, int32_t score) {
  return validBoard(board) && score >= table.rows[kRankRows - 1].score[board];
}

// Writes into row 99 whatever it held, so the old 100th place is lost. The reserved arrays and the
// note of that board are left as they were.
void placeRankEntry(RankTable& table, int board, const RankEntry& entry) {
  if (!validBoard(board)) return;
  RankRow& last = table.rows[kRankRows - 1];
  last.fps[board] = entry.fps;
  last.score[board] = entry.score;
  last.character[board] = entry.character;
  copyText(last.playerName[board], entry.playerName);
  copyText(last.date[board], entry.date);
  last.magicCount[board] = entry.magicCount;
  last.missCount[board] = entry.missCount;
  last.magicBonusCount[board] = entry.magicBonusCount;
  last.crabMedalCount[board] = entry.crabMedalCount;
  // A null breakdown fills all 8 x 6 cells with 0; otherwise entry.stageBreakdown must point to at
  // least 8 rows.
  for (int s = 0; s < kRankStages; ++s)
    for (int c = 0; c < kRankCategories; ++c)
      last.stageBreakdown[board][s][c] = entry.stageBreakdown ? entry.stageBreakdown[s][c] : 0;
}

void sortRankBoard(RankTable& table, int board) {
  if (!validBoard(board)) return;
  // Selection from the bottom: each pass leaves the lowest remaining score at
  // row p. Only strictly lower scores move, so ties keep their order.
  for (int p = kRankRows - 1; p >= 0; --p) {
    // Example: scores 5, 9, 7 in rows 0..2. The pass for row 2 swaps 5 down, giving 7, 9, 5; the
    // pass for row 1 swaps 7 down, giving 9, 7, 5.
    for (int q = p; q >= 0; --q) {
      // Only this board's column moves; the other boards of both rows stay in place, as do the
      // reserved arrays and notes.
      if (table.rows[q].score[board] < table.rows[p].score[board]) swapEntries(table.rows[q], table.rows[p], board);
    }
  }
}

void sortRanking(int board) { sortRankBoard(rankTable, board); }

// A four-digit year with a one- or two-digit month and day fills 10 characters; anything wider is
// cut by snprintf at 11 characters plus the zero.
std::string formatRankDate(int year, int month, int day) {
  char text[kRankTextBytes];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", year, month, day);
  return text;
}

// Stops at size when the field holds no zero, so the view never reaches past the field.
std::string_view rankText(const char* field, int size) {
  const char* end = std::find(field, field + size, '\0');
  return std::string_view(field, static_cast<size_t>(end - field));
}
