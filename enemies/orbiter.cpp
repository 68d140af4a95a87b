/*
 * Runs the orbiter and its two arms, each carrying a gun part. The body weaves sideways by
 * flipping its acceleration whenever its horizontal speed passes 1024, bobs toward one height for
 * 900 frames and then toward a height above the field, and once per 256-frame cycle throws a
 * 64-bullet spiral. The arms hang from the body and fire aimed stars; the guns hang from the arms
 * and fire short streams along their heading.
 */
#include "enemies/orbiter.h"

#include "assets/tables/enemy_types.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

constexpr int kStartY = -128 * kPixel;
constexpr int kShieldedFrames = 120;  // it enters untouchable
constexpr int kWeaveAccel = 8, kWeaveSpeed = 1024;
constexpr int kStayFrames = 900, kBobY = 128 * kPixel, kLeaveY = -256 * kPixel, kBobAccel = 32, kBobSpeed = 1600;
constexpr int kLeaveMargin = 128;
constexpr int kCycle = 256, kHold = 128, kSpiral = 64, kSpiralStep = 96, kSpiralTurn = 16;
constexpr int kSpiralRadius = tableUnits(20), kSpiralSpeed = 16, kSpiralKind = bulletKind::round;
constexpr int kArms = 2;

constexpr EnemyStart kStart{.hp = 400,
                            .halfWidth = 32,
                            .halfHeight = 64,
                            .hitClass = hitClass::untouchable,
                            .score = 8000,
                            .dropCount = 8,
                            .heading = kFacingDown,
                            .deathSound = se::kBom3};

void setUp(int slot, int) {
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  // It weaves from the side it enters on toward the centre first.
  e.dirX[slot] = e.x[slot] > 0 ? -1 : 1;
  for (int i = 0; i < kArms; ++i) spawnChild(+1, slot, t::orbiterPod, i, 0);
}

void acts(int slot, int ship) {
  if (++e.started[slot] > kShieldedFrames) e.hitClass[slot] = hitClass::harmful;
  e.vx[slot] += kWeaveAccel * e.dirX[slot];
  // From rest it takes 129 frames of +8 to pass 1024 (at 1032), then it flips, so the speed swings
  // between about ±1032.
  if (e.vx[slot] > kWeaveSpeed || e.vx[slot] < -kWeaveSpeed) e.dirX[slot] = -e.dirX[slot];
  const int bobAt = e.phase[slot] == 0 ? kBobY : kLeaveY;
  e.dirY[slot] = sign(bobAt - e.y[slot]);
  // It always accelerates toward the target height, up to ±1600, so it overshoots and oscillates
  // about that height rather than stopping on it.
  e.vy[slot] = clamp(e.vy[slot] + kBobAccel * e.dirY[slot], kBobSpeed, -kBobSpeed);
  if (e.phase[slot] == 0 && phaseTimeUp(slot, kStayFrames)) startPhase(slot, 1);
  if (stepFireTimer(slot, kCycle) == 0 && !shipWithin(slot, kHold, ship)) {
    playShot(1);
    for (int b = 0; b < kSpiral; ++b)
      fireFrom(pointFrom(slot, kSpiralRadius, kSpiralStep * b), kSpiralTurn * b, kSpiralSpeed + 2 * (b % 4),
               kSpiralKind, 0, true);
  }
  moveByVelocity(slot);
  // Only phase 1 checks for leaving, since it starts above the field.
  if (e.phase[slot] == 1 && e.y[slot] < (fieldMinY - kLeaveMargin) * kPixel) leaveWithGroup(slot);
}

void falls(int slot, int) { fallDeath(slot, 40); }

// ---- 89: an arm, and 90: the gun on its end ---------------------------------------------
// The arms stand out on either side; the arm fires aimed shots, the gun
// short streams straight down.

constexpr int kArmCycle = 128, kArmGap = 4, kArmFrom = 64, kArmHold = 128;
constexpr int kArmMuzzle = 380, kArmSpeed = 32, kArmKind = bulletKind::star;
constexpr int kGunCycle = 128, kGunGap = 4, kGunBurst = 64, kGunHold = 128;
constexpr int kGunMuzzle = 240, kGunSpeed = 32;

void armCreated(int slot, int parent, int) {
  e.dirX[slot] = pairSide(slot);
  e.heading[slot] = e.heading[parent];
}

void armSetUp(int slot, int) {
  spawnChild(+1, slot, t::orbiterTip, 0, 0);
  activate(slot);
}

void armActs(int slot, int ship) {
  const int body = parentOf(slot);
  hangFromParent(slot, normAngle(e.heading[body]), pairSide(slot), 240, 360, 0, 0);
  const int ft = stepFireTimer(slot, kArmCycle);
  // Of each 128 cycle, ft 68, 72, …, 124 fire: 15 aimed stars from a muzzle 380 behind the
  // heading.
  if (ft % kArmGap != 0 || ft <= kArmFrom || shipWithin(slot, kArmHold, ship)) return;
  const FieldPoint muzzle = pointFrom(slot, kArmMuzzle, e.heading[slot] + 512);
  fireFrom(muzzle, aimFrom(muzzle, ship), kArmSpeed, kArmKind, 0, true);
}

void gunCreated(int slot, int parent, int) {
  // The gun takes its arm's heading for both aim and sprite, starts active with no setUp, and has
  // no sway turn.
  e.heading[slot] = e.drawAngle[slot] = e.heading[parent];
  e.work8[slot] = 80;
  hangTurn(slot) = 0;
  e.state[slot] = objectState::active;
}

void gunActs(int slot, int ship) {
  const int arm = parentOf(slot);
  hangFromParent(slot, normAngle(e.heading[arm]), pairSide(slot), 256, 400, 0, 0);
  e.timer[slot] += 1;
  const int ft = stepFireTimer(slot, kGunCycle);
  // ft 0, 4, …, 60 fire: sixteen shots per 128 cycle.
  if (ft % kGunGap != 0 || ft >= kGunBurst || shipWithin(slot, kGunHold, ship)) return;
  fireFrom(pointFrom(slot, kGunMuzzle, e.heading[slot] + 512), e.heading[slot], kGunSpeed, bulletKind::small, 0, true);
}

void armFalls(int slot, int) { airPartDeath(slot, false); }
void gunFalls(int slot, int) { airPartDeath(slot, true); }

constexpr Programme kOrbiter{setUp, acts, falls};

constexpr EnemyStart armPart(int hp) {
  return {.hp = hp, .hitClass = hitClass::harmful, .score = 10000, .dropCount = 5, .deathSound = se::kBom2};
}
constexpr auto kGoes = ParentRule::diesWhenParentStops;
constexpr PartType kPartRows[] = {
    {t::orbiterPod, armPart(300), pairFrom(0), {armSetUp, armActs, armFalls, kGoes}, armCreated},
    {t::orbiterTip, armPart(100), kParentsSide, {nullptr, gunActs, gunFalls, kGoes}, gunCreated},
};

}  // namespace

void registerOrbiter() {
  registerProgramme(t::orbiter, kOrbiter);
  registerParts(kPartRows);
}
