/*
 * Checks the talk balloon that showTalk places in the first screen-effect record, frame by frame
 * through updateScreenEffects. The fixture resets the effect records, the story switch, the first
 * player's character type and the three wait-gate fields, and installs one talk table per
 * character type. Each case then follows the record through its stages: it slides to its resting
 * y, stands and opens the wait gate, waits for the gate to be cleared, and leaves.
 */
#include <gtest/gtest.h>

#include "combat/player_view.h"
#include "enemies/talk_balloon.h"
#include "records/save_data.h"
#include "world/run_state.h"

namespace {

// Record coordinates are fixed point with 1024 units per pixel, so px(-312) is -319488.
constexpr int px(int pixels) { return pixels * 1024; }

class TalkBalloon : public ::testing::Test {
 protected:
  void SetUp() override {
    clearScreenEffects();
    saveData.storyEnabled = 1;
    player.characterType[0] = 0;
    run.waitGate = run.waitGateDelay = run.waitGateLatch = 0;
    // The tests match these entries' first three numbers against the key, the row and the column,
    // and the fourth against speakerShift.
    talkTables[0] = {{4, 8, 0, 1, 1, "from above"}, {1, 2, 0, -1, -1, "from below"}};
    talkTables[1] = {{4, 2, 1, 1, 1, "the other one"}};
  }
  void TearDown() override {
    // The tables and the save data are globals shared by every test, so they are put back here.
    talkTables = {};
    saveData = defaultSaveData();
  }
  static int activeRecords() {
    int n = 0;
    for (const ScreenEffect& r : screenEffects) n += r.active != 0;
    return n;
  }
};

TEST_F(TalkBalloon, SlidesInStopsAtItsPlaceHoldsTheWorldAndLeaves) {
  struct Case {
    int position, key;
    int startY, restY, shift;
    int slideFrames;  // frames until it stands
  } const cases[] = {
      {-128, 4, px(-312), px(0), 1, 36},   // enters from above, picture centred at y 56
      {608, 1, px(680), px(360), -1, 37},  // rises from below, picture centred at y 416
      // From the middle a line that comes down is already past its place: it
      // stands there at once rather than falling off the screen.
      {0, 4, px(184), px(0), 1, 2},
  };
  // SetUp runs again for each case so that every case finds record 0 free.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    SetUp();
    showTalk(c.position, c.key);
    const ScreenEffect& r = screenEffects[0];
    ASSERT_EQ(r.active, 1);
    EXPECT_EQ(r.kind, effectKind::talk);
    EXPECT_EQ(r.y, c.startY);
    EXPECT_EQ(r.speakerShift, c.shift);
    EXPECT_EQ(r.scale, 0);

    int frames = 0;
    // The 200-frame cap turns a balloon that never stands into a failed assertion instead of an
    // endless loop.
    while (r.subState != 2 && frames < 200) {
      updateScreenEffects();
      ++frames;
    }
    ASSERT_EQ(r.subState, 2);
    EXPECT_EQ(frames, c.slideFrames);
    EXPECT_EQ(r.y, c.restY);
    // Dividing by 1024 gives pixels: a resting y of 0 puts the picture centre at 56, and 360 puts
    // it at 416.
    EXPECT_EQ(r.y / 1024 + talk::kCentreDown, c.restY / 1024 + 56);
    EXPECT_EQ(r.scale, 65536);
    EXPECT_EQ(run.waitGate, 0) << "the gate opens on the first standing frame, not on arrival";

    updateScreenEffects();
    EXPECT_EQ(run.waitGate, 1);
    EXPECT_EQ(run.waitGateDelay, 6);
    EXPECT_EQ(run.waitGateLatch, 1);
    run.waitGate = 0;  // the player's press
    // After the gate is cleared, three frames bring the record to sub-state 3.
    for (int f = 0; f < 3; ++f) updateScreenEffects();
    EXPECT_EQ(r.subState, 3);
    // The record stays active for 60 more frames and is freed on the 61st.
    for (int f = 0; f < 60; ++f) updateScreenEffects();
    EXPECT_EQ(r.active, 1);
    updateScreenEffects();
    EXPECT_EQ(r.active, 0);
  }
}

TEST_F(TalkBalloon, ShowsOnlyWithStoryOnForTheTalkingCharacters) {
  struct Case {
    const char* what;
    int story, characterType, key;
    int records, row, column;
  } const cases[] = {
      {"character 0", 1, 0, 4, 1, 8, 0},
      {"character 1 reads its own table", 1, 1, 4, 1, 2, 1},
      {"story scenes off", 0, 0, 4, 0, 0, 0},
      {"a character without talk", 1, 2, 4, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    saveData.storyEnabled = c.story;
    player.characterType[0] = c.characterType;
    showTalk(-128, c.key);
    ASSERT_EQ(activeRecords(), c.records);
    // When no record is expected there is no position to check.
    if (c.records == 0) continue;
    EXPECT_EQ(screenEffects[0].row, c.row);
    EXPECT_EQ(screenEffects[0].column, c.column);
  }
}

// An unknown key still takes record 0, with side 0, but it stays at its start and in sub-state 1,
// and it never opens the gate.
TEST_F(TalkBalloon, AnUnknownKeyNeverMovesNorHoldsTheStage) {
  showTalk(-128, 99);
  const ScreenEffect& r = screenEffects[0];
  ASSERT_EQ(r.active, 1);
  EXPECT_EQ(r.side, 0);
  // The 300 frames are far more than the 37 that the slowest known key needs to stand.
  for (int f = 0; f < 300; ++f) updateScreenEffects();
  EXPECT_EQ(r.y, px(-312));
  EXPECT_EQ(r.subState, 1);
  EXPECT_EQ(run.waitGate, 0);
}

}  // namespace
