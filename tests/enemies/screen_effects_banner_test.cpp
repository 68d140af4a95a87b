#include <gtest/gtest.h>

#include "enemies/screen_effects.h"

namespace {

constexpr int px(int pixels) { return pixels * 1024; }

class Banners : public ::testing::Test {
 protected:
  void SetUp() override { clearScreenEffects(); }
  static int activeRecords() {
    int n = 0;
    for (const ScreenEffect& r : screenEffects) n += r.active != 0;
    return n;
  }
  static void update(int frames) {
    for (int f = 0; f < frames; ++f) updateScreenEffects();
  }
};

TEST_F(Banners, CardWaitsSlidesInClicksToAStopStandsSixtyFramesAndLeaves) {
  struct Case {
    int kind, value;
    int y, delay, row, column;
  } const cases[] = {
      {1, 7, px(128), 30, 7, 0},
      {2, 8, px(256), 45, 8, 0},
      {3, 9, px(381), 60, 0, 2},  // kind 3 shows its own picture whatever the value
  };
  for (const Case& c : cases) {
    SetUp();
    showBanner(c.kind, c.value);
    const ScreenEffect& r = screenEffects[0];
    ASSERT_EQ(r.active, 1);
    EXPECT_EQ(r.kind, effectKind::card);
    EXPECT_EQ(r.y, c.y);
    EXPECT_EQ(r.row, c.row);
    EXPECT_EQ(r.column, c.column);
    EXPECT_EQ(r.alpha, 255);

    // Waits its delay (and one frame more, on which the wait ends) in place.
    update(c.delay + 1);
    EXPECT_EQ(r.x, px(360)) << "kind " << c.kind;
    EXPECT_EQ(r.subState, 1);

    // Slides in, faster every frame, and stops at the centre.
    int frames = 0, lastX = r.x, lastStep = 0;
    while (r.subState == 1 && frames < 200) {
      update(1);
      ++frames;
      if (r.subState == 1) {
        EXPECT_GT(lastX - r.x, lastStep) << "accelerates";
        lastStep = lastX - r.x;
        lastX = r.x;
      }
    }
    EXPECT_EQ(r.subState, 2);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.speed, 0);

    // Stands 60 frames, then starts to leave on the next.
    update(60);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.subState, 2);
    update(1);
    EXPECT_EQ(r.subState, 3);
    EXPECT_LT(r.x, 0);

    // Out to the left, then freed.
    frames = 0;
    while (r.active != 0 && frames < 200) {
      update(1);
      ++frames;
    }
    EXPECT_EQ(r.active, 0);
    EXPECT_LT(frames, 60);
  }
}

TEST_F(Banners, BandScrollsBothWaysFadesInAndOutAndEndsAfter361Frames) {
  showBanner(0, 0);
  ASSERT_EQ(activeRecords(), 6);
  for (int k = 0; k < 6; ++k) {
    const ScreenEffect& r = screenEffects[k];
    const bool top = k < 3;
    EXPECT_EQ(r.x, px(200 - 320 * k));
    EXPECT_EQ(r.y, top ? px(32) : px(448));
    EXPECT_EQ(r.direction, top ? 1 : -1);
    EXPECT_EQ(r.mirror, top ? 1 : 0);
    EXPECT_EQ(r.alpha, 0);
    EXPECT_EQ(r.scale, 0xFFFF);
  }
  const ScreenEffect& top = screenEffects[0];
  update(1);
  EXPECT_EQ(top.x, px(204));
  EXPECT_EQ(top.alpha, 8);
  EXPECT_EQ(top.column, 0);
  update(8);
  EXPECT_EQ(top.column, 1);  // the picture alternates every 8 frames
  update(31);
  EXPECT_EQ(top.alpha, 255);
  // The top band wraps 960 pixels back once past 360 pixels.
  EXPECT_EQ(top.x, px(360));
  update(1);
  EXPECT_EQ(top.x, px(364 - 960));
  // The bottom band's far record came round onto the field from the right.
  EXPECT_GT(screenEffects[5].x, px(-360));

  update(242 - 41);
  EXPECT_EQ(top.alpha, 255 - 8);  // fading from the update after counter 240
  update(360 - 242);
  EXPECT_EQ(activeRecords(), 6);
  EXPECT_EQ(top.alpha, 0);
  update(1);
  EXPECT_EQ(activeRecords(), 0);
}

TEST_F(Banners, AFullListCreatesNothingAndABandTakesOnlyTheRecordsLeft) {
  for (int k = 0; k < kScreenEffects - 2; ++k) {
    screenEffects[k].active = 1;
    screenEffects[k].kind = effectKind::talk;
  }
  showBanner(0, 0);
  EXPECT_EQ(activeRecords(), kScreenEffects);
  EXPECT_EQ(screenEffects[30].kind, effectKind::band);
  EXPECT_EQ(screenEffects[31].x, px(200 - 320));

  const ScreenEffect before = screenEffects[31];
  showBanner(1, 7);
  showBanner(0, 0);
  EXPECT_EQ(screenEffects[31].x, before.x);
  EXPECT_EQ(screenEffects[31].kind, effectKind::band);

  clearScreenEffects();
  showBanner(4, 7);
  showBanner(-1, 7);
  EXPECT_EQ(activeRecords(), 0);
}

}  // namespace
