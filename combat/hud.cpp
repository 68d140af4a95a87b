/*
 * Draws the side-panel heads-up display each frame. It covers lives, the magic stock, two gauge
 * bars, score, mode text, medal level, gold bonus, frame rate, an optional per-stage score table
 * and a debug overlay. Each gauge bar is a fresh image cut from the HUD sheet every frame. The
 * previous cut is released first, and releaseHudBars frees the last ones and marks them absent.
 * The blend mode is set to alpha at the start and again at the end, so later drawing starts from
 * that mode.
 */
#include "combat/hud.h"

#include <cstdio>

#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "combat/colour_cycles.h"
#include "combat/player_view.h"
#include "platform/frame_end.h"
#include "platform/platform.h"
#include "records/replay/input_log.h"
#include "records/save_data.h"
#include "world/game_state.h"
#include "world/units.h"

namespace {

// Image handles of the current bar cuts. A value of -1 means none is held.
int magicBar = -1;
int grazeBar = -1;

void print(int fontType, int x, int y, const char* format, int value) {
  char text[48];
  // snprintf truncates output longer than 47 characters.
  std::snprintf(text, sizeof text, format, value);
  drawText(fontType, x, y, text);
}

void drawCentred(int x, int y, double scale, int image) { plat::drawRotated(x, y, scale, 0.0, image, true); }

// A gauge bar is a new cut of the bar picture each frame, `width` pixels wide.
void drawGauge(int& bar, int width, int frameY, int label, int labelY) {
  if (bar >= 0) plat::releaseImage(bar);
  // A failed cut leaves bar negative, so the bar is skipped this frame while the frame and label
  // are still drawn.
  bar = plat::cutImage(sheetImages[sheet::kHud], 0, 16, width, 16);
  plat::drawImage(522, frameY, hudImages[8][0], true);
  if (bar >= 0) plat::drawImage(524, frameY + 4, bar, true);
  plat::drawImage(516, labelY, hudImages[label][0], true);
}

void drawLivesAndMagic() {
  // Large icons are drawn at twice the size, and the small ones continue after them. Each icon's
  // animation frame is offset by its index so they do not move in step.
  const LifeIcons icons = lifeIcons(player.lives[0]);
  for (int j = 0; j < icons.large; ++j) drawCentred(548 + 8 * j, 32, 2.0, hudImages[4][(runFrame / 4 + j) % 8]);
  for (int j = 0; j < icons.small; ++j)
    drawCentred(548 + 8 * icons.large + 8 * j, 32, 1.0, hudImages[4][(runFrame / 4 + j + 1) % 8]);
  for (int j = 0; j < run.magic; ++j) drawCentred(548 + 16 * j, 80, 1.0, hudImages[5][(j + colourCycle[0]) % 8]);
}

void drawScoreTable() {
  static const char* const kLabels[] = {"HIT         ", "GOLD        ", "ENEMY       ",
                                        "MEDAL       ", "BONUS       ", "TOTAL       "};
  static const char* const kCounterLabels[] = {"MAGIC      ", "MISS       ", "MAGIC BONUS", "CRAB MEDAL "};
  // A stage count outside the breakdown rows falls back to row 0.
  const int row = stageCount >= 0 && stageCount < kBreakdownRows ? stageCount : 0;
  int total = 0;
  // The total sums every breakdown column, while only the first five are printed one by one.
  for (int c = 0; c < kBreakdownColumns; ++c) total += run.stageBreakdown[row][c];
  for (int k = 0; k < 6; ++k) {
    const int y = 232 + 8 * k;
    drawText(font::kTiny, 6, y, kLabels[k]);
    drawNumber(k < 5 ? run.stageBreakdown[row][k] : total, 54, y, 7, 3);
  }
  const int counters[] = {run.magicCount, run.missCount, run.magicBonusCount, run.crabMedalCount};
  for (int k = 0; k < 4; ++k) {
    drawText(font::kTiny, 6, 288 + 8 * k, kCounterLabels[k]);
    drawNumber(counters[k], 54, 288 + 8 * k, 7, 3);
  }
  drawText(font::kTiny, 6, 328, "CONTINUE   ");
  drawNumber(run.noReplaySave, 54, 328, 7, 3);
}

void drawDebugOverlay() {
  drawText(font::kTiny, 120, 0, "  No   S   F   MD    X   Y");
  int line = 0;
  const int n = enemyPool.slotsInUse();
  // Lists at most 64 live enemies, one 8-pixel row each.
  for (int i = 0; i < n && line < 64; ++i) {
    if (enemies.state[i] == objectState::free) continue;
    const int y = 8 + 8 * line++;
    drawNumberFaded(i, 120, y, 2, 200, 3);
    drawNumberFaded(enemies.type[i], 144, y, 3, 200, 3);
    drawNumberFaded(enemies.state[i], 168, y, 3, 200, 3);
    drawNumberFaded(enemies.phase[i], 192, y, 3, 200, 3);
    drawNumberFaded(enemies.x[i] / 1024, 222, y, 4, 200, 3);
    drawNumberFaded(enemies.y[i] / 1024, 252, y, 4, 200, 3);
    drawNumberFaded(enemies.anchorX[i] / 1024, 276, y, 4, 200, 3);
    drawNumberFaded(enemies.anchorY[i] / 1024, 300, y, 4, 200, 3);
  }
  // Counts slots with a nonzero state among each pool's used slots.
  auto inUse = [](ObjectPool& pool) {
    int count = 0;
    const int n = pool.slotsInUse();
    for (int i = 0; i < n; ++i) count += pool.field[field::state][i] != 0;
    return count;
  };
  const int counts[] = {inUse(enemyPool), inUse(shotPool), inUse(bulletPool), inUse(particlePool), inUse(itemPool)};
  static const char* const kNames[] = {"teki", "J_Tama", "Tama", "Baku", "Item"};
  int sum = 0;
  for (int k = 0; k < 5; ++k) {
    drawText(font::kTiny, 0, 176 + 8 * k, kNames[k]);
    drawNumber(counts[k], 36, 176 + 8 * k, 4, 3);
    sum += counts[k];
  }
  drawText(font::kTiny, 0, 224, "Zenbu");
  drawNumber(sum, 36, 224, 4, 3);
  drawText(font::kTiny, 0, 232, "Key");
  drawNumber(insideInputLog(runFrame) ? inputLog[runFrame] : 0, 36, 232, 4, 3);
  drawText(font::kSmall, 576, 192, "Get Pts");
  for (int k = 0; k < kBonusHistory; ++k) {
    // Walks back from the newest entry. The double modulo keeps the index non-negative: with index
    // 0 and k 0, ((-1 % n) + n) % n gives n - 1, the last slot.
    const int index = ((run.bonusHistoryIndex - 1 - k) % kBonusHistory + kBonusHistory) % kBonusHistory;
    drawNumber(run.bonusHistory[index], 592, 464 - 8 * k, 5, 3);
  }
}

}  // namespace

