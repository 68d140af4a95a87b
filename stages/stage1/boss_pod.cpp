// The weapon pod of boss 200 (206) and what hangs from it: two arms (207)
// with claws (208) and two rod arms (209) with rods (210). The pod attacks on
// its own, climbs off the top of the screen and docks on the boss, whose
// sides the arms and rods then take.
#include <algorithm>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/particles.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "stages/stage1/boss.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

// Short alias through which every function below reads and writes the enemy arrays by slot.
const EnemyView& e = enemies;

// How far a claw or a rod stands out from its arm (table units).
int32_t& reachOut(int slot) { return e.work8[slot]; }

// A point `r` table units from (x, y) along angle a.
int alongX(int x, int a, int r) { return x + r * cos128[normAngle(a)]; }
int alongY(int y, int a, int r) { return y + r * sin128[normAngle(a)]; }

// With a count of zero or less no debris is spawned.
void spawnDebrisPieces(int x, int y, int count) {
  for (int k = 0; k < count; ++k) spawnDebris(x, y);
}

// ---- 206: the pod -----------------------------------------------------------

constexpr int kPodSearchOffset = 10;
constexpr BannerCards kPodCards{9, 10};  // its warning cards as it comes out (picture rows of the stage)
// Subtracted from the boss's y both while the pod eases in to dock and while it rides docked, so
// the two positions agree.
constexpr int kDockHeight = 240 * kPixel;

// Child indexes 0 and 1 are the arms and 2 and 3 the rod arms, matching pairFrom(0) and
// pairFrom(2) in the rows table; index 0 is also the part that podActive waits on in phase 3.
void podSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage1Part::arm, 0, kPodSearchOffset);
  spawnChild(1, slot, stage1Part::arm, 1, kPodSearchOffset);
  spawnChild(1, slot, stage1Part::rodArm, 2, kPodSearchOffset);
  spawnChild(1, slot, stage1Part::rodArm, 3, kPodSearchOffset);
}

// Twin streams that open and close, and a fan that sweeps outward.
void podVolley(int slot) {
  // ft is read after stepping, so the twin streams fire on every 16th step of the 256-step cycle
  // and the fan on every 4th.
  stepFireTimer(slot, 256);
  const int ft = e.fireTimer[slot];
  const int h = e.heading[slot];
  if (ft % 16 == 0) {
    playSe(se::shot(5));
    // Each stream turns 4 angle units per timer step, mirrored about the heading, so the pair
    // opens out and closes again over each cycle.
    fireBullet(normAngle(h + 4 * ft), e.x[slot], e.y[slot], 32, bulletKind::rice, 0, true);
    fireBullet(normAngle(h - 4 * ft), e.x[slot], e.y[slot], 32, bulletKind::rice, 0, true);
  }
  if (ft % 4 == 0) {
    // The fan's offset wraps inside 320; for example ft = 0 gives 1024 % 320 = 64, and ft = 4
    // gives 1008 % 320 = 48, so each volley sits 16 units nearer the heading until it wraps. Speed
    // also climbs with ft % 80.
    const int r = (4 * (256 - ft)) % 320;
    fireBullet(normAngle(h + 64 + r), e.x[slot], e.y[slot], 32 + ft % 80, bulletKind::needle, 0, true);
    fireBullet(normAngle(h - 64 - r), e.x[slot], e.y[slot], 32 + ft % 80, bulletKind::needle, 0, true);
  }
}

