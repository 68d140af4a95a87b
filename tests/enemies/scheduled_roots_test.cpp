#include <algorithm>
#include <string>
#include <vector>

#include "app/scene_flow.h"
#include "assets/tables/enemy_types.h"
#include "enemies/enemy_schedule.h"
#include "enemies/enemy_update.h"
#include "tests/enemies/catalogue_fixture.h"

namespace {

// Some carriers stop the camera: no test leaves it stopped for the next.
class ScheduledRoots : public CatalogueState {
 protected:
  void TearDown() override { stageState = kStageRunning; }
};

// Every other active member of the root's group.
std::vector<int> partsOf(int root) {
  std::vector<int> parts;
  for (int s = 0; s < kEnemyCapacity; ++s)
    if (s != root && enemies.state[s] != 0 && enemies.groupId[s] == enemies.groupId[root]) parts.push_back(s);
  return parts;
}

// Enters a root in the first slot its schedule type searches, as the
// schedule would, and runs its set-up frame and the set-up of its parts.
int enterRoot(int type, int x) {
  const SpawnRule rule = spawnRuleFor(scheduleTypeOf(type));
  EXPECT_EQ(rule.behaviourType, type) << "schedule type " << scheduleTypeOf(type);
  CatalogueState::enter(rule.firstSlot, type, x, 0);
  CatalogueState::step(3);
  return rule.firstSlot;
}

// Every root that enters from the schedule, apart from the bosses.
constexpr int kScheduledRoots[] = {1,  3,  8,  10, 12, 13, 18, 24,  25,  27,  29,  32,  42,  43,  51,
                                   52, 54, 55, 66, 88, 91, 97, 102, 103, 110, 115, 122, 124, 129, 131};

void kill(int slot) {
  enemies.state[slot] = 3;
  enemies.started[slot] = 0;
  enemies.deathTimer[slot] = 0;
  enemies.timer[slot] = 0;
}

int activeEnemies() {
  int n = 0;
  for (int s = 0; s < kEnemyCapacity; ++s) n += enemies.state[s] != 0;
  return n;
}

// A tank column drives the way its map byte points ((p mod 16) * 64, after
// (p / 16) seconds; an empty byte, 255, drives down the screen at once),
// also when it enters from a map column beyond the side of the field.
TEST_F(ScheduledRoots, VehiclesDriveTheWayTheirMapBytePoints) {
  struct Case {
    int spawnParam, startX;
    int dirX, dirY;
  } const cases[] = {
      {0, -384, 1, 0}, {8, 576, -1, 0}, {4, 0, 0, 1}, {255, 0, 0, 1}, {16 + 12, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SetUp();
    enter(2, 13, px(c.startX), px(300));
    enemies.spawnParam[2] = c.spawnParam;
    step();
    const int x = enemies.x[2], y = enemies.y[2];
    step(100);
    ASSERT_EQ(enemies.state[2], 2) << "map byte " << c.spawnParam;
    EXPECT_EQ(sign(enemies.x[2] - x), c.dirX) << "map byte " << c.spawnParam;
    EXPECT_EQ(sign(enemies.y[2] - y), c.dirY) << "map byte " << c.spawnParam;
  }
}

// In a full pool a part takes slot 1 from whoever holds it, even from its own
// carrier; such a part has nothing to hang on: it goes down and frees the slot.
TEST_F(ScheduledRoots, PartThatTookItsCarriersSlotFreesIt) {
  for (int s = 2; s < kEnemyCapacity; ++s) {
    enemies.state[s] = 2;
    enemies.type[s] = 20;  // a type without behaviour: it just holds the slot
  }
  enter(1, 110, 0, 0);
  step(60);
  EXPECT_EQ(enemies.state[1], 0);
}

// Parts die with their carrier (no points for them), down to the parts of
// parts, and the whole group is gone once the wreck has scrolled away.
TEST_F(ScheduledRoots, PartsDieWithTheirCarrier) {
  for (int type : {25, 27, 29, 32, 88, 91, 97, 110}) {
    SetUp();
    scrollPool.field[field::vy][0] = 2048;
    const int slot = enterRoot(type, 0);
    const std::vector<int> parts = partsOf(slot);
    ASSERT_FALSE(parts.empty()) << type;
    kill(slot);
    step(3);
    for (int part : parts) {
      EXPECT_NE(enemies.state[part], 2) << "type " << type << " part " << enemies.type[part];
      EXPECT_EQ(enemies.score[part], 0) << "type " << type << " part " << enemies.type[part];
    }
    for (int f = 0; f < 1000; ++f) updateEnemies(0);
    EXPECT_EQ(activeEnemies(), 0) << type;
  }
}

// No enemy stays forever: left alone, each root works, leaves and frees its
// slot and its parts' (and gives the camera back if it held it).
TEST_F(ScheduledRoots, EveryRootLeavesTheField) {
  for (int type : kScheduledRoots) {
    SetUp();
    stageState = kStageRunning;
    scrollPool.field[field::vy][0] = 1024;
    player.x[0] = px(60);
    enterRoot(type, px(40));
    if (type == 91) {
      EXPECT_EQ(stageState, kStageHeld) << "the carrier stops the camera as it enters";
    }
    int frames = 0;
    // The battleship sweeps for 5100 frames before it sails off.
    while (activeEnemies() > 0 && frames < 9000) {
      updateEnemies(0);
      ++frames;
    }
    EXPECT_EQ(activeEnemies(), 0) << "type " << type;
    EXPECT_EQ(stageState, kStageRunning) << "type " << type;
  }
}

}  // namespace
