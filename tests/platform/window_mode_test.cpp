// The window with SDL's dummy video driver: Alt+Enter switches full screen,
// the window size factor holds across the switch, a window never opens larger
// than its display and the picture keeps its shape, and a game controller
// plugged in (or out) while the game runs is picked up (a virtual one here).
#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

#include "platform/platform.h"
#include "tests/platform/temp_game_folder.h"

namespace {

class DummyWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The dummy window never has the focus, without which SDL ignores pads.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    plat::Options options;
    options.root = folder.root();
    ASSERT_EQ(plat::start(options), 0);
    listened = 0;
  }
  void TearDown() override {
    plat::shutdown();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
  }
  // The game's window: the newest one SDL knows.
  static SDL_Window* window() {
    SDL_Window* newest = nullptr;
    for (Uint32 id = 1; id < 4096; ++id)
      if (SDL_Window* w = SDL_GetWindowFromID(id)) newest = w;
    return newest;
  }
  static void pressAltEnter(SDL_Scancode key = SDL_SCANCODE_RETURN, Uint16 mod = KMOD_LALT, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = key;
    event.key.keysym.mod = mod;
    event.key.repeat = repeat;
    SDL_PushEvent(&event);
  }
  static void listener(bool fullscreen) {
    ++listened;
    lastHeard = fullscreen;
  }
  static inline int listened = 0;
  static inline bool lastHeard = false;
  platform_test::TempGameFolder folder;
};

TEST_F(DummyWindow, AltEnterSwitchesFullScreenAndBack) {
  plat::onFullscreenToggled(listener);
  ASSERT_NE(window(), nullptr);
  plat::setWindowSizeFactor(0.5);
  int w = 0, h = 0;
  SDL_GetWindowSize(window(), &w, &h);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);

  pressAltEnter();
  plat::pumpMessages();
  EXPECT_TRUE(plat::isFullscreen());
  EXPECT_TRUE(SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  EXPECT_EQ(listened, 1);
  EXPECT_TRUE(lastHeard);
  // A size chosen in full screen waits for the window.
  plat::setWindowSizeFactor(0.75);
  EXPECT_EQ(plat::windowSizeFactor(), 0.75);

  // Return alone, Alt alone, a key repeat and keypad Enter without Alt do nothing.
  pressAltEnter(SDL_SCANCODE_RETURN, KMOD_NONE);
  pressAltEnter(SDL_SCANCODE_LALT, KMOD_LALT);
  pressAltEnter(SDL_SCANCODE_RETURN, KMOD_LALT, 1);
  pressAltEnter(SDL_SCANCODE_KP_ENTER, KMOD_NONE);
  plat::pumpMessages();
  EXPECT_TRUE(plat::isFullscreen());
  EXPECT_EQ(listened, 1);

  pressAltEnter(SDL_SCANCODE_KP_ENTER, KMOD_RALT);
  plat::pumpMessages();
  EXPECT_FALSE(plat::isFullscreen());
  EXPECT_FALSE(SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  EXPECT_EQ(listened, 2);
  EXPECT_FALSE(lastHeard);
  SDL_GetWindowSize(window(), &w, &h);
  EXPECT_EQ(w, 960);
  EXPECT_EQ(h, 720);
  // The picture is still presented after the switches.
  plat::presentPicture();
  EXPECT_EQ(plat::framesPresented(), 1);
}

// The dummy display is 1024 x 768: a factor too large for it gives the
// largest 4:3 window that fits, centred, and the factor itself is kept.
TEST_F(DummyWindow, WindowSizeChangesAtOnceFitsTheDisplayAndIgnoresNonsense) {
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
  ASSERT_EQ(usable.w, 1024);
  ASSERT_EQ(usable.h, 768);
  for (double factor : {2.0, 0.0, -1.0, 9.0}) plat::setWindowSizeFactor(factor);
  EXPECT_EQ(plat::windowSizeFactor(), 2.0);
  int w = 0, h = 0, x = -1, y = -1;
  SDL_GetWindowSize(window(), &w, &h);
  SDL_GetWindowPosition(window(), &x, &y);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  plat::setWindowSizeFactor(0.5);
  SDL_GetWindowSize(window(), &w, &h);
  SDL_GetWindowPosition(window(), &x, &y);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  EXPECT_EQ(x, (1024 - 640) / 2);
  EXPECT_EQ(y, (768 - 480) / 2);
}

TEST(WindowFit, TheChosenSizeOrTheLargest4To3ThatFits) {
  struct Case {
    double factor;
    int usableW, usableH;
    int w, h;
  };
  const Case cases[] = {
      {1.0, 1280, 1024, 1280, 960},   // fits as chosen
      {0.5, 1280, 1024, 640, 480},    //
      {0.75, 1280, 1024, 960, 720},   //
      {1.5, 1280, 1024, 1280, 960},   // too tall and too wide: the width limits
      {4.0, 1280, 1024, 1280, 960},   //
      {1.0, 1280, 960, 1280, 960},    // exactly the usable area
      {1.0, 1280, 930, 1240, 930},    // a panel takes 30 rows: the height limits
      {2.0, 1920, 1050, 1400, 1050},  // a wide desktop less its panel
      {2.0, 2560, 1920, 2560, 1920},  // a display large enough shows the factor
      {3.0, 5, 2, 4, 3},              // never smaller than one 4 x 3 step
      {2.0, 0, 0, 2560, 1920},        // an unknown area limits nothing
  };
  for (const Case& c : cases) {
    const plat::WindowSize size = plat::fittedWindowSize(c.factor, c.usableW, c.usableH);
    EXPECT_EQ(size.w, c.w) << c.factor << " on " << c.usableW << "x" << c.usableH;
    EXPECT_EQ(size.h, c.h) << c.factor << " on " << c.usableW << "x" << c.usableH;
  }
}

TEST(WindowFit, ThePictureKeeps4To3WithBars) {
  struct Case {
    int w, h;
    plat::PictureBox box;
  };
  const Case cases[] = {
      {1280, 960, {0, 0, 1280, 960}},      // the window's own shape: no bars
      {1000, 500, {167, 0, 666, 500}},     // wide: bars left and right
      {640, 900, {0, 210, 640, 480}},      // tall: bars above and below
      {1920, 1080, {240, 0, 1440, 1080}},  // a wide full screen
      {0, 480, {0, 0, 0, 0}},              // minimised
  };
  for (const Case& c : cases) {
    const plat::PictureBox box = plat::letterbox(c.w, c.h);
    EXPECT_EQ(std::tie(box.x, box.y, box.w, box.h), std::tie(c.box.x, c.box.y, c.box.w, c.box.h)) << c.w << "x" << c.h;
  }
}

TEST_F(DummyWindow, ControllerPluggedInWhileRunningIsPickedUp) {
  EXPECT_EQ(plat::rawInput(), 0);
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  for (int round = 0; round < 2; ++round) {
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    plat::pumpMessages();  // the game hears of the new controller and opens it
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(stick, nullptr) << "round " << round;
    // Pad buttons are the eight buttons of the input word, the d-pad and
    // the left stick its directions.
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32000);
    plat::pumpMessages();
    EXPECT_EQ(plat::rawInput(), 16 | 2048 | 2) << "round " << round;
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 0);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    plat::pumpMessages();
    EXPECT_EQ(plat::rawInput(), 128) << "round " << round;
    // Unplugged: the word is the keyboard's alone.
    SDL_JoystickDetachVirtual(device);
    plat::pumpMessages();
    EXPECT_EQ(plat::rawInput(), 0) << "round " << round;
  }
}

}  // namespace
