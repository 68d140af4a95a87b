// Each stage's boss fought to its end: a score-attack replay of the stage
// whose log holds rapid fire and nothing else, played with --replay, the
// ship made invulnerable by the debug key and the world fast-forwarded (16
// of 17 world steps undrawn). The stage must end finished (stageEnd N 99).
// Pictures of the boss along the fight go to <build>/shots/bosses/, named
// by stage, what the fight shows then and the drawn frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/enemies/rapid_fire_replay.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLastFrame = 4000;
// Pictures are taken through the part of the stage where the bosses fight.
constexpr int kShotsFrom = 700, kShotsTo = 2900, kShotEvery = 5;
// Drawn frames into a boss phase at which its picture is kept.
constexpr int kIntoPhase = 6;

fs::path shotsFolder() { return fs::path(VELKARO_GAME_BIN).parent_path().parent_path() / "shots" / "bosses"; }

// Keeps the picture taken nearest to drawn frame `frame` as `name`.
void keep(const fs::path& root, int stage, int frame, const std::string& what) {
  const int snapped = kShotsFrom + (frame - kShotsFrom) / kShotEvery * kShotEvery;
  const fs::path from = root / ("f" + std::to_string(snapped) + ".bmp");
  if (!fs::exists(from)) return;
  const std::string name = "stage" + std::to_string(stage) + "_" + what + "_f" + std::to_string(snapped) + ".bmp";
  fs::copy_file(from, shotsFolder() / name, fs::copy_options::overwrite_existing);
}

struct Scene {
  int after;  // drawn frames after the boss music (negative: before the stage's end)
  const char* what;
};

// The stage-3 boss in each phase of its body and of its heart (drawn
// frames after the boss music, found by playing the run; negative: before
// the stage's end).
const Scene kStage3Scenes[] = {{13, "phase0_entry"},       {66, "phase3_shells"},
                               {126, "phase4_arming"},     {236, "phase5_blades"},
                               {377, "heart_phase0_rise"}, {426, "heart_phase1_armgun"},
                               {476, "heart_phase2_arm"},  {-75, "heart_phase3_laststand"},
                               {-12, "explosion"}};

// The stage-4 boss in each phase of its body and of its second form (drawn
// frames after the boss music, found by playing the run; negative: before
// the stage's end). Its phase 2 lasts a second, between two pictures.
const Scene kStage4Scenes[] = {
    {2, "phase0_entry"},       {20, "phase1_arrival"},      {60, "phase3_shield"},    {140, "phase4_turrets"},
    {295, "phase5_withdraw"},  {315, "phase6_core"},        {325, "phase7_gantry"},   {340, "phase8_spire"},
    {350, "phase9_return"},    {400, "phase10_innerworks"}, {560, "phase10_rose"},    {700, "phase11_hull"},
    {755, "form_phase0_rise"}, {820, "form_phase1_fin"},    {940, "form_phase2_wing"}, {-90, "form_phase3"},
    {-40, "form_phase3"},      {-12, "explosion"}};

class LongPlayBosses : public ::testing::TestWithParam<int> {};

TEST_P(LongPlayBosses, RapidFireUnderNoHitDestroysTheBossAndFinishesTheStage) {
  const int stage = GetParam();
  harness::GameFolder g("boss_playthrough_" + std::to_string(stage));
  harness::switchStoryOff(g);
  rapidFireReplay::write(g.save() / "boss.dat", stage);
  std::vector<std::string> args = {"--replay", "save\\boss.dat", "--debug", "--frames", std::to_string(kLastFrame)};
  for (int f = kShotsFrom; f <= kShotsTo; f += kShotEvery) {
    args.push_back("--shot");
    args.push_back(std::to_string(f) + ":" + (g.root / ("f" + std::to_string(f) + ".bmp")).string());
  }
  const auto r = harness::runGame(g, args, rapidFireReplay::kScript);
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  const harness::StageEnd end = harness::onlyStageEnd(r);
  EXPECT_EQ(end.id, stage);
  EXPECT_EQ(end.state, 99) << "the boss's last form exploded";

  int bossMusic = -1;
  for (const std::string& line : r.trace)
    if (line.find(" music ogg_boss") != std::string::npos && bossMusic < 0) bossMusic = std::stoi(line);
  ASSERT_GE(bossMusic, 0) << "the boss never came";
  // A drawn frame is 17 world steps: the entry, the fight, the last form
  // and the explosion (about 14 drawn frames before the stage's end).
  const Scene scenes[] = {{2, "entry"}, {20, "arrived"}, {60, "fight"}, {140, "fight"}, {-90, "lastform"},
                          {-40, "lastform"}, {-12, "explosion"}};
  fs::create_directories(shotsFolder());
  std::span<const Scene> list = scenes;
  if (stage == 3) list = kStage3Scenes;
  if (stage == 4) list = kStage4Scenes;
  for (const Scene& s : list)
    keep(g.root, stage, s.after >= 0 ? bossMusic + s.after : end.frame + s.after, s.what);
  // And each phase of the bosses that note their phases in the trace
  // ("bossPhase TYPE PHASE"): a picture a few drawn frames into it.
  std::vector<std::pair<int, std::string>> phases;
  for (const std::string& line : r.trace) {
    const size_t at = line.find(" bossPhase ");
    if (at == std::string::npos) continue;
    std::string what = line.substr(at + 11);
    what = "boss" + what.replace(what.find(' '), 1, "_phase");
    phases.emplace_back(std::stoi(line), what);
  }
  // The last boss goes through every phase to its final programme.
  if (stage == 6) {
    ASSERT_FALSE(phases.empty());
    EXPECT_EQ(phases.back().second, "boss300_phase6");
  }
  {
    std::string report = "fight of stage " + std::to_string(stage) + ": music at " + std::to_string(bossMusic);
    for (const auto& [frame, what] : phases)
      report += "\n  " + what + " at " + std::to_string((frame - bossMusic) * 17 / 60.0) + " s";
    report += "\n  end at " + std::to_string((end.frame - bossMusic) * 17 / 60.0) + " s";
    std::cout << report << std::endl;
  }
  for (size_t i = 0; i < phases.size(); ++i) {
    const int next = i + 1 < phases.size() ? phases[i + 1].first : end.frame;
    keep(g.root, stage, std::min(phases[i].first + kIntoPhase, std::max(phases[i].first, next - 1)), phases[i].second);
  }
  for (int f = kShotsFrom; f <= kShotsTo; f += kShotEvery) fs::remove(g.root / ("f" + std::to_string(f) + ".bmp"));
}

INSTANTIATE_TEST_SUITE_P(LongPlay, LongPlayBosses, ::testing::Values(1, 2, 3, 4, 5, 6),
                         [](const auto& info) { return "stage" + std::to_string(info.param); });

}  // namespace
