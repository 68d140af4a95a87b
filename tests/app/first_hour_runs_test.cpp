// What a new player meets in the first hour, played by the real game from the
// title with scripted input: the portraits of every unlocked character, an
// empty replay slot, a run given up (not offered as a replay, and the summary
// says why), the attract demo taken over, and, in long runs, the tally after
// an extend and the summary after an all-clear. The pictures are kept in
// <build>/shots/first_hour/ for a reviewer to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "records/save_data.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::sceneNames;
using harness::Script;
using harness::traceOf;

constexpr int kDown = 1, kLeft = 2, kRight = 4, kOk = 16, kCancel = 32, kRapid = 64;

// In a fresh game folder the title opens at frame end 450.
constexpr int kTitle = 450;

const fs::path kDemo = fs::path(VELKARO_GAME_DIR) / "save" / "replay_00.dat";

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

std::vector<std::string> shotArgs(const std::vector<std::pair<int, std::string>>& pictures) {
  return harness::shotArgs("first_hour", pictures);
}
fs::path shot(const std::string& name) { return harness::shotFolder("first_hour") / (name + ".bmp"); }

bool has(const std::vector<std::string>& all, const std::string& scene) {
  return std::find(all.begin(), all.end(), scene) != all.end();
}

std::string region(const fs::path& bmp, int x0, int y0, int x1, int y1) {
  return harness::bmpRegion(bmp, x0, y0, x1, y1);
}

// Every unlock flag of the characters set, the story off.
void unlockEveryCharacter(const harness::GameFolder& g) {
  SaveData d = defaultSaveData();
  d.storyEnabled = 0;
  for (int flag = 0; flag < 4; ++flag) d.unlockFlags[flag] = 1;
  harness::writeSaveData(g, d);
}

// With all four unlocked the character select lists six; each, under the
// cursor, shows its own portrait (the starting two as before, and the four
// unlocked ones instead of an empty frame).
TEST(FirstHourRuns, EveryUnlockedCharacterShowsItsPortrait) {
  harness::GameFolder g("first-hour-portraits");
  unlockEveryCharacter(g);
  // Start, Normal; the select opens at 701. The cursor moves right every 50
  // frames; each portrait has risen fully 40 frames after its move.
  Script s;
  s.press(600, kOk).press(700, kOk);
  std::vector<std::pair<int, std::string>> pictures;
  for (int c = 0; c < 6; ++c) {
    const int move = 720 + 50 * c;
    if (c > 0) s.press(move, kRight);
    pictures.push_back({move + 40, "chara_select_" + std::to_string(c)});
  }
  const auto r = harness::runGame(g, with({"--frames", "1030"}, shotArgs(pictures)), s.text());
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  ASSERT_EQ(traceOf(r, "select_chara").size(), 1u);
  EXPECT_TRUE(traceOf(r, "stage").empty());
  // The portrait's frame, centred on (160, 288), above the play count.
  std::vector<std::string> portraits;
  for (const auto& [frame, name] : pictures) {
    portraits.push_back(region(shot(name), 40, 136, 280, 400));
    ASSERT_FALSE(portraits.back().empty()) << name;
  }
  for (size_t a = 0; a < portraits.size(); ++a)
    for (size_t b = a + 1; b < portraits.size(); ++b)
      EXPECT_NE(portraits[a], portraits[b]) << "characters " << a << " and " << b << " show the same picture";
}

// In a fresh folder every slot is empty: the load list shows slot 1 as
// "EMPTY", without score, character, date or mode; choosing it starts
// nothing and the list stays until it is left.
TEST(FirstHourRuns, AnEmptyReplaySlotReadsEmptyAndChoosingItStartsNothing) {
  harness::GameFolder g("first-hour-empty-slot");
  Script s;
  s.presses(kTitle + 10, kDown, 2).press(kTitle + 40, kOk);  // the list opens at 491
  s.press(kTitle + 60, kDown).press(kTitle + 80, kOk).press(kTitle + 120, kCancel);
  const auto r = harness::runGame(
      g,
      with({"--frames", std::to_string(kTitle + 140)},
           shotArgs({{kTitle + 75, "replay_load_empty_slot"}, {kTitle + 110, "replay_load_empty_slot_chosen"}})),
      s.text());
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  EXPECT_EQ(sceneNames(r), (std::vector<std::string>{"splash", "menuTitle", "menu_replay_load", "exit"}));
  // Still the same list after the choice: the pictures are alike.
  EXPECT_EQ(region(shot("replay_load_empty_slot"), 0, 0, 640, 480),
            region(shot("replay_load_empty_slot_chosen"), 0, 0, 640, 480));
}

