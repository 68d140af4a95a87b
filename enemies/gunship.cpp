#include "enemies/gunship.h"

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

constexpr int kBeside = 512, kCrossTo = 100;  // pixels from the centre line
constexpr int kDelayVy = 2048;

enum Phase { kWait, kCross, kSpray, kLeave };
constexpr int kCrossFrames = 60, kSprayFrames = 360;
constexpr int kSwingAccel = 16;
constexpr int kLeaveY = -256 * kPixel;

constexpr int kCycle = 128;
constexpr int kMuzzleOut = tableUnits(80), kMuzzleAngle = 224;
// The stream: on even fire-timer steps above 96, two bullets from either
// muzzle, set 24 pixels out at angles that swing with the fire timer.
constexpr int kStreamFrom = 96, kStreamOut = 192, kStreamSpeed = 56;
// The fans: three of five from either muzzle at the start of each cycle.
constexpr int kFanEvery = 30, kFanBelow = 64, kFanStep = 32, kFanSpeed = 32;

// The tuning of its moves: it crosses fast to its anchor while it eases to a
// height below the ship, then holds that height as it sprays, and climbs away.
constexpr Ease kCrossX{4096, 64}, kCrossY{128, 8}, kSprayY{256, 8}, kLeaveEase{1024, 16};
constexpr EnemyStart kStart{.hp = 400,
                            .halfWidth = 64,
                            .halfHeight = 64,
                            .hitClass = hitClass::harmful,
                            .score = 5000,
                            .dropCount = 1,
                            .heading = kFacingDown,
                            .deathSound = se::kBom3};

void setUp(int slot, int) {
  const int p = e.spawnParam[slot];
  const int side = sign(e.x[slot]);
  startRoot(slot, kStart);
  e.x[slot] = kBeside * side * kPixel;
  e.anchorX[slot] = -kCrossTo * side * kPixel;
  e.timer[slot] = airStartDelayFromMapByte(p);
  e.vy[slot] = kDelayVy;
}

int heightBelowShip(int ship, int above) { return clamp(player.y[ship] - above * kPixel, 400 * kPixel, 0); }

void fire(int slot) {
  const int ft = stepFireTimer(slot, kCycle);
  const int h = e.heading[slot];
  const FieldPoint muzzles[] = {pointFrom(slot, kMuzzleOut, h - kMuzzleAngle),
                                pointFrom(slot, kMuzzleOut, h + kMuzzleAngle)};
  if (ft % 2 == 0 && ft > kStreamFrom) {
    playShot(5);
    for (const FieldPoint& m : muzzles)
      for (int s = -1; s <= 1; s += 2) {
        const int g = normAngle(s * cos128[(48 * ft) % 1024] + h);
        fireFrom(pointAt(m.x, m.y, kStreamOut, g), h, kStreamSpeed, bulletKind::small, 0, true);
      }
  }
  if (ft % kFanEvery == 0 && ft < kFanBelow) {
    playShot(4);
    for (const FieldPoint& m : muzzles)
      for (int k = -2; k <= 2; ++k) fireFrom(m, h + kFanStep * k, kFanSpeed, bulletKind::small, 0, true);
  }
}

void acts(int slot, int ship) {
  turnToward(slot, aimAtShip(slot, ship));
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  switch (e.phase[slot]) {
    case kWait: waitingToStart(slot); break;
    case kCross:
      easeTowardX(slot, e.anchorX[slot], kCrossX);
      easeTowardY(slot, heightBelowShip(ship, 160), kCrossY);
      if (phaseTimeUp(slot, kCrossFrames)) startPhase(slot, kSpray);
      break;
    case kSpray:
      // It brakes and swings back toward the side it came from.
      e.dirX[slot] = -sign(e.anchorX[slot]);
      e.vx[slot] += kSwingAccel * e.dirX[slot];
      easeTowardY(slot, heightBelowShip(ship, 256), kSprayY);
      fire(slot);
      if (phaseTimeUp(slot, kSprayFrames)) startPhase(slot, kLeave);
      break;
    default:
      // Out the way it came, climbing (one that came in on the centre line
      // leaves upward).
      e.vx[slot] += kSwingAccel * e.dirX[slot];
      easeTowardY(slot, kLeaveY, kLeaveEase);
      break;
  }
  moveByVelocity(slot);
  if (e.phase[slot] == kLeave) freeIfOffField(slot);
}

void falls(int slot, int) { fallDeath(slot, 40); }

constexpr Programme kGunship{setUp, acts, falls};

}  // namespace

void registerGunship() { registerProgramme(t::gunship, kGunship); }
