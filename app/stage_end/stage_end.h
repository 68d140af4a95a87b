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
