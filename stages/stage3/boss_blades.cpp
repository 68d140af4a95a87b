// The halberd's blades (256) and fins (259), created when its eye falls,
// with the guns they carry (257, 259's 260).
//
// Both fly out from the hull, wide to the sides (the blades) or low
// beside the ship (the fins), then come back and dock on its flanks with a
// clang and a shower of debris: the blades high at its shoulders, the fins
// low at its hips, where they swing to and fro. Neither fires; nothing of
// them can be destroyed until it has docked. Docked, the blade guns cut
// slashes of five that open outward and down, out of step with each
// other, and the fin guns sprinkle a stream along their swinging fins.
// Every piece is worth shooting off: a blade's fall takes its gun along,
// and both blades down early bring the hull's late attacks forward.
#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/particles.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "stages/stage3/boss.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

using namespace stage3;

const EnemyView& e = enemies;

constexpr int kWaitFrames = 60, kFlyOutFrames = 300;
constexpr int kDockDebris = 32;
// A blade or fin flying out stays where a player sees it whole.
constexpr int kPartReach = 72;

struct Flight {
  int outX, outY, outSpeed, outAccel;  // the fly-out point from the body (pixels) and its easing
  int dockX, dockY, dockSpeed, dockAccel;
  int dockWithin;  // pixels on both axes
};
constexpr Flight kBladeFlight = {192, 0, 2000, 64, kBladeDockX, kBladeDockY, 1024, 512, 8};
constexpr Flight kFinFlight = {128, 256, 2000, 256, kFinDockX, kFinDockY, 4096, 2048, 16};

void dock(int slot) {
  playSe(se::kMt1);
  for (int k = 0; k < kDockDebris; ++k) spawnDebris(e.x[slot], e.y[slot]);
}

// The common flight of a blade or fin: waits, flies out, docks, rides on
// the body. Its hit points hold until it has docked. The fly-out point is
// held inside the view.
void fly(int slot, int ship, const Flight& f) {
  const int phaseAtStart = e.phase[slot];
  const int body = parentOf(slot);
  const int s = pairSide(slot);
  e.heading[slot] = e.heading[body];
  const int bx = e.x[body], by = e.y[body];
  const int dockX = bx + s * f.dockX * kPixel, dockY = by + f.dockY * kPixel;
  switch (phaseAtStart) {
    case stage3DockPhase::wait:
      if (e.timer[slot] >= kWaitFrames) {
        e.hitClass[slot] = hitClass::harmful;
        e.phase[slot] = stage3DockPhase::flyOut;
      }
      break;
    case stage3DockPhase::flyOut:
      easeToward(slot, xInView(bx + s * f.outX * kPixel, player.x[ship], kPartReach), by + f.outY * kPixel, f.outSpeed,
                 f.outAccel);
      if (e.timer[slot] >= kFlyOutFrames) e.phase[slot] = stage3DockPhase::docking;
      break;
    case stage3DockPhase::docking: easeToward(slot, dockX, dockY, f.dockSpeed, f.dockAccel); break;
    default: break;
  }
  if (e.phase[slot] == stage3DockPhase::docked) {
    e.vx[slot] = e.vy[slot] = 0;
    e.x[slot] = dockX;
    e.y[slot] = dockY;
  } else {
    holdHp(slot);
    moveByVelocity(slot);
    if (phaseAtStart == stage3DockPhase::docking && near(slot, dockX, dockY, f.dockWithin)) {
      e.phase[slot] = stage3DockPhase::docked;
      dock(slot);
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// A gun on a blade or fin `ahead` pixels along its carrier's heading; hit
// points held until the carrier has docked. True when it may fire.
bool mountGun(int slot, int ahead) {
  const int carrier = parentOf(slot);
  const int h = e.heading[carrier];
  e.heading[slot] = h;
  e.drawAngle[slot] = normAngle(h - 256);
  e.x[slot] = e.x[carrier] + ahead * 8 * cos128[h];
  e.y[slot] = e.y[carrier] + ahead * 8 * sin128[h];
  if (e.phase[carrier] == stage3DockPhase::docked) return true;
  holdHp(slot);
  return false;
}

// ---- 256: the blades ------------------------------------------------------------------

void bladeSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage3Part::bladeGun, 0, 0);
}

void bladeActive(int slot, int ship) {
  fly(slot, ship, kBladeFlight);
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
}

// ---- 257: the blade guns ---------------------------------------------------------------

constexpr int kBladeGunAhead = 52, kSlashEvery = 96;

void bladeGunSetUp(int slot, int) {
  activate(slot);
  e.fireTimer[slot] = e.mirror[slot] * kSlashEvery / 2;
}

void bladeGunActive(int slot, int ship) {
  if (!mountGun(slot, kBladeGunAhead)) return;
  if (stepFireTimer(slot, kSlashEvery) != 0 || shipOver(slot, ship)) return;
  // Five bullets from straight down opening to its own side, each a
  // little later: a slash.
  playSe(se::shot(3));
  const int s = pairSide(slot);
  for (int k = 0; k < 5; ++k)
    fireBullet(normAngle(256 - s * 32 * k), e.x[slot], e.y[slot], 24, bulletKind::needle, 2 * k, false);
}

// ---- 259: the fins ----------------------------------------------------------------------

constexpr int kFinSwing = 64, kFinSwingRate = 6;

void finSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage3Part::finGun, 0, 0);
}

void finActive(int slot, int ship) {
  fly(slot, ship, kFinFlight);
  if (e.phase[slot] == stage3DockPhase::docked) {
    // Docked, it swings to and fro by up to 64 units, the two in mirror.
    const int swing = kFinSwing * sin128[normAngle(kFinSwingRate * e.timer[slot])] / 128;
    e.heading[slot] = normAngle(e.heading[slot] + pairSide(slot) * swing);
  }
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
}

// ---- 260: the fin guns -----------------------------------------------------------------

constexpr int kFinGunAhead = 24, kSprinkleEvery = 20;

void finGunActive(int slot, int ship) {
  if (!mountGun(slot, kFinGunAhead)) return;
  if (stepFireTimer(slot, kSprinkleEvery) != 0 || shipOver(slot, ship)) return;
  fireBullet(e.heading[slot], e.x[slot], e.y[slot], 36, bulletKind::large, 0, false);
}

// ---- The rows ---------------------------------------------------------------------------

using namespace stage3Part;
constexpr int kShotProof = hitClass::untouchable, kHarmful = hitClass::harmful;

// A blade gun has 600 hit points. Blades and fins take hits from the moment they
// leave, but lose nothing until they dock.
constexpr PartType kBladeParts[] = {
    //       type      hp    box     class       score  side          set-up         act
    bossPart(blade, 1500, 32, 64, kShotProof, 50000, pairFrom(3), bladeSetUp, bladeActive),
    bossPart(bladeGun, 600, 16, 16, kHarmful, 5000, kParentsSide, bladeGunSetUp, bladeGunActive),
    bossPart(fin, 1000, 32, 32, kHarmful, 5000, pairFrom(5), finSetUp, finActive),
    bossPart(finGun, 700, 16, 16, kHarmful, 5000, kParentsSide, nullptr, finGunActive),
};

}  // namespace

void registerBossStage3Blades() { registerParts(kBladeParts); }