// Stage 1 from the title, firing; the ship gives up with G at 1300, the
// continue is refused, and the summary tells that the run is not kept as a
// replay (the input log has no give-up in it): after the name entry the title
// comes back without the replay save. English and Japanese say it each in
// their words.
TEST(FirstHourRuns, ARunGivenUpIsNotOfferedForSavingAndTheSummarySaysWhy) {
  constexpr int kGiveUp = 1300, kEnd = kGiveUp + 121;  // the closing sequence
  constexpr int kSummary = kEnd + 20;                  // No on the prompt at kEnd + 19
  auto play = [&](const std::string& language) {
    harness::GameFolder g("first-hour-give-up-" + language);
    harness::switchStoryOff(g);
    std::ofstream(g.save() / "lang.ini", std::ios::trunc) << language << "\r\n";
    Script s;
    s.press(600, kOk).press(700, kOk).press(800, kOk).hold(870, kRapid).hold(kGiveUp, kRapid, "G").hold(kGiveUp + 1, 0);
    s.press(kEnd + 10, kDown).press(kEnd + 19, kOk);
    s.press(kSummary + 100, kOk).press(kSummary + 101 + 40, kOk);
    const auto r = harness::runGame(
        g,
        with({"--frames", std::to_string(kSummary + 260)}, shotArgs({{kSummary + 90, "summary_given_up_" + language}})),
        s.text());
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    const auto all = sceneNames(r);
    EXPECT_FALSE(has(all, "menu_replay_save")) << ::testing::PrintToString(all);
    EXPECT_EQ(std::vector<std::string>(all.end() - 7, all.end()),
              (std::vector<std::string>{"stageEnd", "continue", "menu_continue", "gameOver", "nameEntry", "menuTitle",
                                        "exit"}))
        << ::testing::PrintToString(all);
    EXPECT_EQ(harness::frameOf(traceOf(r, "gameOver").at(0)), kSummary);
    return r;
  };
  play("jp");
  play("en");
  // The notice under the heading is in each language; the figures below are
  // the same run's.
  const auto notice = [](const std::string& lang) {
    return region(shot("summary_given_up_" + lang), 142, 40, 520, 56);
  };
  const auto figures = [](const std::string& lang) {
    return region(shot("summary_given_up_" + lang), 120, 64, 520, 480);
  };
  EXPECT_NE(notice("jp"), notice("en"));
  EXPECT_EQ(figures("jp"), figures("en"));
}

