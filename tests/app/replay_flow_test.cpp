// Replays through the screens, played by the real game from scripted input:
// the save and load screens, playback with fast-forward and takeover, the
// repair of damaged slots, the attract demo of the idle title, and R in live
// play. Pictures of the way are kept in <build>/shots/replays/ for a reviewer
// to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "records/replay/input_log.h"
#include "records/replay/replay_record.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::sceneNames;
using harness::Script;
using harness::StageEnd;
using harness::stageEnds;
using harness::traceOf;

constexpr int kDown = 1, kRight = 4, kOk = 16, kCancel = 32, kRapid = 64, kUp = 8;

// In a fresh game folder the title opens at frame end 450 (after the splash
// and the notices of the save files it creates).
constexpr int kTitle = 450;

// The name entry after a live run takes input from its 30th frame: OK on its
// first cell (the end) 35 frames after it opens keeps the stored name, and
// the next scene opens 31 frames later.
constexpr int kNameEntryOk = 35, kNameEntryFrames = kNameEntryOk + 31;

// From the title: the replay list (two rows down), then slot `slot`; the list
// opens at frame end `at` + 20.
Script& openSlot(Script& s, int at, int slot, bool holdOk = false) {
  s.presses(at, kDown, 2).press(at + 20, kOk).presses(at + 30, kDown, slot);
  const int decide = at + 30 + 10 * slot;
  return holdOk ? s.hold(decide, kOk) : s.press(decide, kOk);
}

fs::path shotFolder() { return harness::shotFolder("replays"); }
std::vector<std::string> shotArgs(const std::vector<std::pair<int, std::string>>& pictures) {
  return harness::shotArgs("replays", pictures);
}

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::vector<uint8_t> readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The share of pure black pixels in a picture the game saved (24-bit BMP).
double blackShare(const fs::path& bmp) {
  const std::vector<uint8_t> bytes = readAll(bmp);
  constexpr size_t kPixels = 640 * 480, kHeader = 54;
  if (bytes.size() < kHeader + 3 * kPixels) return -1;
  size_t black = 0;
  for (size_t p = 0; p < kPixels; ++p) {
    const uint8_t* px = &bytes[kHeader + 3 * p];
    if (px[0] == 0 && px[1] == 0 && px[2] == 0) ++black;
  }
  return static_cast<double>(black) / kPixels;
}

const fs::path kDemo = fs::path(VELKARO_GAME_DIR) / "save" / "replay_00.dat";

int frameOf(const harness::RunResult& r, const std::string& scene, size_t nth = 0) {
  const auto lines = traceOf(r, scene);
  return lines.size() > nth ? std::stoi(lines[nth]) : -1;
}

// Opening the replay list repairs slot 2 (a wrong tag) after telling so, keeps
// the damaged file, and creates the missing slots; slot 4, whose score was
// edited, is refused: the list closes and the title stays. Opened again, the
// list is quiet.
TEST(ReplayScreens, ADamagedSlotIsRepairedWithItsNoticesAndAnEditedScoreIsRefused) {
  harness::GameFolder g("replay-repair");
  const std::vector<uint8_t> damaged(300, '?');
  writeAll(g.save() / "replay_02.dat", damaged);
  std::vector<uint8_t> edited = readAll(kDemo);
  ASSERT_EQ(edited.size(), kReplayFileBytes);
  edited[24] ^= 1;  // the score, without its check value
  writeAll(g.save() / "replay_04.dat", edited);

  // The list opens at 480 and shows the notice for 30 frames; then slot 4 is
  // chosen; at 600 the list opens again, and is left with cancel.
  Script s;
  s.presses(kTitle + 10, kDown, 2).press(480, kOk).presses(520, kDown, 4).press(560, kOk);
  s.press(600, kOk).press(620, kCancel);
  const auto r = harness::runGame(g,
                                  with({"--frames", "640"}, shotArgs({{495, "1_damaged_slot_notice"},
                                                                      {555, "2_load_list_edited_slot_4"},
                                                                      {610, "3_load_list_repaired"}})),
                                  s.text());
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  // No stage: the edited replay is not played.
  EXPECT_EQ(sceneNames(r),
            (std::vector<std::string>{"splash", "menuTitle", "menu_replay_load", "menu_replay_load", "exit"}));
  EXPECT_EQ(frameOf(r, "menu_replay_load", 1), 600);
  // The notice stands alone on the screen before the list comes.
  EXPECT_GT(blackShare(shotFolder() / "1_damaged_slot_notice.bmp"), 0.9);
  EXPECT_LT(blackShare(shotFolder() / "2_load_list_edited_slot_4.bmp"), 0.1);
  EXPECT_EQ(readAll(g.save() / "replay_02.dat.damaged"), damaged);
  EXPECT_EQ(readAll(g.save() / "replay_02.dat"), encodeReplay(emptyReplay()));
  EXPECT_EQ(readAll(g.save() / "replay_04.dat"), edited);  // refused, not repaired
  for (int slot : {1, 3, 5, 6, 7, 8})
    EXPECT_EQ(fs::file_size(g.save() / ("replay_0" + std::to_string(slot) + ".dat")), kReplayFileBytes) << slot;
  EXPECT_FALSE(fs::exists(g.save() / "replay_04.dat.damaged"));
}

