// The window on a real X server of 1280 x 1024 (Xvfb): every window size
// setting opens a window that lies wholly on the screen, as the X server
// itself reports it (xwininfo); a window the player sizes to 1000 x 500 shows
// the whole picture between black bars; the "connecting" notice stays on
// screen through a slow upload. Skipped without Xvfb and xwininfo (packages
// xvfb and x11-utils).
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "records/key_config.h"
#include "records/owned_items.h"
#include "records/ranking.h"
#include "records/save_data.h"
#include "tests/support/harness.h"
#include "tests/support/test_http_server.h"

// Last: Xlib defines short macro names (None, Always, Status ...).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test_support::ServerBehaviour;

constexpr int kScreenW = 1280;
constexpr int kScreenH = 1024;

bool haveCommand(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

std::string commandOutput(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
  if (!pipe) return out;
  std::array<char, 4096> buffer;
  while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) out.append(buffer.data(), n);
  return out;
}

// An Xvfb server of its own, on the first free display number.
class VirtualScreen {
 public:
  VirtualScreen() {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::fflush(nullptr);  // the child must not write out this process's buffers
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      const std::string screen = std::to_string(kScreenW) + "x" + std::to_string(kScreenH) + "x24";
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the display number once it accepts clients.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualScreen() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

// The game started in a window on the screen; ended when this goes.
class WindowedGame {
 public:
  // `inputScript`, when not empty, is played as the game's --input.
  WindowedGame(const harness::GameFolder& folder, const std::string& display, const std::string& inputScript = "")
      : trace_(folder.root / "trace.txt") {
    fs::remove(trace_);
    const fs::path input = folder.root / "input.txt";
    std::ofstream(input) << (inputScript.empty() ? "0 0\n" : inputScript);
    std::fflush(nullptr);  // the child must not write out this process's buffers
    pid_ = fork();
    if (pid_ == 0) {
      setenv("DISPLAY", display.c_str(), 1);
      setenv("SDL_AUDIODRIVER", "dummy", 1);
      const std::string root = folder.root.string(), trace = trace_.string(), script = input.string();
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      execl(VELKARO_GAME_BIN, VELKARO_GAME_BIN, "--root", root.c_str(), "--trace", trace.c_str(), "--input",
            script.c_str(), "--frames", "6000", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~WindowedGame() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  // Waits until the title is entered: the window then has the size the
  // setting gives it (start-up sizes it before the title).
  bool waitForTitle() const {
    for (auto until = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < until;) {
      if (harness::readFile(trace_).find("menuTitle") != std::string::npos) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

 private:
  pid_t pid_ = -1;
  fs::path trace_;
};

struct Geometry {
  unsigned long id = 0;
  int x = 0, y = 0, w = 0, h = 0;
};

// The game's window as the X server reports it: the mapped top-level window
// of the game's class (the desktop entry's id), its absolute position and
// size read with xwininfo.
std::optional<Geometry> gameWindow(const std::string& display) {
  const std::string env = "DISPLAY=" + display + " ";
  const std::string children = commandOutput(env + "xwininfo -root -children");
  static const std::regex child(R"((0x[0-9a-f]+) .*")" +
                                std::regex_replace(VELKARO_APP_ID, std::regex(R"(\.)"), R"(\.)") + "\"");
  for (std::sregex_iterator it(children.begin(), children.end(), child), end; it != end; ++it) {
    const std::string id = (*it)[1];
    const std::string info = commandOutput(env + "xwininfo -id " + id);
    if (info.find("Map State: IsViewable") == std::string::npos) continue;
    auto field = [&](const char* name) {
      std::smatch m;
      const std::regex re(std::string(name) + R"(:\s+(-?\d+))");
      return std::regex_search(info, m, re) ? std::stoi(m[1]) : -1;
    };
    return Geometry{std::stoul(id, nullptr, 16), field("Absolute upper-left X"), field("Absolute upper-left Y"),
                    field("Width"), field("Height")};
  }
  return std::nullopt;
}

// The geometry once two readings a little apart agree (the window manager's
// work, if any, done).
std::optional<Geometry> settledGameWindow(const std::string& display) {
  std::optional<Geometry> last;
  for (int attempt = 0; attempt < 50; ++attempt) {
    std::optional<Geometry> now = gameWindow(display);
    if (now && last && now->x == last->x && now->y == last->y && now->w == last->w && now->h == last->h) return now;
    last = now;
    std::this_thread::sleep_for(200ms);
  }
  return std::nullopt;
}

// The records a first start would create with an on-screen notice each, so
// that the title comes soon.
void writeRecords(const harness::GameFolder& folder, int windowSizeSetting) {
  SaveData settings = defaultSaveData();
  settings.windowSizeSetting = windowSizeSetting;
  harness::writeSaveData(folder, settings);
  auto write = [&](const char* name, const std::vector<uint8_t>& bytes) {
    std::ofstream(folder.save() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  };
  write("item.dat", encodeOwnedItems(ItemSave{}));
  const auto table = std::make_unique<RankTable>();
  write("rank_list_v0120.dat", encodeRanking(*table));
  int32_t keys[kKeySlots];
  setDefaultKeyConfig(keys);
  write("key.dat", encodeKeyConfig(keys));
}

// The whole screen as an SDL surface (XGetImage of the root window).
SDL_Surface* grabScreen(Display* x) {
  XImage* image = XGetImage(x, DefaultRootWindow(x), 0, 0, kScreenW, kScreenH, AllPlanes, ZPixmap);
  if (!image) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_RGB888);
  if (surface) {
    for (int py = 0; py < kScreenH; ++py) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + py * surface->pitch);
      for (int px = 0; px < kScreenW; ++px) row[px] = static_cast<uint32_t>(XGetPixel(image, px, py)) & 0xFFFFFF;
    }
  }
  XDestroyImage(image);
  return surface;
}

uint32_t pixel(const SDL_Surface* s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] & 0xFFFFFF;
}

// Whether any pixel of the column x, rows y0..y1-1, is not black.
bool columnLit(const SDL_Surface* s, int x, int y0, int y1) {
  for (int y = y0; y < y1; ++y)
    if (pixel(s, x, y) != 0) return true;
  return false;
}

class WindowSize : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!haveCommand("Xvfb") || !haveCommand("xwininfo")) GTEST_SKIP() << "Xvfb or xwininfo is not installed";
    screen = std::make_unique<VirtualScreen>();
    if (screen->name().empty()) GTEST_SKIP() << "Xvfb did not start";
  }
  std::unique_ptr<VirtualScreen> screen;
};

