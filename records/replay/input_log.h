// The run's input log: the player's input word of every updated frame,
// indexed by runFrame. A live run records into it; a replay plays it back.
// Replay files carry it whole.
#pragma once

#include <cstdint>

#include "records/replay/replay_record.h"  // kRunFrameStart

constexpr int kInputLogLength = 216000;
extern uint8_t inputLog[kInputLogLength];

// Zeros the whole log: done before every live run, so that nothing of an
// earlier run or replay is saved with it.
void clearInputLog();

// Whether runFrame `frame` has a place in the log.
inline bool insideInputLog(int32_t frame) { return frame >= 0 && frame < kInputLogLength; }
