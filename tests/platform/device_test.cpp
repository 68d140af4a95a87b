// The windowed path with SDL's dummy video and audio drivers: the window,
// presenting and the mixer-backed sounds.
#include <SDL.h>

#include <cstdlib>

#include "platform/platform.h"
#include "platform/sjis.h"
#include "tests/platform/temp_game_folder.h"

namespace {

// A mono 16-bit WAV of the given length of silence.
std::string wav(int samples) {
  // Both helpers emit bytes lowest first, as RIFF headers store numbers.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // Mono 16-bit audio takes two bytes per sample.
  uint32_t data = static_cast<uint32_t>(samples) * 2;
  // The fmt chunk holds PCM tag 1, one channel, 22050 Hz, a byte rate of 44100 (22050 × 2), block
  // align 2 and 16 bits; the RIFF size is 36 header bytes plus the data.
  return "RIFF" + u32(36 + data) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) + u16(2) + u16(16) +
         "data" + u32(data) + std::string(data, '\0');
}

class Device : public ::testing::Test {
 protected:
  void SetUp() override {
    // The drivers are chosen when plat::start initialises SDL, so the variables must be set before
    // it.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Twenty seconds of silence (22050 × 20 samples), so the sound is still playing when the test
    // checks it.
    folder.write("sound/long.wav", wav(22050 * 20));
    plat::Options options;
    options.root = folder.root();
    ASSERT_EQ(plat::start(options), 0);
  }
  void TearDown() override {
    // Shut down before unsetting, so the next test starts SDL again with its own drivers.
    plat::shutdown();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
  }
  platform_test::TempGameFolder folder;
};

TEST_F(Device, WindowPresentsAndTheClockIsReal) {
  EXPECT_FALSE(plat::isHeadless());
  plat::setWindowTitle(plat::sjis("タイトル").c_str());
  plat::setWindowSizeFactor(0.5);
  plat::drawBox(0, 0, 10, 10, 0xFFFFFF, true);
  plat::presentPicture();
  EXPECT_EQ(plat::framesPresented(), 1);
  EXPECT_FALSE(plat::pumpMessages());
  int t = plat::millis();
  plat::sleepMs(20);
  // A real clock: at least 20 ms must pass across the 20 ms sleep.
  EXPECT_GE(plat::millis() - t, 20);
}

TEST_F(Device, SoundsPlayStopAndRestartFromTheTop) {
  // A file that does not exist gives -1 rather than a handle.
  EXPECT_EQ(plat::loadSound("sound\\missing.wav"), -1);
  int s = plat::loadSound("sound\\long.wav");
  ASSERT_GE(s, 0);
  EXPECT_EQ(plat::isSoundPlaying(s), 0);
  EXPECT_EQ(plat::setSoundVolume(s, 128), 0);
  EXPECT_EQ(plat::playSound(s, plat::kPlayBack), 0);
  EXPECT_EQ(plat::isSoundPlaying(s), 1);
  EXPECT_EQ(plat::playSound(s, plat::kPlayBack), 0);  // from the top: still one voice
  EXPECT_EQ(plat::stopSound(s), 0);
  EXPECT_EQ(plat::isSoundPlaying(s), 0);
  plat::releaseSound(s);
  // Once released, the handle is unknown: both the query and play report -1.
  EXPECT_EQ(plat::isSoundPlaying(s), -1);
  EXPECT_EQ(plat::playSound(s, plat::kPlayBack), -1);
}

}  // namespace

namespace {

// With no audio output, a one-shot sound ends at once, while a loop reports playing until
// stopSound or stopMusic.
class SilentSound : public platform_test::HeadlessTest {};

TEST_F(SilentSound, LoopsPlayUntilStoppedAndOneShotsEndAtOnce) {
  folder.write("sound/se.wav", wav(100));
  // Only four bytes, yet the load still succeeds here.
  folder.write("sound/bgm.ogg", "OggS");
  int se = plat::loadSound("sound\\se.wav");
  int bgm = plat::loadSound("sound\\bgm.ogg");
  ASSERT_GE(se, 0);
  ASSERT_GE(bgm, 0);
  EXPECT_EQ(plat::loadSound("sound\\none.ogg"), -1);
  plat::playSound(se, plat::kPlayBack);
  EXPECT_EQ(plat::isSoundPlaying(se), 0);
  plat::playSound(se, plat::kPlayLoop);
  EXPECT_EQ(plat::isSoundPlaying(se), 1);
  plat::stopSound(se);
  EXPECT_EQ(plat::isSoundPlaying(se), 0);
  plat::playSound(bgm, plat::kPlayLoop);
  EXPECT_EQ(plat::isSoundPlaying(bgm), 1);
  plat::stopMusic();
  EXPECT_EQ(plat::isSoundPlaying(bgm), 0);
}

}  // namespace

namespace {

// No audio device is not an error: the window opens and the game runs silent.
TEST(NoAudioDevice, StartsAndPlaysSilently) {
  platform_test::TempGameFolder folder;
  folder.write("sound/se.wav", wav(100));
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  // A driver name SDL does not know leaves no audio device; start still returns 0 and a loop still
  // reports playing.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  plat::Options options;
  options.root = folder.root();
  ASSERT_EQ(plat::start(options), 0);
  int se = plat::loadSound("sound\\se.wav");
  EXPECT_GE(se, 0);
  EXPECT_EQ(plat::playSound(se, plat::kPlayLoop), 0);
  EXPECT_EQ(plat::isSoundPlaying(se), 1);
  plat::shutdown();
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace

namespace {

TEST(FullScreen, StartsAndPresents) {
  platform_test::TempGameFolder folder;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  plat::Options options;
  options.root = folder.root();
  // Full screen on the dummy video driver still has to start and present a frame.
  options.fullscreen = true;
  ASSERT_EQ(plat::start(options), 0);
  plat::setWindowSizeFactor(2.0);  // ignored in full screen
  plat::drawBox(0, 0, 10, 10, 0xFFFFFF, true);
  plat::presentPicture();
  EXPECT_EQ(plat::framesPresented(), 1);
  plat::shutdown();
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
