#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "assets/tables/enemy_types.h"
#include "enemies/road_convoy.h"
#include "tests/enemies/programme_fixture.h"
#include "world/scroll_layers.h"

namespace {

namespace t = enemyType;

class GroundProgrammes : public ProgrammeState {};

// The frame each enemy of `type` first moves, relative to the ground (the
// scroll stands still in these tests), over `frames` frames.
std::map<int, int> firstMoves(int type, int frames) {
  std::map<int, std::pair<int, int>> at;
  std::map<int, int> moved;
  for (int f = 1; f <= frames; ++f) {
    ProgrammeState::step();
    for (int s : ProgrammeState::enemiesOfType(type)) {
      const std::pair<int, int> pos{enemies.x[s], enemies.y[s]};
      if (!at.contains(s))
        at[s] = pos;
      else if (at[s] != pos && !moved.contains(s))
        moved[s] = f;
    }
  }
  return moved;
}

// The delays between the starts of a column's vehicles, leader first.
std::vector<int> startGaps(const std::map<int, int>& moved) {
  std::vector<int> starts;
  for (const auto& [slot, frame] : moved) starts.push_back(frame);
  std::sort(starts.begin(), starts.end());
  std::vector<int> gaps;
  for (size_t i = 1; i < starts.size(); ++i) gaps.push_back(starts[i] - starts[0]);
  return gaps;
}

// A convoy of five cars (each with its own gun and group) and a column of
// four tanks leave one after another; the map byte's high bits delay the
// whole column.
TEST_F(GroundProgrammes, ColumnsCloneTheLeaderAndLeaveAtTheirSpacing) {
  struct Case {
    int type, spawnParam, frames;
    std::vector<int> gaps;
  } const cases[] = {
      {t::convoy, 4, 400, {64, 128, 192, 256}},
      {t::tankColumn, 255, 400, {68, 136, 204}},
  };
  for (const Case& c : cases) {
    SetUp();
    // Every cell road, so that the convoy drives straight on.
    for (auto& column : stageMap.cell)
      for (auto& row : column) row[0] = 128;
    enter(0, c.type, px(-100), px(100));
    enemies.spawnParam[0] = c.spawnParam;
    EXPECT_EQ(startGaps(firstMoves(c.type, c.frames)), c.gaps) << "type " << c.type;
  }
  // The leader's own delay comes first: two seconds for a map byte of 2 x 16.
  SetUp();
  enter(0, t::tankColumn, px(-100), px(100));
  enemies.spawnParam[0] = 2 * 16;
  const std::map<int, int> moved = firstMoves(t::tankColumn, 140);
  ASSERT_TRUE(moved.contains(0));
  EXPECT_EQ(moved.at(0), 123);  // the set-up frame, 120 frames waiting, the frame the wait ends, then away
}

TEST_F(GroundProgrammes, EveryConvoyCarCarriesItsOwnGunInItsOwnGroup) {
  enter(0, t::convoy, 0, px(100));
  enemies.spawnParam[0] = 4;
  step();
  const std::vector<int> cars = enemiesOfType(t::convoy);
  ASSERT_EQ(cars.size(), 5u);
  std::vector<int> groups;
  for (int car : cars) {
    const int gun = enemies.partList(car, 0);
    EXPECT_EQ(enemies.type[gun], t::groundGun);
    EXPECT_EQ(enemies.groupId[gun], enemies.groupId[car]);
    EXPECT_EQ(enemies.maxHp[gun], car == 0 ? 30 : 20) << "the leader's gun is the strongest";
    EXPECT_EQ(enemies.hitClass[car], 1) << "a car is armoured while its gun stands";
    groups.push_back(enemies.groupId[car]);
  }
  std::sort(groups.begin(), groups.end());
  EXPECT_EQ(std::unique(groups.begin(), groups.end()), groups.end());

  // Once its gun is shot away the car can be hit; the other cars keep theirs.
  kill(enemies.partList(cars[1], 0));
  step();
  EXPECT_EQ(enemies.hitClass[cars[1]], 2);
  EXPECT_EQ(enemies.hitClass[cars[2]], 1);
}

// The driver looks 32 frames ahead: where the road ends it turns 64 units,
// so on a map without road it turns every frame; beyond the map's edge it
// drives straight on.
TEST_F(GroundProgrammes, ConvoyFollowsTheRoadByTurning) {
  struct Case {
    std::string what;
    int x;
    bool road;
    std::vector<int> headings;  // after each of the first three driving frames
  } const cases[] = {
      {"on the road", 0, true, {256, 256, 256}},
      {"no road", 0, false, {320, 384, 448}},
      {"beyond the map's side", -520, false, {256, 256, 256}},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.road)
      for (auto& row : stageMap.cell[6]) row[0] = 128;  // the column under x = 0
    enter(0, t::convoy, px(c.x), px(160));
    enemies.spawnParam[0] = 4;
    step(2);  // set-up, then the leader's wait of 0 frames ends
    std::vector<int> headings;
    for (int f = 0; f < 3; ++f) {
      step();
      headings.push_back(enemies.heading[0]);
    }
    EXPECT_EQ(headings, c.headings) << c.what;
  }
}

