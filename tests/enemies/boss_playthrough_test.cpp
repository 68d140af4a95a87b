// Each stage's boss fought to its end: a score-attack replay of the stage
// whose log holds rapid fire and nothing else, played with --replay, the
// ship made invulnerable by the debug key and the world fast-forwarded (16
// of 17 world steps undrawn). The stage must end finished (stageEnd N 99),
// and the fight must take as long as it should, from the boss music to the
// fall of its last form. Pictures of the boss along the fight go to
// <build>/shots/bosses/, named by stage, what the fight shows then (or the
// boss's type and phase) and the drawn frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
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

// A drawn frame is 17 world steps; the boss explosion that ends the stage
// takes 481 of them from the last form's fall.
constexpr int kStepsPerDrawnFrame = 17, kExplosionSteps = 481;

// Seconds from the boss music to the fall of the boss's last form.
double fightSeconds(int musicFrame, int endFrame) {
  return ((endFrame - musicFrame) * kStepsPerDrawnFrame - kExplosionSteps) / 60.0;
}

// How long each boss may take under rapid fire from a ship that never
// moves. A fight should take one to two and a half minutes. Two bosses take
// longer, held by hit points and movement that are theirs by design: the
// stage-2 walker (its core cover, body, lower body and second form must all
// fall, 29000 hit points, and its second form weaves 128 pixels to either
// side of the ship) and the stage-4 bastion (its plate, turrets, spire,
// hull and second form with wing and fin, 40000 hit points, the hull and
// the second form weaving across the ship's line). Theirs are the measured
// lengths, give or take three seconds.
struct FightLength {
  double from, to;
};
FightLength fightLengthOf(int stage) {
  if (stage == 2) return {158.6 - 3, 158.6 + 3};
  if (stage == 4) return {256.3 - 3, 256.3 + 3};
  return {60, 150};
}

// The last boss arrives to the boss music and starts its own piece only
// once its dialogue with the pilot (talk lines 40..53) is over.
void expectSecondPieceAfterTheDialogue(const harness::RunResult& r, int bossMusic) {
  std::vector<int> secondPiece;
  for (const std::string& line : harness::traceOf(r, "music"))
    if (line.find("ogg_boss_02.ogg") != std::string::npos) secondPiece.push_back(harness::frameOf(line));
  ASSERT_EQ(secondPiece.size(), 1u) << "played once, looping";
  int firstLine = -1, lastLine = -1;
  for (const std::string& line : harness::traceOf(r, "talk")) {
    const int key = std::stoi(line.substr(line.rfind(' ') + 1));
    if (key == 40) firstLine = harness::frameOf(line);
    if (key == 53) lastLine = harness::frameOf(line);
  }
  ASSERT_GE(firstLine, 0) << "the dialogue was shown";
  ASSERT_GE(lastLine, 0);
  EXPECT_LT(bossMusic, firstLine) << "the boss music first";
  EXPECT_LT(lastLine, secondPiece[0]) << "its own piece after the dialogue";
  // The last line comes at frame 580 of the dialogue, the piece 60 frames
  // into the fight that follows it at 600: 80 world steps.
  EXPECT_NEAR(secondPiece[0] - lastLine, 80.0 / kStepsPerDrawnFrame, 1.0);
}

class LongPlayBosses : public ::testing::TestWithParam<int> {};

TEST_P(LongPlayBosses, RapidFireUnderNoHitDestroysTheBossInAFightOfItsLength) {
  const int stage = GetParam();
  harness::GameFolder g("boss_playthrough_" + std::to_string(stage));
  // The last boss's dialogue is part of what is checked; elsewhere no talk.
  if (stage != 6) harness::switchStoryOff(g);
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
  const double seconds = fightSeconds(bossMusic, end.frame);
  const FightLength length = fightLengthOf(stage);
  RecordProperty("fight_seconds", std::to_string(seconds));
  EXPECT_GE(seconds, length.from);
  EXPECT_LE(seconds, length.to);
  if (stage == 6) expectSecondPieceAfterTheDialogue(r, bossMusic);

  // A drawn frame is 17 world steps: the entry, the fight, the last form
  // and the explosion (about 14 drawn frames before the stage's end).
  const Scene scenes[] = {{2, "entry"},      {20, "arrived"},   {60, "fight"},     {140, "fight"},
                          {-90, "lastform"}, {-40, "lastform"}, {-12, "explosion"}};
  fs::create_directories(shotsFolder());
  for (const Scene& s : scenes) keep(g.root, stage, s.after >= 0 ? bossMusic + s.after : end.frame + s.after, s.what);
  // And each phase of the boss and of its second form or main part, as the
  // trace notes them ("bossPhase TYPE PHASE"): a picture a few drawn frames
  // into it.
  std::vector<std::pair<int, std::string>> phases;
  for (const std::string& line : r.trace) {
    const size_t at = line.find(" bossPhase ");
    if (at == std::string::npos) continue;
    std::string what = line.substr(at + 11);
    what = "boss" + what.replace(what.find(' '), 1, "_phase");
    phases.emplace_back(std::stoi(line), what);
  }
  ASSERT_FALSE(phases.empty());
  // The last boss goes through every phase to its final programme.
  if (stage == 6) {
    EXPECT_EQ(phases.back().second, "boss300_phase6");
  }
  std::string report = "stage " + std::to_string(stage) + ": the boss falls " + std::to_string(seconds) +
                       " s after its music";
  for (size_t i = 0; i < phases.size(); ++i) {
    const int next = i + 1 < phases.size() ? phases[i + 1].first : end.frame;
    keep(g.root, stage, std::min(phases[i].first + kIntoPhase, std::max(phases[i].first, next - 1)), phases[i].second);
    report += "\n  " + phases[i].second + " from " +
              std::to_string((phases[i].first - bossMusic) * kStepsPerDrawnFrame / 60.0) + " s";
  }
  std::cout << report << std::endl;
  for (int f = kShotsFrom; f <= kShotsTo; f += kShotEvery) fs::remove(g.root / ("f" + std::to_string(f) + ".bmp"));
}

INSTANTIATE_TEST_SUITE_P(LongPlay, LongPlayBosses, ::testing::Values(1, 2, 3, 4, 5, 6),
                         [](const auto& info) { return "stage" + std::to_string(info.param); });

}  // namespace
