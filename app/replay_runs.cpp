/*
 * Reads, plays, checks and uploads replay files for the command-line modes. Every mode goes
 * through readPlayableReplay, which checks the read status first and the game mode second.
 * Verifying and playing share setUpRun, which resets to the title state, loads the record and
 * calls setUpReplayRun before playRun. Verification then compares the replayed score with the
 * recorded one, and on a mismatch it names a stage by matching the last recorded input against
 * stageEnds.
 */
#include "app/replay_runs.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "app/startup.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "records/replay/input_log.h"
#include "records/replay/replay_file.h"
#include "records/replay/replay_run.h"
#include "records/replay/replay_verdict.h"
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
  // A status value that none of the cases name ends up here.
  return "cannot be read";
}

// The run frame of the last input the replay holds (the run's start when it
// holds none).
int32_t lastInputFrame(const ReplayRecord& record) {
  // A zero byte counts as no input, so a tail of zero bytes is treated as lying past the run's
  // end; the scan stops before kRunFrameStart.
  for (int32_t frame = kInputLogLength - 1; frame > kRunFrameStart; --frame)
    if (record.inputLog[frame] != 0) return frame;
  return kRunFrameStart;
}

// Only the final score is recorded. The recorded run ended about where its
// input does: the first stage whose end differs is the one the replayed run
// was playing there, or its last stage if it ended sooner.
int32_t firstDifferingStage(const ReplayRecord& record) {
  // When no stage has ended there is no stage to name, so this returns 0.
  if (stageEnds.empty()) return 0;
  const int32_t inputEnd = lastInputFrame(record);
  // Ends are taken in stored order: with ends at frames 3000 and 9000 and the last input at 7000,
  // the second end's id is returned.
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
  // A run that never passed kRunFrameStart reports 0 frames rather than a negative count; stageId
  // stays 0 when the scores agree.
  verdict.frames = std::max(runFrame - kRunFrameStart, 0);
  if (verdict.recorded != verdict.replayed) verdict.stageId = firstDifferingStage(record);
  return verdict;
}

int verifyReplayFile(const std::string& sjisPath) {
  // The record carries the whole input log and is kept on the heap.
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

int uploadReplayFile(const std::string& sjisPath) {
  auto record = std::make_unique<ReplayRecord>();
  std::string why;
  std::vector<uint8_t> bytes;
  // The raw bytes are read only once the record is playable, and they are what gets sent; a failed
  // raw read leaves why empty, hence the fallback text.
  if (!readPlayableReplay(sjisPath, *record, why) || !plat::readFile(sjisPath.c_str(), bytes)) {
    std::fprintf(stderr, "%s: %s\n", sjisPath.c_str(), why.empty() ? "cannot be read" : why.c_str());
    return kUploadNoAnswer;
  }
  // Nothing on screen waits for the answers: no window is pumped.
  plat::setHttpWaitHook({});
  // The upload calls this lambda whenever it waits, and the lambda sleeps the thread for the given
  // milliseconds.
  const ReplayUploadResult result = uploadReplayForVerdict(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
      [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
  switch (result.outcome) {
    case UploadOutcome::verified:
      std::printf("%s: verified, score %d (replay %lld)\n", sjisPath.c_str(), result.state.score,
                  static_cast<long long>(result.state.id));
      return kUploadVerified;
    case UploadOutcome::rejected:
      std::printf("%s: rejected: %s\n", sjisPath.c_str(),
                  result.state.reason.empty() ? "no reason given" : result.state.reason.c_str());
      return kUploadRejected;
    // No answer, and any outcome not listed, falls through to the shared message below.
    case UploadOutcome::noAnswer: break;
  }
  std::fprintf(stderr, "%s: could not ask the server: %s\n", sjisPath.c_str(), result.why.c_str());
  return kUploadNoAnswer;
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
