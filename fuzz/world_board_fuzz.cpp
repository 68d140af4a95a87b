// The score server's reply to a world board download.
#include <memory>
#include <string_view>

#include "fuzz/fuzz_lines.h"
#include "records/ranking.h"
#include "records/score_upload.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  // Only replies that isBoardText accepts are parsed.
  if (!isBoardText(reply)) return 0;
  auto table = std::make_unique<RankTable>();
  // Boards run from -1 to kRankBoards, one below and one above the valid range, all into the same
  // table.
  for (int board = -1; board <= kRankBoards; ++board) parseWorldBoard(reply, *table, board);
  // Every name field is read back with its array's size as the bound.
  for (const RankRow& row : table->rows)
    for (int board = 0; board < kRankBoards; ++board)
      (void)rankText(row.playerName[board], sizeof row.playerName[board]);
  return 0;
}