TEST_F(GroundProgrammes, RoadTestReadsOnlyInsideTheMap) {
  stageMap.cell[0][0][0] = 128;
  scrollLayers.y[0] = 0;
  EXPECT_TRUE(roadAt(px(-6 * 64), 0));   // column 0, row 0
  EXPECT_FALSE(roadAt(px(-5 * 64), 0));  // column 1
  for (int x : {-7 * 64 - 40, 10 * 64 + 40, 0})
    for (int y : {-64 * 64, 64 * 64 + 40}) EXPECT_TRUE(roadAt(px(x), px(y))) << x << "," << y;
}

// The frame of each programme's first volley, counted from the frame it was
// entered (its set-up), with the ship far below.
TEST_F(GroundProgrammes, FirstVolleyComesOnItsFrame) {
  struct Case {
    int type, spawnParam, x, y, frame;
    std::string who;
  } const cases[] = {
      {t::emplacement, 0, 0, 100, 2, "its gun, at fire timer 2"},
      {t::crawler, 0, 200, 100, 3, "a spray step at fire timer 4"},
      {t::tankColumn, 255, 100, 100, 8, "after its wait, at fire timer 6"},
      {t::siegeTank, 0, 100, 100, 5, "the spray at fire timer 4"},
      {t::fortress, 0, 0, 100, 129, "its corner turrets' first line"},
      {t::armouredGun, 0, 100, 100, 69, "its turret, out of its first 60 frames"},
      {t::battery, 0, 100, 100, 129, "its twin salvo, at fire timer 128"},
      {t::troopCarrier, 255, 100, 100, 180, "the twin barrel once the carrier has stopped"},
  };
  for (const Case& c : cases) {
    SetUp();
    enter(96, c.type, px(c.x), px(c.y));
    enemies.spawnParam[96] = c.spawnParam;
    EXPECT_EQ(framesToFirstBullet(400), c.frame) << "type " << c.type << ": " << c.who;
  }
}

// Walls shield the guns that test them; the spirals of the fortress fly
// through.
TEST_F(GroundProgrammes, WallsStopTheGunsThatTestThem) {
  struct Case {
    int type;
    bool walls, fires;
  } const cases[] = {
      {t::emplacement, false, true},
      {t::emplacement, true, false},
      {t::fortress, true, true},
  };
  for (const Case& c : cases) {
    SetUp();
    cameraLayer = 0;
    if (c.walls) wallEveryCell();
    enter(96, c.type, 0, px(100));
    EXPECT_EQ(framesToFirstBullet(300) > 0, c.fires) << "type " << c.type << (c.walls ? " behind walls" : "");
  }
}

// The hangar's fall lets out nine tanks from a 3 x 3 block of cells, each
// driving toward the centre line, the ones nearest the way out first.
TEST_F(GroundProgrammes, FallenHangarReleasesItsNineTanks) {
  enter(128, t::hangar, 0, px(200));
  step(10);
  EXPECT_TRUE(enemiesOfType(t::tankColumn).empty());
  const int hx = enemies.x[128], hy = enemies.y[128];
  kill(128);
  step();
  const std::vector<int> tanks = enemiesOfType(t::tankColumn);
  ASSERT_EQ(tanks.size(), 9u);
  for (int tank : tanks) {
    const int c = (enemies.x[tank] - hx) / 0x10000 + 1, r = (enemies.y[tank] - hy) / 0x10000 + 1;
    const std::string where = "tank at cell " + std::to_string(c) + "," + std::to_string(r);
    ASSERT_TRUE(c >= 0 && c <= 2 && r >= 0 && r <= 2) << where;
    EXPECT_EQ(enemies.groupId[tank], 0) << where;
    EXPECT_EQ(enemies.maxHp[tank], 180) << where;
    EXPECT_EQ(enemies.hitClass[tank], 2) << where;
    EXPECT_EQ(enemies.heading[tank], c == 0 ? 0 : 512) << where;
  }
  // They leave in waves 15 frames apart, the middle column's front tank first.
  std::vector<int> gaps = startGaps(firstMoves(t::tankColumn, 200));
  EXPECT_EQ(gaps, (std::vector<int>{15, 30, 30, 45, 60, 60, 75, 90}));
  // The hangar burns out; the tanks do not go with it.
  step(200);
  EXPECT_EQ(enemies.state[128], 3);
  EXPECT_FALSE(enemiesOfType(t::tankColumn).empty());
}

