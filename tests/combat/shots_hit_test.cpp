/*
 * Tests of how updatePlayerShots resolves contact between shots and enemies, and what a hit or
 * kill does. Enemies and shots are placed by pixel position through fixture helpers, then a single
 * update is run. Hits are detected by hit-point loss, and the other checks cover hit flash, shot
 * state, score, item drops, the magic gauge and shot-equipment damage.
 */
#include "player_fixture.h"
#include "world/map_file.h"
#include "world/scroll_layers.h"
#include "world/stage_map.h"

namespace {

class ShotHits : public ShipTest {
 protected:
  // Difficulty rate and score multiplier are fixed at 10; with these, a hit from a shot at point
  // count 33 scores 32 and a kill adds the enemy's 1000 unchanged.
  void SetUp() override {
    ShipTest::SetUp();
    run.difficultyRate = 10;
    run.scoreMultiplier = 10;
  }
  // Takes pixel coordinates and stores them times 1024; the enemy is live (state 2), hit class 0,
  // draw layer 4, with 100 hit points.
  static void enemyAt(int e, int x, int y) {
    enemies.state[e] = 2;
    enemies.x[e] = x * 1024;
    enemies.y[e] = y * 1024;
    enemies.halfWidth[e] = enemies.halfHeight[e] = 16;
    enemies.drawLayer[e] = 4;
    enemies.hitClass[e] = 0;
    enemies.hp[e] = 100;
    enemies.score[e] = 1000;
  }
  static void shotAt(int s, int behaviour, int x, int y, int damage) {
    shots.state[s] = 1;
    shots.type[s] = behaviour;
    shots.heading[s] = 768;
    shots.x[s] = x * 1024;
    shots.y[s] = y * 1024;
    shots.halfWidth[s] = shots.halfHeight[s] = 8;
    shots.damage[s] = damage;
    shots.pointCount[s] = 33;
    shots.alpha[s] = 255;
    shots.scale[s] = 0x10000;
  }
};

TEST_F(ShotHits, WhichEnemiesAShotCanHit) {
  struct Case {
    const char* what;
    int enemyY, hitClass, state;
    bool hit;
  };
  // Only a live enemy of hit class 0 can be hit; with half height 16, an enemy at y -16 is still
  // fully above the field and is skipped, while one at -15 counts.
  const Case cases[] = {
      {"live air enemy", 100, 0, 2, true},
      {"untouchable class", 100, 1, 2, false},
      {"not yet live", 100, 0, 1, false},
      {"already dying", 100, 0, 3, false},
      {"still above the top edge", -16, 0, 2, false},
      {"lower edge just inside", -15, 0, 2, true},
  };
  for (const Case& c : cases) {
    clearPool(enemyPool);
    clearPool(shotPool);
    enemyAt(3, 0, c.enemyY);
    enemies.hitClass[3] = c.hitClass;
    enemies.state[3] = c.state;
    shotAt(0, 0, 0, c.enemyY, 10);
    shots.vy[0] = 0;
    updatePlayerShots();
    // A hit shows as hit points falling from 100 by the shot's 10 damage.
    EXPECT_EQ(enemies.hp[3] == 90, c.hit) << c.what;
  }
}

TEST_F(ShotHits, WallsShieldGroundEnemiesOnly) {
  // Decoding an empty map gives a blank stage map; then one cell is set to 5 so that it acts as a
  // wall, and the map is decoded blank again at the end so later tests see no wall.
  decodeStageMap({}, stageMap);
  cameraLayer = 1;
  mapViewColumns = 13;
  clearPool(scrollPool);
  stageMap.cell[6][2][2] = 5;  // the cell around (0, 128) pixels
  struct Case {
    int drawLayer, y;
    bool hit;
  };
  // Layer 2 at y 128 sits behind the wall and is spared, layer 4 at the same place is hit, and
  // layer 2 at y 220 is clear of the cell.
  const Case cases[] = {{2, 128, false}, {4, 128, true}, {2, 220, true}};
  for (const Case& c : cases) {
    clearPool(enemyPool);
    clearPool(shotPool);
    enemyAt(3, 0, c.y);
    enemies.drawLayer[3] = c.drawLayer;
    shotAt(0, 0, 0, c.y, 10);
    updatePlayerShots();
    EXPECT_EQ(enemies.hp[3] == 90, c.hit) << "layer " << c.drawLayer << " y " << c.y;
  }
  decodeStageMap({}, stageMap);
}

TEST_F(ShotHits, AHitScoresByThePointCountAndEndsTheShot) {
  enemyAt(3, 0, 100);
  shotAt(0, 0, 0, 100, 10);
  updatePlayerShots();
  EXPECT_EQ(enemies.hp[3], 90);
  EXPECT_EQ(enemies.hitFlash[3], 63);
  EXPECT_EQ(shots.state[0], 3);
  EXPECT_EQ(shots.frame[0], 4);
  EXPECT_EQ(run.score, 32);  // point count 33 after one frame's decrease
}

TEST_F(ShotHits, APiercingShotHitsEveryEnemyItTouchesAndKeepsOneDamage) {
  enemyAt(3, 0, 100);
  enemyAt(4, 4, 100);
  // Piercing behaviour 5 overlaps both enemies, 4 pixels apart, damages each, stays in state 1 and
  // keeps its damage of 1.
  shotAt(0, 5, 0, 100, 1);
  updatePlayerShots();
  EXPECT_EQ(enemies.hp[3], 99);
  EXPECT_EQ(enemies.hp[4], 99);
  EXPECT_EQ(shots.state[0], 1);
  EXPECT_EQ(shots.damage[0], 1);
}

TEST_F(ShotHits, AHitInTheFrameTheShotLeavesStillCounts) {
  enemyAt(3, 0, 4);
  // The shot moves 16 pixels up from y 8 and leaves the field in this update, but the enemy at y 4
  // is still hit and the shot turns to state 3 instead of being freed.
  shotAt(0, 0, 0, 8, 10);
  shots.vy[0] = -16 * 1024;
  updatePlayerShots();
  EXPECT_EQ(enemies.hp[3], 90);
  EXPECT_EQ(shots.state[0], 3);
}

TEST_F(ShotHits, AKillScoresDropsAndStartsTheDeath) {
  struct Case {
    int characterType, optionCount, bigDropKind;
  };
  const Case cases[] = {{0, 0, 2}, {0, 4, 3}, {5, 0, 3}};  // the last shot set never gets options
  for (const Case& c : cases) {
    // SetUp is called again so each case starts from a fresh fixture; hit points 5 under damage 10
    // make the hit a kill.
    SetUp();
    player.characterType[0] = c.characterType;
    run.optionCount = c.optionCount;
    enemyAt(3, 0, 100);
    enemies.hp[3] = 5;
    enemies.dropCount[3] = 2;
    enemies.dropBonus[3] = 1;
    shotAt(0, 0, 0, 100, 10);
    updatePlayerShots();
    EXPECT_EQ(enemies.state[3], 3);
    EXPECT_EQ(enemies.hitFlash[3], 128);
    EXPECT_EQ(run.score, 32 + 1000);
    int crystals = 0, big = -1;
    for (int i = 0; i < kItemCapacity; ++i) {
      if (itemPool.field[field::state][i] != 2) continue;
      const int kind = itemPool.field[field::type][i];
      if (kind == 0)
        ++crystals;
      else
        big = kind;
    }
    // Two type 0 crystals come from the drop count, plus one larger item whose kind depends on
    // shot set and option count.
    EXPECT_EQ(crystals, 2);
    EXPECT_EQ(big, c.bigDropKind) << "shot set " << c.characterType << " options " << c.optionCount;
  }
}

TEST_F(ShotHits, MagicGaugeAtTheCapWaitsDuringABoss) {
  run.magic = run.magicCap = 3;
  run.magicGauge = 1300;
  stageState = kStageBossMoving;
  // At the cap during a boss the gauge only falls to 1279 and scores nothing; while the stage runs
  // it empties for 20000 points and one bonus, and below the cap it adds a magic without scoring.
  magicGaugeFull(0, 0);
  EXPECT_EQ(run.magicGauge, 1279);
  EXPECT_EQ(run.score, 0);
  stageState = kStageRunning;
  magicGaugeFull(0, 0);
  EXPECT_EQ(run.magicGauge, 0);
  EXPECT_EQ(run.score, 20000);
  EXPECT_EQ(run.magicBonusCount, 1);
  // Below the cap the gauge buys a magic instead.
  run.magic = 1;
  magicGaugeFull(0, 0);
  EXPECT_EQ(run.magic, 2);
  EXPECT_EQ(run.score, 20000);
}

// Equipment bought in the shop and chosen for an Easy run: each level of the
// normal or charged shot adds a tenth of its damage, so an enemy of 100 hit
// points falls to fewer hits.
TEST_F(ShotHits, EquippedShotLevelsKillAnEnemyInFewerHits) {
  struct Case {
    int slot, level;
    FireMode mode;
    int hits;
  };
  const Case cases[] = {
      {1, 0, FireMode::normal, 11}, {1, 5, FireMode::normal, 7},   {1, 10, FireMode::normal, 6},
      {2, 0, FireMode::charged, 8}, {2, 10, FireMode::charged, 4}, {1, 10, FireMode::charged, 8},
  };
  for (const Case& c : cases) {
    clearPool(enemyPool);
    clearPool(shotPool);
    run.equipment = {};
    // Slot 1 levels raise normal-shot damage and slot 2 raises charged damage; the last case shows
    // that slot 1 does not change the charged hit count.
    run.equipment[c.slot] = c.level;
    // The enemy sits 150 pixels above the ship with half size 48, so every volley reaches it.
    enemyAt(3, player.x[0] / 1024, player.y[0] / 1024 - 150);
    enemies.halfWidth[3] = enemies.halfHeight[3] = 48;
    fireShots(c.mode);
    const int damage = shots.damage[0];
    // Fires every fourth frame and stops once the enemy leaves state 2, within at most 600 frames.
    for (int frame = 1; frame < 600 && enemies.state[3] == 2; ++frame) {
      if (frame % 4 == 0) fireShots(c.mode);
      updatePlayerShots();
    }
    EXPECT_EQ(enemies.state[3], 3) << "slot " << c.slot << " level " << c.level;
    // Every hit takes the same damage, and no hit lands after the kill.
    ASSERT_GT(damage, 0);
    // The hit count is found from the hit-point loss divided by the first shot's damage.
    EXPECT_EQ((100 - enemies.hp[3]) % damage, 0);
    EXPECT_EQ((100 - enemies.hp[3]) / damage, c.hits) << "slot " << c.slot << " level " << c.level;
  }
}

}  // namespace
