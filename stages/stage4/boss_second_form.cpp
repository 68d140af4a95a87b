// Boss 276: what is left of the stage-4 boss once its hull falls, the
// bastion's spire. It rises out of the wreck, growing to full size, and
// hangs on a broad wing (277) with a tail fin below it (278). They are
// taken apart from the bottom up: the fin swings and fans blades at the
// ship; once it is gone the wing opens and fires from its tips and in
// rings; once the wing is gone the spire itself lies open and fires its
// heaviest volleys. Its explosion ends the stage.
#include <algorithm>
#include <cstdlib>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/bosses/boss_volleys.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "stages/stage4/boss.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

constexpr int kStartScale = 20000, kGrowth = 256, kFullScale = 0x10000;
constexpr int kRiseFrames = 300, kRiseY = 180;
constexpr int kEdgeMargin = 160;
constexpr int kReach = 100;  // the wing's tips stay in view
// It swings 128 pixels to either side of the ship between two heights.
constexpr Weave kWeave{.offset = 128,
                       .period = 256,
                       .highY = 114,
                       .lowY = 160,
                       .heightPeriod = 160,
                       .x = {2048, 128},
                       .y = {2048, 64},
                       .edgeMargin = kEdgeMargin,
                       .reach = kReach};
constexpr int kHeldAtStart = 60;

constexpr int kWing = 0, kFin = 0;

int inView(int x, int ship) { return xInView(x, player.x[ship], kReach); }

// ---- 276: the second form --------------------------------------------------------------------

void formSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage4Part::wing, kWing, 0);
}

// Five aimed bullets, five times over, from each side of the spire.
void sideFans(int slot, int ship) {
  playShot(3);
  for (int s = -1; s <= 1; s += 2) {
    const FieldPoint from = offsetFrom(slot, 64 * s, 0);
    const int aim = aimFrom(from, ship);
    for (int d = 0; d <= 16; d += 4)
      for (int k = -2; k <= 2; ++k) fireFrom(from, normAngle(aim + 32 * k), 64, bulletKind::large, d, false);
  }
}

// Twenty-eight rings of sixteen, one after another: a tube of bullets.
void ringTube(int slot) {
  playShot(5);
  for (int d = 0; d <= 108; d += 4)
    for (int i = 0; i < 16; ++i) fireBullet(64 * i, e.x[slot], e.y[slot], 64, bulletKind::large, d, false);
}

// A slow flower: thirty-two bullets all round, leaving in waves.
void slowFlower(int slot) {
  for (int i = 0; i < 32; ++i)
    fireBullet(32 * i, e.x[slot], e.y[slot], 10, bulletKind::needle, 4 * std::abs(i % 8 - 4), false);
}

void lastStand(int slot, int ship) {
  const int t = e.timer[slot];
  const int f = e.fireTimer[slot] += 1;
  if (f % 4 == 0 && t > 1200) mirroredPair(e.x[slot], e.y[slot], f);
  if (f % 64 == 0) sideFans(slot, ship);
  if (f % 256 == 0) ringTube(slot);
  if (f % 32 == 0 && t > 240) slowFlower(slot);
  if (t < kHeldAtStart) holdHp(slot);
}

void formActive(int slot, int ship) {
  using namespace stage4FormPhase;
  const int phaseAtStart = e.phase[slot];
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  switch (phaseAtStart) {
    case rise:
      e.scale[slot] = std::min(e.scale[slot] + kGrowth, kFullScale);
      easeTowardX(slot, inView(0, ship), kFormRiseX);
      easeTowardY(slot, kRiseY * kPixel, kFormRiseY);
      if (e.timer[slot] >= kRiseFrames) e.phase[slot] = finFights;
      break;
    case finFights:
      weaveBesideShip(slot, ship, kWeave);
      if (partPresent(slot, kWing) && partInState(partSlot(slot, kWing), kFin, objectState::dying))
        e.phase[slot] = wingFights;
      break;
    case wingFights:
      weaveBesideShip(slot, ship, kWeave);
      if (partInState(slot, kWing, objectState::dying)) {
        e.phase[slot] = stage4FormPhase::lastStand;
        e.hitClass[slot] = hitClass::harmful;
      }
      break;
    default:
      weaveBesideShip(slot, ship, kWeave);
      lastStand(slot, ship);
      break;
  }
  moveByVelocity(slot);
  if (phaseAtStart != rise) keepInView(slot, player.x[ship], kReach);
  advanceBossPhase(slot, phaseAtStart);
}

