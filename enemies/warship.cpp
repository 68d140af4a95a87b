#include "enemies/warship.h"

#include <algorithm>
#include <cstdlib>

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/death_sequences.h"
#include "enemies/emitters.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

// The pictures face down at angle 0, so an enemy is drawn at its heading - 256.
const EnemyView& e = enemies;
namespace t = enemyType;

constexpr int kStartY = -128 * kPixel;
constexpr int kBowTurret = 0, kSternPod = 1, kBattery = 2, kPlate = 3;

enum Phase { kAnnounce, kEnter, kWeave, kLeave };
// Its talk keys: one as it is announced, two as it comes in, its last words.
constexpr int kFirstTalk = 16, kSecondTalk = 17, kThirdTalk = 18, kLastWords = 19;
constexpr int kAnnounceFrames = 180, kFirstTalkAt = 30, kBannersAt = 60;
constexpr int kEnterFrames = 180, kSecondTalkAt = 60, kThirdTalkAt = 120;
constexpr int kWeaveFrames = 2400;
// It weaves 128 pixels to either side of the ship, between 128 and 160 pixels down.
constexpr Weave kWeaving{.offset = 128,
                         .period = 256,
                         .highY = 128,
                         .lowY = 160,
                         .heightPeriod = 128,
                         .x = {2048, 64},
                         .y = {2048, 64},
                         .edgeMargin = 160};
constexpr int kTurnSlack = 4;
constexpr int kLeaveAfter = 60, kTopSpeed = 512, kSideMargin = 256, kEndMargin = 128;

// Its wave: 128 bullets from the bow, slow in the middle of each sixteen
// and held back in the middle of each 32, so the ring leaves as a rippling wave.
constexpr int kWaveCycle = 128, kWaveHold = 64, kWaveBullets = 128, kWaveStep = 8, kWaveKind = bulletKind::pellet;
constexpr int kBow = 380;  // table units: 47.5 pixels ahead

constexpr EnemyStart kStart{.hp = 3000,
                            .halfWidth = 48,
                            .halfHeight = 48,
                            .hitClass = hitClass::untouchable,
                            .score = 15000,
                            .dropCount = 8,
                            .heading = kFacingDown,
                            .drawAngle = 0,
                            .deathSound = se::kBom4};

void setUp(int slot, int) {
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  holdCamera();  // it takes the screen
  spawnChild(+1, slot, t::warshipGun, kBowTurret, 0);
  spawnChild(+1, slot, t::warshipPod, kSternPod, 0);
  spawnChild(+1, slot, t::warshipBattery, kBattery, 0);
  spawnChild(+1, slot, t::hulk, kPlate, 0);
}

void fireWave(int slot, int ship) {
  const int ft = stepFireTimer(slot, kWaveCycle);
  if (ft != 0 || e.hitClass[slot] != hitClass::harmful || shipWithin(slot, kWaveHold, ship)) return;
  playShot(3);
  const FieldPoint bow = pointFrom(slot, kBow, e.heading[slot]);
  for (int i = 0; i < kWaveBullets; ++i) {
    const int speed = 8 + 2 * std::abs(i % 16 - 8);
    const int delay = std::max(0, 2 * (8 - std::abs(i % 32 - 16)));
    fireFrom(bow, kWaveStep * i, speed, kWaveKind, delay, true);
  }
}

bool beyondLimits(int slot) {
  const int x = e.x[slot] / kPixel, y = e.y[slot] / kPixel;
  return x < fieldMinX - kSideMargin || x > fieldMaxX + kSideMargin || y < fieldMinY - kEndMargin ||
         y > fieldMaxY + kEndMargin;
}