// Left alone for 480 frames the title plays slot 0 (straight into its stage,
// without the mode select); a key other than a direction (which would take
// the demo over) ends it and the title comes back.
TEST(ReplayScreens, AnIdleTitlePlaysTheAttractDemoUntilAKeyIsPressed) {
  harness::GameFolder g("attract-key");
  fs::copy_file(kDemo, g.save() / "replay_00.dat");
  const int demoStart = kTitle + 481;
  const int key = demoStart + 200;
  const auto r = harness::runGame(
      g, with({"--frames", std::to_string(key + 20)}, shotArgs({{key - 10, "4_attract_demo"}})),
      Script().press(key, kOk).text());
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  EXPECT_EQ(sceneNames(r), (std::vector<std::string>{"splash", "menuTitle", "stage", "stageEnd", "menuTitle", "exit"}));
  EXPECT_EQ(frameOf(r, "stage"), demoStart);
  const auto ends = stageEnds(r);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].frame, key);
  EXPECT_EQ(ends[0].lives, 3);
}

// R while the ship moves right ends the stage at once with the score kept
// (no takeover of a live run) and goes straight back to the title.
TEST(ReplayScreens, RWhileMovingRightEndsTheStageWithTheScoreKept) {
  harness::GameFolder g("r-quit");
  harness::switchStoryOff(g);
  Script s;
  s.press(600, kOk).press(700, kOk).press(800, kOk).hold(861, kRapid).hold(1390, kRapid | kRight);
  s.hold(1400, kRapid | kRight, "R").hold(1401, 0);
  const auto r = harness::runGame(g, with({"--frames", "1420"}, shotArgs({{1399, "5_before_r"}})), s.text());
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  const auto ends = stageEnds(r);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].frame, 1400);
  EXPECT_GT(ends[0].score, 1000);  // what the rapid fire scored
  EXPECT_EQ(ends[0].lives, 3);
  const auto all = sceneNames(r);
  EXPECT_EQ(std::vector<std::string>(all.end() - 3, all.end()),
            (std::vector<std::string>{"stageEnd", "menuTitle", "exit"}));
}

// The attract demo's replay played from the command line with the story on,
// fast-forwarded with Q to just past stage 1's third talk balloon, which shut
// the button-wait gate while the replay ran on through it. R there ends the
// stage in one run; in the other a direction takes over first and R follows
// 100 frames later: those frames are live play, each one a world step,
// without any button pressed to let a balloon go.
TEST(ReplayScreens, ATakeoverAfterATalkBalloonPlaysOnWithoutAPress) {
  // The stage begins at frame end 360 (after the notices of a fresh save
  // folder); with Q the third balloon opens at 637 and stands a few frames on.
  constexpr int kLetGoOfQ = 660, kTakeover = 680, kQuit = kTakeover + 100;
  auto play = [](const std::string& name, const Script& s) {
    harness::GameFolder g(name);
    fs::copy_file(kDemo, g.save() / "replay_00.dat");
    const auto r = harness::runGame(
        g, {"--replay", "save\\replay_00.dat", "--input-log", "save\\log.dat", "--frames", std::to_string(kQuit + 10)},
        s.text());
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_EQ(traceOf(r, "talk").size(), 3u) << "the balloons up to the takeover";
    return fs::file_size(g.save() / "log.dat");
  };
  Script ended;
  ended.hold(1, 0, "Q").hold(kLetGoOfQ, 0).press(kTakeover, 0, "R");
  Script taken;
  taken.hold(1, 0, "Q").hold(kLetGoOfQ, 0).press(kTakeover, kRight).press(kQuit, 0, "R");
  const auto replayed = play("talk-gate-ended", ended), played = play("talk-gate-taken", taken);
  EXPECT_GE(played, replayed + 95) << "live frames after the takeover held";
}

