// The readable source of a shipped replay (sources/replays/*.txt) and the
// replay file it becomes.
//
// A source holds, line by line ('#' starts a comment, blank lines are skipped):
//   slot N                  the replay slot written, 0..8 (0: the attract demo)
//   name TEXT               the player name, at most 7 characters
//   character N             character selection 0..6
//   mode N                  0 Easy, 1 Normal, 2 Hard, 3..8 score attack of stage 1..6
//   score N                 the run's final score, as the game ends it
//   date YEAR MONTH DAY     the date the file carries
//   equipment N x 10        optional, the ten equipment levels (default 0)
//   takeovers N             optional (default 0)
//   log                     then "FRAMES WORD" lines to the end: WORD is held
//                           for FRAMES run frames, from the run's first
//                           updated frame on. WORD is "-" (nothing held) or
//                           names joined by "+": down, left, right, up, shot,
//                           magic, rapid (for example "left+up+rapid").
// The check value is computed; the log after the last line is zeros.
#pragma once

#include <string_view>

#include "records/replay/replay_record.h"

namespace gen::replays {

struct ReplaySource {
  int slot = 0;
  ReplayRecord record;  // check value filled in
};

// Parses a source. Throws std::runtime_error naming `what` and the line on any
// fault (an unknown key or word, a value out of range, a log too long).
void parseReplaySource(std::string_view text, std::string_view what, ReplaySource& out);

}  // namespace gen::replays
