// Stage 1 played headless to the boss's death, where the boss releases an
// option item. The ship stops firing so that the item is drawn in and
// collected; the new option flies up to the ship and then trails it as the
// ship weaves left and right, tapping the shot button, so that the option
// fires with it. The chosen pictures go to <build>/shots/combat/ for a
// reviewer to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::traceOf;

constexpr int kShot = 16, kLeft = 2, kRight = 4;

struct Line {
  int frame;
  int word;
  const char* keys;
};

std::string scriptOf(const std::vector<Line>& lines) {
  std::string s;
  for (const Line& l : lines) {
    s += std::to_string(l.frame) + " " + std::to_string(l.word);
    if (*l.keys != '\0') s += std::string(" ") + l.keys;
    s += "\n";
  }
  return s;
}

// Frames of the run: the boss dies at about frame 1617 (the world
// fast-forwarded up to then); its explosion lasts 480 world steps, most of
// them at normal speed from here.
constexpr int kBossDown = 1618;  // both fire buttons released: the magnet
constexpr int kWeaveLeft = 1664, kWeaveRight = 1694, kWeaveEnd = 1742;
constexpr int kFastAgain = 1746;  // the rest of the explosion fast-forwarded
// The stage ends 480 world steps after the boss's death: near frame 1766
// when the boss goes down where the pictures expect it.
constexpr int kEarliestEnd = 1760, kLatestEnd = 1772;
constexpr int kLastFrame = kLatestEnd + 4;

// Through the title, Normal and the first character; F2 (the ship cannot be
// hit) and the debug fast-forward key Y held while firing all the time, with
// the same swings as the stage's play-through so that the boss comes down
// the same way.
const std::string kToTheBoss = harness::kNewGameScript +
                               "870 16 F2\n872 16 Y\n"
                               "975 18 Y\n978 16 Y\n1010 20 Y\n1013 16 Y\n";

// Once the boss is down, everything is released at normal speed: with
// neither fire button held the ship draws the items in. Then taps every 4
// frames while flying left, then right, and Y again to the stage's end.
std::string optionScript() {
  std::vector<Line> lines{{kBossDown, 0, ""}};
  for (int f = kWeaveLeft; f + 2 < kWeaveEnd; f += 4) {
    const int steer = f < kWeaveRight ? kLeft : kRight;
    lines.insert(lines.end(), {{f, kShot | steer, ""}, {f + 2, steer, ""}});
  }
  lines.insert(lines.end(), {{kWeaveEnd, 0, ""}, {kFastAgain, 0, "Y"}});
  return kToTheBoss + scriptOf(lines);
}

struct Picture {
  int frame;
  const char* name;
};

// What each picture shows (frames at normal speed, after the boss's death).
const std::vector<Picture> kPictures{
    {1624, "option_item_released"},
    {1632, "option_item_drawn_to_the_ship"},
    {1636, "option_item_collected"},
    {1676, "option_flies_up_to_the_ship"},
    {1688, "option_trails_right_of_ship_flying_left"},
    {1720, "option_trails_left_of_ship_flying_right_and_fires"},
    {1736, "option_trails_far_left_and_fires"},
};

fs::path shotFolder() {
  // The game runs from <build>/game/, so the build folder is two levels up.
  const fs::path folder = fs::path(VELKARO_GAME_BIN).parent_path().parent_path() / "shots" / "combat";
  fs::create_directories(folder);
  return folder;
}

fs::path pictureFile(const Picture& p) {
  return shotFolder() / ("options_" + std::to_string(p.frame) + "_" + p.name + ".bmp");
}

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

TEST(CombatOptions, TheBossReleasesAnOptionThatIsCollectedTrailsTheShipAndFires) {
  harness::GameFolder g("combat-options");
  harness::switchStoryOff(g);
  std::vector<std::string> args{"--debug", "--frames", std::to_string(kLastFrame)};
  for (const Picture& p : kPictures) {
    fs::remove(pictureFile(p));
    args.insert(args.end(), {"--shot", std::to_string(p.frame) + ":" + pictureFile(p).string()});
  }
  const auto r = harness::runGame(g, args, optionScript());
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;

  // The stage runs its course: the boss's explosion ends it (state 99) with
  // no life lost, and the tally follows.
  const auto ends = traceOf(r, "stageEnd");
  ASSERT_EQ(ends.size(), 1u) << "stage 1 never ended";
  const auto end = words(ends[0]);
  ASSERT_EQ(end.size(), 6u) << ends[0];
  EXPECT_EQ(end[2], "1") << "stage id";
  EXPECT_EQ(end[3], "99") << "ended by the boss's explosion";
  EXPECT_EQ(end[5], "3") << "no life lost with the ship invulnerable";
  // An earlier death lets the item fall away before the pictures; a later
  // one leaves the boss alive while they are taken.
  EXPECT_GE(std::stoi(ends[0]), kEarliestEnd) << "the boss went down too early for the pictures";
  EXPECT_LE(std::stoi(ends[0]), kLatestEnd);
  const auto tallies = traceOf(r, "tally");
  ASSERT_EQ(tallies.size(), 1u);
  EXPECT_EQ(std::stoi(tallies[0]), std::stoi(ends[0]));
  for (const Picture& p : kPictures) EXPECT_TRUE(fs::exists(pictureFile(p))) << p.name;
}

}  // namespace
