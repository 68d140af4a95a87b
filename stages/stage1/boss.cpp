// Boss 200: the stage-1 boss. It takes the screen, announces itself, fights
// while its core is shielded, sends out its weapon pod, takes the pod back
// as a pair of arms, loses its turret and core, and finally stands exposed.
#include "stages/stage1/boss.h"

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

// Its lines come down from above the screen (the talk files give them side 1).

// Its warning cards (picture rows of the stage): as it arrives and for its last stand.
constexpr BannerCards kArrivalCards{7, 8}, kLastStandCards{11, 12};
// Its talk lines.
constexpr int kArrivalTalk = 4, kPodTalk = 5, kDockingTalk = 6, kWreckTalk = 7;

constexpr int kEntryFrames = 300, kEntryBannerFrame = 120, kEntryMoveAfter = 180;
constexpr int kHoverY = 180 * kPixel;
constexpr int kEdgeMargin = 160;
// It sways 128 pixels to either side of the ship at its hover height: quickly
// while its core is shielded, slower later.
constexpr Ease kHoverEase{0x1000, 256};
constexpr Weave kShieldedWeave{.offset = 128,
                               .period = 64,
                               .highY = kHoverY / kPixel,
                               .lowY = kHoverY / kPixel,
                               .x = {0x800, 32},
                               .y = kHoverEase,
                               .edgeMargin = kEdgeMargin};
constexpr Weave kWeave{.offset = 128,
                       .period = 64,
                       .highY = kHoverY / kPixel,
                       .lowY = kHoverY / kPixel,
                       .x = {0x400, 16},
                       .y = kHoverEase,
                       .edgeMargin = kEdgeMargin};
static_assert(kHoverY % kPixel == 0);
// The tuning of its moves: creeping over the ship as it enters, holding the
// middle while its pod is out, and its hover height in all of them.
constexpr Ease kEntryCreep{64, 1}, kHoldMiddle{0x400, 16};
constexpr int kDockedPhaseMin = 600;
constexpr int kLateBannerFrame = 420;

// Fire cycles of the phases that fire.
constexpr int kSweepCycle = 144, kRingCycle = 256, kLastStandCycle = 128;

constexpr int kCoreSearchOffset = 10;
constexpr int kWreckIndex = 3;

int shipX(int ship) { return player.x[ship]; }

// 32 pairs unfolding from straight down to both sides.
void fireDoubleSweep(int slot) {
  for (int k = 0; k < 32; ++k) {
    fireBullet(normAngle(256 + 32 * k), e.x[slot], e.y[slot], 16, bulletKind::needle, k, true);
    fireBullet(normAngle(256 - 32 * k), e.x[slot], e.y[slot], 16, bulletKind::needle, k, true);
  }
}

// Three rings, each a little faster, later and turned by half a step.
void fireRings(int slot) {
  for (int j = 0; j < 3; ++j)
    for (int k = 0; k < 32; ++k)
      fireBullet(normAngle(32 * k + 16 * j), e.x[slot], e.y[slot], 16 + 4 * j, bulletKind::rice, 8 * j, true);
}

// An aimed fan of five over the double sweep.
void fireLastStand(int slot, int ship) {
  fireDoubleSweep(slot);
  const int aim = aimAngle(player.x[ship], player.y[ship], e.x[slot], e.y[slot]);
  for (int k = -2; k <= 2; ++k)
    fireBullet(normAngle(aim + 48 * k), e.x[slot], e.y[slot], 40, bulletKind::round, 0, true);
}

// fireTimer runs modulo `cycle`; true on the frames it wraps to 0.
bool fireGate(int slot, int cycle) {
  stepFireTimer(slot, cycle);
  return e.fireTimer[slot] == 0;
}

void hold(int slot) {
  easeTowardX(slot, 0, kHoldMiddle);
  easeTowardY(slot, kHoverY, kHoverEase);
}

// A phase that ended because a part fell: full hit points again.
void nextPhase(int slot, int phase) {
  e.hp[slot] = e.maxHp[slot];
  e.phase[slot] = phase;
}

void setUp(int slot, int) {
  setUpBoss(slot);
  spawnChild(1, slot, stage1Part::plate, stage1Slot::plate, 0);
  spawnChild(1, slot, stage1Part::core, stage1Slot::core, kCoreSearchOffset);
}

