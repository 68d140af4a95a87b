#include <algorithm>
#include <string>

#include "assets/tables/enemy_types.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "tests/enemies/programme_fixture.h"
#include "world/game_state.h"

namespace {

namespace t = enemyType;

class AirProgrammes : public ProgrammeState {
 protected:
  void SetUp() override {
    ProgrammeState::SetUp();
    clearScreenEffects();
    talks.clear();
    talkWatch = [](int position, int key) { talks.emplace_back(position, key); };
  }
  void TearDown() override {
    talkWatch = nullptr;
    ProgrammeState::TearDown();
  }

 public:
  static inline std::vector<std::pair<int, int>> talks;
};

// The frame of each programme's first volley, counted from its set-up, with
// the ship far below.
TEST_F(AirProgrammes, FirstVolleyComesOnItsFrame) {
  struct Case {
    int type, frame;
    std::string who;
  } const cases[] = {
      {t::orbiter, 4, "the guns on its arms' ends, at fire timer 4"},
      {t::escortLeader, 78, "the sweeping guns, 60 frames after the wings"},
      {t::aircraft, 379, "its tail, 16 frames into its attack"},
  };
  for (const Case& c : cases) {
    SetUp();
    enter(0, c.type, 0, 0);
    EXPECT_EQ(framesToFirstBullet(600), c.frame) << "type " << c.type << ": " << c.who;
    stageState = kStageRunning;
  }
}

// Entry paths: each comes down from above the screen to its working height.
TEST_F(AirProgrammes, EntersFromAboveToItsHeight) {
  struct Case {
    int type, frames, minY, maxY;
  } const cases[] = {
      {t::orbiter, 300, 60, 200},        // bobbing around 128 pixels
      {t::escortLeader, 300, 100, 160},  // settling at 128
      {t::aircraft, 360, 130, 190},      // descending to 160
  };
  for (const Case& c : cases) {
    SetUp();
    enter(0, c.type, 0, 0);
    step();
    EXPECT_EQ(enemies.y[0], px(-128)) << "type " << c.type;
    step(c.frames);
    EXPECT_GE(enemies.y[0], px(c.minY)) << "type " << c.type;
    EXPECT_LE(enemies.y[0], px(c.maxY)) << "type " << c.type;
    stageState = kStageRunning;
  }
}

// The arms hang out on either side of the orbiter at its heading -+ 240,
// and the guns at their ends 50 pixels further out, wherever it moves.
TEST_F(AirProgrammes, OrbiterArmsHangOnEitherSide) {
  enter(0, t::orbiter, px(50), 0);
  step();  // the arms set themselves up in its first frame
  for (int f = 0; f < 200; ++f) {
    step();
    for (int side = 0; side < 2; ++side) {
      const int arm = enemies.partList(0, side);
      const int gun = enemies.partList(arm, 0);
      const int s = 2 * side - 1;
      const int u = normAngle(256 - s * 240), v = normAngle(256 - s * 256);
      ASSERT_EQ(enemies.x[arm], enemies.x[0] + 360 * cos128[u]) << "frame " << f;
      ASSERT_EQ(enemies.y[arm], enemies.y[0] + 360 * sin128[u]) << "frame " << f;
      ASSERT_EQ(enemies.x[gun], enemies.x[arm] + 400 * cos128[v]) << "frame " << f;
      ASSERT_EQ(enemies.x[gun] < enemies.x[0], side == 0);
    }
  }
  EXPECT_EQ(enemies.hitClass[0], 10) << "harmful once its first 120 frames are over";
}

// The aircraft's arm sways on its wing, and the gun hanging from the arm
// follows it every frame.
TEST_F(AirProgrammes, ArmGunFollowsItsSwayingArm) {
  enter(0, t::aircraft, 0, 0);
  step();
  const int wing = enemies.partList(0, 1);
  const int arm = enemies.partList(wing, 0);
  const int gun = enemies.partList(arm, 0);
  ASSERT_EQ(enemies.type[arm], t::wingArm);
  ASSERT_EQ(enemies.type[gun], t::armGun);
  ASSERT_EQ(enemies.type[enemies.partList(wing, 1)], t::wingPod) << "the wing's gun hangs from the wing";
  int lowest = 1024, highest = -1024;
  for (int f = 0; f < 600; ++f) {
    step();
    const int sway = angleDiff(enemies.heading[arm], enemies.heading[wing]);
    lowest = std::min(lowest, sway);
    highest = std::max(highest, sway);
    const int h = enemies.heading[arm];
    ASSERT_EQ(enemies.x[gun], enemies.x[arm] + 420 * cos128[h] + 480 * cos128[enemies.heading[gun]]) << f;
    ASSERT_EQ(enemies.y[gun], enemies.y[arm] + 420 * sin128[h] + 480 * sin128[enemies.heading[gun]]) << f;
  }
  EXPECT_GT(highest - lowest, 200) << "the arm sways up to 128 units either way";
  stageState = kStageRunning;
}

// The large aircraft takes the screen: the camera stops, it talks and warns,
// and it gives the screen back when it dies.
TEST_F(AirProgrammes, AircraftTakesTheScreenWithTalkAndBanners) {
  enter(0, t::aircraft, 0, 0);
  step();
  EXPECT_EQ(stageState, kStageHeld);
  step(160);
  EXPECT_EQ(talks, (std::vector<std::pair<int, int>>{{-128, 0}, {608, 1}, {-128, 2}}));
  int banners = 0;
  for (const ScreenEffect& fx : screenEffects) banners += fx.active != 0 && fx.kind != effectKind::talk;
  EXPECT_GT(banners, 0);
  EXPECT_EQ(enemies.hp[0], enemies.maxHp[0]);
  kill(0);
  step(61);
  EXPECT_EQ(talks.back(), (std::pair<int, int>{-128, 3}));
  EXPECT_EQ(stageState, kStageRunning);
  EXPECT_FALSE(enemiesOfType(t::aircraftWreck).empty()) << "its wreck stays behind";
}

// A hull part holds its hit points while the aircraft settles; destroying
// the aircraft takes every part along without their points.
TEST_F(AirProgrammes, PartsGoWithTheirCarrierWithoutPoints) {
  struct Case {
    int type, parts;
  } const cases[] = {{t::orbiter, 4}, {t::aircraft, 9}, {t::escortLeader, 8}};
  for (const Case& c : cases) {
    SetUp();
    enter(0, c.type, 0, 0);
    step(2);
    const std::vector<int> parts = partsOf(0);
    ASSERT_EQ(parts.size(), static_cast<size_t>(c.parts)) << "type " << c.type;
    kill(0);
    step(3);
    for (int part : parts) {
      EXPECT_EQ(enemies.state[part], 3) << "type " << c.type << " part " << enemies.type[part];
      EXPECT_EQ(enemies.score[part], 0) << "type " << c.type << " part " << enemies.type[part];
    }
    stageState = kStageRunning;
  }
}

// The escort leader's first guns sweep their streams to and fro around
// straight down, turning back past 128 units either way.
TEST_F(AirProgrammes, EscortGunSweepsAroundStraightDown) {
  enter(0, t::escortLeader, 0, 0);
  step();
  const int gun = enemies.partList(enemies.partList(0, 0), 0);
  ASSERT_EQ(enemies.type[gun], t::escortWingGun);
  std::vector<int> sweep;
  for (int f = 0; f < 400; ++f) {
    step();
    if (enemies.phase[gun] == 1 && (sweep.empty() || sweep.back() != enemies.started[gun]))
      sweep.push_back(enemies.started[gun]);
  }
  ASSERT_GE(sweep.size(), 12u);
  const std::vector<int> first(sweep.begin(), sweep.begin() + 12);
  EXPECT_EQ(first, (std::vector<int>{0, -24, -48, -72, -96, -120, -144, -120, -96, -72, -48, -24}));
}

}  // namespace
