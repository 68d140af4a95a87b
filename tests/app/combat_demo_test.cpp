// Stage 1 played headless from a script, as a player would: the ship flies to
// both edges, taps and holds the shot button, flies into the first squadrons
// and is hit until the last life is gone. The pictures of the chosen frames
// are kept in <build>/shots/combat/ for a reviewer to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "records/save_data.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::onlyStageEnd;
using harness::StageEnd;
using harness::traceOf;

constexpr int kShot = 16, kDown = 1, kLeft = 2, kRight = 4, kUp = 8;

using Mode = harness::StartMode;

struct Line {
  int frame;
  int word;
};

std::string scriptOf(const std::vector<Line>& lines) {
  std::string s;
  for (const Line& l : lines) s += std::to_string(l.frame) + " " + std::to_string(l.word) + "\n";
  return s;
}

// The play: left to the edge and on, right to the other edge and on, back to
// the middle; four taps; a 100-frame hold (charged volleys from its 30th
// frame); then the shot button tapped every 4 frames, first while climbing
// into the squadrons that come in from the upper left. Every second fresh
// press cuts the invincibility after a miss by 30 frames, so the escorts
// that follow hit the ship again soon. Input stops at `tapsEnd`.
std::string playScript(int tapsEnd) {
  std::vector<Line> lines{{870, kLeft}, {970, kRight}, {1160, kLeft}, {1246, 0}};
  for (int f = 1250; f < 1280; f += 8) lines.insert(lines.end(), {{f, kShot}, {f + 3, 0}});
  lines.insert(lines.end(), {{1280, kShot}, {1380, 0}});
  for (int f = 1384; f + 2 < tapsEnd; f += 4) {
    const int steer = f < 1430 ? kUp | kLeft : 0;
    lines.insert(lines.end(), {{f, kShot | steer}, {f + 2, steer}});
  }
  lines.push_back({tapsEnd, 0});
  return scriptOf(lines);
}

// The play loop's R key: the stage ends at once and its line shows the score
// and lives of that moment.
std::string quitAt(int frame) { return std::to_string(frame) + " 0 R\n" + std::to_string(frame + 3) + " 0\n"; }

fs::path shotFolder() {
  // The game runs from <build>/game/, so the build folder is two levels up.
  const fs::path folder = fs::path(VELKARO_GAME_BIN).parent_path().parent_path() / "shots" / "combat";
  fs::create_directories(folder);
  return folder;
}

struct Picture {
  int frame;
  const char* name;
};

std::vector<std::string> shotArgs(const std::string& prefix, const std::vector<Picture>& pictures) {
  std::vector<std::string> args;
  for (const Picture& p : pictures) {
    const fs::path file = shotFolder() / (prefix + "_" + std::to_string(p.frame) + "_" + p.name + ".bmp");
    fs::remove(file);
    args.insert(args.end(), {"--shot", std::to_string(p.frame) + ":" + file.string()});
  }
  return args;
}

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int frameOf(const std::string& traceLine) { return std::stoi(traceLine); }

