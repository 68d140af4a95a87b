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

}  // namespace
