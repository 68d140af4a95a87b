// Start-up in its fixed order, the splash, and the title loop.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/options.h"

// Runs every start-up step; returns -1 if the host layer cannot start. Ends
// the process (plat::kExitFailure, the message also on standard error) on a
// missing or wrong version file or a missing language file.
int startUp(const plat::Options& options);
void showSplash();
// The title loop: title, new game or replay set-up, the run, the after-run
// steps, and back to the title, for the life of the process.
[[noreturn]] void titleLoop();

// The run record and the scene-flow state as the title leaves them before a
// run is chosen.
void resetForTitle();
// The run of the replay loaded into the run state (loadReplayIntoRun) set up
// for playback: a mode above 2 plays the score attack of stage mode - 2 at
// Normal.
void setUpReplayRun();
// Plays the run that was set up through its stages and, when it ends as a
// live run (or one the player took over), the after-run steps.
void playRun();
// The start of playRun: the character's values, the story prologue of a new
// game, the score rate, the run's counters and the run initialisation.
void beginRun();

// How one stage of a run ended: its id, stage state, the score and the run
// frame when its play loop was left.
struct StageEnd {
  int32_t id, state, score, runFrame;
};
// The stage ends of the run last played, in order.
extern std::vector<StageEnd> stageEnds;