// The attract demo runs first and is ended by the shot button (it fills the
// input log).
// Then a live run (Normal, the first character): rapid fire, then up into the
// enemies until the last life is gone; the continue runs out, the summary is
// skipped, and the run is saved to slot 3 (the list opened for saving creates
// the missing slots). From the title the replay list loads slot 3 and, with
// the shot button held, plays it back fast: the same final score, with one
// world frame in 16 drawn. The saved file carries nothing of the demo's input
// beyond the run, and verifies.
TEST(LongPlayReplayScreens, ARunSavedToSlotThreeLoadsFromTheTitleAndPlaysBackWithTheSameScore) {
  harness::GameFolder g("replay-save-load");
  harness::switchStoryOff(g);
  fs::copy_file(kDemo, g.save() / "replay_00.dat");
  constexpr int kWorld = 1361;          // the live stage's first world frame
  constexpr int kLost = kWorld + 1769;  // its last life lost and the stage over
  constexpr int kSummary = kLost + 600;
  constexpr int kNameEntry = kSummary + 70;
  constexpr int kSave = kNameEntry + kNameEntryFrames;
  Script s;
  s.press(1000, kOk).press(1100, kOk).press(1200, kOk).press(1300, kOk);
  s.hold(kWorld, kRapid).hold(kWorld + 639, kRapid | kUp).hold(kLost, 0);
  s.press(kNameEntry, kOk).press(kNameEntry + kNameEntryOk, kOk);
  s.presses(kSave + 30, kDown, 3).press(kSave + 60, kOk);
  openSlot(s, kSave + 70, 3, true);  // the list at kSave + 90, slot 3 chosen at kSave + 130
  const int playback = kSave + 132;
  s.hold(playback + 300, 0);
  const auto r = harness::runGame(
      g,
      with({"--frames", std::to_string(playback + 320)}, shotArgs({{kSave + 55, "6_save_list_slot_3"},
                                                                   {kSave + 125, "7_load_list_slot_3"},
                                                                   {playback + 60 + 40, "8_playback_fast_forward"}})),
      s.text());
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  const std::vector<std::string> expected{"splash",    "menuTitle",        "stage",         "stageEnd",
                                          "menuTitle", "select_game_mode", "select_chara",  "stage",
                                          "stageEnd",  "continue",         "menu_continue", "gameOver",
                                          "nameEntry", "menu_replay_save", "menuTitle",     "menu_replay_load",
                                          "stage",     "stageEnd",         "menuTitle",     "exit"};
  EXPECT_EQ(sceneNames(r), expected);
  const auto ends = stageEnds(r);
  ASSERT_EQ(ends.size(), 3u);
  const StageEnd live = ends[1], played = ends[2];
  EXPECT_EQ(live.frame, kLost);
  EXPECT_EQ(live.lives, 0);
  EXPECT_GT(live.score, 0);
  EXPECT_EQ(played.score, live.score);
  EXPECT_EQ(played.lives, 0);
  // Drawn: the banner's 60 frames, the first world frame, then every 16th.
  EXPECT_EQ(frameOf(r, "stage", 2), playback);
  EXPECT_EQ(played.frame - playback - 60, (1770 - 2) / 16 + 1);

  auto saved = std::make_unique<ReplayRecord>();
  ASSERT_EQ(decodeReplay(readAll(g.save() / "replay_03.dat"), *saved), ReplayStatus::ok);
  EXPECT_EQ(saved->score, live.score);
  EXPECT_EQ(saved->gameMode, 1);
  EXPECT_EQ(saved->character, 0);
  EXPECT_EQ(saved->takeoverCount, 0);
  EXPECT_EQ(replayPlayerName(*saved), "Nanasi");
  EXPECT_GE(saved->year, 2024);
  // The demo played before holds input well beyond the live run's 1840
  // frames; none of it is in the saved run.
  auto demo = std::make_unique<ReplayRecord>();
  ASSERT_EQ(decodeReplay(readAll(kDemo), *demo), ReplayStatus::ok);
  const size_t runEnd = kRunFrameStart + 1 + 1840;
  EXPECT_TRUE(std::any_of(demo->inputLog.begin() + runEnd, demo->inputLog.end(), [](uint8_t b) { return b != 0; }));
  EXPECT_TRUE(std::all_of(saved->inputLog.begin() + runEnd, saved->inputLog.end(), [](uint8_t b) { return b == 0; }));
  const auto verified = harness::runGame(g, {"--verify-replay", "save\\replay_03.dat"});
  EXPECT_EQ(verified.exitCode, 0) << verified.stdoutText << verified.stderrText;
}

