// The game's top-level flow: start-up, the title loop,
// new-game and replay set-up, the stage sequence of a run and what follows it.
#pragma once

#include <cstdint>

#include "world/game_state.h"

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