void acts(int slot, int ship) {
  const int aim = aimAtShip(slot, ship);
  if (std::abs(angleDiff(aim, e.heading[slot])) > kTurnSlack) turnToward(slot, aim);
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  const int t = e.timer[slot];
  switch (e.phase[slot]) {
    case kAnnounce:
      holdHp(slot);
      if (t == kFirstTalkAt) talk(kTalkFromLeft, kFirstTalk);
      if (t == kBannersAt) {
        warnOfLargeEnemy();
      }
      if (phaseTimeUp(slot, kAnnounceFrames)) startPhase(slot, kEnter);
      break;
    case kEnter:
      easeTowardX(slot, player.x[ship], kHoldColumn);
      easeTowardY(slot, 128 * kPixel, kDropIn);
      if (t == kSecondTalkAt) talk(kTalkFromRight, kSecondTalk);
      if (t == kThirdTalkAt) talk(kTalkFromLeft, kThirdTalk);
      if (phaseTimeUp(slot, kEnterFrames)) startPhase(slot, kWeave);
      break;
    case kWeave:
      weaveBesideShip(slot, ship, kWeaving);
      fireWave(slot, ship);
      if (phaseTimeUp(slot, kWeaveFrames)) startPhase(slot, kLeave);
      break;
    default:
      // It opens its engines and leaves the way it faces.
      if (phaseTimeUp(slot, kLeaveAfter) && e.param[slot] < kTopSpeed) e.param[slot] += 1;
      e.vx[slot] = e.param[slot] * cos128[e.heading[slot]] / 2;
      e.vy[slot] = e.param[slot] * sin128[e.heading[slot]] / 2;
      break;
  }
  // The hull lies open once the battery is going down.
  if (e.phase[slot] >= kWeave && partFallen(slot, kBattery) && e.hitClass[slot] == hitClass::untouchable)
    e.hitClass[slot] = hitClass::harmful;
  moveByVelocity(slot);
  if (e.phase[slot] == kLeave && beyondLimits(slot)) {
    leaveWithGroup(slot);
    releaseCamera();
  }
}

void falls(int slot, int) {
  if (e.deathTimer[slot] == 0) talk(kTalkFromLeft, kLastWords);
  releaseCamera();
  partExplosionDeath(slot);
}

// ---- Its parts: the bow turret (116) with its gun (118), the stern pod
// (117), the side battery (119) and the plate over it (120). Each hangs from
// the hull at its heading and stays shut while the warship talks. ---------------

// Hangs `pixels` from its carrier at the carrier's heading + `angle`.
void hang(int slot, int angle, int pixels) {
  const int carrier = parentOf(slot);
  const FieldPoint at = pointFrom(carrier, tableUnits(pixels), e.heading[carrier] + angle);
  e.x[slot] = at.x;
  e.y[slot] = at.y;
}

bool fighting(int slot) {
  int s = slot;
  for (int k = 0; k < 2 && e.type[s] != t::warship; ++k) s = parentOf(s);
  return e.phase[s] >= kWeave;
}

void turretSetUp(int slot, int) {
  spawnChild(+1, slot, t::bowGun, 0, 0);
  activate(slot);
}

// The turret turns after the ship; bare of its gun it opens and fires fans.
constexpr int kTurretTurn = 2, kTurretCycle = 96, kTurretFan = 5, kTurretStep = 40, kTurretSpeed = 20;

void turretActs(int slot, int ship) {
  hang(slot, 0, 64);
  const int aim = aimAtShip(slot, ship);
  const int off = angleDiff(aim, e.heading[slot]);
  if (std::abs(off) > kTurretTurn) e.heading[slot] = normAngle(e.heading[slot] + kTurretTurn * sign(off));
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  openWhen(slot, fighting(slot) && partFallen(slot, 0), hitClass::harmful);
  if (e.hitClass[slot] == hitClass::untouchable || stepFireTimer(slot, kTurretCycle) != 0) return;
  playShot(5);
  for (int k = -(kTurretFan / 2); k <= kTurretFan / 2; ++k)
    fireFrom({e.x[slot], e.y[slot]}, aim + kTurretStep * k, kTurretSpeed, bulletKind::round, 0, true);
}

// The gun rides out along the turret's heading on a recoil spring.
constexpr int kGunBase = tableUnits(32), kFullOut = 128, kKick = -32;
constexpr int kGunCycle = 64, kGunMuzzle = tableUnits(40), kGunSpeed = 32, kGunKind = bulletKind::sprinkler;

