// The story prologue and the talk balloons played through the real game from
// scripted input. Pictures go to <build>/shots/story/ for a reviewer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/story_script.h"
#include "frontend/text.h"
#include "records/save_data.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::frameOf;
using harness::traceOf;

constexpr int kOk = 16, kCancel = 32;

// Title (start), mode select (Normal) and character select, each a fresh
// press; the character is chosen at frame 800 and OK is let go at 810.
const std::string& kToCharacter = harness::kNewGameScript;

fs::path shotFolder() { return harness::shotFolder("story"); }
std::vector<std::string> shotArgs(const std::vector<std::pair<int, std::string>>& pictures) {
  return harness::shotArgs("story", pictures);
}

std::string press(int frame, int word) {
  return std::to_string(frame) + " " + std::to_string(word) + "\n" + std::to_string(frame + 5) + " 0\n";
}

// The pages of the generated prologue in the test games' language.
int prologuePages() {
  std::string folder = harness::readFile(fs::path(VELKARO_GAME_DIR) / "save" / "lang.ini");
  folder = folder.substr(0, folder.find_first_of("\r\n"));
  const auto script = readStoryScript(
      harness::readFile(fs::path(VELKARO_GAME_DIR) / "lang" / folder / "demo_01_01.txt"));
  std::vector<std::string> display;
  wrap_script_lines(script, display);
  int pages = 0, start = 0, first = 0, shown = 0;
  for (;;) {
    const StoryPage page = buildStoryPage(display, start, first, shown);
    if (page.ending) return pages;
    ++pages;
    start = page.next;
    first = page.first;
    shown = page.shown;
  }
}

TEST(StoryPrologue, WaitsOnItsFirstPageAndOkTurnsEveryPageThenTheStageStarts) {
  harness::GameFolder g("story-prologue-ok");
  const int pages = prologuePages();
  ASSERT_GE(pages, 2);
  constexpr int kFirstOk = 2100;  // 1290 frames after the prologue came up
  std::string script = kToCharacter;
  for (int k = 0; k < pages; ++k) script += press(kFirstOk + 40 * k, kOk);
  const int lastOk = kFirstOk + 40 * (pages - 1);
  auto args = shotArgs({{2000, "1_prologue_first_page"}, {kFirstOk + 30, "2_prologue_second_page"}});
  args.insert(args.end(), {"--frames", std::to_string(lastOk + 30)});
  const auto r = harness::runGame(g, args, script);
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;

  const auto story = traceOf(r, "story");
  ASSERT_EQ(story.size(), 1u);
  EXPECT_EQ(story[0], "801 story 0");
  const auto stages = traceOf(r, "stage");
  ASSERT_EQ(stages.size(), 1u) << "the stage starts after the last page";
  EXPECT_EQ(frameOf(stages[0]), lastOk + 1);
  EXPECT_TRUE(r.stderrText.find("picture") == std::string::npos) << r.stderrText;
}

TEST(StoryPrologue, CancelOnTheFirstPageSkipsToTheStageAtOnce) {
  harness::GameFolder g("story-prologue-cancel");
  const auto r = harness::runGame(g, {"--frames", "900"}, kToCharacter + press(830, kCancel));
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  ASSERT_EQ(traceOf(r, "story").size(), 1u);
  const auto stages = traceOf(r, "stage");
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(frameOf(stages[0]), 831);
}

// A page comes up while OK is still held from the character select: holding
// it on does not turn the page; only a fresh press after letting go does.
TEST(StoryPrologue, AnOkHeldFromBeforeThePageDoesNotTurnIt) {
  harness::GameFolder g("story-prologue-held");
  const std::string script = "0 0\n600 16\n610 0\n700 16\n710 0\n800 16\n1000 0\n" + press(1010, kCancel);
  const auto r = harness::runGame(g, {"--frames", "1050"}, script);
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  const auto stages = traceOf(r, "stage");
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(frameOf(stages[0]), 1011);
}

// Stage 1 after the character select (with the prologue skipped when it
// plays): F2 makes the ship invulnerable, the debug fast-forward Y is held
// (one world step in 17 drawn) and the shot is tapped every 4 frames, except
// in the `quiet` windows, where nothing is pressed.
std::string stageOneScript(bool skipPrologue, const std::vector<std::pair<int, int>>& quiet, int end) {
  std::string s = kToCharacter;
  if (skipPrologue) s += "815 32\n820 0\n";
  s += "885 0 F2\n887 0 Y\n";
  for (int f = 890; f < end; f += 4) {
    bool pressed = true;
    for (const auto& [from, to] : quiet) pressed = pressed && (f < from || f >= to);
    if (!pressed) continue;
    // A swing to the left and back, so that the view pans over the turrets.
    const int steer = f >= 990 && f < 993 ? 2 : (f >= 1025 && f < 1028 ? 4 : 0);
    s += std::to_string(f) + " " + std::to_string(kOk | steer) + " Y\n";
    s += std::to_string(f + 2) + " " + std::to_string(steer) + " Y\n";
  }
  return s;
}

std::vector<std::pair<int, std::string>> talkLines(const harness::RunResult& r) {
  std::vector<std::pair<int, std::string>> out;
  for (const std::string& line : traceOf(r, "talk")) {
    std::istringstream in(line);
    int frame = 0;
    std::string name, key;
    in >> frame >> name >> key;
    out.emplace_back(frame, key);
  }
  return out;
}

