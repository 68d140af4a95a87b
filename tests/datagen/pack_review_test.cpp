// The generator's developer options, run on the generated game: --pack makes
// archives that the game runs from with no loose folder beside them, the same
// bytes from every packing; --review writes a picture of every sheet.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "assets/tables/cuts.h"
#include "assets/tables/ui_cuts.h"
#include "tests/support/harness.h"

namespace fs = std::filesystem;

namespace {

const char* const kFolders[] = {"data", "up_data02", "sound", "lang"};

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder of links to the generated game's folders, so that the generator
// run on it (with --only none) writes nothing into the generated game.
class GeneratorRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(VELKARO_DATAGEN_BIN)) GTEST_SKIP() << "this build has no generator";
    work = fs::temp_directory_path() / ("velkaro-datagen-" + std::to_string(::getpid()));
    fs::remove_all(work);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(work, ec);
  }
  // Runs the generator on a new linked folder `name` with `options`.
  fs::path run(const std::string& name, const std::string& options) {
    const fs::path dir = work / name;
    fs::create_directories(dir);
    for (const char* folder : kFolders) fs::create_directory_symlink(fs::path(VELKARO_GAME_DIR) / folder, dir / folder);
    const std::string generator = VELKARO_DATAGEN_BIN;
    std::string cmd = "'" + generator + "' '" + dir.string() + "' --only none ";
    cmd += options + " 2>'" + (work / "stderr.txt").string() + "'";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return dir;
  }
  fs::path work;
};

TEST_F(GeneratorRun, GameRunsFromPackedArchivesAloneAndEveryPackingIsTheSame) {
  const fs::path a = run("a", "--pack");
  const fs::path b = run("b", "--pack");
  for (const char* folder : kFolders) {
    const std::string name = std::string(folder) + ".dat";
    const std::string bytes = readAll(a / name);
    EXPECT_GT(bytes.size(), 22u) << name;  // more than an empty archive
    EXPECT_TRUE(bytes == readAll(b / name)) << name << " differs between two packings";
  }

  harness::GameFolder g("packed");
  for (const char* folder : kFolders) {
    fs::remove(g.root / folder);  // only the archive stands in for the folder
    fs::copy_file(a / (std::string(folder) + ".dat"), g.root / (std::string(folder) + ".dat"));
  }
  auto r = harness::runGame(g, {"--frames", "600"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.stderrText, "") << "a file the game could not find";
  EXPECT_EQ(harness::traceOf(r, "menuTitle").size(), 1u);
}

TEST_F(GeneratorRun, ReviewWritesOnePictureForEverySheet) {
  std::set<std::string> expected;
  auto expect = [&](std::string_view gamePath) {
    std::string name(gamePath.substr(0, gamePath.rfind('.')));
    for (char& c : name)
      if (c == '\\') c = '_';
    expected.insert(name + ".png");
  };
  for (const auto& s : cuts::sharedSheets()) expect(s.path);
  for (int variant : {0, 1}) expect(cuts::explosionSheet(variant).path);
  for (const auto& stage : cuts::stageSheets())
    for (const auto* s : {&stage.tiles, &stage.enemies, &stage.boss}) expect(s->path);
  for (const auto& s : uicuts::allSheets()) expect(s.path);

  run("game", "--review '" + (work / "review").string() + "'");
  EXPECT_EQ(readAll(work / "stderr.txt"), "");
  std::set<std::string> written;
  for (const auto& e : fs::directory_iterator(work / "review")) {
    written.insert(e.path().filename().string());
    EXPECT_TRUE(readAll(e.path()).starts_with("\x89PNG")) << e.path();
  }
  EXPECT_EQ(written, expected);
}

}  // namespace
