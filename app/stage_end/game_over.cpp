// The game-over summary: each stage's breakdown, the run's counters and
// totals, the score, the average frame rate and the money earned.
#include <cstdio>

#include "app/scene_flow.h"
#include "app/scenes.h"
#include "app/stage_end/stage_end.h"
#include "assets/bitmap_font.h"
#include "assets/catalogue.h"
#include "assets/fixed_labels.h"
#include "platform/frame_end.h"
#include "platform/platform.h"
#include "records/key_config.h"

namespace {

constexpr int kSummaryFrames = 960;
constexpr int kIgnoreDecideFrames = 60;

void print(int fontType, int x, int y, const char* format, int value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  drawText(fontType, x, y, text);
}

void drawSummary(int stagesShown) {
  static const char* const kRows[] = {"  HIT %7d", " GOLD %7d", "ENEMY %7d", "MEDAL %7d", "MAGIC %7d", "CLEAR %7d"};
  plat::setBlendMode(plat::kBlendAlpha, 255);
  plat::drawRotated(320, 240, 1.0, 0.0, menuImages[2], true);
  plat::drawRotated(60, 240, 1.0, 0.0, sidePanels[2], true);
  plat::drawRotated(580, 240, 1.0, 0.0, sidePanels[3], true);
  drawTextFaded(font::kLarge, 152, 0, fixedLabel(labels::kGameOver).c_str(), 255, 255);
  int columnSums[kBreakdownColumns] = {};
  for (int d = 0; d < stagesShown; ++d) {
    const int x = 142 + 192 * (d / 4);
    const int y0 = 88 * (d % 4);
    print(font::kTiny, x, y0 + 64, "STAGE %7d", d + 1);
    int total = 0;
    for (int c = 0; c < kBreakdownColumns; ++c) {
      print(font::kTiny, x, y0 + 80 + 8 * c, kRows[c], run.stageBreakdown[d + 1][c]);
      total += run.stageBreakdown[d + 1][c];
    }
    print(font::kTiny, x, y0 + 128, "TOTAL %7d", total);
  }
  for (int r = 1; r <= 6; ++r)
    for (int c = 0; c < kBreakdownColumns; ++c) columnSums[c] += run.stageBreakdown[r][c];
  print(font::kTiny, 376, 256, "  MAGIC %7d", run.magicCount);
  print(font::kTiny, 376, 264, "   MISS %7d", run.missCount);
  print(font::kTiny, 376, 272, "M.BONUS %7d", run.magicBonusCount);
  print(font::kTiny, 376, 280, "   CRAB %7d", run.crabMedalCount);
  drawText(font::kTiny, 376, 336, "TOTAL");
  int all = 0;
  for (int c = 0; c < kBreakdownColumns; ++c) {
    print(font::kTiny, 376, 344 + 8 * c, kRows[c], columnSums[c]);
    all += columnSums[c];
  }
  print(font::kTiny, 376, 392, "TOTAL %7d", all);
  print(font::kMedium, 248, 416, "SCORE   %10d", run.score);
  print(font::kMedium, 248, 432, "AVE FPS %10d", averageFps);
  print(font::kMedium, 248, 448, "MONEY + %10d", run.moneyEarned);
}

}  // namespace

int32_t averageFrameRate(int32_t frames, int32_t playMs) {
  // Less than a second of play would divide by zero: report the nominal rate.
  const int32_t seconds = playMs / 1000;
  return seconds > 0 ? frames / seconds : 60;
}

void runGameOverSummary() {
  plat::trace("gameOver");
  averageFps = averageFrameRate(loopFrames, playTimeMs);
  int stagesShown = stageCount < 0 ? 0 : (stageCount > 6 ? 6 : stageCount);
  if (stageOrderRow > 0) stagesShown = 1;
  for (int frame = 0; frame < kSummaryFrames; ++frame) {
    if (frame >= kIgnoreDecideFrames && (plat::rawInput() & keyConfig[0])) break;
    drawSummary(stagesShown);
    frameEnd();
  }
}