// The boss's lines open balloons; one waits with nothing pressed, and the
// world stands still under it until a fresh press; the boss still falls. The
// game's own talk file is changed for the hero's line (key 5) to rest at the
// bottom of the screen, so that a balloon from below shows too: no line of
// stage 1 rises from there today.
TEST(LongPlayStoryTalk, BossLinesHoldTheStageUntilAFreshPressAndTheBossStillFalls) {
  harness::GameFolder g("story-talk");
  g.ownFolder("lang");
  std::string folder = harness::readFile(g.save() / "lang.ini");
  folder = folder.substr(0, folder.find_first_of("\r\n"));
  const fs::path lang = g.root / "lang" / folder;
  const fs::path generated = fs::read_symlink(lang);
  fs::remove(lang);
  fs::create_directories(lang);
  for (const auto& entry : fs::directory_iterator(generated))
    fs::create_symlink(entry.path(), lang / entry.path().filename());
  const fs::path talkFile = lang / "text_talk_nokundhi.txt";
  std::string talk = harness::readFile(talkFile);
  const size_t line = talk.find("\n5|2|0|1|1|");
  ASSERT_NE(line, std::string::npos) << "the hero's line 5 has moved";
  talk.replace(line, 11, "\n5|2|0|-1|-1|");
  fs::remove(talkFile);
  std::ofstream(talkFile, std::ios::binary) << talk;

  // Quiet from just before line 4 and around line 5.
  constexpr int kQuiet4From = 1416, kQuiet4To = 1490, kQuiet5From = 1635, kQuiet5To = 1700;
  constexpr int kHeldA = 1440, kHeldB = 1480, kMoving = 1500, kBelow = 1660, kEnd = 2460;
  std::vector<std::string> args = {"--debug", "--frames", std::to_string(kEnd)};
  const auto shots = shotArgs({{kHeldA, "3_balloon_from_above"}, {kBelow, "4_balloon_from_below"}});
  args.insert(args.end(), shots.begin(), shots.end());
  for (int f : {kHeldB, kMoving})
    args.insert(args.end(), {"--shot", std::to_string(f) + ":" + (g.root / (std::to_string(f) + ".bmp")).string()});
  const auto r = harness::runGame(g, args,
                                  stageOneScript(true, {{kQuiet4From, kQuiet4To}, {kQuiet5From, kQuiet5To}}, kEnd));
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  ASSERT_EQ(traceOf(r, "story").size(), 1u);

  // The large aircraft earlier in the stage talks too (keys 0 to 3): only the
  // boss's lines are followed here.
  std::vector<std::pair<int, std::string>> lines;
  for (const auto& l : talkLines(r))
    if (std::stoi(l.second) >= 4) lines.push_back(l);
  ASSERT_EQ(lines.size(), 4u);
  const std::vector<std::string> keys{lines[0].second, lines[1].second, lines[2].second, lines[3].second};
  EXPECT_EQ(keys, (std::vector<std::string>{"4", "5", "6", "7"}));
  EXPECT_GE(lines[0].first, kQuiet4From);
  EXPECT_LT(lines[0].first, kHeldA - 5) << "line 4 no longer opens in the quiet window";
  EXPECT_GE(lines[1].first, kQuiet5From);
  EXPECT_LT(lines[1].first, kBelow - 5) << "line 5 no longer opens in the quiet window";

  // Nothing moved while the balloon waited; a press set the world going.
  const std::string heldA = harness::readFile(shotFolder() / "3_balloon_from_above.bmp");
  EXPECT_FALSE(heldA.empty());
  EXPECT_TRUE(heldA == harness::readFile(g.root / (std::to_string(kHeldB) + ".bmp")))
      << "the world moved under the balloon";
  EXPECT_FALSE(heldA == harness::readFile(g.root / (std::to_string(kMoving) + ".bmp"))) << "the world did not resume";

  const auto ends = harness::stageEnds(r);
  ASSERT_FALSE(ends.empty()) << "stage 1 never ended";
  EXPECT_EQ(ends[0].id, 1);
  EXPECT_EQ(ends[0].state, 99) << "ended by the boss's explosion";
  EXPECT_EQ(ends[0].lives, 3);
  EXPECT_GT(ends[0].frame, lines[3].first);
}

// With the story scenes switched off, the character select leads straight
// into stage 1 and the boss speaks no line.
TEST(LongPlayStoryTalk, WithTheStorySwitchedOffNoPrologueAndNoBalloon) {
  harness::GameFolder g("story-off");
  harness::switchStoryOff(g);
  const auto r = harness::runGame(g, {"--debug", "--frames", "1650"}, stageOneScript(false, {}, 1650));
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  EXPECT_TRUE(traceOf(r, "story").empty());
  const auto stages = traceOf(r, "stage");
  ASSERT_EQ(stages.size(), 1u);
  EXPECT_EQ(frameOf(stages[0]), 801);
  EXPECT_TRUE(traceOf(r, "talk").empty());
  // The boss has come (its banners and music) in that time.
  bool bossMusic = false;
  for (const std::string& line : r.trace) bossMusic = bossMusic || line.find("ogg_boss") != std::string::npos;
  EXPECT_TRUE(bossMusic);
}

}  // namespace