void formDying(int slot, int) { bossExplosion(slot); }

// Wing and fin grow with the form and hang below it, their offsets scaled with it.
void hangBelow(int slot, int pixels) {
  const int carrier = parentOf(slot);
  e.scale[slot] = e.scale[carrier];
  followParent(slot, 0, pixels * kPixel / 64 * (e.scale[carrier] / 1024));
}

bool formRisen(int form) { return e.phase[form] != stage4FormPhase::rise; }

// ---- 277: the wing ----------------------------------------------------------------------------

constexpr int kWingBelow = 60, kTipOut = 56;
constexpr int kTipEvery = 96, kWingRingEvery = 200, kWingRing = 24;

void wingSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage4Part::fin, kFin, 0);
}

void wingActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  hangBelow(slot, kWingBelow);
  e.drawAngle[slot] = 0;
  if (partFallen(slot, kFin) && e.hitClass[slot] == hitClass::untouchable) e.hitClass[slot] = hitClass::harmful;
  if (e.hitClass[slot] == hitClass::harmful) {
    const int f = e.fireTimer[slot] += 1;
    if (f % kTipEvery == 0) {
      playShot(2);
      for (int s = -1; s <= 1; s += 2) {
        const FieldPoint tip = offsetFrom(slot, kTipOut * s, 8);
        const int aim = aimFrom(tip, ship);
        for (int k = -1; k <= 1; ++k) fireFrom(tip, normAngle(aim + 24 * k), 32, bulletKind::large, 0, false);
      }
    }
    if (f % kWingRingEvery == 0) {
      playShot(4);
      for (int i = 0; i < kWingRing; ++i)
        fireBullet(normAngle(f + 1024 * i / kWingRing), e.x[slot], e.y[slot], 20, bulletKind::small, 0, false);
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 278: the tail fin ------------------------------------------------------------------------

constexpr int kFinBelow = 52, kFinSway = 40, kFinSwayStep = 4;
constexpr int kBladeEvery = 120, kBlades = 7, kTipShotAt = 60;

void finActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int form = parentOf(parentOf(slot));
  hangBelow(slot, kFinBelow);
  // It swings like a tail and fans blades along its heading.
  e.heading[slot] = normAngle(256 + kFinSway * sin128[normAngle(kFinSwayStep * e.timer[slot])] / 128);
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  if (e.hitClass[slot] == hitClass::untouchable) {
    if (formRisen(form)) e.hitClass[slot] = hitClass::harmful;
  } else {
    const int f = stepFireTimer(slot, kBladeEvery);
    if (f == 0) {
      playShot(6);
      const FieldPoint tip = pointFrom(slot, tableUnits(40), e.heading[slot]);
      for (int j = 0; j < kBlades; ++j)
        fireFrom(tip, normAngle(e.heading[slot] + 24 * (j - 3)), 40, bulletKind::star, 2 * j, false);
    }
    if (f == kTipShotAt)
      for (int s = -1; s <= 1; s += 2) {
        const FieldPoint side = offsetFrom(slot, 40 * s, 16);
        fireFrom(side, aimFrom(side, ship), 56, bulletKind::round, 0, false);
      }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- The rows ---------------------------------------------------------------------------------

using namespace stage4Part;
constexpr int kShotProof = hitClass::untouchable;

constexpr PartType kSecondFormParts[] = {
    // It rises out of the wreck on its own: it does not go with the hull it
    // came from, whose group it keeps.
    {secondForm,
     secondFormStart(4000),
     kSingle,
     {formSetUp, formActive, formDying},
     [](int slot, int, int) { enemies.scale[slot] = kStartScale; }},
    bossPart(wing, 6000, 64, 48, kShotProof, 50000, kSingle, wingSetUp, wingActive),
    bossPart(fin, 6000, 64, 48, kShotProof, 50000, kSingle, nullptr, finActive),
};

}  // namespace

void registerBossStage4SecondForm() { registerParts(kSecondFormParts); }
