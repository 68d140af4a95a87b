// A replay and the run state: a loaded replay taken into the run for playing
// it back, and the replay of the run that just ended, for saving.
#pragma once

#include <cstdint>

#include "records/replay/replay_record.h"

inline constexpr int32_t kReplayModes = 9;  // 0 Easy, 1 Normal, 2 Hard, 3..8 score attack of stage 1..6

// Whether the run of a replay can be set up: its mode names one of the game's
// modes (a crafted file may hold any number there).
bool replayModeKnown(const ReplayRecord& record);

// Takes a replay's run into the run state for playback: the score 0, and the
// replay's character, mode (into `difficulty` as saved: 0..2, or 2 + the stage
// of a score attack), takeover count, equipment and input log.
void loadReplayIntoRun(const ReplayRecord& record);

// The replay of the run just ended: the player name, the score, character,
// mode (`difficulty`, which the scene flow has set to the mode to record),
// takeover count, equipment and input log, with its check value. The date is
// filled in when the replay is written.
void fillReplayFromRun(ReplayRecord& record);
