// Boss 270: the stage-4 boss. It comes down behind its shield plate and
// hops about over the ship while its outer works fire; the plate must fall,
// then both turrets. Then it shakes off the rest of its outer works (every
// bullet on the screen vanishes, every homing missile bursts), withdraws
// above the screen and comes down again in steps, unfolding its core, its
// gantry arm and its spire; it waits at each step until the part is ready.
// It fights on its inner works, spraying roses of bullets ever longer, and
// lies open only once its spire has fallen. Its fall leaves the second form.
#include "stages/stage4/boss.h"

#include <cstdlib>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "stages/stages.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;

constexpr int kStartY = -256 * kPixel, kStartSpin = 6;

// The pods orbit 112 pixels out and the gantry swings as far: all of it in view.
constexpr int kReach = 132;
constexpr int kEdgeMargin = 192;

constexpr int kEntryFrames = 60, kArrivalFrames = 300, kCloseInFrames = 60;
constexpr int kArrivalTalk[] = {32, 33, 34};
// Its warning cards (picture rows of the stage): as it arrives and as its spire rises.
constexpr BannerCards kArrivalCards{7, 8}, kSpireCards{9, 10};
constexpr int kArrivalTalkEvery = 60, kBannerFrame = 240;
constexpr int kWithdrawFrames = 480, kWithdrawTalkAt = 20, kWithdrawTalk = 35, kReturnTalk = 39;
constexpr int kReturnFrames = 180;
constexpr int kSecondFormAt = 1, kFallFrames = 90;

// The fixed points of its withdrawal and return (pixels below the top).
constexpr int kWithdrawY = -160, kCoreY = 128, kGantryY = 256, kSpireY = 320, kReturnY = 128;
constexpr Ease kStep{2048, 64};
constexpr int kDampWithin = 16;

// It weaves beside the ship on its inner works, and closer, faster and
// higher in its last stand.
constexpr Weave kInnerWorksWeave{.offset = 128,
                                 .period = 128,
                                 .highY = 160,
                                 .lowY = 192,
                                 .heightPeriod = 160,
                                 .x = {1024, 128},
                                 .y = {1024, 64},
                                 .edgeMargin = kEdgeMargin,
                                 .reach = kReach};
constexpr Weave kLastStandWeave{.offset = 64,
                                .period = 128,
                                .highY = 64,
                                .lowY = 128,
                                .heightPeriod = 160,
                                .x = {3072, 128},
                                .y = {3072, 64},
                                .edgeMargin = kEdgeMargin,
                                .reach = kReach};

int shipX(int ship) { return player.x[ship]; }
int targetX(int wanted, int ship) { return stage4BossTargetX(wanted, shipX(ship)); }

void setUp(int slot, int) {
  setUpBoss(slot);
  e.y[slot] = kStartY;
  e.spin[slot] = kStartSpin;
  e.drawAngle[slot] = 0;
  using namespace stage4Slot;
  spawnChild(1, slot, stage4Part::shield, shield, 0);
  spawnChild(1, slot, stage4Part::turret, leftTurret, 0);
  spawnChild(1, slot, stage4Part::turret, rightTurret, 0);
  for (int i = 0; i < pods; ++i) spawnChild(1, slot, stage4Part::pod, firstPod + i, 0);
}

// Anchor hops over the ship at heights from the shuffle.
void hop(int slot, int ship, int base, int step) {
  const int t = e.timer[slot];
  if (t % 32 == 0) {
    e.anchorX[slot] = targetX(shipX(ship), ship);
    e.anchorY[slot] = (shuffle16(t / 13) + base) * step * kPixel;
  }
  easeToward(slot, e.anchorX[slot], e.anchorY[slot], kBossHop);
}

// Eases to a fixed point and settles on it.
void settleAt(int slot, int ship, int yPixels) {
  const int x = targetX(0, ship), y = yPixels * kPixel;
  easeToward(slot, x, y, kStep);
  if (std::abs(e.x[slot] - x) < kDampWithin * kPixel) e.vx[slot] /= 2;
  if (std::abs(e.y[slot] - y) < kDampWithin * kPixel) e.vy[slot] /= 2;
}

// The outer works fall away: what is left of them bursts, and so does
// everything they fired.
void throwOffOuterWorks(int slot) {
  spawnChild(1, slot, stage4Part::spire, stage4Slot::spire, 16);
  spawnChild(1, slot, stage4Part::gantry, stage4Slot::gantry, 32);
  spawnChild(1, slot, stage4Part::core, stage4Slot::core, 0);
  vanishEnemyBullets(0, true);
  for (int s = 0; s < enemyPool.slotsInUse(); ++s) {
    if (e.type[s] != enemyType::homingMissile) continue;
    if (e.state[s] != objectState::setUp && e.state[s] != objectState::active) continue;
    e.state[s] = objectState::dying;
    e.frame[s] = 0;
    e.frameTick[s] = 0;
    e.deathTimer[s] = 0;
  }
  for (int i = stage4Slot::shield; i < stage4Slot::firstPod + stage4Slot::pods; ++i)
    if (partInState(slot, i, objectState::active)) setDying(partSlot(slot, i));
}

// The rose spray: two points run along a rose curve reaching 16 R pixels
// from the hull, mirrored left and right, each firing n bullets that turn
// with the fire timer.
void roseSpray(int slot, int r, int n, int speed, int kind, int delay, int offsetStep) {
  const int f = e.fireTimer[slot];
  const int c6 = cos128[(6 * f) % 1024];
  const int px = cos128[(2 * f) % 1024] * c6, py = sin128[(2 * f) % 1024] * c6;
  for (int s = -1; s <= 1; s += 2)
    for (int i = 0; i < n; ++i)
      fireBullet(normAngle(256 + 8 * s * ((f % 128) + offsetStep * i)), e.x[slot] + r * s * px, e.y[slot] + r * py,
                 speed + i, kind, delay, true);
}