TEST_F(WindowSize, EverySettingOpensAWindowWhollyOnA1280x1024Screen) {
  struct Case {
    int setting;
    int w, h;  // 1280 x 960 times the setting's factor, or the largest 4:3 that fits
  };
  const Case cases[] = {
      {0, 1280, 960}, {1, 640, 480},  {2, 960, 720},  {3, 1280, 960},
      {4, 1280, 960}, {5, 1280, 960}, {6, 1280, 960}, {7, 1280, 960},
  };
  harness::GameFolder folder("window_size");
  for (const Case& c : cases) {
    writeRecords(folder, c.setting);
    WindowedGame game(folder, screen->name());
    ASSERT_TRUE(game.waitForTitle()) << "setting " << c.setting;
    const std::optional<Geometry> window = settledGameWindow(screen->name());
    ASSERT_TRUE(window) << "setting " << c.setting;
    std::printf("setting %d: window %dx%d at +%d+%d\n", c.setting, window->w, window->h, window->x, window->y);
    EXPECT_EQ(window->w, c.w) << "setting " << c.setting;
    EXPECT_EQ(window->h, c.h) << "setting " << c.setting;
    EXPECT_GE(window->x, 0) << "setting " << c.setting;
    EXPECT_GE(window->y, 0) << "setting " << c.setting;
    EXPECT_LE(window->x + window->w, kScreenW) << "setting " << c.setting;
    EXPECT_LE(window->y + window->h, kScreenH) << "setting " << c.setting;
    // Centred.
    EXPECT_EQ(window->x, (kScreenW - c.w) / 2) << "setting " << c.setting;
    EXPECT_EQ(window->y, (kScreenH - c.h) / 2) << "setting " << c.setting;
  }
}

