// The last boss's guards: the carapace (302) that covers the hull's face
// until the fight and then comes down to fight on its own, the two wing
// cannons (303) that flank it, each with its turning gun tip (304), and the
// drones (305) of the core's last programme.
//
//  part | hp    | box      | class      | points | what it does
//  -----|-------|----------|------------|--------|--------------------------------------------
//  302  | 18000 | 96 x 128 | 1, then 2  | 100000 | docked on the hull's face, hp held, until the
//       |       |          |            |        | core's fight begins; then descends to 150 pixels
//       |       |          |            |        | over the ship (120 frames) and follows it
//       |       |          |            |        | slowly: a two-armed spiral (kind 0, speed 24)
//       |       |          |            |        | every 6 frames and an aimed seven-way (kind 1,
//       |       |          |            |        | speed 36) every 160. Shot-proof while a wing
//       |       |          |            |        | cannon stands, for at most 180 frames; open, its
//       |       |          |            |        | spiral has four arms every 4 frames and its fan
//       |       |          |            |        | comes every 120. Its fall opens the hull.
//  303  | 1000  | 32 x 32  | 1, then 2  | 100000 | beside the carapace (136 pixels out) while it
//       |       |          |            |        | fights, else beside the hull (128 out); slides
//       |       |          |            |        | to its mount an eighth of the way each frame.
//       |       |          |            |        | Shot-proof while its tip stands, for at most 120
//       |       |          |            |        | frames; open, a three-way down (kind 1, speed
//       |       |          |            |        | 32) every 96 frames.
//  304  | 1000  | 32 x 32  | 2 in fight | 100000 | 32 pixels out from its wing, turning two units
//       |       |          |            |        | a frame toward the ship: a burst of six aimed
//       |       |          |            |        | shells (kind 5, speed 48) every 120 frames, the
//       |       |          |            |        | two tips half a cycle apart.
//  305  | 30    | 32 x 32  | 1, then 10 | 100    | five fan out from the core (96 units apart
//       |       |          |            |        | round straight down), slowing for 40 frames;
//       |       |          |            |        | hover 50 frames turning to the ship and fire one
//       |       |          |            |        | aimed shot (kind 1, speed 32); then dive along
//       |       |          |            |        | their heading, faster and faster, and are gone
//       |       |          |            |        | past the field's edge.
//
// Taking the tips off opens the wings, the wings' fall opens the carapace
// early, and every piece shot off takes its fire with it. The guards hold
// only a few seconds each: the carapace's 18000 hit points are fight
// enough, and a player who cannot reach the wings is not kept waiting.
#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "stages/stage6/boss.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;
// The carapace's moves: it hurries over the ship, then follows it at its hover height.
constexpr Ease kCarapaceHurry{3072, 128}, kCarapaceFollow{1024, 32};

// Whether the core has begun its fight (the dialogue is over).
bool fightBegun(int core) { return e.phase[core] >= stage6Phase::carapaceFights; }

// ---- 302: the carapace -------------------------------------------------------------------

constexpr int kDockBelow = 24 * kPixel;
constexpr int kDescendFrames = 120, kHoverY = 150 * kPixel, kGuardFrames = 180;
constexpr int kCarapaceReach = 168;
constexpr int kSpiralBelow = 40 * kPixel, kFanBelow = 96 * kPixel;

bool wingStanding(int hull, int index) { return partInState(hull, index, objectState::active); }

void carapaceFire(int slot, int ship, int every, int arms, int fanEvery) {
  const int f = stepFireTimer(slot, 960);
  if (f % every == 0) {
    for (int i = 0; i < arms; ++i)
      fireBullet(normAngle(12 * f + 1024 * i / arms), e.x[slot], e.y[slot] + kSpiralBelow, 24, bulletKind::small, 0,
                 true);
  }
  if (f % fanEvery == 0) {
    playSe(se::shot(4));
    const int sy = e.y[slot] + kFanBelow, aim = aimAtShipFrom(e.x[slot], sy, ship);
    for (int i = -3; i <= 3; ++i) fireBullet(normAngle(aim + 24 * i), e.x[slot], sy, 36, bulletKind::round, 0, true);
  }
}

void carapaceActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int hull = parentOf(slot), core = ancestor(slot, 2);
  const int shipX = player.x[ship];
  e.drawAngle[slot] = 0;
  switch (phaseAtStart) {
    case stage6CarapacePhase::docked:
      holdHp(slot);
      followParent(slot, 0, kDockBelow);
      if (fightBegun(core)) e.phase[slot] = stage6CarapacePhase::descend;
      break;
    case stage6CarapacePhase::descend:
      holdHp(slot);
      easeToward(slot, xInView(shipX, shipX, kCarapaceReach), kHoverY, kCarapaceHurry);
      if (e.timer[slot] >= kDescendFrames) e.phase[slot] = stage6CarapacePhase::guarded;
      break;
    case stage6CarapacePhase::guarded:
      easeTowardX(slot, xInView(shipX, shipX, kCarapaceReach), kCarapaceFollow);
      easeTowardY(slot, kHoverY, kCarapaceFollow);
      carapaceFire(slot, ship, 6, 2, 160);
      if ((!wingStanding(hull, stage6HullSlot::leftWing) && !wingStanding(hull, stage6HullSlot::rightWing)) ||
          e.timer[slot] >= kGuardFrames) {
        e.hitClass[slot] = hitClass::shootable;
        e.phase[slot] = stage6CarapacePhase::open;
      }
      break;
    default:
      easeTowardX(slot, xInView(shipX, shipX, kCarapaceReach), kCarapaceFollow);
      easeTowardY(slot, kHoverY, kCarapaceFollow);
      carapaceFire(slot, ship, 4, 4, 120);
      break;
  }
  if (phaseAtStart != stage6CarapacePhase::docked) moveByVelocity(slot);
  // Off the hull it keeps itself and its wings in view from its first frame.
  if (e.phase[slot] != stage6CarapacePhase::docked) keepInView(slot, shipX, kCarapaceReach);
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 303: the wing cannons ---------------------------------------------------------------

constexpr int kTipIndex = 0;
constexpr int kBesideCarapace = 136 * kPixel, kCarapaceWingY = -24 * kPixel;
constexpr int kBesideHull = 128 * kPixel, kHullWingY = 48 * kPixel;
constexpr int kWingGuardFrames = 120, kWingEvery = 96;

void wingSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage6Part::gunTip, kTipIndex, 0);
}

