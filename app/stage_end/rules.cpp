#include "app/scene_flow.h"
#include "app/stage_end/stage_end.h"
#include "assets/catalogue.h"
#include "combat/player_view.h"
#include "records/owned_items.h"

int32_t scaleBonus(int32_t bonus, int difficulty, int scoreRate) {
  switch (difficulty) {
    case 0: return static_cast<int32_t>(static_cast<int64_t>(bonus) * scoreRate / 100);
    case 2: return static_cast<int32_t>(static_cast<int64_t>(bonus) * 150 / 100);
    default: return bonus;
  }
}

void addTallyPoints(int32_t points) {
  const int row = stageCount >= 0 && stageCount < kBreakdownRows ? stageCount : 0;
  run.stageBreakdown[row][kScoreClear] += points;
  run.bonusHistory[run.bonusHistoryIndex] = points;
  run.bonusHistoryIndex = (run.bonusHistoryIndex + 1) % kBonusHistory;
  run.score += points;
  run.extendAccumulator += points;
  if (run.extendAccumulator > run.extendInterval) {
    player.lives[0] += 1;
    run.extendAccumulator -= run.extendInterval;
    playSe(se::kExtend);
  }
}

int32_t bankedGold(int32_t goldBonus, int32_t stageGold) {
  return static_cast<int32_t>(static_cast<int64_t>(goldBonus + 100) * stageGold / 10000);
}

void bankGold() {
  const int32_t gain = bankedGold(run.goldBonus, run.stageGold);
  money += gain;
  run.moneyEarned += gain;
  writeOwnedItems();
}
