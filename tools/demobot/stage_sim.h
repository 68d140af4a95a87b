// Stage 1 played in the process, one world step at a time, from the input the
// caller gives each frame: the real game's code, started as a replay
// verification starts it (no picture, nothing written), and run as replay
// playback, so that every step reads its input from the input log.
//
// A snapshot is the whole static state of the program (its .data and .bss):
// play lives entirely in static state and a world step touches no heap
// container, so restoring a snapshot puts the game back exactly where it was.
// Whatever must outlive a restore (the search's own bookkeeping) lives on the
// heap. Not for the sanitizer build, whose checks would see the copy of every
// global's guard bytes as an overflow.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/replay_runs.h"
#include "app/scenes.h"
#include "app/startup.h"
#include "app/world_step.h"
#include "platform/options.h"
#include "records/replay/input_log.h"
#include "records/replay/replay_run.h"
#include "world/game_state.h"

namespace demobot {

// The run the demo records: stage 1 on Normal with the first character.
constexpr int32_t kMode = 1, kCharacter = 0;

inline plat::Options simOptions(const std::string& gameDir) {
  plat::Options options;
  options.root = gameDir;
  options.headless = true;
  // Started as a verification: no picture, nothing decoded, drawn or written.
  options.verifyReplayFile = "save\\replay_00.dat";
  return options;
}

// Starts the game in `gameDir` and sets stage 1 up for the first world step.
inline void simStart(const std::string& gameDir) {
  if (startUp(simOptions(gameDir)) != 0) {
    std::fprintf(stderr, "cannot start the game in %s\n", gameDir.c_str());
    std::exit(1);
  }
  auto record = std::make_unique<ReplayRecord>(emptyReplay());
  record->gameMode = kMode;
  record->character = kCharacter;
  resetForTitle();
  loadReplayIntoRun(*record);
  setUpReplayRun();
  beginRun();
  stageSetup(stageId);
}

// One world step with `word` as the frame's input.
inline void simStep(uint8_t word) {
  if (insideInputLog(runFrame + 1)) inputLog[runFrame + 1] = word;
  loopFrames += 1;
  worldStep();
}

extern "C" char __data_start[], _end[];

struct Snapshot {
  std::vector<char> bytes;
  void take() { bytes.assign(__data_start, _end); }
  void restore() const { std::memcpy(__data_start, bytes.data(), bytes.size()); }
};

}  // namespace demobot
