// The upper works of boss 232: its two arms (233), each with a gun swinging
// at its end (235) and four small guns along it (240), and the core cover
// (234) with two swaying arms (238) that carry the heavy guns (239).
//
// The arms cannot be hurt until their guns are gone (or half a minute has
// passed); then they fire slow shells of their own. The core cover is the
// key to the body: while it stands, the body takes no damage. Every gun
// holds its fire while the ship is right on top of it.
#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "stages/stage2/boss.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

constexpr int kHoldRadius = 48;

int parentHeading(int slot) { return e.heading[parentOf(slot)]; }

// The point `pixels` ahead of the part along `angle`.
int aheadX(int slot, int angle, int pixels) { return e.x[slot] + pixels * 8 * cos128[normAngle(angle)]; }
int aheadY(int slot, int angle, int pixels) { return e.y[slot] + pixels * 8 * sin128[normAngle(angle)]; }

bool shipClose(int slot, int ship) {
  return withinRadius(e.x[slot], e.y[slot], kHoldRadius, player.x[ship], player.y[ship]);
}

// ---- 233: the arms ------------------------------------------------------------------

namespace armPhase {
constexpr int warmUp = 0, gunOnEnd = 1, smallGuns = 2, armFires = 3;
}
constexpr int kArmGunIndex = 0, kFirstSmallGun = 1, kSmallGuns = 4;
constexpr int kArmRadius = 960;  // 120 pixels from the body's centre
constexpr int kSmallGunsHoldOut = 1800;

void armSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage2Part::armGun, kArmGunIndex, 0);
  for (int i = 0; i < kSmallGuns; ++i) spawnChild(1, slot, stage2Part::smallGun, kFirstSmallGun + i, 0);
  e.started[slot] = 0;
  e.work1[slot] = 0;
}

bool anySmallGunStanding(int slot) {
  for (int i = kFirstSmallGun; i < kFirstSmallGun + kSmallGuns; ++i) {
    const int part = partSlot(slot, i);
    if (partPresent(slot, i) && e.state[part] < objectState::dying) return true;
  }
  return false;
}

void armActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int body = parentOf(slot);
  e.heading[slot] = e.heading[body];
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  const int out = normAngle(e.heading[slot] - 400 * e.mirror[slot] + 200);
  e.x[slot] = e.x[body] + kArmRadius * cos128[out];
  e.y[slot] = e.y[body] + kArmRadius * sin128[out];
  switch (phaseAtStart) {
    case armPhase::warmUp:
      if (e.timer[slot] >= 60) e.phase[slot] = armPhase::gunOnEnd;
      break;
    case armPhase::gunOnEnd:
      if (partInState(slot, kArmGunIndex, objectState::dying)) e.phase[slot] = armPhase::smallGuns;
      break;
    case armPhase::smallGuns:
      if (!anySmallGunStanding(slot) || e.timer[slot] >= kSmallGunsHoldOut) {
        e.phase[slot] = armPhase::armFires;
        e.hitClass[slot] = hitClass::harmful;
      }
      break;
    default:
      if (stepFireTimer(slot, 160) == 0 && !shipClose(slot, ship)) {
        playSe(se::shot(2));
        const int h = e.heading[slot];
        fireBullet(h, aheadX(slot, h, 100), aheadY(slot, h, 100), 8, bulletKind::fork, 0, false);
      }
      break;
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 235: the gun at the end of each arm ---------------------------------------------
// It swings on a 75-pixel arm and fires aimed shots from its muzzle.

void armGunActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int s = pairSide(slot);
  hangTurn(slot) = s * (cos128[normAngle(8 * e.timer[slot])] / 2 - 16);
  hangFromParent(slot, normAngle(parentHeading(slot)), s, 64, 120, 80, 600);
  if (phaseAtStart == 0) {
    if (e.timer[slot] >= 60) e.phase[slot] = 1;
  } else if (phaseAtStart == 1) {
    const int f = stepFireTimer(slot, 255);
    if (f % 64 == 0 && !shipClose(slot, ship)) {
      const int h = e.heading[slot];
      const int mx = aheadX(slot, h, 60), my = aheadY(slot, h, 60);
      fireBullet(aimAtShipFrom(mx, my, ship), mx, my, 16, bulletKind::round, 0, false);
    }
    if (e.timer[slot] >= 12000) e.phase[slot] = 2;
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 240: the four small guns along each arm --------------------------------------------
// Each hangs at its own point along the arm (angle, radius, outward turn)
// and fires an eight-way star aimed at the ship, in turn with the others.

struct SmallGunMount {
  int angle, radius, turn;
};
constexpr SmallGunMount kSmallGunMounts[kSmallGuns] = {
    {356, 540, 256}, {406, 700, 288}, {446, 800, 320}, {486, 960, 352}};

// A small gun's fields: its mount (as in SmallGunMount) and its part index.
int32_t& mountAngle(int slot) { return e.started[slot]; }
int32_t& mountRadius(int slot) { return e.work1[slot]; }
int32_t& mountTurn(int slot) { return e.work2[slot]; }
int32_t& gunIndex(int slot) { return e.work3[slot]; }

void smallGunCreated(int slot, int, int index) {
  const SmallGunMount& m = kSmallGunMounts[(index - kFirstSmallGun) & 3];
  mountAngle(slot) = m.angle;
  mountRadius(slot) = m.radius;
  mountTurn(slot) = m.turn;
  gunIndex(slot) = index;
}

void smallGunSetUp(int slot, int) {
  e.fireTimer[slot] = 32 * gunIndex(slot);
  activate(slot);
}

void smallGunActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int s = pairSide(slot);
  hangTurn(slot) = -s * (cos128[normAngle(16 * e.timer[slot])] / 4 + mountTurn(slot));
  hangFromParent(slot, normAngle(parentHeading(slot)), s, mountAngle(slot), mountRadius(slot), 0, 160);
  if (phaseAtStart == 0) {
    if (e.timer[slot] >= 60) e.phase[slot] = 1;
  } else if (stepFireTimer(slot, 255) == 0 && !shipClose(slot, ship)) {
    const int h = e.heading[slot];
    const int mx = aheadX(slot, h, 30), my = aheadY(slot, h, 30);
    const int aim = aimAtShipFrom(mx, my, ship);
    for (int i = 0; i < 8; ++i) fireBullet(normAngle(aim + 128 * i), mx, my, 16, bulletKind::round, 0, false);
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 234: the core cover ------------------------------------------------------------------

void coverSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage2Part::coverArm, 0, 4);
  spawnChild(1, slot, stage2Part::coverArm, 1, 4);
  e.hitClass[slot] = hitClass::shootable;
}

void coverActive(int slot, int) {
  const int phaseAtStart = e.phase[slot];
  const int body = parentOf(slot);
  e.heading[slot] = e.heading[body];
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  e.x[slot] = e.x[body];
  e.y[slot] = e.y[body];
  if (phaseAtStart == 0 && e.timer[slot] >= 60) e.phase[slot] = 1;
  advancePhaseTimer(slot, phaseAtStart);
}

void coverDying(int slot, int ship) {
  e.frame[slot] = 1;
  bossPartDeath(slot, ship);
}

// ---- 238: the core cover's arms ------------------------------------------------------------

void coverArmSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage2Part::coverGun, 0, 0);
  e.started[slot] = 0;
}

void coverArmActive(int slot, int) {
  const int s = pairSide(slot);
  hangFromParent(slot, normAngle(parentHeading(slot) - 400 * e.mirror[slot] + 200), s, 280, 540, 0, 440);
  e.started[slot] = (e.started[slot] + 4) % 1024;
  hangTurn(slot) = s * (sin128[e.started[slot]] + 64);
  e.timer[slot] += 1;
}

