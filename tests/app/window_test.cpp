// The game in a real window under a virtual X server: it starts, shows the
// title and saves its picture.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

TEST(Window, TitleInARealWindowUnderXvfb) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  harness::GameFolder g("window");
  const fs::path shot = g.root / "title.bmp";
  const fs::path trace = g.root / "trace.txt";
  // A first start shows the new-file notices before the title (about 450 frames).
  const std::string cmd = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' '" +
                          std::string(VELKARO_GAME_BIN) + "' --root '" + g.root.string() +
                          "' --frames 560 --shot 540:'" + shot.string() + "' --trace '" + trace.string() +
                          "' >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(trace);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(all.find("menuTitle"), std::string::npos) << all;
  EXPECT_NE(all.find("exit 560"), std::string::npos) << all;
  ASSERT_TRUE(fs::exists(shot));
  EXPECT_GT(fs::file_size(shot), 640u * 480u * 3u);  // a whole 640 x 480 picture
}

// The window names the desktop entry in its class (StartupWMClass) and shows
// the game's icon: xprop reads both off the running window.
TEST(Window, ClassNamesTheDesktopEntryAndTheIconIsSet) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1 && command -v xprop >/dev/null 2>&1 && "
                  "command -v xwininfo >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xvfb-run, xprop or xwininfo is not installed";
  harness::GameFolder g("windowclass");
  const fs::path props = g.root / "props.txt";
  const fs::path script = g.root / "look.sh";
  // Waits (at most 20 s) for the game's window, then reads its properties
  // while the game runs on.
  std::ofstream(script) << "'" << VELKARO_GAME_BIN << "' --root '" << g.root.string()
                        << "' --frames 600 >/dev/null 2>&1 &\n"
                           "for i in $(seq 100); do\n"
                           "  id=$(xwininfo -root -tree | grep -i 'velkaro' | grep -o '0x[0-9a-f]*' | head -n 1)\n"
                           "  [ -n \"$id\" ] && xprop -id \"$id\" WM_CLASS _NET_WM_ICON | head -n 3 > '"
                        << props.string() << "' && grep -q Icon '" << props.string()
                        << "' && break\n"
                           "  sleep 0.2\n"
                           "done\n"
                           "wait\n";
  const std::string cmd = "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' sh '" + script.string() +
                          "' >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(props);
  const std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(all.find("\"" VELKARO_APP_ID "\""), std::string::npos) << all;
  EXPECT_NE(all.find("Icon (64 x 64)"), std::string::npos) << all;
}

}  // namespace
