// The stage-clear tally: life, magic and no-magic bonuses, the stage's score
// breakdown, then on to the next stage of the order (or the end of the run).
#include <cstdio>

#include "app/scene_flow.h"
#include "app/scenes.h"
#include "app/stage_end/stage_end.h"
#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "combat/player_view.h"
#include "combat/scoring.h"
#include "frontend/scenes.h"
#include "platform/frame_end.h"
#include "platform/platform.h"
#include "records/key_config.h"
#include "records/save_data.h"

namespace {

// The tally lasts at most 420 frames; for the first 60 the button of keyConfig[0] is not read, so
// the tally stays on screen at least that long.
constexpr int kTallyFrames = 420;
constexpr int kIgnoreDecideFrames = 60;

// Every format gets both a and b; snprintf ignores b when the format has only one conversion.
void line(int y, const char* format, int a, int b = 0) {
  char text[64];
  std::snprintf(text, sizeof text, format, a, b);
  drawText(font::kMedium, 134, y, text);
}

// What the bonuses were computed from, kept as they were before the points
// went in: an extend granted by the bonuses themselves must not change the
// lives the HP line multiplies.
struct TallyBonuses {
  int lives, magic;
  int hpBonus, magicBonus, noMagicBonus;
};

// With 3 lives and 4 magic this gives an HP bonus of 30000 and a magic bonus of 20000, plus 500000
// when no magic was used this stage.
TallyBonuses tallyBonuses() {
  TallyBonuses b{};
  b.lives = player.lives[0];
  b.magic = run.magic;
  b.hpBonus = b.lives * 10000;
  b.magicBonus = b.magic * 5000;
  b.noMagicBonus = run.stageMagicCount == 0 ? 500000 : 0;
  return b;
}

void drawTally(const TallyBonuses& b) {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  plat::drawRotated(320, 240, 1.0, 0.0, menuImages[2], true);
  plat::drawRotated(60, 240, 1.0, 0.0, sidePanels[2], true);
  plat::drawRotated(580, 240, 1.0, 0.0, sidePanels[3], true);
  char title[32];
  std::snprintf(title, sizeof title, "Stage%2d Cleared", stageCount);
  drawText(font::kLarge, 136, 0, title);
  line(84, "HP   %3d *10000 =%6d", b.lives, b.hpBonus);
  line(104, "Magic%3d * 5000 =%6d", b.magic, b.magicBonus);
  if (b.noMagicBonus != 0) drawText(font::kMedium, 134, 144, "NO MAGIC! + 500000");
  line(184, "Total %6d", b.hpBonus + b.magicBonus);
  // A stage count outside the breakdown's rows shows row 0 instead.
  const int row = stageCount >= 0 && stageCount < kBreakdownRows ? stageCount : 0;
  static const char* const kRows[] = {"        HIT %7d", "       GOLD %7d", "      ENEMY %7d",
                                      "      MEDAL %7d", "      MAGIC %7d", "CLEAR BONUS %7d"};
  int sum = 0;
  for (int c = 0; c < kBreakdownColumns; ++c) {
    line(224 + 20 * c, kRows[c], run.stageBreakdown[row][c]);
    sum += run.stageBreakdown[row][c];
  }
  line(364, "      SCORE %7d", sum);
  line(404, "TOTAL SCORE %7d", run.score);
}

}  // namespace

void runStageClearTally() {
  plat::trace("tally");
  playMusic(1);
  const TallyBonuses bonuses = tallyBonuses();
  for (int bonus : {bonuses.hpBonus, bonuses.magicBonus, bonuses.noMagicBonus}) addScore(bonus, kScoreClear);
  for (int frame = 0; frame < kTallyFrames; ++frame) {
    if (frame >= kIgnoreDecideFrames && (plat::rawInput() & keyConfig[0])) break;
    drawTally(bonuses);
    frameEnd();
  }
  if (currentBgm >= 0) plat::stopSound(currentBgm);
  // The story demo follows only the fourth stage of live play with the story enabled, for
  // character types 0 and 1, which show demos 1 and 2.
  if (stageCount == 4 && replayPlayback == 0 && saveData.storyEnabled != 0 && player.characterType[0] < 2) {
    playMusic(5);
    runStoryDemo(player.characterType[0] + 1);
  }
  plat::stopMusic();
  // Each cleared stage adds 10 to bankGold's factor: a goldBonus of 0 banks 1% of the stage's
  // gold, and a goldBonus of 10 banks 1.1%.
  run.goldBonus += 10;
  stageCount += 1;
  // The column is the new stage count less one, held to 0 when out of range: after the second
  // stage, stageCount becomes 3 and column 2 is read.
  const int column = stageCount - 1 >= 0 && stageCount - 1 < kStageOrderColumns ? stageCount - 1 : 0;
  // Only the normal run's row gets the all-clear scene, while score attack rows just end the run;
  // stageId still takes the end marker below.
  if (stageOrderTable[stageOrderRow][column] == kStageIdEnd) {
    if (stageOrderRow == 0) runAllClearScene();
    stageOver = 1;
    runOver = 1;
  }
  stageId = stageOrderTable[stageOrderRow][column];
}

void runAllClearScene() {
  plat::trace("allClear");
  allCleared = 1;
  bankGold();
  // The character type is masked to 0..7 before it indexes playCount.
  saveData.playCount[player.characterType[0] & 7] += 1;
  writeSaveData();
  // These 180 frames have no input check, so the scene cannot be skipped.
  for (int frame = 0; frame < 180; ++frame) {
    plat::setBlendMode(plat::kBlendAlpha, 255);
    plat::drawRotated(320, 240, 1.0, 0.0, menuImages[1], true);
    plat::drawRotated(60, 240, 1.0, 0.0, sidePanels[2], true);
    plat::drawRotated(580, 240, 1.0, 0.0, sidePanels[3], true);
    drawText(font::kLarge, 152, 384, fixedLabel(labels::kAllClear).c_str());
    frameEnd();
  }
}