// ---- 239: the heavy guns on the cover's arms ----------------------------------------------
// After a long wait they cycle through three programmes of ten seconds
// each: a stream along the barrel, a swirl of eight layered rings, a stream
// aimed at the ship.

namespace coverGunPhase {
constexpr int wait = 0, stream = 1, swirl = 2, aimed = 3;
}
constexpr int kCoverGunWait = 360, kCoverGunProgramme = 600;

void coverGunActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int s = pairSide(slot);
  hangTurn(slot) = s * sin128[e.started[slot]];
  hangFromParent(slot, normAngle(parentHeading(slot) + 256 * e.mirror[slot] - 128), s, 0, 420, 0, 480);
  e.started[slot] = (e.started[slot] + 3) % 1024;

  const int t = e.timer[slot];
  const int h = e.heading[slot];
  const int mx = aheadX(slot, h, 40), my = aheadY(slot, h, 40);
  const bool hold = shipClose(slot, ship);
  switch (phaseAtStart) {
    case coverGunPhase::wait:
      if (t >= kCoverGunWait) e.phase[slot] = coverGunPhase::stream;
      break;
    case coverGunPhase::stream:
      if (stepFireTimer(slot, 255) % 8 == 0 && !hold) {
        playSe(se::shot(5));
        fireBullet(h, mx, my, 16, bulletKind::shuriken, 0, false);
      }
      if (t >= kCoverGunProgramme) e.phase[slot] = coverGunPhase::swirl;
      break;
    case coverGunPhase::swirl:
      if (stepFireTimer(slot, 128) == 0 && !hold) {
        playSe(se::shot(1));
        for (int j = 0; j < 8; ++j)
          for (int k = 0; k < 16; ++k) {
            const int from = normAngle(256 * s + 64 * k);
            fireBullet(normAngle(4 * s * j + 64 * k), mx + 240 * cos128[from], my + 240 * sin128[from], 16 + j,
                       bulletKind::small, 2 * j, false);
          }
      }
      if (t >= kCoverGunProgramme) e.phase[slot] = coverGunPhase::aimed;
      break;
    default:
      if (stepFireTimer(slot, 255) % 8 == 0 && !hold) {
        playSe(se::shot(5));
        fireBullet(aimAtShipFrom(mx, my, ship), mx, my, 24, bulletKind::star, 0, false);
      }
      if (t >= kCoverGunProgramme) e.phase[slot] = coverGunPhase::stream;
      break;
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- The rows --------------------------------------------------------------------------------

using namespace stage2Part;
constexpr int kShotProof = hitClass::untouchable, kShootable = hitClass::shootable;

constexpr PartType kArmParts[] = {
    //       type      hp    box     class       score   side           set-up         act
    bossPart(arm, 1400, 32, 64, kShotProof, 150000, pairFrom(0), armSetUp, armActive),
    bossPart(armGun, 1000, 32, 32, kShootable, 10000, kParentsSide, nullptr, armGunActive),
    {smallGun,
     {.hp = 500, .halfWidth = 24, .halfHeight = 24, .hitClass = kShootable, .score = 20000, .heading = 256},
     kParentsSide,
     {smallGunSetUp, smallGunActive, bossPartDeath, ParentRule::diesWhenParentStops},
     smallGunCreated},
    {coreCover,
     {.hp = 8000, .halfWidth = 64, .halfHeight = 64, .hitClass = kShotProof, .score = 20000, .heading = 256},
     kSingle,
     {coverSetUp, coverActive, coverDying, ParentRule::diesWhenParentStops}},
    bossPart(coverArm, 2400, 32, 32, kShootable, 50000, pairFrom(0), coverArmSetUp, coverArmActive),
    bossPart(coverGun, 3000, 32, 32, kShootable, 50000, kParentsSide, nullptr, coverGunActive),
};

}  // namespace

void registerBossStage2Arms() { registerParts(kArmParts); }
