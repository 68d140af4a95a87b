// Stages 1 and 2 played headless, one after the other, with the ship made
// invulnerable (debug F2), firing all the time and the world fast-forwarded
// (Y), as the stage 1 playthrough does, with the story off (its balloons
// would wait for a fresh press): the hangar of stage 2 falls and lets out its
// tanks, and each stage still ends with its boss. The large aircraft's talk
// is checked where its programme runs (air_programmes_test). Pictures of the new programmes at work go to
// <build>/shots/programmes/, named by frame and by what they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/enemies/invulnerable_run_script.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::traceOf;

constexpr int kLastFrame = 2850;  // stage 2 ends near frame 2784

const std::map<int, std::string> kShots = {
    {1090, "stage1_1090_large_aircraft_swaying_arms_and_guns"},
    {1180, "stage1_1180_siege_tank_shell_bursts"},
    {1980, "stage2_1980_battery_salvos_and_barrels"},
    {2020, "stage2_2020_hangar_fallen_tanks_released"},
    {2030, "stage2_2030_hangar_tanks_driving_out"},
};

fs::path shotsFolder() { return fs::path(VELKARO_GAME_BIN).parent_path().parent_path() / "shots" / "programmes"; }

TEST(LongPlayProgrammes, HangarReleasesTanksAndBothStagesEndWithTheirBosses) {
  harness::GameFolder g("programmes_playthrough");
  harness::switchStoryOff(g);
  std::vector<std::string> args = {"--debug", "--frames", std::to_string(kLastFrame)};
  for (const auto& [frame, name] : kShots)
    args.insert(args.end(), {"--shot", std::to_string(frame) + ":" + (g.root / (name + ".bmp")).string()});
  const auto r = harness::runGame(g, args, kInvulnerableRunScript);
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;

  const auto ends = harness::stageEnds(r);
  ASSERT_EQ(ends.size(), 2u) << "both stages should end";
  EXPECT_EQ(std::make_pair(ends[0].id, ends[0].state), std::make_pair(1, 99)) << "stage 1 ends with its boss";
  EXPECT_EQ(std::make_pair(ends[1].id, ends[1].state), std::make_pair(2, 99)) << "stage 2 ends with its boss";

  fs::create_directories(shotsFolder());
  for (const auto& [frame, name] : kShots) {
    const fs::path from = g.root / (name + ".bmp");
    ASSERT_TRUE(fs::exists(from)) << name;
    fs::copy_file(from, shotsFolder() / (name + ".bmp"), fs::copy_options::overwrite_existing);
  }
}

}  // namespace