// Sized by hand (here by another X client, as a window manager would) to
// 1000 x 500, the window shows the whole 4:3 picture, 666 x 500, centred with
// black bars of 167 columns on the left and right.
TEST_F(WindowSize, AWindowSizedToAnotherShapeShowsTheWholePictureWithBars) {
  harness::GameFolder folder("window_bars");
  writeRecords(folder, 3);
  WindowedGame game(folder, screen->name());
  ASSERT_TRUE(game.waitForTitle());
  const std::optional<Geometry> opened = settledGameWindow(screen->name());
  ASSERT_TRUE(opened);

  Display* x = XOpenDisplay(screen->name().c_str());
  ASSERT_NE(x, nullptr);
  // A grey desktop, so that the picture shows where the window's black bars end.
  XSetWindowBackground(x, DefaultRootWindow(x), 0x808080);
  XClearWindow(x, DefaultRootWindow(x));
  XMoveResizeWindow(x, opened->id, 140, 262, 1000, 500);
  XSync(x, False);
  const std::optional<Geometry> window = settledGameWindow(screen->name());
  ASSERT_TRUE(window);
  ASSERT_EQ(window->w, 1000);
  ASSERT_EQ(window->h, 500);
  std::this_thread::sleep_for(3s);  // the title's logo settled, drawn at the new size
  SDL_Surface* shot = grabScreen(x);
  XCloseDisplay(x);
  ASSERT_NE(shot, nullptr);
  SDL_SaveBMP(shot, (harness::shotFolder("first_hour") / "window_1000x500.bmp").c_str());

  const int left = window->x, top = window->y, bottom = window->y + window->h;
  // The bars: columns 0..166 and 833..999 of the window are black.
  for (int column : {0, 80, 166, 833, 920, 999})
    EXPECT_FALSE(columnLit(shot, left + column, top, bottom)) << "column " << column;
  // The picture from its first column to its last: the title's backdrop
  // reaches both edges (a stretched picture would leave no black bar).
  for (int column : {167, 168, 831, 832})
    EXPECT_TRUE(columnLit(shot, left + column, top, bottom)) << "column " << column;
  // Its top and bottom rows are the picture's, not cut off.
  bool topLit = false, bottomLit = false;
  for (int column = 167; column < 833; ++column) {
    topLit = topLit || pixel(shot, left + column, top) != 0;
    bottomLit = bottomLit || pixel(shot, left + column, bottom - 1) != 0;
  }
  EXPECT_TRUE(topLit);
  EXPECT_TRUE(bottomLit);
  SDL_FreeSurface(shot);
}

// While the score upload waits on a slow server, the "connecting" notice
// stays on screen: the window is covered by another window and uncovered
// again (X keeps no copy of what was under it), and the notice is back
// within moments, drawn again during the wait.
TEST_F(WindowSize, TheConnectingNoticeStaysOnScreenThroughASlowUpload) {
  test_support::TestHttpServer server(ServerBehaviour::answerLate);
  server.setDelayMs(4000);
  harness::GameFolder folder("window_connecting");
  writeRecords(folder, 2);  // 960 x 720
  std::ofstream(folder.save() / "name.dat") << "PILOT";
  std::ofstream(folder.save() / "url.txt") << server.url() << "\r\n";
  // The title opens at frame end 210: the ranking menu (its sixth row) at
  // 280, SCORE UPLOAD (its fourth) at 340.
  harness::Script script;
  script.presses(220, 1, 5).press(280, 16).presses(300, 1, 3).press(340, 16);
  WindowedGame game(folder, screen->name(), script.text());
  ASSERT_TRUE(game.waitForTitle());
  const std::optional<Geometry> window = settledGameWindow(screen->name());
  ASSERT_TRUE(window);
  for (auto until = std::chrono::steady_clock::now() + 60s;
       server.requests().empty() && std::chrono::steady_clock::now() < until;)
    std::this_thread::sleep_for(20ms);
  ASSERT_FALSE(server.requests().empty()) << "the upload did not start";

  Display* x = XOpenDisplay(screen->name().c_str());
  ASSERT_NE(x, nullptr);
  const Window cover = XCreateSimpleWindow(x, DefaultRootWindow(x), window->x, window->y, window->w, window->h, 0,
                                           0xFFFFFF, 0xFFFFFF);
  XMapRaised(x, cover);
  XSync(x, False);
  std::this_thread::sleep_for(300ms);
  XUnmapWindow(x, cover);
  XSync(x, False);
  std::this_thread::sleep_for(700ms);
  SDL_Surface* shot = grabScreen(x);
  XDestroyWindow(x, cover);
  XCloseDisplay(x);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(server.requests().size(), 1u) << "still waiting for the first answer";
  SDL_SaveBMP(shot, (harness::shotFolder("first_hour") / "window_connecting.bmp").c_str());
  // The window is black but for the notice at its top left (the picture's
  // (16, 16) onwards, at 1.5 times): nothing of the white cover is left.
  int lit = 0, elsewhere = 0;
  for (int py = window->y; py < window->y + window->h; ++py) {
    for (int px = window->x; px < window->x + window->w; ++px) {
      const bool notice = px < window->x + window->w / 2 && py < window->y + 80;
      if (pixel(shot, px, py) != 0) ++(notice ? lit : elsewhere);
    }
  }
  EXPECT_EQ(elsewhere, 0);
  EXPECT_GT(lit, 500) << "the connecting notice";
  SDL_FreeSurface(shot);
}

}  // namespace
