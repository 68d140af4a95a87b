// The scenes after a stage: the stage-clear tally (with the all-clear scene),
// the continue scene and the game-over summary; and the rules they share.
#pragma once

#include <cstdint>

// A bonus scaled by difficulty: Easy by the score rate, Hard by 1.5.
int32_t scaleBonus(int32_t bonus, int difficulty, int scoreRate);
// Adds bonus points to the score, the clear column of this stage's
// breakdown and the bonus history; grants at most one extra life.
void addTallyPoints(int32_t points);
// Banks the gold collected into the money: ((goldBonus + 100) * stageGold) / 10000.
int32_t bankedGold(int32_t goldBonus, int32_t stageGold);
void bankGold();

void runAllClearScene();
// The continue prompt: 1 = continue. Stands in until the in-game menus exist.
int runMenuContinue();

// loopFrames per whole second of play; 60 when less than a second was played.
int32_t averageFrameRate(int32_t frames, int32_t playMs);
