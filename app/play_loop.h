// The play loop of one stage and the state it keeps between passes.
#pragma once

#include <cstdint>

extern int32_t fastForward;
extern int32_t fastForwardPhase;
extern int32_t debugSkipPhase;
extern int32_t screenshotLatch;
extern int32_t pauseCooldown;
extern int32_t actionFlags;
// runFrame at the start of a run; the run's first updated frame is the next.
constexpr int32_t kRunFrameStart = 32;
// The input word of each updated frame, indexed by runFrame (replays).
constexpr int kInputLogLength = 216000;
extern uint8_t inputLog[kInputLogLength];

// actionFlags from a raw input word: the directions, plus 16 << k for every
// key-configuration slot k whose mask shares a bit with the word.
int32_t buildActionFlags(int32_t raw, const int32_t (&keyConfig)[8]);

// Clears the stage-over flag and the pause and screenshot bookkeeping (stage set-up).
void resetPlayLoopFlags();
