#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/scenes.h"
#include "app/world_step.h"
#include "combat/player_shots.h"
#include "enemies/armoured_carrier.h"
#include "enemies/enemy_schedule.h"
#include "platform/platform.h"
#include "tests/enemies/catalogue_fixture.h"
#include "tests/support/harness.h"
#include "world/map_file.h"
#include "world/stage_map.h"

namespace {

constexpr int kCarrier = 128;  // the schedule enters it from slot 128

class Carrier : public CatalogueState {
 protected:
  void SetUp() override {
    CatalogueState::SetUp();
    decodeStageMap({}, stageMap);  // no walls
    clearPool(shotPool);
    stageState = kStageRunning;
    enter(kCarrier, kCarrierType, 0, 0);
    step();  // the carrier and every part set themselves up in this frame
  }

  static int part(int owner, int index) { return enemies.partList(owner, index); }
  static int hull(int index) { return part(kCarrier, index); }
  static int coreCover() { return part(kCarrier, kCoreCoverPart); }
  static int gun(int hullIndex, int index) { return part(hull(hullIndex), index); }

  // Steps until `done` holds (at most `limit` frames); returns the frames taken.
  template <typename Done>
  static int stepUntil(Done done, int limit = 6000) {
    int frames = 0;
    while (!done() && frames < limit) {
      step();
      ++frames;
    }
    return frames;
  }

