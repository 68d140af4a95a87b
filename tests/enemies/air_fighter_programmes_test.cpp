// The air fighters and heavy fighters of stages 3 to 6: the snake, the
// spinner, the gunship, the twin spiral, the lancer, the mine layer, the
// missile carrier, the sprinkler, the wing gunner and the fan ship, with
// their pods.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "assets/tables/enemy_types.h"
#include "combat/enemy_bullets.h"
#include "tests/enemies/programme_fixture.h"
#include "world/game_state.h"

namespace {

namespace t = enemyType;

class AirFighterProgrammes : public ProgrammeState {
 public:
  // Every slot of the enemy's group, itself first.
  static std::vector<int> groupOf(int slot) {
    std::vector<int> out{slot};
    for (int s = 0; s < kEnemyCapacity; ++s)
      if (s != slot && enemies.state[s] != 0 && enemies.groupId[s] == enemies.groupId[slot]) out.push_back(s);
    return out;
  }
  static std::vector<int> bulletHeadings() {
    std::vector<int> out;
    for (int b = 0; b < kBulletCapacity; ++b)
      if (bullets.state[b] != bulletState::free) out.push_back(bullets.heading[b]);
    return out;
  }
};

// The frame of each programme's first volley, counted from its set-up, with
// the ship far below and an empty map byte.
TEST_F(AirFighterProgrammes, FirstVolleyComesOnItsFrame) {
  struct Case {
    int type, frame;
    std::string who;
  } const cases[] = {
      {t::spinner, 6, "its cross at fire timer 4, after a frame of waiting"},
      {t::gunship, 93, "its wing fans, 30 frames into its spray"},
      {t::twinSpiral, 126, "its spirals, 4 frames after it has come down"},
      {t::lancer, 79, "its dart, 16 frames into its fight"},
      {t::missileCarrier, 156, "its tail pod, 64 fire-timer steps after it is ready"},
      {t::sprinkler, 186, "its streams, 4 frames after it has settled"},
      {t::wingGunner, 127, "its wing fans, 64 frames into its shadowing"},
      {t::fanShip, 186, "its fans, 4 frames after it has settled"},
  };
  for (const Case& c : cases) {
    SetUp();
    enter(0, c.type, 0, 0);
    enemies.spawnParam[0] = 255;
    EXPECT_EQ(framesToFirstBullet(600), c.frame) << "type " << c.type << ": " << c.who;
  }
}

// Entry paths: where each is after the given frames, and how it came.
TEST_F(AirFighterProgrammes, EntersAlongItsPath) {
  struct Case {
    int type, startX, frames;
    int minX, maxX, minY, maxY;
    std::string how;
  } const cases[] = {
      {t::spinner, -100, 60, -100, 200, -128, 0, "weaving toward the other side"},
      {t::gunship, -100, 60, -600, -350, 100, 140, "beside the field on its side, then crossing"},
      {t::gunship, -100, 240, -200, 150, 100, 150, "in the field, swinging back"},
      {t::twinSpiral, 60, 120, 60, 60, -40, 40, "straight down to the top edge"},
      {t::lancer, 60, 100, 40, 140, 100, 200, "dropped in, then out to its flank"},
      {t::mineLayer, 60, 100, -20, 80, 80, 160, "dropped in over the ship's column"},
      {t::missileCarrier, 60, 120, -20, 80, 100, 220, "down over the ship"},
      {t::sprinkler, 60, 180, 60, 60, 100, 180, "straight down toward 160"},
      {t::wingGunner, 60, 100, 40, 140, 100, 160, "dropped in, then out to the ship's flank"},
      {t::fanShip, 60, 180, 60, 60, 100, 180, "straight down toward 160"},
  };
  for (const Case& c : cases) {
    SetUp();
    enter(0, c.type, px(c.startX), 0);
    enemies.spawnParam[0] = c.type == t::gunship ? 32 : 255;  // the gunship waits a second, sinking
    step(c.frames);
    const std::string what = "type " + std::to_string(c.type) + ": " + c.how;
    ASSERT_EQ(enemies.state[0], 2) << what;
    EXPECT_GE(enemies.x[0], px(c.minX)) << what;
    EXPECT_LE(enemies.x[0], px(c.maxX)) << what;
    EXPECT_GE(enemies.y[0], px(c.minY)) << what;
    EXPECT_LE(enemies.y[0], px(c.maxY)) << what;
  }
}

// The snake is sixteen links on one path, each 9 frames behind the one
// before; an odd map byte takes the mirrored path.
TEST_F(AirFighterProgrammes, SnakeLinksFollowOnePath) {
  for (int p : {0, 1}) {
    SetUp();
    enter(0, t::snake, px(40), 0);
    enemies.spawnParam[0] = p;
    step();
    const std::vector<int> links = enemiesOfType(t::snake);
    ASSERT_EQ(links.size(), 16u);
    std::set<int> groups;
    for (int link : links) groups.insert(enemies.groupId[link]);
    EXPECT_EQ(groups.size(), 16u) << "a group for each link";
    EXPECT_EQ(enemiesOfType(t::snakePod).size(), 48u) << "three pods on each link";
    // Where the first link is on each frame ...
    std::vector<std::pair<int, int>> path;
    const int last = links.back();
    std::vector<std::pair<int, int>> lastPath;
    for (int f = 0; f < 400; ++f) {
      step();
      path.emplace_back(enemies.x[links[0]], enemies.y[links[0]]);
      lastPath.emplace_back(enemies.x[last], enemies.y[last]);
    }
    // ... the last is 135 frames later.
    for (int f = 0; f + 135 < 400; ++f) ASSERT_EQ(lastPath[f + 135], path[f]) << "map byte " << p << " frame " << f;
    // The path turns left first (toward smaller x) for an even byte.
    int lowest = px(40), highest = px(40);
    for (const auto& [x, y] : path) {
      lowest = std::min(lowest, x);
      highest = std::max(highest, x);
    }
    if (p == 0)
      EXPECT_LT(lowest, px(-40));
    else
      EXPECT_GT(highest, px(120));
  }
}

// A link's pods: the middle one on the link, the outer two 67.5 pixels out
// at right angles to its heading. The link itself is armoured until all
// three are gone.
TEST_F(AirFighterProgrammes, SnakePodsFlankTheirLinkAndArmourIt) {
  enter(0, t::snake, 0, 0);
  step(60);
  const int link = 0;
  for (int k = 0; k < 3; ++k) {
    const int pod = enemies.partList(link, k);
    ASSERT_EQ(enemies.type[pod], t::snakePod);
    const int a = normAngle(enemies.heading[link] + 256 * (k - 1));
    const int out = k == 1 ? 0 : 540;
    EXPECT_EQ(enemies.x[pod], enemies.x[link] + out * cos128[a]) << k;
    EXPECT_EQ(enemies.y[pod], enemies.y[link] + out * sin128[a]) << k;
  }
  EXPECT_EQ(enemies.hitClass[link], 1);
  for (int k = 0; k < 3; ++k) kill(enemies.partList(link, k));
  step();
  EXPECT_EQ(enemies.hitClass[link], 2) << "its pods gone, the link can be shot";
}

// The gunship turns one unit a frame toward the ship and fires from its two
// wing muzzles, 80 pixels out at heading -+ 224.
TEST_F(AirFighterProgrammes, GunshipFiresFromBothWings) {
  enter(0, t::gunship, px(-100), 0);
  enemies.spawnParam[0] = 32;
  while (enemies.phase[0] != 2 || enemies.timer[0] < 29) step();
  ASSERT_EQ(liveBullets(), 0);
  enemies.x[0] = 0;  // both wings over the field
  step();            // fire timer 30: the second wing fans
  ASSERT_EQ(liveBullets(), 10);
  const int h = enemies.heading[0];
  std::multiset<int> fromX;
  for (int b = 0; b < kBulletCapacity; ++b)
    if (bullets.state[b] != bulletState::free) fromX.insert(bullets.x[b]);
  const int left = enemies.x[0] - enemies.vx[0] + 640 * cos128[normAngle(h - 224)];
  const int right = enemies.x[0] - enemies.vx[0] + 640 * cos128[normAngle(h + 224)];
  EXPECT_EQ(fromX.count(left), 5u);
  EXPECT_EQ(fromX.count(right), 5u);
}

// The spinner's cross: four bullets a quarter turn apart, turning with it.
TEST_F(AirFighterProgrammes, SpinnerThrowsATurningCross) {
  enter(0, t::spinner, px(-100), 0);
  enemies.spawnParam[0] = 255;
  step();
  enemies.y[0] = px(100);  // on the screen from the start
  step(5);                 // a frame of waiting, then fire timer 1 .. 4
  std::vector<int> first = bulletHeadings();
  ASSERT_EQ(first.size(), 4u);
  std::sort(first.begin(), first.end());
  for (int k = 1; k < 4; ++k) EXPECT_EQ(first[k] - first[k - 1], 256);
  clearPool(bulletPool);
  step(4);
  std::vector<int> next = bulletHeadings();
  std::sort(next.begin(), next.end());
  ASSERT_EQ(next.size(), 4u);
  EXPECT_EQ(next[0], normAngle(first[0] + 12)) << "four frames later, 3 units a frame further round";
}

// The spinner weaves about 128 pixels above the ship's height, wherever the
// ship is, until it dives away after 720 frames.
TEST_F(AirFighterProgrammes, SpinnerKeepsAboveTheShipThenDives) {
  for (int shipY : {300, 400}) {
    SetUp();
    player.y[0] = px(shipY);
    enter(0, t::spinner, px(-100), 0);
    enemies.spawnParam[0] = 255;
    step(400);
    EXPECT_NEAR(enemies.y[0], px(shipY - 128), px(40)) << "ship at " << shipY;
    step(400);
    EXPECT_GT(enemies.vy[0], 1024) << "ship at " << shipY << ": diving";
  }
}

// The mine layer scatters eight mines (projectile enemies that shots can
// bring down) over the lower half turn, then climbs away throwing rings.
TEST_F(AirFighterProgrammes, MineLayerScattersMinesThenThrowsRings) {
  enter(0, t::mineLayer, 0, 0);
  enemies.spawnParam[0] = 255;
  step(63);  // set-up, a frame of waiting, the drop
  ASSERT_EQ(enemies.phase[0], 2);
  while (enemiesOfType(t::bomb).empty() && enemies.phase[0] == 2) step();
  const std::vector<int> mines = enemiesOfType(t::bomb);
  ASSERT_EQ(mines.size(), 8u);
  std::set<int> angles;
  for (int m : mines) {
    EXPECT_EQ(enemies.maxHp[m], 20);
    EXPECT_LE(enemies.heading[m], 480);
    angles.insert(enemies.heading[m]);
  }
  EXPECT_EQ(angles.size(), 8u) << "eight different angles";
  while (enemies.phase[0] != 3) step();
  clearPool(bulletPool);
  while (liveBullets() == 0 && enemies.state[0] == 2) step();
  EXPECT_EQ(liveBullets(), 64) << "a ring of 64";
  EXPECT_LT(enemies.vy[0], 0) << "climbing";
}

// The missile carrier launches pairs of missiles (90 and 50 hit points)
// along its heading, and cannot be hurt until the turret on its back falls.
TEST_F(AirFighterProgrammes, MissileCarrierLaunchesPairsBehindItsTurret) {
  enter(128, t::missileCarrier, 0, 0);
  step(2);
  ASSERT_EQ(enemies.type[enemies.partList(128, 0)], t::missilePod);
  ASSERT_EQ(enemies.type[enemies.partList(128, 1)], t::missileTurret);
  while (enemiesOfType(t::ringCarrier).empty() && enemies.phase[128] < 2) step();
  const std::vector<int> missiles = enemiesOfType(t::ringCarrier);
  ASSERT_EQ(missiles.size(), 2u);
  std::multiset<int> hp;
  for (int m : missiles) {
    hp.insert(enemies.maxHp[m]);
    EXPECT_EQ(enemies.heading[m], enemies.heading[128]);
  }
  EXPECT_EQ(hp, (std::multiset<int>{50, 90}));
  EXPECT_EQ(enemies.hitClass[128], 1);
  kill(enemies.partList(128, 0));
  step();
  EXPECT_EQ(enemies.hitClass[128], 1) << "the tail pod does not shield it";
  kill(enemies.partList(128, 1));
  step();
  EXPECT_EQ(enemies.hitClass[128], 10) << "its turret gone, it can be shot";
}

// After its launches the missile carrier rams along its heading, ever
// faster, and leaves the field.
TEST_F(AirFighterProgrammes, MissileCarrierRamsAtTheEnd) {
  enter(128, t::missileCarrier, 0, 0);
  while (enemies.phase[128] != 2) step();
  step(61);
  const int first = std::abs(enemies.vy[128]) + std::abs(enemies.vx[128]);
  step(60);
  EXPECT_GT(std::abs(enemies.vy[128]) + std::abs(enemies.vx[128]), first);
  step(300);
  EXPECT_EQ(enemies.state[128], 0);
}

// Walls stop the pods' bullets; the bodies' own streams fly through. (The
// missile carrier's pods are watched before its first missiles, whose rings
// fly through walls.)
TEST_F(AirFighterProgrammes, WallsStopThePodsOnly) {
  struct Case {
    int type;
    bool walls, fires;
  } const cases[] = {
      {t::missileCarrier, false, true},
      {t::missileCarrier, true, false},
      {t::sprinkler, true, true},
  };
  for (const Case& c : cases) {
    SetUp();
    cameraLayer = 0;
    if (c.walls) wallEveryCell();
    enter(128, c.type, 0, 0);
    player.y[0] = px(440);
    int fired = 0;
    for (int f = 0; f < 200; ++f) {
      step();
      fired += liveBullets();
      clearPool(bulletPool);
    }
    EXPECT_EQ(fired > 0, c.fires) << "type " << c.type << (c.walls ? " behind walls" : "");
  }
}

// Nobody fires at a ship that has come too close: the lancer within 64
// pixels, the mine layer's mines within 64, the wing gunner's fans within 64.
TEST_F(AirFighterProgrammes, HoldsFireAtAShipTooClose) {
  for (int type : {t::lancer, t::mineLayer, t::wingGunner}) {
    SetUp();
    enter(0, type, 0, 0);
    enemies.spawnParam[0] = 255;
    int fired = 0;
    for (int f = 0; f < 500 && enemies.phase[0] < 3; ++f) {
      player.x[0] = enemies.x[0];
      player.y[0] = enemies.y[0] + px(40);
      step();
      fired += liveBullets() + static_cast<int>(enemiesOfType(t::bomb).size());
      clearPool(bulletPool);
    }
    EXPECT_EQ(fired, 0) << "type " << type;
  }
}

// The pods take their carrier's side and go with it without points.
TEST_F(AirFighterProgrammes, PodsGoWithTheirCarrierWithoutPoints) {
  struct Case {
    int type, parts;
  } const cases[] = {
      {t::twinSpiral, 2}, {t::missileCarrier, 2}, {t::sprinkler, 2}, {t::fanShip, 2}, {t::snake, 3},
  };
  for (const Case& c : cases) {
    SetUp();
    enter(128, c.type, px(30), 0);
    step(3);
    const std::vector<int> group = groupOf(128);
    ASSERT_EQ(group.size(), static_cast<size_t>(c.parts + 1)) << "type " << c.type;
    if (c.parts == 2 && c.type != t::missileCarrier) {
      EXPECT_LT(enemies.x[group[1]], enemies.x[128]) << "type " << c.type << ": the left pod";
      EXPECT_GT(enemies.x[group[2]], enemies.x[128]) << "type " << c.type << ": the right pod";
    }
    kill(128);
    step(3);
    for (size_t k = 1; k < group.size(); ++k) {
      EXPECT_EQ(enemies.state[group[k]], 3) << "type " << c.type << " part " << enemies.type[group[k]];
      EXPECT_EQ(enemies.score[group[k]], 0) << "type " << c.type << " part " << enemies.type[group[k]];
    }
  }
}

}  // namespace