// A barrel on a spring first slides out to its rest length, is kicked in by
// each shot, and slides out again.
TEST_F(GroundProgrammes, BatteryBarrelRecoilsAfterEachShot) {
  enter(96, t::battery, 0, px(100));
  step();
  const int turret = enemies.partList(96, 0);
  const int barrel = enemies.partList(turret, 0);
  ASSERT_EQ(enemies.type[barrel], t::batteryBarrel);
  // Facing down: the extension is the barrel's distance below the turret.
  auto extension = [&] { return (enemies.y[barrel] - enemies.y[turret]) / sin128[256] - 640; };
  std::vector<int> seen;
  int shotAt = 0;
  for (int f = 0; f < 300 && (shotAt == 0 || f < shotAt + 80); ++f) {
    step();
    seen.push_back(extension());
    if (shotAt == 0 && liveBullets() > 0) shotAt = f;
  }
  ASSERT_GT(shotAt, 0);
  EXPECT_EQ(*std::max_element(seen.begin(), seen.begin() + 20), 128) << "slid out to its rest length";
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.begin() + 20));
  const auto after = std::min_element(seen.begin() + shotAt, seen.end());
  EXPECT_LT(*after, 128 - 32) << "kicked back";
  EXPECT_EQ(seen.back(), 128) << "and out again";
}

// The battery's turret and barrel are armour for their first 60 frames;
// the battery itself can be hit only once its turret is going down.
TEST_F(GroundProgrammes, BatteryOpensOnceItsTurretFalls) {
  enter(96, t::battery, 0, px(100));
  step(3);
  const int turret = enemies.partList(96, 0);
  const int barrel = enemies.partList(turret, 0);
  ASSERT_EQ(enemies.type[turret], t::batteryPlate);
  ASSERT_EQ(enemies.type[barrel], t::batteryBarrel);
  EXPECT_EQ(enemies.hitClass[turret], 1);
  EXPECT_EQ(enemies.hitClass[barrel], 1);
  step(62);
  EXPECT_EQ(enemies.hitClass[turret], 2);
  EXPECT_EQ(enemies.hitClass[barrel], 2);
  kill(barrel);
  step();
  EXPECT_EQ(enemies.hitClass[96], 1) << "the barrel alone is not enough";
  kill(turret);
  step();
  EXPECT_EQ(enemies.hitClass[96], 2);
}

// Each type's start values, as a player meets them.
TEST_F(GroundProgrammes, StartValues) {
  struct Case {
    int type, hp, halfWidth, halfHeight, layer, hitClass, score, drops;
  } const cases[] = {
      {t::convoy, 80, 32, 32, 3, 1, 1000, 1},       {t::emplacement, 80, 32, 32, 3, 1, 1000, 1},
      {t::crawler, 300, 32, 32, 3, 2, 1000, 1},     {t::tankColumn, 80, 32, 32, 3, 2, 1000, 1},
      {t::depot, 150, 32, 32, 3, 2, 10000, 1},      {t::siegeTank, 500, 64, 64, 3, 2, 3000, 5},
      {t::fortress, 800, 64, 64, 3, 2, 10000, 8},   {t::armouredGun, 1000, 64, 64, 3, 1, 3000, 5},
      {t::battery, 800, 64, 80, 3, 1, 15000, 5},    {t::troopCarrier, 800, 64, 80, 3, 1, 20000, 5},
      {t::hangar, 1000, 100, 100, 4, 2, 10000, 8},  {t::orbiter, 400, 32, 64, 4, 1, 8000, 8},
      {t::aircraft, 3000, 64, 64, 4, 1, 20000, 16}, {t::escortLeader, 1200, 32, 64, 4, 1, 5000, 8},
  };
  for (const Case& c : cases) {
    SetUp();
    enter(96, c.type, 0, px(100));
    step();
    EXPECT_EQ(std::make_tuple(enemies.maxHp[96], enemies.halfWidth[96], enemies.halfHeight[96], enemies.drawLayer[96],
                              enemies.hitClass[96], enemies.score[96], enemies.dropCount[96]),
              std::make_tuple(c.hp, c.halfWidth, c.halfHeight, c.layer, c.hitClass, c.score, c.drops))
        << "type " << c.type;
  }
}

}  // namespace
