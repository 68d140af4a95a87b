// The air fighters of stages 3, 4 and 5 at work: a score-attack replay of
// each stage whose log holds no input at all (the ship holds its fire, so
// the fighters live to show what they do), played with --replay, the ship
// made invulnerable by the debug key and the world fast-forwarded (16 of 17
// world steps undrawn), as the boss play-throughs do. Pictures of the
// fighters go to <build>/shots/programmes/, named by stage, what they show
// and the drawn frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "records/replay/replay_record.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

// F2 (no hit) once the stage runs (a fresh save folder shows its notices
// first), then the fast-forward key Y held.
const std::string kScript = "0 0\n700 0 F2\n703 0 Y\n";

fs::path shotsFolder() { return fs::path(VELKARO_GAME_BIN).parent_path().parent_path() / "shots" / "programmes"; }

void writeReplay(const fs::path& file, int stage) {
  auto record = std::make_unique<ReplayRecord>(emptyReplay());
  record->gameMode = stage + 2;
  record->checksum = replayChecksum(*record);
  const std::vector<uint8_t> bytes = encodeReplay(*record);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

struct Shot {
  int frame;
  const char* what;
};
struct StageShots {
  int stage;
  std::vector<Shot> shots;
};
void PrintTo(const StageShots& s, std::ostream* os) { *os << "stage " << s.stage; }

class AirFighterShots : public ::testing::TestWithParam<StageShots> {};

TEST_P(AirFighterShots, FightersOfTheStageAtWork) {
  const StageShots& p = GetParam();
  harness::GameFolder g("air_fighters_" + std::to_string(p.stage));
  harness::switchStoryOff(g);
  writeReplay(g.save() / "air.dat", p.stage);
  int last = 0;
  std::vector<std::string> args = {"--replay", "save\\air.dat", "--debug"};
  auto nameOf = [&](const Shot& s) {
    return "stage" + std::to_string(p.stage) + "_" + s.what + "_f" + std::to_string(s.frame);
  };
  for (const Shot& s : p.shots) {
    args.insert(args.end(), {"--shot", std::to_string(s.frame) + ":" + (g.root / (nameOf(s) + ".bmp")).string()});
    last = std::max(last, s.frame);
  }
  args.insert(args.end(), {"--frames", std::to_string(last + 1)});
  const auto r = harness::runGame(g, args, kScript);
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  EXPECT_TRUE(harness::stageEnds(r).empty()) << "the stage still runs when the pictures are taken";
  fs::create_directories(shotsFolder());
  for (const Shot& s : p.shots) {
    const fs::path from = g.root / (nameOf(s) + ".bmp");
    ASSERT_TRUE(fs::exists(from)) << nameOf(s);
    fs::copy_file(from, shotsFolder() / (nameOf(s) + ".bmp"), fs::copy_options::overwrite_existing);
  }
}

INSTANTIATE_TEST_SUITE_P(Shots, AirFighterShots,
                         ::testing::Values(StageShots{3,
                                                      {{740, "gunship_turning_on_the_ship"},
                                                       {764, "mine_layer_arriving_beside_a_gunship"},
                                                       {784, "mine_layer_climbing_with_rings_its_mines_below"},
                                                       {812, "missile_carrier_with_its_turret"}}},
                                           StageShots{4,
                                                      {{732, "lancers_turned_on_the_ship"},
                                                       {772, "sprinkler_streams_and_pods"},
                                                       {804, "wing_gunner_fans_beside_lancers"},
                                                       {832, "fan_ship_fans_and_pods"}}},
                                           StageShots{5, {{760, "twin_spiral_spirals_and_pods"}}}),
                         [](const auto& info) { return "stage" + std::to_string(info.param.stage); });

}  // namespace