void wingActive(int slot, int ship) {
  (void)ship;
  const int phaseAtStart = e.phase[slot];
  const int hull = parentOf(slot), core = ancestor(slot, 2), s = pairSide(slot);
  const int carapace = partSlot(hull, stage6HullSlot::carapace);
  int mx = e.x[hull] + s * kBesideHull, my = e.y[hull] + kHullWingY;
  if (partInState(hull, stage6HullSlot::carapace, objectState::active) &&
      e.phase[carapace] != stage6CarapacePhase::docked) {
    mx = e.x[carapace] + s * kBesideCarapace;
    my = e.y[carapace] + kCarapaceWingY;
  }
  e.x[slot] += (mx - e.x[slot]) / 8;
  e.y[slot] += (my - e.y[slot]) / 8;
  e.drawAngle[slot] = 0;
  switch (phaseAtStart) {
    case 0:
      holdHp(slot);
      if (fightBegun(core)) e.phase[slot] = 1;
      break;
    case 1:
      if (partFallen(slot, kTipIndex) || e.timer[slot] >= kWingGuardFrames) {
        e.hitClass[slot] = hitClass::shootable;
        e.phase[slot] = 2;
      }
      break;
    default:
      stepFireTimer(slot, kWingEvery);
      if (e.fireTimer[slot] == 0) {
        playSe(se::shot(5));
        for (int d = -40; d <= 40; d += 40)
          fireBullet(256 + d, e.x[slot], e.y[slot] + 24 * kPixel, 32, bulletKind::round, 0, true);
      }
      break;
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 304: the gun tips -------------------------------------------------------------------

constexpr int kTipOut = 32, kMuzzleOut = 48, kTipCycle = 120, kBurstFrames = 24;

void tipSetUp(int slot, int) {
  activate(slot);
  e.fireTimer[slot] = e.mirror[slot] * kTipCycle / 2;
}

void tipActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int wing = parentOf(slot), core = ancestor(slot, 3);
  turnToward(slot, aimAtShip(slot, ship));
  turnToward(slot, aimAtShip(slot, ship));
  const int h = e.heading[slot];
  e.x[slot] = e.x[wing] + kTipOut * 8 * cos128[h];
  e.y[slot] = e.y[wing] + kTipOut * 8 * sin128[h];
  e.drawAngle[slot] = normAngle(h - 256);
  if (phaseAtStart == 0) {
    holdHp(slot);
    if (fightBegun(core)) {
      e.hitClass[slot] = hitClass::shootable;
      e.phase[slot] = 1;
    }
  } else {
    const int f = stepFireTimer(slot, kTipCycle);
    if (f == 0) playSe(se::shot(2));
    if (f < kBurstFrames && f % 4 == 0)
      fireBullet(h, e.x[slot] + kMuzzleOut * 8 * cos128[h], e.y[slot] + kMuzzleOut * 8 * sin128[h], 48,
                 bulletKind::star, 0, true);
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 305: the drones ---------------------------------------------------------------------

constexpr int kFanStep = 96, kFlyOutFrames = 40, kHoverFrames = 50, kShotAt = 25;

void droneCreated(int slot, int, int index) {
  e.heading[slot] = normAngle(256 - (index - stage6Slot::drones / 2) * kFanStep);  // the first on the left
}

void droneActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int t = e.timer[slot], h = e.heading[slot];
  switch (phaseAtStart) {
    case 0:
      e.vx[slot] = (kFlyOutFrames - t) * cos128[h];
      e.vy[slot] = (kFlyOutFrames - t) * sin128[h];
      if (t >= kFlyOutFrames) {
        e.hitClass[slot] = hitClass::harmful;
        e.phase[slot] = 1;
      }
      break;
    case 1:
      e.vx[slot] = 0;
      e.vy[slot] = 0;
      for (int i = 0; i < 4; ++i) turnToward(slot, aimAtShip(slot, ship));
      if (t == kShotAt) fireBullet(aimAtShip(slot, ship), e.x[slot], e.y[slot], 32, bulletKind::round, 0, true);
      if (t >= kHoverFrames) e.phase[slot] = 2;
      break;
    default: {
      const int speed = 8 + (t < 56 ? t : 56);
      e.vx[slot] = speed * cos128[h] / 2;
      e.vy[slot] = speed * sin128[h] / 2;
      break;
    }
  }
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  moveByVelocity(slot);
  // Gone past the field's edge (alone: its group is the boss's).
  if (e.y[slot] > (fieldMaxY + 64) * kPixel || e.y[slot] < (fieldMinY - 128) * kPixel ||
      e.x[slot] < (fieldMinX - 64) * kPixel || e.x[slot] > (fieldMaxX + 64) * kPixel) {
    e.state[slot] = objectState::free;
    return;
  }
  advancePhaseTimer(slot, phaseAtStart);
}

using namespace stage6Part;
constexpr int kShotProof = hitClass::untouchable;

constexpr PartType droneRow() {
  PartType row = bossPart(drone, 30, 32, 32, kShotProof, 100, kSingle, nullptr, droneActive);
  row.created = droneCreated;
  return row;
}

constexpr PartType kRows[] = {
    bossPart(carapace, 18000, 96, 128, kShotProof, 100000, kSingle, nullptr, carapaceActive),
    bossPart(wing, 1000, 32, 32, kShotProof, 100000, pairFrom(stage6HullSlot::leftWing), wingSetUp, wingActive),
    bossPart(gunTip, 1000, 32, 32, kShotProof, 100000, kParentsSide, tipSetUp, tipActive),
    droneRow(),
};

}  // namespace

void registerBossStage6Guards() { registerParts(kRows); }
