// The game-over summary: each stage's breakdown, the run's counters and
// totals, the score, the average frame rate and the money earned.
#include <algorithm>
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
constexpr int kShownStages = 6;

// The tiny font's cells are 8 pixels high: rows 10 pixels apart keep a line
// of space between them. A stage's block is its heading, a small gap, the six
// categories and the total; four blocks stand in a column, 88 pixels apart,
// the last ending above the score lines.
constexpr int kRowPitch = 10;
constexpr int kBlockX = 142, kBlockColumnStep = 192, kBlocksPerColumn = 4;
constexpr int kBlockTop = 64, kBlockStep = 88, kBlockRowsFrom = 12;
constexpr int kCountersX = 376, kCountersY = 248, kTotalsY = 312;
constexpr int kNoticeY = 40;
constexpr int kScoreX = 248, kScoreY = 416, kScorePitch = 16;

void print(int fontType, int x, int y, const char* format, int value) {
  char text[48];
  std::snprintf(text, sizeof text, format, value);
  drawText(fontType, x, y, text);
}

void drawSummary(const SummaryStages& stages) {
  static const char* const kRows[] = {"  HIT %7d", " GOLD %7d", "ENEMY %7d", "MEDAL %7d", "MAGIC %7d", "CLEAR %7d"};
  plat::setBlendMode(plat::kBlendAlpha, 255);
  plat::drawRotated(320, 240, 1.0, 0.0, menuImages[2], true);
  plat::drawRotated(60, 240, 1.0, 0.0, sidePanels[2], true);
  plat::drawRotated(580, 240, 1.0, 0.0, sidePanels[3], true);
  drawTextFaded(font::kLarge, 152, 0, fixedLabel(labels::kGameOver).c_str(), 255, 255);
  // No replay save follows a run given up: tell why, under the heading.
  if (run.gaveUp != 0)
    drawText(placeFont(labels::kSummaryNoticePlace), kBlockX, kNoticeY, fixedLabel(labels::kGaveUpNoReplay).c_str());
  for (int stage = stages.first; stage <= stages.last; ++stage) {
    const int d = stage - stages.first;
    const int x = kBlockX + kBlockColumnStep * (d / kBlocksPerColumn);
    const int y0 = kBlockTop + kBlockStep * (d % kBlocksPerColumn);
    print(font::kTiny, x, y0, "STAGE %7d", stage);
    int total = 0;
    for (int c = 0; c < kBreakdownColumns; ++c) {
      print(font::kTiny, x, y0 + kBlockRowsFrom + kRowPitch * c, kRows[c], run.stageBreakdown[stage][c]);
      total += run.stageBreakdown[stage][c];
    }
    print(font::kTiny, x, y0 + kBlockRowsFrom + kRowPitch * kBreakdownColumns, "TOTAL %7d", total);
  }
  int columnSums[kBreakdownColumns] = {};
  for (int r = 1; r <= kShownStages; ++r)
    for (int c = 0; c < kBreakdownColumns; ++c) columnSums[c] += run.stageBreakdown[r][c];
  print(font::kTiny, kCountersX, kCountersY, "  MAGIC %7d", run.magicCount);
  print(font::kTiny, kCountersX, kCountersY + kRowPitch, "   MISS %7d", run.missCount);
  print(font::kTiny, kCountersX, kCountersY + 2 * kRowPitch, "M.BONUS %7d", run.magicBonusCount);
  print(font::kTiny, kCountersX, kCountersY + 3 * kRowPitch, "   CRAB %7d", run.crabMedalCount);
  drawText(font::kTiny, kCountersX, kTotalsY, "TOTAL");
  int all = 0;
  for (int c = 0; c < kBreakdownColumns; ++c) {
    print(font::kTiny, kCountersX, kTotalsY + kBlockRowsFrom + kRowPitch * c, kRows[c], columnSums[c]);
    all += columnSums[c];
  }
  print(font::kTiny, kCountersX, kTotalsY + kBlockRowsFrom + kRowPitch * kBreakdownColumns, "TOTAL %7d", all);
  print(font::kMedium, kScoreX, kScoreY, "SCORE   %10d", run.score);
  print(font::kMedium, kScoreX, kScoreY + kScorePitch, "AVE FPS %10d", averageFps);
  print(font::kMedium, kScoreX, kScoreY + 2 * kScorePitch, "MONEY + %10d", run.moneyEarned);
}

}  // namespace

SummaryStages summaryStages(int32_t firstStageCount, int32_t stageCount, bool lastStageFinished) {
  // A finished last stage has already moved the count on to the next entry
  // of the stage order (past its end after an all-clear).
  const int32_t last = lastStageFinished ? stageCount - 1 : stageCount;
  return {std::clamp(firstStageCount, 1, kShownStages), std::clamp(last, 0, kShownStages)};
}

int32_t averageFrameRate(int32_t frames, int32_t playMs) {
  // Less than a second of play would divide by zero: report the nominal rate.
  const int32_t seconds = playMs / 1000;
  return seconds > 0 ? frames / seconds : 60;
}

void runGameOverSummary() {
  plat::trace("gameOver");
  averageFps = averageFrameRate(loopFrames, playTimeMs);
  // The stages the run's score was made in: from its start (or its last
  // continue, which began the score again) to the last stage played.
  const SummaryStages stages = summaryStages(run.firstStageCount, stageCount, stageState == kStageFinished);
  for (int frame = 0; frame < kSummaryFrames; ++frame) {
    if (frame >= kIgnoreDecideFrames && (plat::rawInput() & keyConfig[0])) break;
    drawSummary(stages);
    frameEnd();
  }
}
