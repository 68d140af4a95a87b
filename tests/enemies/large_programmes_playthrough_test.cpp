// The large enemies of stages 3 to 6 at work: a score-attack replay of each
// stage whose log holds rapid fire and nothing else, played with --replay,
// the ship made invulnerable by the debug key and the world fast-forwarded
// (16 of 17 world steps undrawn), as the bosses' play-through does. The
// replay does not wait on talk balloons, so the warship's and the spinning
// core's lines are traced as they open. The stage must still end with its
// boss. Pictures of the enemies go to <build>/shots/programmes/, named by
// stage, drawn frame and what they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/enemies/rapid_fire_replay.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLastFrame = 4000;

fs::path shotsFolder() { return fs::path(VELKARO_GAME_BIN).parent_path().parent_path() / "shots" / "programmes"; }

struct Picture {
  int frame;
  const char* what;
};
struct StagePlay {
  int stage;
  std::vector<int> talks;  // the talk lines the stage's large enemies speak, in order
  std::vector<Picture> pictures;
};

// Drawn frames (17 world steps each once fast-forward runs).
const StagePlay kPlays[] = {
    {3,
     {16, 17, 18},
     {{860, "crusher_risen_jaws_and_guns"},
      {900, "warship_arrives_with_banners"},
      {940, "warship_weaving_turret_battery_drone_mine"}}},
    {4,
     {24, 25, 26, 27, 28, 29, 30, 31},
     {{880, "spinning_core_pods_flying_out"},
      {940, "spinning_core_pods_circling_streams"},
      {1020, "spinning_core_shell_let_go"}}},
    {5, {}, {{880, "dreadnought_hunting_with_its_deck"}, {920, "dreadnought_deck_shot_away"}}},
    {6, {}, {{984, "battleship_bridge_fore_deck_and_interceptors"}, {1000, "battleship_sweeping_out_on_the_left"}}},
};

class LongPlayLargeEnemies : public ::testing::TestWithParam<StagePlay> {};

TEST_P(LongPlayLargeEnemies, TheyFightTalkAndTheStageStillEndsWithItsBoss) {
  const StagePlay& play = GetParam();
  harness::GameFolder g("large_enemies_" + std::to_string(play.stage));
  rapidFireReplay::write(g.save() / "run.dat", play.stage);
  std::vector<std::string> args = {"--replay", "save\\run.dat", "--debug", "--frames", std::to_string(kLastFrame)};
  for (const Picture& p : play.pictures)
    args.insert(args.end(),
                {"--shot", std::to_string(p.frame) + ":" + (g.root / (std::to_string(p.frame) + ".bmp")).string()});
  const auto r = harness::runGame(g, args, rapidFireReplay::kScript);
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  const harness::StageEnd end = harness::onlyStageEnd(r);
  EXPECT_EQ(end.id, play.stage);
  EXPECT_EQ(end.state, 99) << "the boss's last form exploded";

  std::vector<int> talks;
  for (const std::string& line : r.trace) {
    const auto at = line.find(" talk ");
    if (at != std::string::npos) talks.push_back(std::stoi(line.substr(at + 6)));
  }
  std::vector<int> theirs;
  for (int key : talks)
    if (std::find(play.talks.begin(), play.talks.end(), key) != play.talks.end()) theirs.push_back(key);
  EXPECT_EQ(theirs, play.talks) << "stage " << play.stage;

  fs::create_directories(shotsFolder());
  for (const Picture& p : play.pictures) {
    const fs::path from = g.root / (std::to_string(p.frame) + ".bmp");
    ASSERT_TRUE(fs::exists(from)) << p.what;
    const std::string name = "stage" + std::to_string(play.stage) + "_f" + std::to_string(p.frame) + "_" + p.what +
                             ".bmp";
    fs::copy_file(from, shotsFolder() / name, fs::copy_options::overwrite_existing);
  }
}

INSTANTIATE_TEST_SUITE_P(LongPlay, LongPlayLargeEnemies, ::testing::ValuesIn(kPlays),
                         [](const auto& info) { return "stage" + std::to_string(info.param.stage); });

}  // namespace
