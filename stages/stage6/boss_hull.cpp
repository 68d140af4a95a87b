// Part 301: the last boss's hull, its main attacking part, 167 pixels under
// the core. It sends its carapace (302) and wing cannons (303) into the
// fight and stays shot-proof until the carapace falls; then it fires
// streams square to the ship's line, crossing spokes and a wide fan, and
// after 1320 frames a slow spiral with rings of aimed streams.
#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "stages/stage6/boss.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

constexpr int kUnderCore = 167 * kPixel;
constexpr int kSettleFrames = 18, kStreamsFrames = 1320;
constexpr int kFireWrap = 1024, kOpensAfter = 240, kSpiralAfter = 300;
constexpr int kTopMuzzle = 64 * kPixel, kBottomMuzzle = 98 * kPixel, kSideMuzzle = 38 * kPixel;
constexpr int kFadeStep = 4;

// Registers three child parts under hull slots, so that partInState can later find the carapace by
// its slot.
void setUp(int slot, int) {
  activate(slot);
  spawnChild(-1, slot, stage6Part::carapace, stage6HullSlot::carapace, -4);
  spawnChild(1, slot, stage6Part::wing, stage6HullSlot::leftWing, 2);
  spawnChild(1, slot, stage6Part::wing, stage6HullSlot::rightWing, 2);
}

int aimFrom(int x, int y, int ship) { return aimAtShipFrom(x, y, ship); }

// Fires nothing until the hull's timer passes 240. The fire timer wraps at 1024, so on a frame
// where f is a multiple of 256, all three volleys below fire together.
void streams(int slot, int ship) {
  const int f = stepFireTimer(slot, kFireWrap);
  if (e.timer[slot] <= kOpensAfter) return;
  const int x = e.x[slot], y = e.y[slot];
  if (f % 256 == 0) {
    // Two long streams square to the line to the ship.
    playSe(se::shot(4));
    const int sy = y - kTopMuzzle, aim = aimFrom(x, sy, ship);
    for (int c = 0; c < 2; ++c) {
      const int offset = c == 0 ? -256 : 256;
      // Each stream is 48 snake bullets released two frames apart, one at speed 80 and one at 81.
      // A 256 offset is a quarter turn, taking angle 256 as straight down.
      for (int k = 0; k < 48; ++k) fireBullet(normAngle(aim + offset), x, sy, 80 + c, bulletKind::snake, 2 * k, true);
    }
  }
  if (f % 8 == 0) {
    // Crossing spokes from its two sides.
    fireBullet(normAngle(256 - (4 * f % 1024)), x - kSideMuzzle, y, 24, bulletKind::small, 0, true);
    fireBullet(normAngle(256 + (4 * f % 1024)), x + kSideMuzzle, y, 24, bulletKind::small, 0, true);
  }
  if (f % 128 == 0) {
    playSe(se::shot(3));
    const int sy = y + kBottomMuzzle, aim = aimFrom(x, sy, ship);
    // 16 clusters 64 apart span the full circle, with six arrows 5 units apart in each: 96 bullets
    // per volley.
    for (int g = 0; g < 16; ++g)
      for (int j = 0; j < 6; ++j) fireBullet(normAngle(aim + 64 * g + 5 * j), x, sy, 16, bulletKind::arrow, 0, true);
  }
}

int absolute(int v) { return v < 0 ? -v : v; }

void spiral(int slot, int ship) {
  const int f = stepFireTimer(slot, kFireWrap);
  const int x = e.x[slot], y = e.y[slot];
  if (f % 128 == 0) {
    for (int c = 0; c < 2; ++c) {
      const int sx = x + (32 - 64 * c) * kPixel, aim = aimFrom(sx, y, ship);
      const int offset = c == 0 ? -64 : 64;
      // Two muzzles 32 pixels either side of centre. Each fires 16 weavers aimed 64 units off the
      // ship's line, with delays 0 to 60 in steps of 4.
      for (int m = 0; m < 16; ++m) fireBullet(normAngle(aim + offset), sx, y, 56 + c, bulletKind::weaver, 4 * m, true);
    }
  }
  if (f % 256 == 64 && e.timer[slot] > kSpiralAfter) {
    playSe(se::shot(2));
    const int sy = y + kBottomMuzzle, aim = aimFrom(x, sy, ship);
    // 256 bullets 12 units apart wind three times round. Speed runs from 32 at b%16 = 0 down to 8
    // at b%16 = 8. A delay is set only for b%32 in 11..21, peaking at 16 for b%32 = 16, so those
    // bullets come out late.
    for (int b = 0; b < 256; ++b) {
      const int delay = 16 - 3 * absolute(b % 32 - 16);
      fireBullet(normAngle(aim + 12 * b), x, sy, 8 + 3 * absolute(b % 16 - 8), bulletKind::small, delay > 0 ? delay : 0,
                 true);
    }
  }
  if (f % 128 == 64) {
    playSe(se::shot(1));
    const int sy = y - kTopMuzzle, aim = aimFrom(x, sy, ship);
    // Five hunters at -180, -90, 0, 90 and 180 from the aim, on the frames halfway between the
    // weaver bursts.
    for (int d = -180; d <= 180; d += 90) fireBullet(normAngle(aim + d), x, sy, 56, bulletKind::recoilHunter, 0, true);
  }
}

void active(int slot, int ship) {
  // The switch runs on the phase read at frame start, and that same phase is handed to
  // advanceBossPhase.
  const int phaseAtStart = e.phase[slot];
  const int core = parentOf(slot);
  e.heading[slot] = 256;
  e.drawAngle[slot] = 0;
  // The hull is re-pinned under its parent core every frame, so it follows the core's movement.
  e.x[slot] = e.x[core];
  e.y[slot] = e.y[core] + kUnderCore;
  switch (phaseAtStart) {
    case stage6HullPhase::settle:
      if (e.timer[slot] >= kSettleFrames) e.phase[slot] = stage6HullPhase::covered;
      break;
    case stage6HullPhase::covered:
      if (partInState(slot, stage6HullSlot::carapace, objectState::dying)) {
        e.hitClass[slot] = hitClass::shootable;
        e.phase[slot] = stage6HullPhase::streams;
      }
      break;
    case stage6HullPhase::streams:
      streams(slot, ship);
      if (e.timer[slot] >= kStreamsFrames) e.phase[slot] = stage6HullPhase::spiral;
      break;
    default: spiral(slot, ship); break;
  }
  advanceBossPhase(slot, phaseAtStart);
}

void dying(int slot, int ship) {
  // Fades 4 per frame and clamps at zero instead of going negative: an alpha of 255 reaches 0
  // after 64 frames.
  e.alpha[slot] = e.alpha[slot] > kFadeStep ? e.alpha[slot] - kFadeStep : 0;
  bossPartDeath(slot, ship);
}

constexpr PartType kRows[] = {
    {stage6Part::hull,
     {.hp = 18000,
      .halfWidth = 96,
      .halfHeight = 128,
      .hitClass = hitClass::untouchable,
      .score = 100000,
      .heading = 256},
     kSingle,
     {setUp, active, dying, ParentRule::diesWhenParentStops}},
};

}  // namespace

void registerBossStage6Hull() { registerParts(kRows); }
