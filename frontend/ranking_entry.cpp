// The end of a live run: the run offered to its local board.
#include "frontend/name_entry.h"
#include "frontend/scenes.h"
#include "platform/platform.h"
#include "records/ranking.h"
#include "world/run_state.h"

void rankingEntry(int board, int score, int character, int fps, int magicCount, int missCount, int magicBonusCount,
                  int crabMedalCount) {
  // Ties with the 100th place enter too (and sort below the older entry).
  if (!rankingAccepts(rankTable, board, score)) return;
  const std::string name = nameEntry();
  const plat::DateTime today = plat::localDateTime();
  const std::string date = formatRankDate(today.year, today.month, today.day);
  const RankEntry entry{.score = score,
                        .character = character,
                        .fps = fps,
                        .playerName = name,
                        .date = date,
                        .magicCount = magicCount,
                        .missCount = missCount,
                        .magicBonusCount = magicBonusCount,
                        .crabMedalCount = crabMedalCount,
                        .stageBreakdown = run.stageBreakdown};
  placeRankEntry(rankTable, board, entry);
}
