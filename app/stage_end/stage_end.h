// The scenes after a stage: the stage-clear tally (with the all-clear scene),
// the continue scene and the game-over summary; and the rules they share.
#pragma once

#include <cstdint>

// Banks the gold collected into the money: ((goldBonus + 100) * stageGold) / 10000.
int32_t bankedGold(int32_t goldBonus, int32_t stageGold);
void bankGold();

void runAllClearScene();

// loopFrames per whole second of play; 60 when less than a second was played.
int32_t averageFrameRate(int32_t frames, int32_t playMs);

// The stages the game-over summary shows a block for, first..last (none when
// last < first): from the stage count the run's score began at to the last
// stage played, within 1..6. After a finished stage the count has moved on.
struct SummaryStages {
  int first, last;
};
SummaryStages summaryStages(int32_t firstStageCount, int32_t stageCount, bool lastStageFinished);
