#include "enemies/fan_ship.h"

#include "assets/tables/enemy_types.h"
#include "enemies/air_pod_guns.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

enum Phase { kEnter, kFans, kLeave };
constexpr int kEnterFrames = 180, kFanFrames = 480;
constexpr int kWorkY = 160 * kPixel, kLeaveX = 640 * kPixel, kLeaveY = -320 * kPixel, kGoneAbove = 256;
constexpr int kCycle = 256, kEvery = 4, kFan = 3, kFanFrom = 248, kFanStep = 8, kTurn = 8, kSpeed = 32,
              kKind = bulletKind::shuriken;
constexpr int kNose = -64;  // pixels: the fans leave from 64 pixels above its centre

// The tuning of its moves: it comes in at up to kEnterSpeed, holds its height
// while its fans turn, and leaves off the side it is on.
constexpr int kEnterSpeed = 3072;
constexpr Ease kHoldHeight{1024, 16}, kLeaveAcross{512, 16}, kLeaveUp{1024, 16};
constexpr EnemyStart kStart{.hp = 1200,
                            .halfHeight = 64,
                            .hitClass = hitClass::harmful,
                            .score = 40000,
                            .dropCount = 10,
                            .heading = kFacingDown,
                            .deathSound = se::kBom3};

void setUp(int slot, int) { startPodCarrier(slot, kStart, t::fanShipPod); }

void acts(int slot, int) {
  switch (e.phase[slot]) {
    case kEnter: enterPodCarrier(slot, kWorkY, kEnterSpeed, kEnterFrames, kFans); break;
    case kFans: {
      easeTowardY(slot, kWorkY, kHoldHeight);
      const int ft = stepFireTimer(slot, kCycle);
      if (ft % kEvery == 0)
        for (int s = -1; s <= 1; s += 2)
          for (int i = 0; i < kFan; ++i)
            fireFrom(offsetFrom(slot, 0, kNose), kFanFrom + kFanStep * i + kTurn * s * ft, kSpeed, kKind, 0, true);
      if (phaseTimeUp(slot, kFanFrames)) startPhase(slot, kLeave);
      break;
    }
    default:
      easeTowardX(slot, kLeaveX * sign(e.x[slot]), kLeaveAcross);
      easeTowardY(slot, kLeaveY, kLeaveUp);
      break;
  }
  moveByVelocity(slot);
  if (e.phase[slot] == kLeave && e.y[slot] < (fieldMinY - kGoneAbove) * kPixel) leaveWithGroup(slot);
}

void falls(int slot, int) { partExplosionDeath(slot); }

// ---- 130: its side pods -----------------------------------------------------------------
// 48 pixels out on either side; once it has settled they turn slowly on
// the ship and take turns firing short aimed streams (walls stop them).
constexpr PodGun kPod{.angle = 256,
                      .radius = tableUnits(48),
                      .turn = 1,
                      .readyAfter = 180,
                      .cycle = 128,
                      .every = 6,
                      .burst = 30,
                      .start = 0,
                      .sideOffset = 64,
                      .count = 1,
                      .spread = 0,
                      .speed = 36,
                      .speedStep = 0,
                      .kind = bulletKind::rice,
                      .muzzle = 24,
                      .hold = 128,
                      .sound = 3};

constexpr Programme kFanShip{setUp, acts, falls};

constexpr PartType kPartRows[] = {podPart<kPod>(t::fanShipPod, podStart(500, 48, 50000), pairFrom(0))};

}  // namespace

void registerFanShip() {
  registerProgramme(t::fanShip, kFanShip);
  registerParts(kPartRows);
}
