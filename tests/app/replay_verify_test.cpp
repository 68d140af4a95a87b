// --verify-replay and --replay. A run played live from a script, ended by the
// loss of the last life and the continue left to run out, is written as a
// replay file from its input log, and verifies; the sanitizer build also
// crosses builds: its run verifies in the Release game (whose folder it tests
// against) and the Release game's run in it. The verdicts on altered, damaged
// and crafted files, and --replay, use the shipped attract demo.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "records/replay/input_log.h"
#include "records/replay/replay_record.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::onlyStageEnd;
using harness::traceOf;

// Title, Normal and the first character (the world's first frame is frame end
// 861); rapid fire from the start position, then up into the enemies from
// frame end 1500 until the last life is gone (frame end 2700); the continue
// prompt is left to run out (600 frames) and the game-over summary begins.
const std::string kLiveRun = harness::kNewGameScript + "861 64\n1500 72\n2700 0\n";
constexpr int kRunFrames = 3310;

// A trace line without its frame.
std::string sceneOf(const std::string& line) { return line.substr(line.find(' ') + 1); }

std::vector<uint8_t> readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A live run of kLiveRun in `game`: its input log and the score of its end,
// as the replay file a test makes of them.
struct Recording {
  int score = -1;
  std::vector<uint8_t> log;  // one byte per world frame, from the run's first
  std::vector<uint8_t> file;
  std::string trace;
};

std::unique_ptr<Recording> record(const std::string& game, const std::string& name) {
  auto out = std::make_unique<Recording>();
  harness::GameFolder g(name);
  harness::switchStoryOff(g);
  const auto r = harness::runGame(g, {"--frames", std::to_string(kRunFrames), "--input-log", "save\\run.log"}, kLiveRun,
                                  game);
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  for (const auto& line : r.trace) out->trace += line + "\n";
  const harness::StageEnd end = onlyStageEnd(r);
  EXPECT_EQ(end.lives, 0) << "the run ends with its last life";
  EXPECT_EQ(traceOf(r, "menu_continue").size(), 1u);
  EXPECT_EQ(traceOf(r, "gameOver").size(), 1u) << "the continue is refused";
  out->score = end.score;
  out->log = readAll(g.save() / "run.log");
  auto replay = std::make_unique<ReplayRecord>(emptyReplay());
  setReplayPlayerName(*replay, "TEST");
  replay->score = end.score;
  replay->gameMode = 1;
  EXPECT_LE(out->log.size(), kReplayLogBytes - kRunFrameStart - 1);
  std::copy(out->log.begin(), out->log.end(), replay->inputLog.begin() + kRunFrameStart + 1);
  replay->checksum = replayChecksum(*replay);
  out->file = encodeReplay(*replay);
  return out;
}

// Verifies `bytes`, written to save/run.dat of a fresh game folder (nothing
// written when `bytes` is empty), with the game `game`.
harness::RunResult verify(const std::vector<uint8_t>& bytes, const std::string& game = VELKARO_GAME_BIN) {
  harness::GameFolder g("verify");
  if (!bytes.empty()) writeAll(g.save() / "run.dat", bytes);
  return harness::runGame(g, {"--verify-replay", "save/run.dat"}, "", game);
}

std::string verdictLine(int score, size_t frames) {
  return "save/run.dat: recorded " + std::to_string(score) + ", replayed " + std::to_string(score) + ", " +
         std::to_string(frames) + " frames\n";
}

const fs::path kDemo = fs::path(VELKARO_GAME_DIR) / "save" / "replay_00.dat";

std::unique_ptr<ReplayRecord> readDemo() {
  auto demo = std::make_unique<ReplayRecord>();
  EXPECT_EQ(decodeReplay(readAll(kDemo), *demo), ReplayStatus::ok);
  return demo;
}

// Run frames of input the demo holds: up to its last non-zero byte, which is
// where its run ends.
size_t demoFrames(const ReplayRecord& demo) {
  size_t last = kReplayLogBytes;
  while (last > kRunFrameStart + 1 && demo.inputLog[last - 1] == 0) --last;
  return last - kRunFrameStart - 1;
}

TEST(ReplayVerify, ALiveRunWrittenFromItsInputLogVerifiesWithItsScoreInEitherBuild) {
  const auto here = record(VELKARO_GAME_BIN, "verify-record");
  ASSERT_GT(here->score, 0) << here->trace;
  const auto r = verify(here->file);
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  // Every world frame the live run logged is played again, and no more.
  EXPECT_EQ(r.stdoutText, verdictLine(here->score, here->log.size()));
  EXPECT_EQ(r.stderrText, "");
  // Straight into the stage (after the notices of the save files a fresh
  // folder lacks), which ends as the live run's did.
  ASSERT_FALSE(r.trace.empty());
  EXPECT_EQ(sceneOf(r.trace.front()), "stage 1");
  const harness::StageEnd end = onlyStageEnd(r);
  EXPECT_EQ(end.score, here->score);
  EXPECT_EQ(end.lives, 0);

  // The sanitizer build tests against the Release build's game folder, which
  // holds the Release game: the run recorded here verifies there, the same
  // run recorded there is the very same run, and verifies here.
  const fs::path other = fs::path(VELKARO_GAME_DIR) / "velkaro";
  if (!fs::exists(other) || fs::equivalent(other, VELKARO_GAME_BIN)) return;
  const auto there = verify(here->file, other.string());
  EXPECT_EQ(there.exitCode, 0) << there.stdoutText << there.stderrText;
  EXPECT_EQ(there.stdoutText, verdictLine(here->score, here->log.size()));
  const auto recordedThere = record(other.string(), "verify-record-other");
  EXPECT_EQ(recordedThere->score, here->score);
  EXPECT_EQ(recordedThere->log, here->log);
  const auto back = verify(recordedThere->file);
  EXPECT_EQ(back.exitCode, 0) << back.stdoutText << back.stderrText;
  EXPECT_EQ(back.stdoutText, verdictLine(recordedThere->score, recordedThere->log.size()));
}

