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
using harness::traceOf;

constexpr int kOk = 16, kCancel = 32;

// Title (start), mode select (Normal) and character select, each a fresh
// press; the character is chosen at frame 800 and OK is let go at 810.
const std::string kToCharacter = "0 0\n600 16\n610 0\n700 16\n710 0\n800 16\n810 0\n";

fs::path shotFolder() {
  const fs::path folder = fs::path(VELKARO_GAME_BIN).parent_path().parent_path() / "shots" / "story";
  fs::create_directories(folder);
  return folder;
}

std::vector<std::string> shotArgs(const std::vector<std::pair<int, std::string>>& pictures) {
  std::vector<std::string> args;
  for (const auto& [frame, name] : pictures) {
    const fs::path file = shotFolder() / (name + ".bmp");
    fs::remove(file);
    args.insert(args.end(), {"--shot", std::to_string(frame) + ":" + file.string()});
  }
  return args;
}

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int frameOf(const std::string& traceLine) { return std::stoi(traceLine); }

std::string press(int frame, int word) {
  return std::to_string(frame) + " " + std::to_string(word) + "\n" + std::to_string(frame + 5) + " 0\n";
}

// The pages of the generated prologue in the test games' language.
int prologuePages() {
  std::string folder = readBytes(fs::path(VELKARO_GAME_DIR) / "save" / "lang.ini");
  folder = folder.substr(0, folder.find_first_of("\r\n"));
  const auto script = readStoryScript(readBytes(fs::path(VELKARO_GAME_DIR) / "lang" / folder / "demo_01_01.txt"));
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

}  // namespace
