// The game as a package installs it (bin/velkaro beside share/velkaro/) and
// as a terminal user meets it: its command line, and a start without a
// display.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

struct CommandRun {
  int exitCode = -1;
  std::string out, err;
};

std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a shell command line with its output caught in files below `folder`.
CommandRun runCommand(const fs::path& folder, const std::string& command) {
  const fs::path out = folder / "stdout.txt", err = folder / "stderr.txt";
  const int status = std::system(
      (command + " >" + quote(out.string()) + " 2>" + quote(err.string()) + " </dev/null").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, harness::readFile(out), harness::readFile(err)};
}

// Every file below `root`, by path relative to it.
std::set<std::string> filesBelow(const fs::path& root) {
  std::set<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) files.insert(fs::relative(e.path(), root).string());
  return files;
}

// A throw-away folder holding an installation under prefix/ and a player's
// home under home/.
struct Installation {
  Installation() {
    base = fs::temp_directory_path() / ("velkaro-installed-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path share = base / "prefix" / "share" / "velkaro";
    fs::create_directories(base / "prefix" / "bin");
    fs::create_directories(share / "save");
    fs::create_directories(base / "home");
    // The executable finds its data through its own path: a copy, not a link.
    fs::copy_file(VELKARO_GAME_BIN, game());
    const fs::path generated = VELKARO_GAME_DIR;
    for (const char* folder : {"data", "up_data02", "sound", "lang"})
      fs::create_directory_symlink(generated / folder, share / folder);
    for (const char* file : {"lang.ini", "replay_00.dat"})
      fs::copy_file(generated / "save" / file, share / "save" / file);
  }
  ~Installation() {
    std::error_code ec;
    fs::permissions(base / "prefix", fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(base, ec);
  }
  fs::path game() const { return base / "prefix" / "bin" / "velkaro"; }
  fs::path base;
};

// Installed, the game reads its data (and the attract demo it ships) from
// share/velkaro and writes the player's records to XDG_DATA_HOME, by default
// ~/.local/share/velkaro; nothing is written under the installation.
TEST(InstalledGame, ReadsTheShareFolderAndSavesInThePlayersDataFolder) {
  Installation inst;
  const auto before = filesBelow(inst.base / "prefix");
  const fs::path trace = inst.base / "trace.txt";
  const std::string env = "env -u XDG_DATA_HOME HOME=" + quote((inst.base / "home").string()) + " ";
  // The first start's notices, the title at 450 and its attract demo 481 idle
  // frames later, played from the shipped replay.
  const CommandRun r = runCommand(inst.base, env + quote(inst.game().string()) +
                                                 " --headless --draw-shots-only --frames 1000 --trace " +
                                                 quote(trace.string()));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string lines = harness::readFile(trace);
  EXPECT_NE(lines.find("450 menuTitle"), std::string::npos) << lines;
  EXPECT_NE(lines.find("931 stage 1"), std::string::npos) << lines;
  const fs::path save = inst.base / "home" / ".local" / "share" / "velkaro" / "save";
  for (const char* record : {"config_v111.dat", "key.dat"}) EXPECT_TRUE(fs::exists(save / record)) << record;
  EXPECT_FALSE(fs::exists(save / "lang.ini"));  // read from the installation, not copied
  EXPECT_EQ(filesBelow(inst.base / "prefix"), before);
}

// A player folder that cannot be made is reported once, and the game plays on.
TEST(InstalledGame, AnUnwritableSaveFolderIsReportedOnceAndTheGamePlaysOn) {
  Installation inst;
  std::ofstream(inst.base / "not-a-folder") << "x";
  const fs::path trace = inst.base / "trace.txt";
  const CommandRun r = runCommand(
      inst.base, "XDG_DATA_HOME=" + quote((inst.base / "not-a-folder").string()) + " " + quote(inst.game().string()) +
                     " --headless --draw-shots-only --frames 600 --trace " + quote(trace.string()));
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const std::string message = "セーブフォルダに書き込めません";
  const size_t at = r.err.find(message);
  ASSERT_NE(at, std::string::npos) << r.err;
  EXPECT_EQ(r.err.find(message, at + 1), std::string::npos) << r.err;
  EXPECT_NE(harness::readFile(trace).find("menuTitle"), std::string::npos);
}

TEST(CommandLine, HelpVersionAndUnknownOptions) {
  harness::GameFolder g("commandline");
  const std::string game = quote(VELKARO_GAME_BIN);
  struct Case {
    std::string args;
    int exitCode;
    std::string out, err;  // texts expected in each stream ("" = the stream is empty)
  } cases[] = {
      {"--help", 0, "--verify-replay FILE", ""},  {"-h", 0, "usage: velkaro", ""},
      {"--version", 0, "velkaro 1.", ""},         {"--bogus", 2, "", "unknown option --bogus"},
      {"-x fullscreen", 2, "", "usage: velkaro"}, {"--frames", 2, "", "--frames needs a value"},
  };
  for (const Case& c : cases) {
    const CommandRun r = runCommand(g.root, game + " " + c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
    for (const auto& [got, wanted] : {std::pair{r.out, c.out}, std::pair{r.err, c.err}}) {
      if (wanted.empty()) {
        EXPECT_EQ(got, "") << c.args;
      } else {
        EXPECT_NE(got.find(wanted), std::string::npos) << c.args << ": " << got;
      }
    }
  }
}

// Without a display a window cannot be seen: the game says so and fails,
// rather than run unseen.
TEST(CommandLine, AStartWithoutADisplayFailsWithAMessage) {
  harness::GameFolder g("nodisplay");
  const CommandRun r = runCommand(
      g.root, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " + quote(VELKARO_GAME_BIN) +
                  " --root " + quote(g.root.string()) + " --frames 5");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.err.find("display"), std::string::npos) << r.err;
}

}  // namespace
