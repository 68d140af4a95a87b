// Scene-flow state and the game's top-level flow: start-up, the title loop,
// new-game and replay set-up, the stage sequence of a run and what follows it.
#pragma once

#include <cstdint>
#include <string>

#include "app/run_state.h"

constexpr int kStageOrderRows = 8;
constexpr int kStageOrderColumns = 7;
constexpr int kStageIdEnd = 99;  // the run ends at this stage id
constexpr int kStageFinished = 99;  // stageState once the boss is destroyed

extern int32_t replayPlayback;
extern int32_t stageOver;
extern int32_t runOver;
extern int32_t stageState;
extern int32_t stageId;
extern int32_t stageCount;
extern int32_t stageOrderRow;
extern int32_t stageOrderTable[kStageOrderRows][kStageOrderColumns];
extern int32_t difficulty;
extern int32_t character;
extern int32_t allCleared;
extern int32_t adultEdition;
extern int32_t adultContent;
extern std::string languageFolder;  // at most 15 bytes, from "save\lang.ini"
extern int32_t debugState[8];
extern int32_t loopFrames;
extern int32_t runFrame;
extern int32_t playTimeMs;
extern int32_t averageFps;

// The constant stage order (copied into stageOrderTable at start-up).
extern const int32_t kStageOrder[kStageOrderRows][kStageOrderColumns];

// Per-character values applied to the player and the run.
struct CharacterValues {
  int32_t moveSpeed, slowSpeed, characterType, magicCap, scoreMultiplier;
};
const CharacterValues& characterValues(int character);

// Entry point of the game after option parsing; returns the process result.
int gameMain(int argc, char** argv);

// Run initialisation, also used after a continue.
void initRun();