TEST(ReplayVerify, TheShippedAttractDemoVerifies) {
  const auto demo = readDemo();
  const auto r = verify(readAll(kDemo));
  EXPECT_EQ(r.exitCode, 0) << r.stdoutText << r.stderrText;
  EXPECT_EQ(r.stdoutText, verdictLine(demo->score, demoFrames(*demo)));
}

TEST(ReplayVerify, AStretchOfAlteredInputDesyncs) {
  auto demo = readDemo();
  // Two seconds without firing, from the run's tenth second.
  for (size_t f = 600; f < 720; ++f) demo->inputLog[kRunFrameStart + 1 + f] &= ~64;
  demo->checksum = replayChecksum(*demo);
  const auto r = verify(encodeReplay(*demo));
  EXPECT_EQ(r.exitCode, 1) << r.stdoutText << r.stderrText;
  std::istringstream out(r.stdoutText);
  std::string first, second;
  std::getline(out, first);
  std::getline(out, second);
  const std::string recorded = "save/run.dat: recorded " + std::to_string(demo->score) + ", replayed ";
  EXPECT_EQ(first.rfind(recorded, 0), 0u) << first;
  EXPECT_EQ(first.find("replayed " + std::to_string(demo->score) + ","), std::string::npos) << first;
  EXPECT_EQ(second, "save/run.dat: desync at the end of stage 1");
}

TEST(ReplayVerify, FilesThatCannotBePlayedExitWithTwoAndAMessage) {
  const std::vector<uint8_t> good = readAll(kDemo);
  ASSERT_EQ(good.size(), kReplayFileBytes);
  auto edited = [&](size_t at, uint8_t value) {
    std::vector<uint8_t> f = good;
    f[at] = value;
    return f;
  };
  // A crafted file: a mode the game does not have, with a check value that holds.
  auto crafted = readDemo();
  crafted->gameMode = 42;
  crafted->checksum = replayChecksum(*crafted);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;  // empty: no file
    std::string message;
  } cases[] = {
      {"missing", {}, "save/run.dat: cannot be read\n"},
      {"too short", std::vector<uint8_t>(good.begin(), good.begin() + 5000),
       "save/run.dat: is too short for a replay (216104 bytes)\n"},
      {"wrong tag", edited(3, 'X'), "save/run.dat: is not a replay of this version (wrong tag)\n"},
      {"wrong checksum", edited(24, good[24] ^ 1),
       "save/run.dat: has a wrong checksum (it was changed after it was saved)\n"},
      {"unknown mode", encodeReplay(*crafted), "save/run.dat: names no mode of the game (42)\n"},
  };
  for (const Case& c : cases) {
    const auto r = verify(c.bytes);
    EXPECT_EQ(r.exitCode, 2) << c.what;
    EXPECT_EQ(r.stderrText, c.message) << c.what;
    EXPECT_EQ(r.stdoutText, "") << c.what;
  }
}

// --replay plays the file straight away (no splash, no title) and ends the
// process when the run ends. Holding the shot button fast-forwards: of the
// run's world frames only every 16th is drawn (the first, then those at
// phase 0 of the 16-frame cycle; the last, which ends the stage, never).
TEST(ReplayVerify, ReplayOptionPlaysTheFileAndFastForwardDrawsEverySixteenthFrame) {
  const auto demo = readDemo();
  harness::GameFolder g("replay-option");
  fs::copy_file(kDemo, g.save() / "run.dat");
  const auto r = harness::runGame(g, {"--replay", "save\\run.dat"}, "0 16\n");
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  ASSERT_GE(r.trace.size(), 3u);
  EXPECT_EQ(sceneOf(r.trace[0]), "stage 1");
  const int stageFrame = std::stoi(r.trace[0]);
  const harness::StageEnd end = onlyStageEnd(r);
  EXPECT_EQ(end.score, demo->score);
  EXPECT_EQ(end.lives, 0);
  // The stage banner shows 60 frames; then the drawn world frames.
  const int worldFrames = static_cast<int>(demoFrames(*demo));
  EXPECT_EQ(end.frame - stageFrame - 60, (worldFrames - 2) / 16 + 1);
  // A replay's end goes straight back: no continue, summary or save.
  EXPECT_TRUE(traceOf(r, "continue").empty());
  EXPECT_TRUE(traceOf(r, "menu_replay_save").empty());
  EXPECT_EQ(r.trace.back(), "exit " + std::to_string(end.frame));

  harness::GameFolder broken("replay-option-broken");
  const std::vector<uint8_t> whole = readAll(kDemo);
  writeAll(broken.save() / "run.dat", std::vector<uint8_t>(whole.begin(), whole.begin() + 100));
  const auto refused = harness::runGame(broken, {"--replay", "save\\run.dat"});
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.stderrText, "save\\run.dat: is too short for a replay (216104 bytes)\n");
  EXPECT_TRUE(traceOf(refused, "stage").empty());
}

}  // namespace
