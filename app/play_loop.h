// The play loop of one stage and the state it keeps between passes.
#pragma once

#include <cstdint>

#include "records/replay/input_log.h"
#include "world/game_state.h"

extern int32_t fastForward;
extern int32_t fastForwardPhase;
extern int32_t debugSkipPhase;
extern int32_t screenshotLatch;
extern int32_t pauseCooldown;

// actionFlags from a raw input word: the directions, plus 16 << k for every
// key-configuration slot k whose mask shares a bit with the word.
int32_t buildActionFlags(int32_t raw, const int32_t (&keyConfig)[8]);

// Opens the talk balloon's button-wait gate: live play runs on without a press.
void openWaitGate();

// Clears the stage-over flag, the pause and screenshot bookkeeping and the
// button-wait gate (stage set-up).
void resetPlayLoopFlags();
