/*
 * Runs the mine layer: setUp parks it 160 pixels above the field with a start delay from its map
 * byte, and acts moves it through wait, drop, lay and climb. It drops fast over the ship's column,
 * holds its working height laying mine volleys, then climbs throwing rings, and leaves with its
 * group once 128 pixels past fieldMinY.
 */
#include "enemies/mine_layer.h"

#include <cstdlib>

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/death_sequences.h"
#include "enemies/emitters.h"
#include "enemies/enemy_movement.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

constexpr int kStartY = -160 * kPixel;

enum Phase { kWait, kDrop, kLay, kClimb };
constexpr int kDropFrames = 60, kLayFrames = 300;
constexpr int kWorkY = 128 * kPixel, kClimbY = -160 * kPixel, kGoneAbove = 128;
constexpr int kCycle = 64;
constexpr int kMines = 8, kMineStep = 32, kMineKind = projectileKind::bomb, kMineHp = 20, kMineHold = 64;
constexpr int kRing = 64, kRingStep = 16, kRingKind = bulletKind::round, kRingHold = 128;

// The tuning of its moves: it drops in fast to its working height, holds it
// and climbs away.
constexpr Ease kDropEase{6144, 128}, kHoldHeight{1024, 64}, kClimbEase{2048, 64};
constexpr EnemyStart kStart{.hp = 400,
                            .halfHeight = 64,
                            .hitClass = hitClass::harmful,
                            .score = 5000,
                            .dropCount = 2,
                            .heading = kFacingDown,
                            .deathSound = se::kBom3};

void setUp(int slot, int) {
  const int p = e.spawnParam[slot];
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  e.timer[slot] = airStartDelayFromMapByte(p);
}

// Eight mines scattered over the lower half turn, at angles the run's frame
// counter picks.
void layMines(int slot) {
  playShot(3);
  for (int i = 0; i < kMines; ++i)
    fireBulletEnemy(kMineStep * shuffle16(runFrame + i), e.x[slot], e.y[slot], 1, kMineKind, 0, kMineHp);
}

// A ring of 64 whose speeds rise and fall around it.
void throwRing(int slot) {
  playShot(1);
  for (int i = 0; i < kRing; ++i)
    fireFrom({e.x[slot], e.y[slot]}, kRingStep * i, 16 + std::abs(2 * (i % 8) - 8), kRingKind, 0, true);
}

void acts(int slot, int ship) {
  switch (e.phase[slot]) {
    case kWait: waitingToStart(slot); break;
    case kDrop:
      easeTowardX(slot, player.x[ship], kHoldColumn);
      easeTowardY(slot, kWorkY, kDropEase);
      if (phaseTimeUp(slot, kDropFrames)) startPhase(slot, kLay);
      break;
    case kLay:
      easeTowardY(slot, kWorkY, kHoldHeight);
      // A volley comes when the 64 cycle wraps to 0 and the ship isn't within 64, so the 300-frame
      // lay phase gives at most five.
      if (stepFireTimer(slot, kCycle) == 0 && !shipWithin(slot, kMineHold, ship)) layMines(slot);
      if (phaseTimeUp(slot, kLayFrames)) startPhase(slot, kClimb);
      break;
    default:
      if (stepFireTimer(slot, kCycle) == 0 && !shipWithin(slot, kRingHold, ship)) throwRing(slot);
      easeTowardY(slot, kClimbY, kClimbEase);
      break;
  }
  moveByVelocity(slot);
  // Checked only while climbing, since it starts above the field too.
  if (e.phase[slot] == kClimb && e.y[slot] < (fieldMinY - kGoneAbove) * kPixel) leaveWithGroup(slot);
}

void falls(int slot, int) { fallDeath(slot, 40); }

constexpr Programme kMineLayer{setUp, acts, falls};

}  // namespace

void registerMineLayer() { registerProgramme(t::mineLayer, kMineLayer); }
