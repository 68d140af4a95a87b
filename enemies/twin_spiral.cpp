/*
 * A heavy fighter comes in with a pod on each side, then sinks at a steady speed while firing two
 * three-armed spirals that turn in opposite senses. It leaves with its group once it is well below
 * the field. setUp starts it as a pod carrier and acts runs its two phases each frame; the pods
 * use the shared pod-gun part tuned by kPod.
 */
#include "enemies/twin_spiral.h"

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

enum Phase { kEnter, kSpiral };
constexpr int kEnterFrames = 120, kSinkVy = 256;
// kArmStep of 341 sets the three arms about a third of a 1024-unit turn apart, and each later arm
// flies 3 faster.
constexpr int kCycle = 256, kEvery = 4, kTurn = 8, kArms = 3, kArmStep = 341, kSpeed = 32, kSpeedStep = 3,
              kKind = bulletKind::round;
constexpr int kGoneBelow = 256;

constexpr int kEnterSpeed = 2048;  // the top speed it comes in at
constexpr EnemyStart kStart{.hp = 500,
                            .halfHeight = 64,
                            .hitClass = hitClass::harmful,
                            .score = 50000,
                            .dropCount = 2,
                            .heading = kFacingDown,
                            .deathSound = se::kBom3};

void setUp(int slot, int) { startPodCarrier(slot, kStart, t::twinSpiralPod); }

void acts(int slot, int) {
  if (e.phase[slot] == kEnter) {
    enterPodCarrier(slot, 0, kEnterSpeed, kEnterFrames, kSpiral);
  } else {
    e.vy[slot] = kSinkVy;
    const int ft = stepFireTimer(slot, kCycle);
    // Every fourth fire-timer frame, each sense s fires three arms: at ft 4 with s = 1 the angles
    // are 288, 629 and 970 at speeds 32, 35 and 38, and with s = -1 they are 224, 565 and 906.
    if (ft % kEvery == 0)
      for (int s = -1; s <= 1; s += 2)
        for (int j = 0; j < kArms; ++j)
          fireFrom({e.x[slot], e.y[slot]}, 256 + kTurn * s * ft + kArmStep * j, kSpeed + kSpeedStep * j, kKind, 0,
                   true);
  }
  moveByVelocity(slot);
  // Positions are in kPixel units, so the pixel bound is scaled before comparing; only the bottom
  // edge ends it.
  if (e.y[slot] > (fieldMaxY + kGoneBelow) * kPixel) leaveWithGroup(slot);
}

void falls(int slot, int) { partExplosionDeath(slot); }

// ---- 53: its side pods ------------------------------------------------------------------
// 56 pixels out on either side; once it has come down they turn on the ship
// and take turns firing short aimed fans of three (walls stop them).
constexpr PodGun kPod{.angle = 256,
                      .radius = tableUnits(56),
                      .turn = 2,
                      .readyAfter = 120,
                      .cycle = 192,
                      .every = 8,
                      .burst = 24,
                      .start = 0,
                      .sideOffset = 96,
                      .count = 3,
                      .spread = 24,
                      .speed = 24,
                      .speedStep = 0,
                      .kind = bulletKind::rice,
                      .muzzle = 24,
                      .hold = 128,
                      .sound = 5};

constexpr Programme kTwinSpiral{setUp, acts, falls};

constexpr PartType kPartRows[] = {podPart<kPod>(t::twinSpiralPod, podStart(300, 48, 50000), pairFrom(0))};

}  // namespace

void registerTwinSpiral() {
  registerProgramme(t::twinSpiral, kTwinSpiral);
  registerParts(kPartRows);
}
