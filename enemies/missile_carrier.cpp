/*
 * Runs the missile carrier and its two parts, a pod and a turret, whose guns are described by
 * PodGun records. Each frame acts first checks whether the turret has fallen, to make the carrier
 * hittable, and turns it a little toward the ship, then runs enter, launch or ram. Entering, it
 * drops to 128 pixels over the ship's column; launching, it trails the ship and fires missile
 * pairs each 128-frame cycle; ramming, it follows for 60 frames, then speeds along its heading
 * until it is off the field.
 */
#include "enemies/missile_carrier.h"

#include <cstdlib>

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/air_pod_guns.h"
#include "enemies/death_sequences.h"
#include "enemies/emitters.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

constexpr int kStartY = -128 * kPixel;
constexpr int kPodIndex = 0, kTurretIndex = 1;
constexpr int kTurnSlack = 4, kTurnRate = 2;

enum Phase { kEnter, kLaunch, kRam };
constexpr int kEnterFrames = 90, kLaunchFrames = 480, kRamAfter = 60, kRamTop = 512;
constexpr int kWorkY = 128 * kPixel;
constexpr int kCycle = 128, kHold = 64;
constexpr int kLauncherOut = 380, kLauncherAngle = 160;  // 47.5 pixels out on either side
constexpr int kMissileKind = projectileKind::ringCarrier, kLeftMissileHp = 90, kRightMissileHp = 50;

// The tuning of its moves: it drops in fast, then trails the ship at its
// working height.
constexpr Ease kDrop{5120, 128}, kTrailX{128, 16}, kTrailY{512, 64};
constexpr EnemyStart kStart{.hp = 500,
                            .halfWidth = 48,
                            .halfHeight = 48,
                            .hitClass = hitClass::untouchable,
                            .score = 15000,
                            .dropCount = 8,
                            .heading = kFacingDown,
                            .deathSound = se::kBom3};

void setUp(int slot, int) {
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  spawnChild(+1, slot, t::missilePod, kPodIndex, 0);
  spawnChild(+1, slot, t::missileTurret, kTurretIndex, 0);
}

// Armour: the turret on its back shields it; once the turret falls the
// carrier can be shot (and hurts to touch, as every air craft).
void exposeWithoutTurret(int slot) {
  // Checked every frame but only changes an untouchable carrier, so the switch happens once.
  if (e.hitClass[slot] == hitClass::untouchable && partFallen(slot, kTurretIndex)) e.hitClass[slot] = hitClass::harmful;
}

void turnOnShip(int slot, int ship) {
  const int off = angleDiff(aimAtShip(slot, ship), e.heading[slot]);
  // It turns 2 angle units a frame and not at all within 4 units of the aim, so small offsets
  // leave it still; a 100-unit offset takes 48 frames to close.
  if (std::abs(off) > kTurnSlack) e.heading[slot] = normAngle(e.heading[slot] + kTurnRate * sign(off));
  e.drawAngle[slot] = normAngle(e.heading[slot] + 256);
}

void launch(int slot) {
  playShot(3);
  const int h = e.heading[slot];
  // The launchers sit 380 out at 160 either side of the heading, both missiles fly along the
  // heading, and the left one has 90 hit points to the right's 50.
  const FieldPoint left = pointFrom(slot, kLauncherOut, h + kLauncherAngle);
  const FieldPoint right = pointFrom(slot, kLauncherOut, h - kLauncherAngle);
  fireBulletEnemy(h, left.x, left.y, 1, kMissileKind, 0, kLeftMissileHp);
  fireBulletEnemy(h, right.x, right.y, 1, kMissileKind, 0, kRightMissileHp);
}

void follow(int slot, int ship) {
  easeTowardX(slot, player.x[ship], kTrailX);
  easeTowardY(slot, kWorkY, kTrailY);
}

void acts(int slot, int ship) {
  exposeWithoutTurret(slot);
  turnOnShip(slot, ship);
  switch (e.phase[slot]) {
    case kEnter:
      easeTowardX(slot, player.x[ship], kHoldColumn);
      easeTowardY(slot, kWorkY, kDrop);
      if (phaseTimeUp(slot, kEnterFrames)) startPhase(slot, kLaunch);
      break;
    case kLaunch:
      follow(slot, ship);
      // A pair goes when the 128 cycle wraps to 0 and the ship isn't within 64; the 480-frame
      // phase gives at most four.
      if (stepFireTimer(slot, kCycle) == 0 && !shipWithin(slot, kHold, ship)) launch(slot);
      if (phaseTimeUp(slot, kLaunchFrames)) startPhase(slot, kRam);
      break;
    default:
      // It lines up for a second, then rams along its heading, faster and
      // faster.
      if (++e.timer[slot] <= kRamAfter) {
        follow(slot, ship);
        break;
      }
      // param grows by one a frame up to 512, so the ram speeds up for 512 frames: at param 100,
      // vx is 100 × cos128 of the heading, halved.
      if (e.param[slot] < kRamTop) e.param[slot] += 1;
      e.vx[slot] = e.param[slot] * cos128[e.heading[slot]] / 2;
      e.vy[slot] = e.param[slot] * sin128[e.heading[slot]] / 2;
      break;
  }
  moveByVelocity(slot);
  // Freed off the field only while ramming, since it starts above the field.
  if (e.phase[slot] == kRam) freeIfOffField(slot);
}

void falls(int slot, int) { partExplosionDeath(slot); }

// ---- 104: the missile pod under its tail, 105: the turret on its back ---------------------
// The pod fires short aimed-ahead bursts between the missile launches; the
// turret turns on the ship by itself and fires fans of three. Walls stop
// both.
constexpr PodGun kPod{.angle = 512,
                      .radius = tableUnits(40),
                      .turn = 0,
                      .readyAfter = 90,
                      .cycle = 128,
                      .every = 8,
                      .burst = 24,
                      .start = 64,
                      .sideOffset = 0,
                      .count = 1,
                      .spread = 0,
                      .speed = 32,
                      .speedStep = 0,
                      .kind = bulletKind::rice,
                      .muzzle = 16,
                      .hold = 128,
                      .sound = 0};
// Unlike the pod (turn 0, angle 512, radius 40), the turret has turn 2 and no radius, and fires a
// count of three at spread 32.
constexpr PodGun kTurret{.angle = 0,
                         .radius = 0,
                         .turn = 2,
                         .readyAfter = 90,
                         .cycle = 96,
                         .every = 96,
                         .burst = 1,
                         .start = 0,
                         .sideOffset = 0,
                         .count = 3,
                         .spread = 32,
                         .speed = 24,
                         .speedStep = 0,
                         .kind = bulletKind::round,
                         .muzzle = 24,
                         .hold = 96,
                         .sound = 5};

constexpr Programme kMissileCarrier{setUp, acts, falls};

// podPart builds each part row from its PodGun record; both are single parts.
constexpr PartType kPartRows[] = {
    podPart<kPod>(t::missilePod, podStart(300, 32, 10000), kSingle),
    podPart<kTurret>(t::missileTurret, podStart(600, 48, 5000), kSingle),
};

}  // namespace

void registerMissileCarrier() {
  registerProgramme(t::missileCarrier, kMissileCarrier);
  registerParts(kPartRows);
}
