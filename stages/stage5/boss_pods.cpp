// The stage-5 boss's flanks: two pods (291) swinging on short arms beside
// the body, each carrying a mine (292) under it.
//
//  part | hp   | box     | class | points | what it does
//  -----|------|---------|-------|--------|---------------------------------------------
//  291  | 6000 | 48 x 48 | 10    | 200000 | swings 96 pixels out from the body and bobs; held
//       |      |         |       |        | while the body enters (180 frames); then an aimed
//       |      |         |       |        | three-way (kind 1, speed 40) every 160 frames, the
//       |      |         |       |        | two pods half a cycle apart; once its mine is gone
//       |      |         |       |        | it answers with an aimed five-way (kind 1, speed 44)
//       |      |         |       |        | every 96 frames
//  292  | 600  | 16 x 16 | 10    | 10000  | hangs 40 pixels under its pod; every 240 frames
//       |      |         |       |        | (the right one 120 later) it is thrown at where the
//       |      |         |       |        | ship was (ease 4096, 256; at most 90 frames), bursts
//       |      |         |       |        | there in an aimed ring of 12 (kind 0, speed 24) and
//       |      |         |       |        | is reeled back in (ease 3072, 256)
//
// Shooting a mine off makes its pod fire faster but leaves it without the
// bursts that come down on the ship; shooting a pod off ends both.
#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "stages/stage5/boss.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;
// The tuning of a pod's moves: out to its anchors and back to dock.
constexpr Ease kPodFlyOut{4096, 256}, kPodDock{3072, 256};

// ---- 291: the pods ----------------------------------------------------------------------

constexpr int kPodOut = 96 * kPixel, kPodBelow = 24 * kPixel, kPodSwing = 64;  // swing: 8 pixels each way
constexpr int kPodWarmUp = 180;
constexpr int kPodCycle = 160, kAngryCycle = 96;
constexpr int kMuzzleBelow = 32 * kPixel;
constexpr int kMineIndex = 0;

void podSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage5Part::mine, kMineIndex, 0);
  e.fireTimer[slot] = e.mirror[slot] * kPodCycle / 2;  // the two pods fire in turn
}

void fan(int slot, int ship, int count, int step, int speed) {
  const int mx = e.x[slot], my = e.y[slot] + kMuzzleBelow;
  const int aim = aimAtShipFrom(mx, my, ship);
  for (int i = 0; i < count; ++i)
    fireBullet(normAngle(aim + step * (i - count / 2)), mx, my, speed, bulletKind::round, 0, true);
}

void podActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int body = parentOf(slot), s = pairSide(slot), t = e.timer[slot];
  // Swinging on its arm: out and back, and up and down a quarter turn later.
  e.x[slot] = e.x[body] + s * (kPodOut + kPodSwing * cos128[normAngle(4 * t)]);
  e.y[slot] = e.y[body] + kPodBelow + kPodSwing * sin128[normAngle(4 * t + 256 * e.mirror[slot])];
  e.drawAngle[slot] = 0;
  switch (phaseAtStart) {
    case stage5PodPhase::warmUp:
      holdHp(slot);
      if (t >= kPodWarmUp) e.phase[slot] = stage5PodPhase::withMine;
      break;
    case stage5PodPhase::withMine:
      stepFireTimer(slot, kPodCycle);
      if (e.fireTimer[slot] == 0) {
        playSe(se::shot(3));
        fan(slot, ship, 3, 24, 40);
      }
      if (partFallen(slot, kMineIndex)) {
        e.phase[slot] = stage5PodPhase::mineLost;
        e.fireTimer[slot] = 0;
      }
      break;
    default:
      stepFireTimer(slot, kAngryCycle);
      if (e.fireTimer[slot] == 0) {
        playSe(se::shot(3));
        fan(slot, ship, 5, 24, 44);
      }
      break;
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 292: the mines ---------------------------------------------------------------------

constexpr int kMineBelow = 40 * kPixel;
constexpr int kMineWait = 240, kMineFlight = 90;
constexpr int kLowestThrow = 360 * kPixel, kMineReach = 16;
constexpr int kBurstCount = 12;

int dockX(int slot) { return e.x[parentOf(slot)]; }
int dockY(int slot) { return e.y[parentOf(slot)] + kMineBelow; }

void mineSetUp(int slot, int) {
  activate(slot);
  e.timer[slot] = -kMineWait / 2 * e.mirror[slot];  // the right mine waits half a cycle longer
}

void mineActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  e.drawAngle[slot] = normAngle(4 * e.timer[slot]);  // it spins
  switch (phaseAtStart) {
    case stage5MinePhase::docked:
      e.x[slot] = dockX(slot);
      e.y[slot] = dockY(slot);
      e.vx[slot] = 0;
      e.vy[slot] = 0;
      if (e.timer[slot] >= kMineWait && e.phase[parentOf(slot)] != stage5PodPhase::warmUp) {
        e.anchorX[slot] = xInView(player.x[ship], player.x[ship], kMineReach);
        e.anchorY[slot] = player.y[ship] < kLowestThrow ? player.y[ship] : kLowestThrow;
        e.phase[slot] = stage5MinePhase::thrown;
      }
      break;
    case stage5MinePhase::thrown:
      easeToward(slot, e.anchorX[slot], e.anchorY[slot], kPodFlyOut);
      moveByVelocity(slot);
      if (near(slot, e.anchorX[slot], e.anchorY[slot], kMineReach) || e.timer[slot] >= kMineFlight) {
        playSe(se::shot(4));
        const int aim = aimAtShip(slot, ship);
        for (int i = 0; i < kBurstCount; ++i)
          fireBullet(normAngle(aim + 1024 * i / kBurstCount), e.x[slot], e.y[slot], 24, bulletKind::small, 0, true);
        e.phase[slot] = stage5MinePhase::reeledIn;
      }
      break;
    default:
      easeToward(slot, dockX(slot), dockY(slot), kPodDock);
      moveByVelocity(slot);
      if (near(slot, dockX(slot), dockY(slot), 8)) e.phase[slot] = stage5MinePhase::docked;
      break;
  }
  advancePhaseTimer(slot, phaseAtStart);
}

using namespace stage5Part;

constexpr PartType kRows[] = {
    bossPart(pod, 6000, 48, 48, hitClass::harmful, 200000, pairFrom(stage5Slot::leftPod), podSetUp, podActive),
    bossPart(mine, 600, 16, 16, hitClass::harmful, 10000, kParentsSide, mineSetUp, mineActive),
};

}  // namespace

void registerBossStage5Pods() { registerParts(kRows); }
