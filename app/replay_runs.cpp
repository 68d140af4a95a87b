#include "app/replay_runs.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/startup.h"
#include "platform/platform.h"
#include "records/replay/input_log.h"
#include "records/replay/replay_file.h"
#include "records/replay/replay_run.h"
#include "world/game_state.h"

namespace {

const char* reasonOf(ReplayStatus status) {
  switch (status) {
    case ReplayStatus::ok: return "";
    case ReplayStatus::missing: return "cannot be read";
    case ReplayStatus::tooShort: return "is too short for a replay (216104 bytes)";
    case ReplayStatus::tooLong: return "is too long for a replay (216104 bytes)";
    case ReplayStatus::wrongTag: return "is not a replay of this version (wrong tag)";
    case ReplayStatus::badChecksum: return "has a wrong checksum (it was changed after it was saved)";
  }
  return "cannot be read";
}

// The run frame of the last input the replay holds (the run's start when it
// holds none).
int32_t lastInputFrame(const ReplayRecord& record) {
  for (int32_t frame = kInputLogLength - 1; frame > kRunFrameStart; --frame)
    if (record.inputLog[frame] != 0) return frame;
  return kRunFrameStart;
}

// Only the final score is recorded. The recorded run ended about where its
// input does: the first stage whose end differs is the one the replayed run
// was playing there, or its last stage if it ended sooner.
int32_t firstDifferingStage(const ReplayRecord& record) {
  if (stageEnds.empty()) return 0;
  const int32_t inputEnd = lastInputFrame(record);
  for (const StageEnd& end : stageEnds)
    if (end.runFrame >= inputEnd) return end.id;
  return stageEnds.back().id;
}

void setUpRun(const ReplayRecord& record) {
  resetForTitle();
  loadReplayIntoRun(record);
  run.scoreRate = 0;
  setUpReplayRun();
}

}  // namespace

bool readPlayableReplay(const std::string& sjisPath, ReplayRecord& record, std::string& why) {
  const ReplayReadResult read = readReplayFile(sjisPath, record);
  if (read.status != ReplayStatus::ok) {
    why = reasonOf(read.status);
    return false;
  }
  if (!replayModeKnown(record)) {
    why = "names no mode of the game (" + std::to_string(record.gameMode) + ")";
    return false;
  }
  return true;
}

ReplayVerdict verifyReplay(const ReplayRecord& record) {
  setUpRun(record);
  playRun();
  ReplayVerdict verdict;
  verdict.recorded = record.score;
  verdict.replayed = run.score;
  verdict.frames = std::max(runFrame - kRunFrameStart, 0);
  if (verdict.recorded != verdict.replayed) verdict.stageId = firstDifferingStage(record);
  return verdict;
}

int verifyReplayFile(const std::string& sjisPath) {
  auto record = std::make_unique<ReplayRecord>();
  std::string why;
  if (!readPlayableReplay(sjisPath, *record, why)) {
    std::fprintf(stderr, "%s: %s\n", sjisPath.c_str(), why.c_str());
    return kReplayUnreadable;
  }
  const ReplayVerdict v = verifyReplay(*record);
  std::printf("%s: recorded %d, replayed %d, %d frames\n", sjisPath.c_str(), v.recorded, v.replayed, v.frames);
  if (v.recorded == v.replayed) return kReplayVerified;
  std::printf("%s: desync at the end of stage %d\n", sjisPath.c_str(), v.stageId);
  return kReplayDesync;
}

void playReplayFile(const std::string& sjisPath) {
  auto record = std::make_unique<ReplayRecord>();
  std::string why;
  if (!readPlayableReplay(sjisPath, *record, why)) {
    std::fprintf(stderr, "%s: %s\n", sjisPath.c_str(), why.c_str());
    plat::exitGame(kReplayUnreadable);
  }
  setUpRun(*record);
  playRun();
  plat::exitGame();
}
