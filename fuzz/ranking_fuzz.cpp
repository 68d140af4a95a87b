// save\rank_list_v0120.dat: the local rankings, read and then shown.
#include <memory>

#include "fuzz/fuzz_lines.h"
#include "records/ranking.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The table is allocated on the heap rather than on the stack.
  auto table = std::make_unique<RankTable>();
  // Only a table that decodes is read any further.
  if (!decodeRanking(fuzz::bytes(data, size), *table)) return 0;
  // Each text field is read with its array's size as the bound.
  for (const RankRow& row : table->rows)
    for (int board = 0; board < kRankBoards; ++board) {
      (void)rankText(row.playerName[board], sizeof row.playerName[board]);
      (void)rankText(row.date[board], sizeof row.date[board]);
      (void)rankText(row.note[board], sizeof row.note[board]);
    }
  // Each board is sorted after all fields have been read.
  for (int board = 0; board < kRankBoards; ++board) sortRankBoard(*table, board);
  return 0;
}