  // A player shot of `damage` at (x, y) run through the real hit test.
  static void shootAt(int x, int y, int damage) {
    clearPool(shotPool);
    shots.state[0] = 1;
    shots.x[0] = x;
    shots.y[0] = y;
    shots.halfWidth[0] = shots.halfHeight[0] = 8;
    shots.damage[0] = damage;
    hitEnemies(0);
  }
};

TEST_F(Carrier, SetsUpBelowTheScreenWithItsParts) {
  step();  // the launchers sit below their cover's slot: set up one frame later
  EXPECT_EQ(enemies.y[kCarrier], 0x98000);
  EXPECT_EQ(enemies.hitClass[kCarrier], 1);
  const int group = enemies.groupId[kCarrier];
  struct Expected {
    const char* what;
    int slot, type, hp;
  } const parts[] = {
      {"left hull", hull(0), kCarrierHullType, 2000},
      {"right hull", hull(1), kCarrierHullType, 2000},
      {"core cover", coreCover(), kCoreCoverType, 3000},
      {"launcher 0", part(coreCover(), 0), kLauncherType, 2000},
      {"launcher 1", part(coreCover(), 1), kLauncherType, 2000},
      {"gun", gun(1, 2), kHullGunType, 400},
      {"gun cover", part(gun(1, 2), 0), kGunCoverType, 500},
  };
  for (const Expected& p : parts) {
    EXPECT_EQ(enemies.type[p.slot], p.type) << p.what;
    EXPECT_EQ(enemies.state[p.slot], 2) << p.what;
    EXPECT_EQ(enemies.groupId[p.slot], group) << p.what;
    EXPECT_EQ(enemies.hp[p.slot], p.hp) << p.what;
    EXPECT_EQ(enemies.hitClass[p.slot], 1) << p.what;
  }
}

// The carrier's own box takes no shots until the core cover goes down;
// shots at its centre meet the cover instead.
TEST_F(Carrier, CannotBeDamagedUntilItsCoreCoverIsDestroyed) {
  stepUntil([] { return enemies.hitClass[coreCover()] == 2; });
  EXPECT_EQ(enemies.hitClass[kCarrier], 1);
  const int x = enemies.x[kCarrier], y = enemies.y[kCarrier];
  shootAt(x, y - px(60), 10);  // inside the carrier's box, clear of every part's
  EXPECT_EQ(enemies.hp[kCarrier], 2000);
  shootAt(x, y, 10);
  EXPECT_EQ(enemies.hp[kCarrier], 2000);
  EXPECT_EQ(enemies.hp[coreCover()], 2990);

  shootAt(x, y, 5000);
  EXPECT_EQ(enemies.state[coreCover()], 3);
  step();
  EXPECT_EQ(enemies.hitClass[kCarrier], 2);
  shootAt(enemies.x[kCarrier], enemies.y[kCarrier] - px(60), 10);
  EXPECT_EQ(enemies.hp[kCarrier], 1990);
}

TEST_F(Carrier, StopsTheCameraAtTheTopAndResumesItWhenItLeavesOrDies) {
  for (bool killed : {false, true}) {
    SetUp();
    stepUntil([] { return enemies.phase[kCarrier] >= 2; });
    EXPECT_EQ(stageState, kStageHeld) << "reached the top";
    EXPECT_LT(enemies.y[kCarrier], 0x10000 + 0x1800);
    if (killed) {
      enemies.hitClass[kCarrier] = 2;
      killEnemy(kCarrier);
      step();
      EXPECT_EQ(stageState, kStageRunning) << "dying";
      step(10);
      EXPECT_EQ(enemies.state[coreCover()], 3) << "parts go down with it";
      continue;
    }
    stepUntil([] { return enemies.phase[kCarrier] == 5; });
    EXPECT_EQ(stageState, kStageHeld) << "still holding the screen";
    stepUntil([] { return enemies.state[kCarrier] == 0; });
    EXPECT_EQ(stageState, kStageRunning) << "left";
    for (int s = 0; s < kEnemyCapacity; ++s)
      if (enemies.type[s] >= kCarrierType && enemies.type[s] <= kCarrierWreckType) {
        EXPECT_EQ(enemies.state[s], 0) << "slot " << s << " freed with the group";
      }
  }
}

TEST_F(Carrier, HullsSlideOutBy59PixelsOnceTheCarrierHasSettled) {
  const auto offset = [](int h) { return (enemies.x[hull(h)] - enemies.x[kCarrier]) / 1024; };
  stepUntil([] { return enemies.phase[kCarrier] == 3; });
  EXPECT_EQ(offset(0), -108);
  EXPECT_EQ(offset(1), 108);
  step(100);
  EXPECT_EQ(offset(0), -108 - 59);
  EXPECT_EQ(offset(1), 108 + 59);
  EXPECT_EQ(enemies.y[hull(1)], enemies.y[kCarrier]);
}

TEST_F(Carrier, ArmourOpensAfterItsTime) {
  struct Case {
    const char* what;
    int slot, frames;
  } const cases[] = {
      {"gun cover", part(gun(0, 1), 0), kGunCoverArmourFrames},
      {"core cover", coreCover(), kCoreArmourFrames},
      {"launcher (set up a frame late)", part(coreCover(), 1), kCoreArmourFrames + 1},
  };
  for (const Case& c : cases) {
    SetUp();
    step(c.frames - 1);
    EXPECT_EQ(enemies.hitClass[c.slot], 1) << c.what;
    step();
    EXPECT_EQ(enemies.hitClass[c.slot], 2) << c.what;
  }
}

// A gun opens fire once its cover is shot away, eight bullets at a time,
// but not at a ship within 128 pixels.
TEST_F(Carrier, GunHoldsFireWhileTheShipIsClose) {
  struct Case {
    const char* what;
    int dx, dy;
    bool fires;
  } const cases[] = {
      {"ship right below", 0, 100, false},       {"ship just inside", 0, 127, false},
      {"ship diagonally inside", 90, 90, false}, {"ship on the radius", 0, 128, true},
      {"ship diagonally outside", 91, 91, true},
  };
  for (const Case& c : cases) {
    SetUp();
    enemies.y[kCarrier] = px(150);  // in view, so that bullets can appear
    const int g = gun(0, 1);
    killEnemy(part(g, 0));
    step();
    ASSERT_EQ(enemies.phase[g], 1) << c.what;
    clearPool(bulletPool);
    enemies.fireTimer[g] = 127;  // fires on the next frame
    player.x[0] = enemies.x[g] + px(c.dx);
    player.y[0] = enemies.y[g] + px(c.dy);
    step();
    EXPECT_EQ(liveBullets(), c.fires ? 8 : 0) << c.what;
  }
}

// Once both launchers are gone the core cover fires eight layers of sixteen
// bullets, each layer later and faster than the one before.
TEST_F(Carrier, CoreCoverFiresLayeredRingsOnceItsLaunchersAreGone) {
  stepUntil([] { return enemies.phase[coreCover()] == 1; });
  for (int i = 0; i < 2; ++i) killEnemy(part(coreCover(), i));
  step();
  ASSERT_EQ(enemies.phase[coreCover()], 2);
  clearPool(bulletPool);
  enemies.fireTimer[coreCover()] = 127;  // fires on the next frame
  step();
  int perLayer[8] = {};
  for (int b = 0; b < kBulletCapacity; ++b) {
    if (bullets.state[b] == bulletState::free || bullets.type[b] != 0) continue;
    const int layer = bullets.timer[b] / 4;
    ASSERT_TRUE(layer >= 0 && layer < 8 && bullets.timer[b] % 4 == 0) << bullets.timer[b];
    EXPECT_EQ(bullets.param[b], 16 + 3 * layer);
    perLayer[layer] += 1;
  }
  for (int layer = 0; layer < 8; ++layer) EXPECT_EQ(perLayer[layer], 16) << "layer " << layer;
}

// A launcher fires one missile, kicks back 34 pixels along its barrel and
// springs back out to rest.
TEST_F(Carrier, LauncherKicksBackWhenItFiresAMissile) {
  const int launcher = part(coreCover(), 0);
  stepUntil([&] { return enemies.phase[launcher] == 1; });
  const auto reach = [&] {  // pixels from the launcher's anchor on the cover
    return std::hypot(enemies.x[launcher] - enemies.anchorX[launcher],
                      enemies.y[launcher] - enemies.anchorY[launcher]) /
           1024;
  };
  EXPECT_NEAR(reach(), 96, 1);
  enemies.fireTimer[launcher] = 127;
  step();
  int missiles = 0;
  for (int s = 0; s < kEnemyCapacity; ++s) missiles += enemies.state[s] != 0 && enemies.type[s] == 481;
  EXPECT_EQ(missiles, 1);
  double nearest = reach();
  for (int f = 0; f < 40; ++f) {
    step();
    nearest = std::min(nearest, reach());
  }
  EXPECT_NEAR(nearest, 96 - 34, 1);
  EXPECT_NEAR(reach(), 96, 1);
}

// Stage 2 as the game runs it, headless on the generated data, with a ship
// that neither fires nor can be hit (and no bursts or shake): the schedule brings the carrier in, it
// stops the camera at the top, holds it through its attack and lets it go
// when it drives away.
TEST(CarrierOnStageTwo, HoldsTheScreenFromTheTopUntilItDrivesAway) {
  harness::GameFolder folder("carrier-stage-2");
  plat::Options options;
  options.headless = true;
  options.root = folder.root.string();
  ASSERT_EQ(plat::start(options), 0);
  buildTrigTables();
  setPoolCapacities();
  difficulty = 1;
  character = 0;
  initRun();
  stageId = 2;
  stageSetup(2);
  debugState.noMiss = 1;

  int carrier = -1, stopped = -1, resumed = -1, phaseAtStop = -1;
  for (int frame = 0; frame < 12000 && resumed < 0; ++frame) {
    runFrame += 1;
    runWorldUpdates();
    for (int s = 0; carrier < 0 && s < kEnemyCapacity; ++s)
      if (enemies.type[s] == kCarrierType && enemies.state[s] == 2) carrier = s;
    if (stopped < 0 && stageState == kStageHeld) {
      stopped = frame;
      phaseAtStop = carrier >= 0 ? enemies.phase[carrier] : -1;
    }
    if (stopped >= 0 && resumed < 0 && stageState == kStageRunning) resumed = frame;
  }
  debugState.noMiss = 0;
  releaseStageImages();
  plat::shutdown();
  const int carrierState = carrier >= 0 ? enemies.state[carrier] : -1;
  // Later tests expect an empty world.
  decodeStageMap({}, stageMap);
  enemySchedule.scheduleCount = enemySchedule.scheduleNext = 0;
  for (ObjectPool* pool : {&enemyPool, &shotPool, &bulletPool, &particlePool, &itemPool, &playerPool}) clearPool(*pool);
  stageState = kStageRunning;

  EXPECT_GE(carrier, 128) << "entered from slot 128 up";
  ASSERT_GE(stopped, 0) << "the camera stopped";
  EXPECT_EQ(phaseAtStop, 2) << "just past the top";
  ASSERT_GT(resumed, stopped + 3000) << "held through the attack";
  EXPECT_EQ(carrierState, 0) << "gone when the camera resumed";
}

}  // namespace