// Slot 3 holds the attract demo. Played back fast (Q held) to about its 3000th
// world frame, where it has scored some 300000 points, R ends the replay there
// (a replay's end goes back to the title); a direction instead takes it over:
// the score starts again from 0 ("REP 1" on the screen), the ship gives up,
// and the run ends as a live run does, with the continue and the summary; a
// run given up is not offered for saving (its log cannot play the give-up).
TEST(LongPlayReplayScreens, ADirectionTakesOverWithTheScoreReset) {
  constexpr int kAct = 770;  // about world frame 3000 of the replay
  // Slot 3 is chosen at 520 and its stage begins at 522, with Q held.
  auto play = [&](const std::string& name, const std::function<void(Script&)>& act, std::vector<std::string> args) {
    harness::GameFolder g(name);
    fs::copy_file(kDemo, g.save() / "replay_03.dat");
    Script s;
    openSlot(s, kTitle + 10, 3);
    s.hold(522, 0, "Q");
    act(s);
    return harness::runGame(g, args, s.text());
  };
  const auto ended = play("replay-end", [](Script& s) { s.press(kAct, 0, "R"); },
                          {"--frames", std::to_string(kAct + 10)});
  const auto endedAt = stageEnds(ended);
  ASSERT_EQ(endedAt.size(), 1u);
  EXPECT_GT(endedAt[0].score, 100000);
  const auto all = sceneNames(ended);
  EXPECT_EQ(std::vector<std::string>(all.end() - 3, all.end()),
            (std::vector<std::string>{"stageEnd", "menuTitle", "exit"}));

  const auto taken = play(
      "replay-takeover",
      [](Script& s) {
        s.press(kAct, kRight).press(kAct + 10, 0, "G").press(kAct + 790, kOk);
        s.press(kAct + 790 + kNameEntryOk, kOk);
      },
      with({"--frames", std::to_string(kAct + 790 + kNameEntryFrames + 40)},
           shotArgs({{kAct - 1, "9_before_takeover"}, {kAct + 2, "10_after_takeover_rep_1"}})));
  EXPECT_EQ(taken.exitCode, 0) << taken.stderrText;
  const auto takenAt = stageEnds(taken);
  ASSERT_EQ(takenAt.size(), 1u);
  EXPECT_LT(takenAt[0].score, endedAt[0].score / 10);
  const auto after = sceneNames(taken);
  EXPECT_EQ(std::vector<std::string>(after.end() - 7, after.end()),
            (std::vector<std::string>{"stageEnd", "continue", "menu_continue", "gameOver", "nameEntry", "menuTitle",
                                      "exit"}));
}

// Left alone, the title plays the whole attract demo: it ends as its run did
// (the last life lost, with the recorded score) and the title comes back.
TEST(LongPlayReplayScreens, TheAttractDemoPlaysToItsEndAndTheTitleComesBack) {
  harness::GameFolder g("attract-whole");
  fs::copy_file(kDemo, g.save() / "replay_00.dat");
  auto demo = std::make_unique<ReplayRecord>();
  ASSERT_EQ(decodeReplay(readAll(kDemo), *demo), ReplayStatus::ok);
  const auto r = harness::runGame(g, {"--frames", "7600"});
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  const auto all = sceneNames(r);
  ASSERT_GE(all.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 5),
            (std::vector<std::string>{"splash", "menuTitle", "stage", "stageEnd", "menuTitle"}));
  const auto ends = stageEnds(r);
  ASSERT_GE(ends.size(), 1u);
  EXPECT_EQ(ends[0].score, demo->score);
  EXPECT_EQ(ends[0].lives, 0);
}

}  // namespace
