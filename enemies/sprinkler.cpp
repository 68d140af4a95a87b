#include "enemies/sprinkler.h"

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

enum Phase { kEnter, kSprinkle, kLeave };
constexpr int kEnterFrames = 180, kSprinkleFrames = 360;
constexpr int kEnterY = 160 * kPixel, kWorkY = 114 * kPixel, kLeaveX = 640 * kPixel, kLeaveY = 320 * kPixel;
constexpr int kGoneBeside = 128;
constexpr int kCycle = 256, kEvery = 4, kOpen = 32, kOpenStep = 8, kSpeed = 16;

// The tuning of its moves: it comes in at up to kEnterSpeed, settles to its
// working height and leaves off the side it is on.
constexpr int kEnterSpeed = 3072;
constexpr Ease kSettle{1024, 16}, kLeaveAcross{2048, 16}, kLeaveDown{1024, 16};
constexpr EnemyStart kStart{.hp = 600,
                            .halfHeight = 64,
                            .hitClass = hitClass::harmful,
                            .score = 35000,
                            .dropCount = 10,
                            .heading = kFacingDown,
                            .deathSound = se::kBom3};

void setUp(int slot, int) { startPodCarrier(slot, kStart, t::sprinklerPod); }

// One that entered on the centre line leaves to the right: it must leave
// to one side or the other to go at all.
int leavingSide(int slot) { return e.x[slot] < 0 ? -1 : 1; }

void acts(int slot, int) {
  switch (e.phase[slot]) {
    case kEnter: enterPodCarrier(slot, kEnterY, kEnterSpeed, kEnterFrames, kSprinkle); break;
    case kSprinkle: {
      easeTowardY(slot, kWorkY, kSettle);
      const int ft = stepFireTimer(slot, kCycle);
      if (ft % kEvery == 0) {
        const int open = kOpenStep * (ft % kOpen);
        fireFrom({e.x[slot], e.y[slot]}, 256 - open, kSpeed, bulletKind::small, 0, true);
        fireFrom({e.x[slot], e.y[slot]}, 256 + open, kSpeed, bulletKind::small, 0, true);
      }
      if (phaseTimeUp(slot, kSprinkleFrames)) startPhase(slot, kLeave);
      break;
    }
    default:
      easeTowardX(slot, kLeaveX * leavingSide(slot), kLeaveAcross);
      easeTowardY(slot, kLeaveY, kLeaveDown);
      break;
  }
  moveByVelocity(slot);
  const int x = e.x[slot] / kPixel;
  if (x < fieldMinX - kGoneBeside || x > fieldMaxX + kGoneBeside) leaveWithGroup(slot);
}

void falls(int slot, int) { partExplosionDeath(slot); }

// ---- 123: its side pods -----------------------------------------------------------------
// 48 pixels out on either side, facing down; once it has settled they take
// turns sprinkling fans of three straight down (walls stop them).
constexpr PodGun kPod{.angle = 256,
                      .radius = tableUnits(48),
                      .turn = 0,
                      .readyAfter = 180,
                      .cycle = 128,
                      .every = 16,
                      .burst = 64,
                      .start = 0,
                      .sideOffset = 64,
                      .count = 3,
                      .spread = 48,
                      .speed = 20,
                      .speedStep = 0,
                      .kind = bulletKind::small,
                      .muzzle = 16,
                      .hold = 128,
                      .sound = 0};

constexpr Programme kSprinkler{setUp, acts, falls};

constexpr PartType kPartRows[] = {podPart<kPod>(t::sprinklerPod, podStart(400, 48, 30000), pairFrom(0))};

}  // namespace

void registerSprinkler() {
  registerProgramme(t::sprinkler, kSprinkler);
  registerParts(kPartRows);
}