void aimedTrio(int slot, int ship, int kind, int speed) {
  const int aim = aimAtShip(slot, ship);
  for (int d = -32; d <= 32; d += 32) fireBullet(normAngle(aim + d), e.x[slot], e.y[slot], speed, kind, 0, true);
}

void innerWorksFire(int slot, int ship) {
  const int t = e.timer[slot];
  const int f = stepFireTimer(slot, 512);
  if (f % 4 == 0 && t > 1800) roseSpray(slot, 6, 3, 24, bulletKind::round, 32, 0);
  if (f % 64 == 0 && t > 3600) aimedTrio(slot, ship, bulletKind::burst, 96);
}

void lastStandFire(int slot, int ship) {
  const int t = e.timer[slot];
  const int f = stepFireTimer(slot, 512);
  if (f % 4 == 0 && t > 300) {
    playSe(se::shot(1));
    roseSpray(slot, 4, 4, 64, bulletKind::boomerang, 0, 2);
  }
  if (f % 48 == 0 && t > 3600) aimedTrio(slot, ship, bulletKind::fork, 32);
}

// One frame of the phase; returns the phase it ends into, or its own.
int runPhase(int slot, int ship) {
  using namespace stage4Phase;
  const int phase = e.phase[slot], t = e.timer[slot];
  switch (phase) {
    case entry: holdHp(slot); return t >= kEntryFrames ? arrival : entry;
    case arrival:
      easeTowardX(slot, targetX(shipX(ship), ship), kBossApproachX);
      easeTowardY(slot, 160 * kPixel, kBossApproachY);
      if (t > 0 && t % kArrivalTalkEvery == 0 && t / kArrivalTalkEvery <= 3)
        talk(kTalkFromLeft, kArrivalTalk[t / kArrivalTalkEvery - 1]);
      if (t == kBannerFrame) {
        showArrivalBanner(kArrivalCards);
        holdCamera();
      }
      return t >= kArrivalFrames ? closeIn : arrival;
    case closeIn:
      easeToward(slot, targetX(shipX(ship), ship), 128 * kPixel, kBossCloseIn);
      return t >= kCloseInFrames ? shielded : closeIn;
    case shielded:
      hop(slot, ship, 16, 8);
      return partInState(slot, stage4Slot::shield, objectState::dying) ? turrets : shielded;
    case turrets:
      hop(slot, ship, 40, 4);
      return partInState(slot, stage4Slot::leftTurret, objectState::active) ||
                     partInState(slot, stage4Slot::rightTurret, objectState::active)
                 ? turrets
                 : withdraw;
    case withdraw:
      settleAt(slot, ship, kWithdrawY);
      if (t == kWithdrawTalkAt) talk(kTalkFromLeft, kWithdrawTalk);
      return t >= kWithdrawFrames ? coreDown : withdraw;
    case coreDown:
      settleAt(slot, ship, kCoreY);
      return partReachedPhase(slot, stage4Slot::core, stage4Ready::core) ? gantryDown : coreDown;
    case gantryDown:
      settleAt(slot, ship, kGantryY);
      return partReachedPhase(slot, stage4Slot::gantry, stage4Ready::gantry) ? spireUp : gantryDown;
    case spireUp:
      settleAt(slot, ship, kSpireY);
      return partReachedPhase(slot, stage4Slot::spire, stage4Ready::spire) ? returns : spireUp;
    case returns: settleAt(slot, ship, kReturnY); return t >= kReturnFrames ? innerWorks : returns;
    case innerWorks:
      weaveBesideShip(slot, ship, kInnerWorksWeave);
      innerWorksFire(slot, ship);
      return partInState(slot, stage4Slot::spire, objectState::dying) && e.hitClass[slot] != hitClass::harmful
                 ? lastStand
                 : innerWorks;
    default:
      weaveBesideShip(slot, ship, kLastStandWeave);
      lastStandFire(slot, ship);
      return lastStand;
  }
}

// What happens as a phase ends.
void endPhase(int slot, int ended) {
  using namespace stage4Phase;
  if (ended <= turrets) holdHp(slot);
  switch (ended) {
    case turrets: throwOffOuterWorks(slot); break;
    case withdraw: talk(kTalkFromLeft, kReturnTalk); break;
    case spireUp: showArrivalBanner(kSpireCards); break;
    case innerWorks:
      e.hitClass[slot] = hitClass::harmful;
      setPartDying(slot, stage4Slot::core);
      break;
    default: break;
  }
}

void active(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int next = runPhase(slot, ship);
  if (next != phaseAtStart) {
    endPhase(slot, phaseAtStart);
    e.phase[slot] = next;
  }
  edgeTurn(slot, kEdgeMargin);
  moveByVelocity(slot);
  if (phaseAtStart != stage4Phase::entry) keepInView(slot, shipX(ship), kReach);
  advanceBossPhase(slot, phaseAtStart);
}

void dying(int slot, int) {
  e.frame[slot] = 1;
  const int t = e.deathTimer[slot] + 1;  // the frame fallDeath is about to count
  if (t == kSecondFormAt) spawnChild(1, slot, stage4Part::secondForm, 0, 0);
  fallDeath(slot, kFallFrames);
}

constexpr Programme kBody{setUp, active, dying};

}  // namespace

int stage4BossTargetX(int wantedX, int shipX) { return xInView(wantedX, shipX, kReach); }

void registerBossStage4() {
  registerProgramme(stage4Part::body, kBody);
  registerBossStage4Outer();
  registerBossStage4Inner();
  registerBossStage4SecondForm();
}
