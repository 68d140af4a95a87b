/*
 * Defines the shared play-state globals with their starting values, all zero except averageFps at
 * 60; run, debugState and testSwitches take their members' defaults.
 */
#include "world/game_state.h"

RunState run;

int32_t replayPlayback = 0;
int32_t attractDemo = 0;
int32_t stageOver = 0;
int32_t runOver = 0;
int32_t stageState = kStageRunning;
int32_t stageId = 0;
int32_t stageCount = 0;
int32_t stageOrderRow = 0;
int32_t stageOrderTable[kStageOrderRows][kStageOrderColumns] = {};
int32_t difficulty = 0;
int32_t character = 0;
int32_t allCleared = 0;
int32_t adultEdition = 0;
int32_t adultContent = 0;
int32_t loopFrames = 0;
int32_t runFrame = 0;
int32_t playTimeMs = 0;
int32_t averageFps = 60;
int32_t actionFlags = 0;
DebugSwitches debugState;
TestSwitches testSwitches;