// The settings with the points of shot-down enemies shown as pop-ups (off by
// default).
void showEnemyPoints(const harness::GameFolder& g) {
  SaveData d = defaultSaveData();
  d.enemyScoreSetting = 1;
  d.storyEnabled = 0;  // straight into stage 1
  const auto bytes = encodeSaveData(d);
  std::ofstream(g.save() / "config_v111.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(CombatDemo, NormalRunIsHitUntilTheLastLifeAndEndsInTheGameOver) {
  harness::GameFolder g("combat-normal");
  showEnemyPoints(g);
  // The third miss comes by frame 2150 and the stage ends 120 frames of
  // closing sequence later; the continue prompt is then refused ("No").
  const std::string input = harness::newGameScript(Mode::kNormal) + playScript(2200) +
                            scriptOf({{2460, kDown}, {2462, 0}, {2464, kShot}, {2466, 0}});
  const std::vector<Picture> pictures{
      {965, "left_edge"},
      {1155, "right_edge"},
      {1256, "tap_shots"},
      {1350, "charged_volley"},
      {1430, "kills_pop_ups_drops"},
      {1460, "bullets_cancelled_to_gold"},
      {1952, "bullets_graze"},
      {1960, "hit"},
      {2250, "closing_sequence"},
      {2420, "continue"},
      {2560, "game_over"},
  };
  auto r = harness::runGame(
      g,
      [&] {
        auto args = shotArgs("normal", pictures);
        args.insert(args.end(), {"--frames", "2570"});
        return args;
      }(),
      input);
  EXPECT_EQ(r.exitCode, 0);
  ASSERT_EQ(traceOf(r, "stage").size(), 1u);
  const StageEnd end = onlyStageEnd(r);
  EXPECT_EQ(end.id, 1);
  EXPECT_EQ(end.state, 0);  // not finished: lost
  EXPECT_GT(end.score, 0);  // enemies shot down
  EXPECT_EQ(end.lives, 0);
  // The closing sequence runs 120 frames after the last miss, so the stage
  // ends well after the ship's third encounter, then the continue prompt
  // and, refused, the game-over summary.
  EXPECT_GT(end.frame, 2166);
  const auto cont = traceOf(r, "continue"), over = traceOf(r, "gameOver");
  ASSERT_EQ(cont.size(), 1u);
  ASSERT_EQ(over.size(), 1u);
  EXPECT_EQ(frameOf(cont[0]), end.frame);
  EXPECT_GT(frameOf(over[0]), end.frame);
  for (const Picture& p : pictures)
    EXPECT_TRUE(fs::exists(shotFolder() / ("normal_" + std::to_string(p.frame) + "_" + p.name + ".bmp"))) << p.name;
}

TEST(CombatDemo, OnEasyTheFirstHitCostsTheMagicAndTheSecondALife) {
  // The same flight on both difficulties; the first miss comes between
  // frames 1480 and 1500 (the opening wave), the second near 1958.
  struct Case {
    Mode mode;
    int quit;
    int lives;
  } cases[] = {
      {Mode::kNormal, 1500, 2},  // a miss costs a life
      {Mode::kEasy, 1500, 3},    // the magic in stock absorbs it
      {Mode::kEasy, 2000, 2},    // none left for the second
  };
  for (const Case& c : cases) {
    const std::string name = std::string(c.mode == Mode::kEasy ? "easy" : "normal") + std::to_string(c.quit);
    harness::GameFolder g("combat-" + name);
    harness::switchStoryOff(g);
    std::vector<std::string> args{"--frames", std::to_string(c.quit + 10)};
    if (c.mode == Mode::kEasy && c.quit == 1500) {
      const auto shots = shotArgs("easy", {{1499, "hit_magic_spent_lives_kept"}});
      args.insert(args.end(), shots.begin(), shots.end());
    }
    auto r = harness::runGame(g, args, harness::newGameScript(c.mode) + playScript(c.quit - 1) + quitAt(c.quit));
    EXPECT_EQ(traceOf(r, "weaponSelectLoop").size(), c.mode == Mode::kEasy ? 1u : 0u) << name;
    const StageEnd end = onlyStageEnd(r);
    EXPECT_EQ(end.frame, c.quit) << name;
    EXPECT_EQ(end.lives, c.lives) << name;
  }
}

TEST(CombatDemo, GivingUpRunsTheSameClosingSequenceAsTheLastMiss) {
  // G starts the closing sequence at a known frame: the stage ends 120
  // updated frames later, lives untouched.
  harness::GameFolder g("combat-giveup");
  harness::switchStoryOff(g);
  auto r = harness::runGame(g, {"--frames", "1150"}, harness::newGameScript(Mode::kNormal) + "1000 0 G\n1003 0\n");
  const StageEnd end = onlyStageEnd(r);
  EXPECT_GE(end.frame, 1000 + 120);
  EXPECT_LE(end.frame, 1000 + 123);
  EXPECT_EQ(end.lives, 3);
  EXPECT_EQ(traceOf(r, "continue").size(), 1u);
}

TEST(CombatDemo, SameInputTwiceGivesTheSameTraceAndInputLog) {
  constexpr int kQuit = 1470;  // before the first miss
  const std::string input = harness::newGameScript(Mode::kNormal) + playScript(kQuit - 1) + quitAt(kQuit);
  std::vector<harness::RunResult> runs;
  std::vector<std::string> logs;
  for (const char* name : {"combat-twice-a", "combat-twice-b"}) {
    harness::GameFolder g(name);
    harness::switchStoryOff(g);
    runs.push_back(
        harness::runGame(g, {"--frames", std::to_string(kQuit + 10), "--input-log", "save\\input.log"}, input));
    logs.push_back(readBytes(g.save() / "input.log"));
  }
  const StageEnd end = onlyStageEnd(runs[0]);
  EXPECT_GT(end.score, 0);
  EXPECT_EQ(end.lives, 3);
  EXPECT_EQ(runs[0].trace, runs[1].trace);
  EXPECT_EQ(logs[0], logs[1]);
  // One byte per frame the world moved, from the stage's first to its last
  // (the banner before the stage does not count), holding the script's words.
  const int stageStart = frameOf(traceOf(runs[0], "stage")[0]);
  EXPECT_GT(static_cast<int>(logs[0].size()), end.frame - stageStart - 100);
  EXPECT_LE(static_cast<int>(logs[0].size()), end.frame - stageStart);
  std::set<int> words;
  for (unsigned char b : logs[0]) words.insert(b);
  for (int w : {0, kLeft, kRight, kShot, kShot | kUp | kLeft}) EXPECT_EQ(words.count(w), 1u) << w;
}

}  // namespace