void bowGunActs(int slot, int) {
  const int turret = parentOf(slot);
  const int h = normAngle(e.heading[turret]);
  e.heading[slot] = h;
  e.drawAngle[slot] = normAngle(h - 256);
  const FieldPoint at = pointFrom(turret, kGunBase + barrelOut(slot), h);
  e.x[slot] = at.x;
  e.y[slot] = at.y;
  recoilSpring(slot, 2, kFullOut);
  openWhen(slot, fighting(slot), hitClass::harmful);
  if (e.hitClass[slot] == hitClass::untouchable || stepFireTimer(slot, kGunCycle) != 0) return;
  playShot(3);
  fireFrom(pointFrom(slot, kGunMuzzle, h), h, kGunSpeed, kGunKind, 0, true);
  barrelSpeed(slot) = kKick;
}

// The stern pod sows drone mines to either side in turn.
constexpr int kPodCycle = 160, kDroneKind = projectileKind::mineDrone, kDroneHp = 30;

void podActs(int slot, int) {
  hang(slot, 512, 56);
  const int carrier = parentOf(slot);
  e.heading[slot] = e.heading[carrier];
  e.drawAngle[slot] = e.drawAngle[carrier];
  openWhen(slot, fighting(slot), hitClass::harmful);
  if (e.hitClass[slot] == hitClass::untouchable) return;
  const int ft = stepFireTimer(slot, 2 * kPodCycle);
  if (ft % kPodCycle != 0) return;
  playShot(3);
  const int side = ft == 0 ? -1 : 1;
  fireBulletEnemy(normAngle(e.heading[slot] + 256 * side), e.x[slot], e.y[slot], 1, kDroneKind, 0, kDroneHp);
}

// The battery lies under the plate; once bared it spins a twin spiral.
constexpr int kSpiralCycle = 192, kSpiralEvery = 8, kSpiralBurst = 96, kSpiralTurn = 12, kSpiralSpeed = 16;

void batteryActs(int slot, int) {
  hang(slot, -256, 48);
  const int carrier = parentOf(slot);
  e.heading[slot] = e.heading[carrier];
  e.drawAngle[slot] = e.drawAngle[carrier];
  openWhen(slot, fighting(slot) && partFallen(carrier, kPlate), hitClass::harmful);
  if (e.hitClass[slot] == hitClass::untouchable) return;
  const int ft = stepFireTimer(slot, kSpiralCycle);
  if (ft % kSpiralEvery != 0 || ft >= kSpiralBurst) return;
  for (int k = 0; k < 2; ++k)
    fireFrom({e.x[slot], e.y[slot]}, kSpiralTurn * ft + 512 * k, kSpiralSpeed, bulletKind::shuriken, 0, true);
}

void plateActs(int slot, int) {
  hang(slot, -256, 60);
  const int carrier = parentOf(slot);
  e.heading[slot] = e.heading[carrier];
  e.drawAngle[slot] = e.drawAngle[carrier];
  openWhen(slot, fighting(slot), hitClass::harmful);
}

void partFalls(int slot, int) { airPartDeath(slot, false); }

constexpr Programme kWarship{setUp, acts, falls};

constexpr EnemyStart piece(int hp, int score, int drops) {
  return {.hp = hp,
          .halfWidth = 48,
          .halfHeight = 48,
          .hitClass = hitClass::untouchable,
          .score = score,
          .dropCount = drops,
          .heading = kFacingDown,
          .drawAngle = 0,
          .deathSound = se::kBom2};
}
constexpr auto kGoes = ParentRule::diesWhenParentStops;
constexpr PartType kPartRows[] = {
    {t::warshipGun, piece(2000, 40000, 4), kSingle, {turretSetUp, turretActs, partFalls, kGoes}},
    {t::bowGun, piece(2000, 10000, 4), kSingle, {nullptr, bowGunActs, partFalls, kGoes}},
    {t::warshipPod, piece(2500, 20000, 4), kSingle, {nullptr, podActs, partFalls, kGoes}},
    {t::warshipBattery, piece(1500, 30000, 4), kSingle, {nullptr, batteryActs, partFalls, kGoes}},
    // The plate has no worth of its own in the tables: 5000 points, a 32-pixel box.
    {t::hulk,
     {.hp = 800,
      .hitClass = hitClass::untouchable,
      .score = 5000,
      .dropCount = 2,
      .heading = kFacingDown,
      .drawAngle = 0,
      .deathSound = se::kBom2},
     kSingle,
     {nullptr, plateActs, partFalls, kGoes}},
};

}  // namespace

void registerWarship() {
  registerProgramme(t::warship, kWarship);
  registerParts(kPartRows);
}
