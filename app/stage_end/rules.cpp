/*
 * Turns a stage's collected gold into money and saves it with the owned items.
 */
#include "app/scene_flow.h"
#include "app/stage_end/stage_end.h"
#include "assets/catalogue.h"
#include "combat/player_view.h"
#include "records/owned_items.h"

int32_t bankedGold(int32_t goldBonus, int32_t stageGold) {
  // Widened before multiplying: bonus 20 and gold 50000 give 120 * 50000 / 10000 = 600.
  return static_cast<int32_t>(static_cast<int64_t>(goldBonus + 100) * stageGold / 10000);
}

void bankGold() {
  const int32_t gain = bankedGold(run.goldBonus, run.stageGold);
  money += gain;
  run.moneyEarned += gain;
  writeOwnedItems();
}