void releaseHudBars() {
  for (int* bar : {&magicBar, &grazeBar}) {
    // Sets each handle to -1, so the next drawGauge does not release an image twice.
    if (*bar >= 0) plat::releaseImage(*bar);
    *bar = -1;
  }
}

void drawHud() {
  plat::setBlendMode(plat::kBlendAlpha, 255);
  drawCentred(60, 240, 1.0, sidePanels[0]);
  drawCentred(580, 240, 1.0, sidePanels[1]);
  drawLivesAndMagic();
  drawGauge(magicBar, magicGaugeWidth(run.magicGauge), 116, 0, 108);
  drawGauge(grazeBar, grazeGaugeWidth(run.grazeGauge), 156, 1, 148);
  plat::drawImage(516, 392, hudImages[3][0], true);
  if (replayPlayback == 1) plat::drawImage(516, 288, hudImages[3][1], true);
  drawNumber(run.score, 16, 24, 10, 0);
  if (run.takeoverCount != 0) print(font::kSmall, 48, 8, "REP%4d", run.takeoverCount);
  if (stageOrderRow > 0) {
    drawText(font::kMedium, 8, 68, "SC ATTACK");
  } else {
    static const char* const kModes[] = {"Easy", "Normal", "Hard"};
    // A difficulty outside 0..2 shows "Normal".
    drawText(font::kMedium, 16, 72, kModes[difficulty >= 0 && difficulty <= 2 ? difficulty : 1]);
    if (difficulty == 0) print(font::kSmall, 8, 352, "ScoreRate%3d%%", run.scoreRate);
  }
  // medalLevel is masked with kImageColumns - 1 to pick the column.
  drawCentred(60, 184, 1.0, itemPool.image(3, run.medalLevel & (kImageColumns - 1)));
  if (saveData.scoreTableSetting == 1) drawScoreTable();
  print(font::kSmall, 16, 408, "BONUS +%3d%%", run.goldBonus);
  // Multiplies in 64 bits before dividing. For example, bonus 20 and gold 50000 give 120 * 50000 /
  // 10000 = 600.
  drawNumber(static_cast<int>((static_cast<long long>(run.goldBonus + 100) * run.stageGold) / 10000), 16, 424, 9, 0);
  drawNumber(fpsShown + 1, 72, 456, 3, 0);
  if (debugState.noMiss == 1) drawText(font::kTiny, 120, 8, "ZOMBI");
  // Needs the debug flag and bit 256 of the raw input in the same frame.
  if (debugState.enabled == 1 && (plat::rawInput() & 256)) drawDebugOverlay();
  plat::setBlendMode(plat::kBlendAlpha, 255);
}