// The title left idle plays the attract demo; Right 200 frames into it takes
// the run over, as with any replay: the score starts again from 0, the stage
// plays on under the player's input (Left held, then fire), and R ends it
// later. The input log of the stage ends with the player's own input.
TEST(FirstHourRuns, ADirectionTakesTheAttractDemoOverAndPlayGoesOnLive) {
  harness::GameFolder g("first-hour-attract-takeover");
  fs::copy_file(kDemo, g.save() / "replay_00.dat");
  constexpr int kDemoStart = kTitle + 481, kTakeover = kDemoStart + 200, kQuit = kTakeover + 300;
  Script s;
  s.hold(kTakeover, kRight).hold(kTakeover + 1, kLeft).hold(kTakeover + 150, kRapid).press(kQuit, 0, "R");
  const auto r = harness::runGame(
      g,
      with({"--frames", std::to_string(kQuit + 20), "--input-log", "save\\log.dat"},
           shotArgs({{kTakeover - 5, "attract_demo_before_takeover"}, {kTakeover + 140, "attract_demo_taken_over"}})),
      s.text());
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  EXPECT_EQ(sceneNames(r), (std::vector<std::string>{"splash", "menuTitle", "stage", "stageEnd", "menuTitle", "exit"}));
  EXPECT_EQ(harness::frameOf(traceOf(r, "stage").at(0)), kDemoStart);
  const harness::StageEnd end = harness::onlyStageEnd(r);
  EXPECT_EQ(end.frame, kQuit) << "the stage went on past the takeover until R";
  EXPECT_LT(end.score, 20000) << "the score began again at the takeover";
  // The log's last 290 frames: Left (2), then rapid fire (64).
  std::ifstream in(g.save() / "log.dat", std::ios::binary);
  const std::vector<uint8_t> log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_GT(log.size(), 300u);
  const auto tail = log.end() - 290;
  EXPECT_TRUE(std::all_of(tail, tail + 130, [](uint8_t b) { return b == kLeft; }));
  EXPECT_TRUE(std::all_of(log.end() - 140, log.end(), [](uint8_t b) { return b == kRapid; }));
}

}  // namespace

namespace {

// Stage 1 and stage 2 of a normal run with the ship invulnerable (debug F2)
// and the world fast-forwarded (Y), firing all the time; the shot held on
// ends each tally, the all-clear and the summary after their first 60 frames.
const std::string kTwoStagesScript = harness::kNewGameScript +
                                     "870 16 F2\n872 16 Y\n975 18 Y\n978 16 Y\n1010 20 Y\n1013 16 Y\n";

// Stage 1 ends below a million points: its tally (three lives, no magic
// used: more than 530000 points) passes the million and grants a life. The
// tally shows the three lives its bonus was made of, not the four after it.
// Both stages cleared, the all-clear follows, and the summary shows the two
// stages played (no block for the end of the stage order). The run is played
// once to find where its scenes fall, then again with the pictures.
TEST(LongPlayFirstHour, TheTallyAfterAnExtendAndTheSummaryAfterAnAllClear) {
  const std::vector<std::string> args = {"--debug", "--frames", "6000"};
  // Each run in a fresh folder, so that both start alike.
  auto play = [&](const std::string& name, const std::vector<std::string>& more) {
    harness::GameFolder g(name);
    harness::switchStoryOff(g);
    return harness::runGame(g, with(args, more), kTwoStagesScript);
  };
  const auto found = play("first-hour-all-clear", {});
  ASSERT_EQ(found.exitCode, 0) << found.stderrText;
  const auto ends = harness::stageEnds(found);
  ASSERT_EQ(ends.size(), 2u) << "both stages cleared in time";
  EXPECT_EQ(ends[0].state, 99);
  EXPECT_EQ(ends[1].state, 99);
  ASSERT_LT(ends[0].score, 1000000) << "the extend of the first tally is what this run shows";
  ASSERT_GT(ends[0].score + ends[0].lives * 10000 + 500000, 1000000);
  const int tally = harness::frameOf(traceOf(found, "tally").at(0));
  ASSERT_EQ(traceOf(found, "allClear").size(), 1u);
  const int summary = harness::frameOf(traceOf(found, "gameOver").at(0));
  const auto all = sceneNames(found);
  EXPECT_EQ(std::vector<std::string>(all.end() - 6, all.end()),
            (std::vector<std::string>{"tally", "allClear", "gameOver", "nameEntry", "menu_replay_save", "exit"}));

  const auto pictured = play("first-hour-all-clear-pictured",
                             shotArgs({{tally + 50, "tally_after_extend"}, {summary + 50, "summary_after_all_clear"}}));
  EXPECT_EQ(pictured.trace, found.trace) << "the same run";
  // The second stage starts with the life the first tally granted.
  const auto stageTwoEnd = harness::stageEnds(pictured).at(1);
  EXPECT_GE(stageTwoEnd.lives, ends[0].lives + 1);
}

}  // namespace