void entry(int slot, int ship) {
  const int t = e.timer[slot];
  if (t == 0) talk(kTalkFromLeft, kArrivalTalk);
  if (t == kEntryBannerFrame) {
    showArrivalBanner(kArrivalCards);
  }
  if (t > kEntryMoveAfter) {
    easeTowardX(slot, shipX(ship), kEntryCreep);
    easeTowardY(slot, kHoverY, kHoverEase);
    edgeTurn(slot, kEdgeMargin);
  }
  if (t >= kEntryFrames) e.phase[slot] = stage1Phase::coreShielded;
}

void coreShielded(int slot, int ship) {
  if (fireGate(slot, kSweepCycle)) {
    playSe(se::shot(1));
    fireDoubleSweep(slot);
  }
  weaveBesideShip(slot, ship, kShieldedWeave);
  // The core opens once its turret has taken enough: the pod comes out.
  if (partReachedPhase(slot, stage1Slot::core, 1) || partFallen(slot, stage1Slot::core)) {
    e.timer[slot] = 0;
    nextPhase(slot, stage1Phase::podAttack);
    spawnChild(1, slot, stage1Part::pod, stage1Slot::pod, 0);
  }
}

void podAttack(int slot) {
  hold(slot);
  if (e.timer[slot] == 120) talk(kTalkFromLeft, kPodTalk);
  if (partReachedPhase(slot, stage1Slot::pod, 2) || partFallen(slot, stage1Slot::pod))
    e.phase[slot] = stage1Phase::podDocking;
}

void podDocking(int slot) {
  hold(slot);
  const int t = e.timer[slot];
  if (t == 0) talk(kTalkFromLeft, kDockingTalk);
  if (t == kLateBannerFrame) {
    showBannerCards(kLastStandCards);
  }
  const bool docked = partReachedPhase(slot, stage1Slot::pod, 5) || partFallen(slot, stage1Slot::pod);
  if (docked && t > kDockedPhaseMin) e.phase[slot] = stage1Phase::turretExposed;
}

void turretExposed(int slot, int ship) {
  weaveBesideShip(slot, ship, kWeave);
  const int core = partSlot(slot, stage1Slot::core);
  if (!partPresent(slot, stage1Slot::core) || partFallen(core, 0)) {
    // The rods go with the turret.
    const int pod = partSlot(slot, stage1Slot::pod);
    if (partPresent(slot, stage1Slot::pod)) {
      setPartDying(pod, 2);
      setPartDying(pod, 3);
    }
    nextPhase(slot, stage1Phase::coreExposed);
  }
}

void coreExposed(int slot, int ship) {
  weaveBesideShip(slot, ship, kWeave);
  if (fireGate(slot, kRingCycle)) {
    playSe(se::shot(3));
    fireRings(slot);
  }
  if (partFallen(slot, stage1Slot::core)) {
    setPartDying(slot, stage1Slot::pod);
    nextPhase(slot, stage1Phase::lastStand);
  }
}

void lastStand(int slot, int ship) {
  weaveBesideShip(slot, ship, kWeave);
  if (fireGate(slot, kLastStandCycle)) {
    playSe(se::shot(6));
    fireLastStand(slot, ship);
  }
  if (partFallen(slot, stage1Slot::plate)) e.hitClass[slot] = hitClass::harmful;
}

void active(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  switch (phaseAtStart) {
    case stage1Phase::entry: entry(slot, ship); break;
    case stage1Phase::coreShielded: coreShielded(slot, ship); break;
    case stage1Phase::podAttack: podAttack(slot); break;
    case stage1Phase::podDocking: podDocking(slot); break;
    case stage1Phase::turretExposed: turretExposed(slot, ship); break;
    case stage1Phase::coreExposed: coreExposed(slot, ship); break;
    default: lastStand(slot, ship); break;
  }
  if (phaseAtStart != stage1Phase::entry || e.timer[slot] > kEntryMoveAfter) moveByVelocity(slot);
  advanceBossPhase(slot, phaseAtStart);
}

void dying(int slot, int) {
  if (e.deathTimer[slot] == 0) {
    spawnChild(1, slot, stage1Part::wreck, kWreckIndex, 0);
    talk(kTalkFromLeft, kWreckTalk);
  }
  bossExplosion(slot);
}

constexpr Programme kStage1Boss{setUp, active, dying};

}  // namespace

void registerBossStage1() {
  registerProgramme(kStage1BossType, kStage1Boss);
  registerBossStage1Hull();
  registerBossStage1Pod();
}
