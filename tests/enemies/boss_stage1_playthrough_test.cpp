// Stage 1 played headless from its start to the boss's explosion and the
// tally, with the ship made invulnerable by the debug key and the world
// fast-forwarded. Pictures of the way go to <build>/shots/stage1/ for a
// reviewer to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/enemies/invulnerable_run_script.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::traceOf;

const std::string& kScript = kInvulnerableRunScript;

constexpr int kLastFrame = 1800;

// Fixed pictures along the stage; the end is caught from a run of pictures
// around where it is expected, chosen afterwards by the traced frames.
const std::map<int, std::string> kFixedShots = {
    {930, "1_squadron"}, {984, "2_turret"}, {1362, "3_boss_banners"}, {1518, "4_later_phase"}};
constexpr int kEndShotsFrom = 1590, kEndShotsTo = 1760, kEndShotsEvery = 2;

int frameOf(const std::string& line) { return std::stoi(line); }

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

fs::path shotsFolder() { return fs::path(VELKARO_GAME_BIN).parent_path().parent_path() / "shots" / "stage1"; }

// The picture taken nearest to `frame`, if any.
void keepNearest(const fs::path& root, int frame, const std::string& name) {
  const int snapped = kEndShotsFrom + (frame - kEndShotsFrom) / kEndShotsEvery * kEndShotsEvery;
  const fs::path from = root / ("end_" + std::to_string(snapped) + ".bmp");
  if (fs::exists(from)) fs::copy_file(from, shotsFolder() / (name + ".bmp"), fs::copy_options::overwrite_existing);
}

TEST(BossStage1Playthrough, TheBossFightsThroughItsPhasesExplodesAndTheTallyFollows) {
  harness::GameFolder g("stage1_playthrough");
  harness::switchStoryOff(g);
  std::vector<std::string> args = {"--debug", "--frames", std::to_string(kLastFrame)};
  for (const auto& [frame, name] : kFixedShots) {
    args.push_back("--shot");
    args.push_back(std::to_string(frame) + ":" + (g.root / (name + ".bmp")).string());
  }
  for (int f = kEndShotsFrom; f <= kEndShotsTo; f += kEndShotsEvery) {
    args.push_back("--shot");
    args.push_back(std::to_string(f) + ":" + (g.root / ("end_" + std::to_string(f) + ".bmp")).string());
  }
  const auto r = harness::runGame(g, args, kScript);
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;

  const auto ends = traceOf(r, "stageEnd");
  ASSERT_FALSE(ends.empty()) << "stage 1 never ended";
  const auto end = words(ends[0]);
  ASSERT_EQ(end.size(), 6u) << ends[0];
  EXPECT_EQ(end[2], "1") << "stage id";
  EXPECT_EQ(end[3], "99") << "ended by the boss's explosion";
  EXPECT_EQ(end[5], "3") << "no life lost with the ship invulnerable";
  const auto tallies = traceOf(r, "tally");
  ASSERT_FALSE(tallies.empty()) << "no tally after the stage";
  EXPECT_EQ(frameOf(tallies[0]), frameOf(ends[0]));

  fs::create_directories(shotsFolder());
  for (const auto& [frame, name] : kFixedShots)
    if (fs::exists(g.root / (name + ".bmp")))
      fs::copy_file(g.root / (name + ".bmp"), shotsFolder() / (name + ".bmp"), fs::copy_options::overwrite_existing);
  // The explosion's big blast comes 241 world steps (about 14 drawn frames)
  // before the stage ends; the tally is up for 59 frames at least.
  keepNearest(g.root, frameOf(ends[0]) - 14, "5_explosion");
  keepNearest(g.root, frameOf(ends[0]) + 30, "6_tally");
}

}  // namespace