// The tuning of the pod's moves: coming out beside the boss, swinging over
// the ship, taking the middle, climbing above the screen and docking; and of
// its claws and rod arms, which fling out fast and settle on their places.
constexpr Ease kComeOutX{128, 128}, kComeOutY{4096, 128}, kSwingX{6144, 512}, kSwingY{1600, 64};
constexpr Ease kTakeMiddle{2048, 256}, kClimbX{1600, 256}, kClimbY{6144, 256}, kDock{2048, 1024};
constexpr Ease kFlingOut{4096, 2048}, kSnapTo{4096, 4096};
void podActive(int slot, int ship) {
  // The phase is captured before the switch because the cases change e.phase; advancePhaseTimer
  // gets the starting value, while the docking check below reads the new one.
  const int phaseAtStart = e.phase[slot];
  const int boss = parentOf(slot);
  const int t = e.timer[slot];
  // holdHp runs through phase 4, so it stops only once the pod has docked.
  if (phaseAtStart <= 4) holdHp(slot);
  switch (phaseAtStart) {
    case 0:
      // The pod holds still for its first 180 frames, then faces heading 256 and eases out beside
      // the boss.
      if (t > 180) {
        e.heading[slot] = 256;
        easeTowardX(slot, e.x[boss] + 160 * kPixel, kComeOutX);
        easeTowardY(slot, 200 * kPixel, kComeOutY);
      }
      if (t == 300) {
        showBannerCards(kPodCards);
      }
      if (t >= 480) e.phase[slot] = 1;
      break;
    case 1: {
      turnToward(slot, aimAtShip(slot, ship));
      // alternate picks +128 or -128 pixels from the timer, so the pod swings from one side of the
      // ship to the other.
      const int offset = alternate(t, 64, 128 * kPixel, -128 * kPixel);
      easeTowardX(slot, player.x[ship] + offset, kSwingX);
      easeTowardY(slot, 128 * kPixel, kSwingY);
      edgeTurn(slot, 160);
      podVolley(slot);
      if (t >= 720) e.phase[slot] = 2;
      break;
    }
    case 2:
      // Called twice to double the turn rate while the pod squares up to heading 256.
      turnToward(slot, 256);
      turnToward(slot, 256);
      easeToward(slot, 0, 160 * kPixel, kTakeMiddle);
      if (t >= 120) {
        playSe(se::kMt2);
        e.phase[slot] = 3;
      }
      break;
    case 3:
      easeTowardX(slot, 0, kClimbX);
      easeTowardY(slot, -160 * kPixel, kClimbY);
      // The pod keeps climbing until part 0, the first arm, reaches phase 3, which the arm sets
      // when it locks onto the boss's side.
      if (partReachedPhase(slot, 0, 3)) e.phase[slot] = 4;
      break;
    case 4:
      easeToward(slot, e.x[boss], e.y[boss] - kDockHeight, kDock);
      if (near(slot, e.x[boss], e.y[boss] - kDockHeight, 8)) {
        e.phase[slot] = 5;
        playSe(se::kMt1);
      }
      break;
    default: break;
  }
  // This checks the phase after the switch, so the pod snaps onto the boss on the very frame phase
  // 4 hands over to 5.
  if (e.phase[slot] >= 5) {
    // Docked: it rides on the boss.
    e.frame[slot] = 1;
    e.vx[slot] = e.vy[slot] = 0;
    e.x[slot] = e.x[boss];
    e.y[slot] = e.y[boss] - kDockHeight;
  } else {
    moveByVelocity(slot);
  }
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 207: the arms -------------------------------------------------------------

// Where an arm or rod arm sits on the boss's side: `reach` table units out
// at the boss's heading - `spread` s, then 440 along its own heading.
struct SidePlace {
  // anchorX/anchorY is the point on the boss's side, and x/y the point 440 table units past it
  // along the part's own heading.
  int anchorX, anchorY, x, y;
};
SidePlace sidePlace(int slot, int boss, int spread, int reach) {
  // Multiplying spread by pairSide mirrors the anchor of the two partners across the boss's
  // heading.
  const int g = normAngle(e.heading[boss] - spread * pairSide(slot));
  const int ax = alongX(e.x[boss], g, reach), ay = alongY(e.y[boss], g, reach);
  return {ax, ay, alongX(ax, e.heading[slot], 440), alongY(ay, e.heading[slot], 440)};
}

void armSetUp(int slot, int) {
  activate(slot);
  // Arms stay untouchable until phase 2 finds them at their side place and makes them harmful.
  e.hitClass[slot] = hitClass::untouchable;
  spawnChild(1, slot, stage1Part::claw, 0, 0);
}

void armActive(int slot, int) {
  const int phaseAtStart = e.phase[slot];
  const int s = pairSide(slot);
  const int pod = parentOf(slot);
  const int boss = parentOf(pod);
  switch (phaseAtStart) {
    case 0:
      holdHp(slot);
      hangFromParent(slot, normAngle(e.heading[pod]), s, 410, 1200, 0, 0);
      // Arms leave the pod when it starts its climb (phase 3), so they fling out while it rises.
      if (e.phase[pod] >= 3) e.phase[slot] = 1;
      break;
    case 1:
      holdHp(slot);
      easeToward(slot, e.x[pod] + 256 * s * kPixel, 32 * kPixel, kFlingOut);
      // The arm spins 32 angle units per frame during its 300-frame fling.
      e.heading[slot] = normAngle(e.heading[slot] + 32 * s);
      e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
      moveByVelocity(slot);
      if (e.timer[slot] >= 300) e.phase[slot] = 2;
      break;
    case 2: {
      holdHp(slot);
      hangTurn(slot) += 8 * sign(angleDiff(-64 * s, hangTurn(slot)));
      e.heading[slot] = normAngle(hangTurn(slot) + e.heading[pod]);
      e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
      const SidePlace p = sidePlace(slot, boss, 400, 1600);
      easeToward(slot, p.x, p.y, kSnapTo);
      moveByVelocity(slot);
      // On arrival the arm becomes harmful. Its phase 3 is what releases the pod into phase 4 and
      // lets the claw extend.
      if (near(slot, p.x, p.y, 8)) {
        e.hitClass[slot] = hitClass::harmful;
        e.phase[slot] = 3;
        playSe(se::kMt1);
        spawnDebrisPieces(e.x[slot], e.y[slot], 32);
      }
      break;
    }
    default: {
      // Fixed to the boss's side, swinging to and fro.
      e.heading[slot] = normAngle(hangTurn(slot) + e.heading[pod]);
      e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
      const SidePlace p = sidePlace(slot, boss, 400, 1600);
      e.x[slot] = p.x;
      e.y[slot] = p.y;
      // The swing waits 60 frames. The table index advances 2 units per frame, so on the 1024-unit
      // circle one swing lasts 512 frames. It is mirrored by side, and the -92 shifts its centre.
      if (e.timer[slot] > 60)
        hangTurn(slot) = normAngle(s * (cos128[normAngle(2 * (e.timer[slot] % 1024) + 128)] - 92));
      break;
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 208: the claws ------------------------------------------------------------

void clawSetUp(int slot, int) {
  activate(slot);
  e.hitClass[slot] = hitClass::untouchable;
}

void clawVolley(int slot) {
  stepFireTimer(slot, 256);
  // Fires only when the timer wraps to 0, once per 256 steps.
  if (e.fireTimer[slot] != 0) return;
  playSe(se::shot(1));
  const int h = e.heading[slot];
  const int mx = alongX(e.x[slot], h, 600), my = alongY(e.y[slot], h, 600);
  // Each volley is 20 bullets: five directions 64 units apart at four speeds (14, 16, 18, 20), all
  // from a muzzle 600 table units ahead.
  for (int j = 0; j < 4; ++j)
    for (int a : {-128, -64, 0, 64, 128}) fireBullet(normAngle(h + a), mx, my, 14 + 2 * j, bulletKind::star, j, true);
}

void clawActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int arm = parentOf(slot);
  // The claw is hung before the switch, so a change to reachOut in this frame shows on the next.
  hangFromParent(slot, normAngle(e.heading[arm]), pairSide(slot), 0, 240, 0, reachOut(slot));
  switch (phaseAtStart) {
    case 0:
      holdHp(slot);
      reachOut(slot) = 0;
      if (e.phase[arm] >= 3) e.phase[slot] = 1;
      break;
    case 1: {
      const int t = e.timer[slot];
      // From frame 31 reachOut grows 32 per frame and hits the 540 cap on the 17th step, before
      // the claw turns harmful at frame 60.
      if (t > 30) reachOut(slot) = std::min(reachOut(slot) + 32, 540);
      if (t == 30) playSe(se::kMt3);
      if (t == 60) {
        e.hitClass[slot] = hitClass::harmful;
        e.phase[slot] = 2;
      }
      break;
    }
    default: {
      // The claw turns toward the ship within its side's quarter.
      const int aim = aimAtShip(slot, ship);
      // hangTurn moves one angle unit per frame toward the ship, judged against the claw's current
      // heading.
      hangTurn(slot) += sign(angleDiff(aim, e.heading[slot]));
      hangTurn(slot) = e.mirror[slot] == 0 ? clamp(hangTurn(slot), 0, -128) : clamp(hangTurn(slot), 128, 0);
      clawVolley(slot);
      break;
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 209: the rod arms -----------------------------------------------------------

void rodArmSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage1Part::rod, 0, 0);
}

void rodArmVolley(int slot) {
  stepFireTimer(slot, 64);
  // Fires on each wrap of the 64-step timer, but only after frame 600 of the phase. It is called
  // only in phase 0, so it stops once the pod climbs.
  if (e.fireTimer[slot] != 0 || e.timer[slot] <= 600) return;
  playSe(se::shot(3));
  const int h = e.heading[slot];
  const int mx = alongX(e.x[slot], h, 640), my = alongY(e.y[slot], h, 640);
  // Five bullets share one heading, speed and muzzle and differ only in the 0 to 12 value, which
  // lays them out as a line.
  for (int delay : {0, 3, 6, 9, 12}) fireBullet(h, mx, my, 48, bulletKind::star, delay, true);
}

void rodArmActive(int slot, int) {
  const int phaseAtStart = e.phase[slot];
  const int s = pairSide(slot);
  const int pod = parentOf(slot);
  const int boss = parentOf(pod);
  switch (phaseAtStart) {
    case 0:
      holdHp(slot);
      hangFromParent(slot, normAngle(e.heading[pod]), s, 256, 760, 0, 0);
      if (e.phase[pod] >= 3) e.phase[slot] = 1;
      rodArmVolley(slot);
      break;
    case 1:
      holdHp(slot);
      easeToward(slot, e.x[pod] + 200 * s * kPixel, 384 * kPixel, kSnapTo);
      moveByVelocity(slot);
      if (e.timer[slot] >= 120) e.phase[slot] = 2;
      break;
    case 2: {
      holdHp(slot);
      e.heading[slot] = normAngle(e.heading[pod] + hangTurn(slot));
      e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
      const SidePlace p = sidePlace(slot, boss, 64, 1200);
      easeTowardX(slot, p.x, kFlingOut);
      easeTowardY(slot, p.y, kFlingOut);
      moveByVelocity(slot);
      if (near(slot, p.x, p.y, 16)) {
        e.phase[slot] = 3;
        playSe(se::kMt1);
        // Going 440 back along heading + 512 from x/y returns to the anchor, so the debris bursts
        // where the rod arm joins the boss.
        spawnDebrisPieces(alongX(e.x[slot], e.heading[slot] + 512, 440), alongY(e.y[slot], e.heading[slot] + 512, 440),
                          32);
      }
      break;
    }
    default: {
      const SidePlace p = sidePlace(slot, boss, 64, 1200);
      // For 300 frames the rod arm points at 256. After that it turns one unit per frame toward
      // its anchor and is kept within 8·(28−s) to 8·(36−s), which is 216 to 280 for side 1.
      if (e.timer[slot] < 300) {
        e.heading[slot] = 256;
      } else {
        const int outward = aimAngle(e.x[slot], e.y[slot], p.anchorX, p.anchorY);
        const int turned = e.heading[slot] + sign(angleDiff(outward, e.heading[slot]));
        e.heading[slot] = clamp(turned, 8 * (36 - s), 8 * (28 - s));
      }
      e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
      // Placing it 440 from the anchor along its heading makes it pivot about the anchor as it
      // turns.
      e.x[slot] = alongX(p.anchorX, e.heading[slot], 440);
      e.y[slot] = alongY(p.anchorY, e.heading[slot], 440);
      break;
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 210: the rods -----------------------------------------------------------------

void rodActive(int slot, int) {
  const int phaseAtStart = e.phase[slot];
  const int arm = parentOf(slot);
  hangFromParent(slot, normAngle(e.heading[arm]), pairSide(slot), 0, 0, 0, reachOut(slot));
  if (phaseAtStart == 0) {
    holdHp(slot);
    reachOut(slot) = 0;
    if (e.phase[arm] >= 3) e.phase[slot] = 1;
  } else {
    const int t = e.timer[slot];
    // The rod never leaves phase 1. Its reach grows 32 per frame from frame 31 and stops at the
    // 900 cap on the 29th step.
    if (t > 30) reachOut(slot) = std::min(reachOut(slot) + 32, 900);
    if (t == 30) playSe(se::kMt3);
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- The rows ----------------------------------------------------------------------

using namespace stage1Part;
constexpr int kShotProof = hitClass::untouchable, kHarmful = hitClass::harmful;

// Claws and rods take their side from their parent. The rod has no set-up, so it goes straight to
// rodActive.
constexpr PartType kPodParts[] = {
    //       type    hp     box     class       score  side           set-up       act
    bossPart(pod, 10000, 32, 32, kHarmful, 10000, kSingle, podSetUp, podActive),
    bossPart(arm, 1500, 48, 48, kHarmful, 100, pairFrom(0), armSetUp, armActive),
    bossPart(claw, 1500, 48, 48, kHarmful, 30000, kParentsSide, clawSetUp, clawActive),
    bossPart(rodArm, 10000, 32, 32, kShotProof, 10000, pairFrom(2), rodArmSetUp, rodArmActive),
    bossPart(rod, 10000, 32, 32, kShotProof, 10000, kParentsSide, nullptr, rodActive),
};

}  // namespace

// Registers all five rows in one call; without it none of the pod's parts have a programme.
void registerBossStage1Pod() { registerParts(kPodParts); }
