// addScore and the cancel-chain timer.
#include "combat/scoring.h"

#include <cstdint>

#include "assets/catalogue.h"
#include "combat/player_view.h"
#include "combat/scoring_hooks.h"
#include "world/game_state.h"

namespace {

// Stage gold earned by each category, as a divisor of the amount (0: none).
constexpr int kGoldDivisor[kBreakdownColumns] = {
    0,     // hit
    1,     // gold
    1000,  // enemy
    1,     // medal
    1,     // magic
    0,     // clear
};

}  // namespace

int difficultyFactor(int points, int difficultyValue, int scoreRate) {
  // Widened so that a large stage-clear bonus cannot wrap before the division.
  switch (difficultyValue) {
    case 0: return static_cast<int>(static_cast<int64_t>(points) * scoreRate / 100);
    case 2: return static_cast<int>(static_cast<int64_t>(points) * 150 / 100);
    default: return points;
  }
}

int ratedPoints(int base) { return (base * run.difficultyRate) / 10 * run.scoreMultiplier / 10; }

void addScore(int points, ScoreCategory category) {
  const int amount = difficultyFactor(points, difficulty, run.scoreRate);
  const int column = static_cast<int>(category);
  if (column >= 0 && column < kBreakdownColumns) {
    const int row = stageCount >= 0 && stageCount < kBreakdownRows ? stageCount : 0;
    run.stageBreakdown[row][column] += amount;
    if (kGoldDivisor[column] != 0) run.stageGold += amount / kGoldDivisor[column];
  }
  run.bonusHistory[run.bonusHistoryIndex & (kBonusHistory - 1)] = amount;
  run.bonusHistoryIndex = (run.bonusHistoryIndex + 1) & (kBonusHistory - 1);

  run.score += amount;
  run.extendAccumulator += amount;
  if (run.extendAccumulator > run.extendInterval) {
    player.lives[0] += 1;
    run.extendAccumulator -= run.extendInterval;
    playSe(se::kExtend);
  }
}

void updateCancelTimer() {
  if (run.cancelTimer <= 0) return;
  run.cancelTimer -= 1;
  if (run.cancelTimer == 0) run.cancelCombo = 0;
}
