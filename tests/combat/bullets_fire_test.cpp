/*
 * Tests the creation of enemy bullets and the scoring and cancelling around them, each on the
 * quiet play state of CombatState. fireBullet fills one slot of the bullet arrays. grazeAndHitTest
 * compares one bullet with the ship and moves the graze, magic and invincibility counters.
 * cancelBullets turns nearby bullets into vanishing ones and leaves coins behind. fireBulletEnemy
 * puts a projectile into an enemy slot, and updateEnemies then drives it. Tests that loop over
 * cases call SetUp again, so each case starts from empty pools.
 */
#include "combat/bullet_cancel.h"
#include "combat/graze.h"
#include "enemies/behaviour_table.h"
#include "enemies/emitters.h"
#include "enemies/enemy_update.h"
#include "tests/combat/bullets_fixture.h"

namespace {

using FireBullet = CombatState;

TEST_F(FireBullet, FillsTheRecord) {
  // Stale values are left in slot 0 to prove that firing resets them.
  bullets.grazed[0] = 1;
  bullets.age[0] = 9;
  // The angle 256 + 1024 wraps, so the stored heading is 256 and the velocity is speed 16 times
  // the trig entry at 256; the delay of 5 becomes the timer.
  fireBullet(256 + 1024, px(10), px(20), 16, bulletKind::arrow, 5, true);
  EXPECT_EQ(bullets.state[0], bulletState::waiting);
  EXPECT_EQ(bullets.vx[0], 16 * cos128[256]);
  EXPECT_EQ(bullets.vy[0], 16 * sin128[256]);
  EXPECT_EQ(bullets.heading[0], 256);
  // The arrow kind is stored as type 9, and the same number is used as its picture row.
  EXPECT_EQ(bullets.type[0], 9);
  EXPECT_EQ(bullets.imageRow[0], 9);
  EXPECT_EQ(bullets.param[0], 16);
  EXPECT_EQ(bullets.timer[0], 5);
  EXPECT_EQ(bullets.halfWidth[0], 2);
  EXPECT_EQ(bullets.grazed[0], 0);
  EXPECT_EQ(bullets.age[0], 0);
}

// Normal refuses bullets while cancelTimer is 30 or more and fires at 29; Easy still refuses at
// 60; Hard fires regardless. Bullets are also refused at 200 pixels or more from the ship's
// column, and at y 480 or below, while one sub-pixel above 480 is allowed.
TEST_F(FireBullet, CancelWindowAndScreenBounds) {
  struct Case {
    const char* what;
    int difficulty, cancelTimer, x, y;
    bool made;
  } const cases[] = {
      {"Normal inside the window", 1, 30, 0, px(100), false},
      {"Normal after the window", 1, 29, 0, px(100), true},
      {"Easy inside the window", 0, 60, 0, px(100), false},
      {"Hard ignores the window", 2, 60, 0, px(100), true},
      {"at the bottom edge", 1, 0, 0, px(480), false},
      {"just above the bottom edge", 1, 0, 0, px(480) - 1, true},
      {"right of the view", 1, 0, px(200), px(100), false},
      {"left of the view", 1, 0, -px(200), px(100), false},
      {"inside the view", 1, 0, px(199), px(100), true},
  };
  for (const Case& c : cases) {
    // SetUp restores Normal and empty pools before each case sets its own values.
    SetUp();
    difficulty = c.difficulty;
    run.cancelTimer = c.cancelTimer;
    fireBullet(0, c.x, c.y, 8, bulletKind::small, 0, true);
    EXPECT_EQ(liveBullets(), c.made ? 1 : 0) << c.what;
  }
}

// With every slot but 700 busy, the first shot lands in 700 (rice is stored as type 3) and the
// second finds no slot and is dropped, so the count stays at capacity.
TEST_F(FireBullet, FullPoolMakesNothing) {
  for (int s = 0; s < kBulletCapacity; ++s) bullets.state[s] = bulletState::flying;
  bullets.state[700] = bulletState::free;
  fireBullet(0, 0, px(100), 8, bulletKind::rice, 0, true);
  EXPECT_EQ(bullets.type[700], 3);
  fireBullet(0, 0, px(100), 8, bulletKind::needle, 0, true);
  EXPECT_EQ(liveBullets(), kBulletCapacity);
}

using Graze = CombatState;

// Graze reach: 71 pixels grazes, 72 does not, and (50, 50), about 70.7 pixels away, grazes. A hit
// needs 5 pixels or less, so 6 pixels misses. Each graze adds 16 to the graze gauge and 10 to the
// magic gauge.
TEST_F(Graze, OncePerBulletAndHitOnlyInsideBothRadii) {
  struct Case {
    int dx, dy;
    bool grazes, hits;
  } const cases[] = {
      {71, 0, true, false}, {72, 0, false, false}, {50, 50, true, false},
      {5, 0, true, true},   {6, 0, true, false},   {0, -5, true, true},
  };
  for (const Case& c : cases) {
    SetUp();
    // The magic gauge is cleared so that the +10 from a graze can be compared exactly.
    run.magicGauge = 0;
    bullets.state[0] = bulletState::flying;
    bullets.halfWidth[0] = 2;
    bullets.x[0] = player.x[0] + px(c.dx);
    bullets.y[0] = player.y[0] + px(c.dy);
    grazeAndHitTest(0);
    // A hit is a miss, which empties the graze gauge again.
    const int gauge = c.grazes && !c.hits ? 16 : 0;
    EXPECT_EQ(run.grazeGauge, gauge) << c.dx << "," << c.dy;
    EXPECT_EQ(run.magicGauge, c.grazes ? 10 : 0);
    // A hit shows up only as a running invincibility timer, which is cleared before the second
    // pass so that it cannot block that pass.
    EXPECT_EQ(run.invincibleTimer > 0, c.hits) << c.dx << "," << c.dy;
    run.invincibleTimer = 0;
    grazeAndHitTest(0);  // a grazed bullet never grazes again
    EXPECT_EQ(run.grazeGauge, gauge);
  }
}

// 250 + 16 would be 266, so the gauge is capped at 256; equipment slot 6 at level 3 adds 3 to the
// graze's 10 magic, giving 13.
TEST_F(Graze, GaugeCapsAndEquipmentAddsMagic) {
  run.grazeGauge = 250;
  run.equipment[6] = 3;
  bullets.x[0] = player.x[0] + px(30);
  bullets.y[0] = player.y[0];
  grazeAndHitTest(0);
  EXPECT_EQ(run.grazeGauge, 256);
  EXPECT_EQ(run.magicGauge, 13);
}

// Either the invincibility timer or the give-up timer blocks grazing, even for a bullet sitting on
// the ship, and the bullet is not marked as grazed.
TEST_F(Graze, NothingWhileProtected) {
  for (int which = 0; which < 2; ++which) {
    SetUp();
    (which == 0 ? run.invincibleTimer : run.giveUpTimer) = 1;
    bullets.x[0] = player.x[0];
    bullets.y[0] = player.y[0];
    grazeAndHitTest(0);
    EXPECT_EQ(run.grazeGauge, 0);
    EXPECT_EQ(bullets.grazed[0], 0);
  }
}

using Cancel = CombatState;

// Waiting bullets are cancelled as well as flying ones. The coin from the s-th cancelled bullet
// scores its combo position s + 1 plus the graze gauge of 20, and its scale grows by 0x300 per
// graze point on top of 0xE000.
TEST_F(Cancel, CoinsCarryTheComboAndTheGraze) {
  run.grazeGauge = 20;
  for (int s : {0, 1, 2}) {
    bullets.state[s] = s == 1 ? bulletState::waiting : bulletState::flying;
    bullets.x[s] = px(10 * s);
    bullets.y[s] = px(100);
  }
  // This bullet sits 60 pixels from the cancel point and must survive.
  bullets.state[3] = bulletState::flying;  // out of reach
  bullets.x[3] = px(60);
  bullets.y[3] = px(100);
  cancelBullets(0, px(100), 60);
  for (int s : {0, 1, 2}) EXPECT_EQ(bullets.state[s], bulletState::vanishing);
  EXPECT_EQ(bullets.state[3], bulletState::flying);
  EXPECT_EQ(run.cancelCombo, 3);
  // The cancel timer takes the call's last argument, which is what blocks new bullets afterwards,
  // as CancelWindowAndScreenBounds shows.
  EXPECT_EQ(run.cancelTimer, 60);
  for (int s : {0, 1, 2}) {
    EXPECT_EQ(items.type[s], itemKind::coin);
    EXPECT_EQ(items.score[s], s + 1 + 20);
    EXPECT_EQ(items.scale[s], 20 * 0x300 + 0xE000);
    EXPECT_EQ(items.halfWidth[s], 16);
  }
}

// On Hard the bullet stays and no coin is made.
TEST_F(Cancel, HardCancelsNothing) {
  difficulty = 2;
  bullets.state[0] = bulletState::flying;
  cancelBullets(0, 0, 100);
  EXPECT_EQ(bullets.state[0], bulletState::flying);
  EXPECT_EQ(itemsOfKind(itemKind::coin), 0);
}

// --- Projectile enemies ---------------------------------------------------------

using Projectiles = CombatState;

// Projectile enemies use the same column and bottom limits as bullets; the first one is expected
// in enemy slot 128.
TEST_F(Projectiles, CreatedOnlyNearTheShipsColumnAndAboveTheBottom) {
  struct Case {
    int x, y;
    bool made;
  } const cases[] = {
      {0, px(100), true},         {px(199), px(100), true}, {px(200), px(100), false},
      {-px(200), px(100), false}, {0, px(480), false},      {0, px(479), true},
  };
  for (const Case& c : cases) {
    SetUp();
    fireBulletEnemy(256, c.x, c.y, 8, projectileKind::rocket, 10, 50);
    EXPECT_EQ(enemies.state[128] == 1, c.made) << c.x / 1024 << "," << c.y / 1024;
  }
  SetUp();
  // A kind equal to kProjectileKinds is out of range, so nothing is created.
  fireBulletEnemy(256, 0, px(100), 8, kProjectileKinds, 10, 50);  // no ninth kind
  EXPECT_EQ(enemies.state[128], 0);
}

// Delay 2 gives one set-up update and two waiting updates, with x still 0. The fourth update
// throws the bomb: vx becomes 8 times the stored value and vy becomes 32. Each later update adds
// 32 to vy, so it is 64 on the next one.
TEST_F(Projectiles, BombIsThrownAfterItsDelay) {
  registerAllBehaviours();
  fireBulletEnemy(0, 0, px(100), 4, projectileKind::bomb, 2, 50);
  const int slot = 128;
  ASSERT_EQ(enemies.type[slot], enemyType::bomb);
  EXPECT_EQ(enemies.hitClass[slot], 10);
  EXPECT_EQ(enemies.score[slot], 1000);
  const int vx = enemies.vx[slot];
  updateEnemies(0);  // set-up
  updateEnemies(0);  // waiting
  updateEnemies(0);
  EXPECT_EQ(enemies.x[slot], 0);
  updateEnemies(0);  // delay over: thrown
  EXPECT_EQ(enemies.vx[slot], vx * 8);
  EXPECT_EQ(enemies.vy[slot], 32);
  EXPECT_EQ(enemies.x[slot], vx * 8);
  updateEnemies(0);
  EXPECT_EQ(enemies.vy[slot], 64);
}

// Within 34 updates the carrier has shed exactly 8 bullets, the first of type 1.
TEST_F(Projectiles, RingCarrierShedsEightBullets) {
  registerAllBehaviours();
  fireBulletEnemy(256, 0, px(100), 2, projectileKind::ringCarrier, 0, 50);
  for (int f = 0; f < 34; ++f) updateEnemies(0);
  EXPECT_EQ(liveBullets(), 8);
  EXPECT_EQ(bullets.type[0], 1);
}

}  // namespace
