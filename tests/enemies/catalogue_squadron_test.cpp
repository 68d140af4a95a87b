#include <vector>

#include "enemies/weaving_squadron.h"
#include "tests/enemies/catalogue_fixture.h"

namespace {

using WeavingSquadron = CatalogueState;

// Fills every enemy slot except the first `free` ones and enters a squadron
// leader in slot 0 (so free - 1 slots are left for its copies).
void enterIntoPool(int free) {
  for (int s = free; s < kEnemyCapacity; ++s) {
    enemies.state[s] = 2;
    enemies.type[s] = 20;  // a type without behaviour: it just holds the slot
  }
  CatalogueState::enter(0, kSquadronType, px(100), 0);
  CatalogueState::step();
}

std::vector<int> squadronStartDelays() {
  std::vector<int> delays;
  for (int s = 0; s < kEnemyCapacity; ++s)
    if (enemies.state[s] == 2 && enemies.type[s] == kSquadronType) delays.push_back(enemies.timer[s]);
  return delays;
}

// The copies sit in later slots, so the enemy loop reaches them in the
// set-up frame itself: their start delays 24 * k have run one frame already.
TEST_F(WeavingSquadron, CopiesThatFindNoSlotAreSkipped) {
  struct Case {
    int free;
    std::vector<int> delays;
  } const cases[] = {
      {kEnemyCapacity, {0, 23, 47, 71, 95, 119, 143, 167}},
      {8, {0, 23, 47, 71, 95, 119, 143, 167}},
      {4, {0, 23, 47, 71}},
      {1, {0}},
  };
  for (const Case& c : cases) {
    SetUp();
    enterIntoPool(c.free);
    EXPECT_EQ(squadronStartDelays(), c.delays) << c.free << " free slots";
    for (int s = c.free; s < kEnemyCapacity; ++s) ASSERT_EQ(enemies.type[s], 20) << "slot " << s;
  }
}

TEST_F(WeavingSquadron, SetUpPlacesTheLeaderAboveTheScreenHeadingForTheCentre) {
  struct Case {
    int x, dirX;
  } const cases[] = {{px(100), -1}, {-px(100), 1}, {0, 0}};
  for (const Case& c : cases) {
    SetUp();
    enter(0, kSquadronType, c.x, 0);
    step();
    EXPECT_EQ(enemies.dirX[0], c.dirX);
    EXPECT_EQ(enemies.x[0], c.x);
    EXPECT_EQ(enemies.y[0], -px(128));
    EXPECT_EQ(enemies.vy[0], 0x400);
    EXPECT_EQ(enemies.hp[0], 10);
    EXPECT_EQ(enemies.hitClass[0], 10);
    EXPECT_EQ(enemies.fireTimer[0], 128);
    EXPECT_EQ(enemies.groupId[0], 1);
    EXPECT_EQ(enemies.started[0], 0);
  }
}

TEST_F(WeavingSquadron, FirstFramesWeaveAndDescend) {
  enter(0, kSquadronType, px(100), 0);
  step();
  struct Frame {
    int after, vx, dirX;
  } const frames[] = {
      {1, -128, -1},    // starts at once, accelerating toward the centre
      {24, -3072, -1},  // at 3 pixels per frame, not yet past it
      {25, -3200, 1},   // past it: the weave turns
      {26, -3072, 1},
  };
  int done = 0;
  int x = px(100);
  for (const Frame& f : frames) {
    for (; done < f.after; ++done) {
      step();
      x += enemies.vx[0];
    }
    EXPECT_EQ(enemies.vx[0], f.vx) << "after " << f.after;
    EXPECT_EQ(enemies.dirX[0], f.dirX) << "after " << f.after;
    EXPECT_EQ(enemies.x[0], x) << "after " << f.after;
    EXPECT_EQ(enemies.y[0], -px(128) + f.after * 0x400) << "after " << f.after;
    EXPECT_EQ(enemies.started[0], 1);
  }
}

TEST_F(WeavingSquadron, CopiesFollowTheLeadersPath) {
  enter(0, kSquadronType, px(100), 0);
  step();
  std::vector<std::pair<int, int>> leader;
  for (int f = 0; f < 60; ++f) {
    step();
    leader.emplace_back(enemies.x[0], enemies.y[0]);
  }
  // Copy k (slot k) has waited 24 * k frames, counting the set-up frame,
  // and then flown the rest.
  for (int k = 1; k <= 2; ++k) {
    const int flown = 61 - 24 * k;
    EXPECT_EQ(enemies.x[k], leader[flown - 1].first) << "copy " << k;
    EXPECT_EQ(enemies.y[k], leader[flown - 1].second) << "copy " << k;
  }
  EXPECT_EQ(enemies.x[3], px(100));
  EXPECT_EQ(enemies.y[3], -px(128));
}

TEST_F(WeavingSquadron, FiresShortAimedVolleysFrom127FramesAfterSetUp) {
  enter(0, kSquadronType, px(100), 0);
  step();
  for (int s = 1; s < kSquadronSize; ++s) enemies.state[s] = 0;  // the leader alone
  std::vector<int> shotFrames;
  for (int f = 1; f <= 127 + 255 + 40; ++f) {
    const int before = liveBullets();
    step();
    if (liveBullets() > before) shotFrames.push_back(f);
  }
  EXPECT_EQ(shotFrames, (std::vector<int>{127, 135, 143, 151, 382, 390, 398, 406}));
}

TEST_F(WeavingSquadron, DivesAwayAndLeavesBelowTheScreen) {
  enter(0, kSquadronType, px(100), 0);
  step();
  for (int s = 1; s < kSquadronSize; ++s) enemies.state[s] = 0;
  step(361);
  EXPECT_EQ(enemies.vy[0], 0x400);
  step();
  EXPECT_EQ(enemies.vy[0], 0x400 + 32);
  int frames = 362;
  while (enemies.state[0] == 2 && frames < 2000) {
    step();
    ++frames;
  }
  EXPECT_EQ(enemies.state[0], 0);
  EXPECT_GT(enemies.y[0], px(512));
  EXPECT_LE(enemies.y[0] - enemies.vy[0], px(512));
}

}  // namespace
