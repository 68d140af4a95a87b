#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/scene_flow.h"
#include "enemies/enemy_schedule.h"
#include "enemies/enemy_update.h"
#include "enemies/root_catalogue.h"
#include "tests/enemies/catalogue_fixture.h"

namespace {

// Some carriers stop the camera: no test leaves it stopped for the next.
class CatalogueRoots : public CatalogueState {
 protected:
  void TearDown() override { stageState = 0; }
};

// What a test compares of one enemy: type, hit points, half box, hit class
// and points.
using Constants = std::tuple<int, int, int, int, int, int>;

Constants constantsOf(int slot) {
  return {enemies.type[slot], enemies.hp[slot], enemies.halfWidth[slot], enemies.halfHeight[slot],
          enemies.hitClass[slot], enemies.score[slot]};
}

// The parts the catalogue promises for a type, its parts' parts included.
void expectedParts(int type, std::vector<Constants>& out) {
  for (const PartLink& link : partLinksOf(type)) {
    const PartEntry* part = partEntryFor(link.type);
    ASSERT_NE(part, nullptr) << "part type " << link.type;
    out.emplace_back(link.type, link.hp != 0 ? link.hp : part->hp, part->halfWidth, part->halfHeight,
                     part->hitClass, part->score);
    expectedParts(link.type, out);
  }
}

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
int enterRoot(const RootEntry& root, int x) { return enterRoot(root.type, x); }

// The roots with programmes of their own: every root of the maps.
constexpr int kOwnProgrammes[] = {1,  3,  8,  10, 12, 13,  18,  24,  25,  27,  29,  32,  42, 43, 51,
                                  52, 54, 55, 66, 88, 91, 97, 102, 103, 110, 115, 122, 124, 129, 131};

// Every root that enters from the schedule, apart from the bosses.
std::vector<int> scheduledRoots() {
  std::vector<int> types(std::begin(kOwnProgrammes), std::end(kOwnProgrammes));
  for (const RootEntry& root : rootCatalogue()) types.push_back(root.type);
  return types;
}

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

TEST_F(CatalogueRoots, EveryRootSetsUpWithItsConstantsAndParts) {
  for (const RootEntry& root : rootCatalogue()) {
    SetUp();
    const int slot = enterRoot(root, px(40));
    const std::string what = "type " + std::to_string(root.type);
    EXPECT_EQ(constantsOf(slot),
              Constants(root.type, root.hp, root.halfWidth, root.halfHeight, root.hitClass, root.score))
        << what;
    EXPECT_EQ(enemies.maxHp[slot], root.hp) << what;
    EXPECT_EQ(enemies.drawLayer[slot], root.drawLayer) << what;
    EXPECT_EQ(enemies.dropCount[slot], root.dropCount) << what;
    EXPECT_EQ(enemies.imageRow[slot], root.imageRow) << what;
    EXPECT_EQ(enemies.groupId[slot], 1) << what;

    std::vector<Constants> expected;
    expectedParts(root.type, expected);
    std::vector<Constants> made;
    for (int part : partsOf(slot)) {
      made.push_back(constantsOf(part));
      EXPECT_EQ(enemies.drawLayer[part], root.drawLayer) << what << " part " << enemies.type[part];
      // A part hangs at its anchor from whatever carries it.
      const int carrier = enemies.parent[part];
      EXPECT_EQ(enemies.x[part], enemies.x[carrier] + px(enemies.anchorX[part])) << what;
      EXPECT_EQ(enemies.y[part], enemies.y[carrier] + px(enemies.anchorY[part])) << what;
    }
    std::sort(expected.begin(), expected.end());
    std::sort(made.begin(), made.end());
    EXPECT_EQ(made, expected) << what;
  }
}

// Every root of the maps and every part it makes runs a programme of its own,
// so the catalogue's tables hold none of them.
TEST_F(CatalogueRoots, NoRootOrPartOfTheMapsIsLeftToTheTables) {
  for (int type : kOwnProgrammes) EXPECT_TRUE(rootEntryFor(type) == nullptr) << type;
  for (int type : {0, 2, 9, 11, 35, 36, 44, 53, 61, 104, 105, 112, 119, 123, 130, 132, 200, 212, 232, 250, 270, 290,
                   300, 480})
    EXPECT_TRUE(rootEntryFor(type) == nullptr && partEntryFor(type) == nullptr) << type;
}

// A carrier cannot be hurt while an armour part lives; a covered part opens
// up only once its own parts are gone.
TEST_F(CatalogueRoots, ArmouredCarrierIsUntouchableUntilItsArmourFalls) {
  for (const RootEntry& root : rootCatalogue()) {
    if (root.family != Family::ArmouredCarrier) continue;
    SetUp();
    const int slot = enterRoot(root, 0);
    step(200);
    const std::string what = "type " + std::to_string(root.type);
    EXPECT_EQ(enemies.hitClass[slot], 1) << what;
    for (std::size_t i = 0; i < root.parts.size(); ++i) kill(enemies.partList(slot, static_cast<int>(i)));
    step();
    EXPECT_EQ(enemies.hitClass[slot], 2) << what;
  }
}

// A tank column drives the way its map byte points ((p mod 16) * 64, after
// (p / 16) seconds; an empty byte, 255, drives down the screen at once),
// also when it enters from a map column beyond the side of the field.
TEST_F(CatalogueRoots, VehiclesDriveTheWayTheirMapBytePoints) {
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
TEST_F(CatalogueRoots, PartThatTookItsCarriersSlotFreesIt) {
  for (int s = 2; s < kEnemyCapacity; ++s) {
    enemies.state[s] = 2;
    enemies.type[s] = 20;  // a type without behaviour: it just holds the slot
  }
  enter(1, 110, 0, 0);
  step(60);
  EXPECT_EQ(enemies.state[1], 0);
}

// Nothing on the ground fires at a ship within 128 pixels of it: neither the
// ground enemies nor their parts. (Bullets are not moved here, so each sits
// where it was fired from.)
TEST_F(CatalogueRoots, GroundEnemiesHoldFireWhileTheShipIsClose) {
  for (const RootEntry& root : rootCatalogue()) {
    if (root.drawLayer >= 4) continue;
    SetUp();
    const int slot = enterRoot(root, 0);
    int close = 0;
    for (int f = 0; f < 600 && enemies.state[slot] == 2; ++f) {
      enemies.y[slot] = px(200);
      player.x[0] = enemies.x[slot];
      player.y[0] = enemies.y[slot] + px(100);
      step();
      for (int b = 0; b < kBulletCapacity; ++b)
        close += bullets.state[b] != bulletState::free &&
                 withinRadius(bullets.x[b], bullets.y[b], 128, player.x[0], player.y[0]);
      clearPool(bulletPool);
    }
    EXPECT_EQ(close, 0) << "type " << root.type;
  }
}

// Parts die with their carrier (no points for them), down to the parts of
// parts, and the whole group is gone once the wreck has scrolled away.
TEST_F(CatalogueRoots, PartsDieWithTheirCarrier) {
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
TEST_F(CatalogueRoots, EveryRootLeavesTheField) {
  for (int type : scheduledRoots()) {
    SetUp();
    stageState = 0;
    scrollPool.field[field::vy][0] = 1024;
    player.x[0] = px(60);
    enterRoot(type, px(40));
    const RootEntry* root = rootEntryFor(type);
    if ((root != nullptr && root->takesScreen) || type == 91) {
      EXPECT_EQ(stageState, 1) << type;
    }
    int frames = 0;
    // The battleship sweeps for 5100 frames before it sails off.
    while (activeEnemies() > 0 && frames < 9000) {
      updateEnemies(0);
      ++frames;
    }
    EXPECT_EQ(activeEnemies(), 0) << "type " << type;
    EXPECT_EQ(stageState, 0) << "type " << type;
  }
}

// The air enemies open fire only once they have come down into view, and
// every root with volleys fires some while it stays.
TEST_F(CatalogueRoots, RootsWithVolleysFire) {
  for (const RootEntry& root : rootCatalogue()) {
    if (root.volleys.empty()) continue;
    SetUp();
    scrollPool.field[field::vy][0] = 256;
    player.x[0] = px(150);
    player.y[0] = px(440);
    const int slot = enterRoot(root, 0);
    enemies.y[slot] = std::max(enemies.y[slot], px(40));  // ground enemies: already on screen
    int fired = 0;
    for (int f = 0; f < 600 && enemies.state[slot] == 2; ++f) {
      step();
      fired += liveBullets();
      clearPool(bulletPool);
    }
    EXPECT_GT(fired, 0) << "type " << root.type;
  }
}

}  // namespace
