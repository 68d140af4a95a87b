// The walking gear of boss 232: the leg frame (241) that keeps the step,
// and four legs of two segments each: a thigh (236) from the hip to the
// knee and a shin (237) from the knee to the foot.
//
// The legs walk in diagonal pairs (0 and 3, 1 and 2). The frame's step
// counter moves on every 19 frames; each pair swings for two counts, the
// first turn for one. A swinging leg turns back toward its rest pose under
// the body; a planted foot stays where it landed on the map (it moves with
// the camera layer, not with the body), and the thigh bends at the knee to
// reach it. Each landing shakes the screen with the quake sound.
#include <cmath>
#include <cstdlib>

#include "assets/catalogue.h"
#include "combat/particles.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "stages/stage2/boss.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

constexpr int kLegs = 4;
constexpr int kStepFrames = 18;  // the step counter moves when its tick passes this
constexpr int kSegment = 720;    // thigh and shin, 90 pixels (table units)
constexpr int kSegmentMiddle = 360;
// A landing's quake starts from smaller offsets and speeds than a blast's.
constexpr int kQuakeFrames = 20, kQuakeOffsetFrom = 0, kQuakeSpeedFrom = 1024;

// ---- 241: the leg frame -----------------------------------------------------------------

void frameSetUp(int slot, int) {
  activate(slot);
  for (int i = 0; i < kLegs; ++i) spawnChild(-1, slot, stage2Part::thigh, i, 0);
}

// Legs 0 and 3 swing on step counts 0 and 3, legs 1 and 2 on counts 1 and 2.
bool legSwings(int leg, int count) {
  const bool firstPair = leg == 0 || leg == 3;
  return (count == 0 || count == 3) == firstPair;
}

void frameActive(int slot, int) {
  const int phaseAtStart = e.phase[slot];
  const int body = parentOf(slot);
  e.heading[slot] = e.drawAngle[slot] = e.heading[body];
  e.x[slot] = e.x[body];
  e.y[slot] = e.y[body];
  e.work1[slot] += 1;
  if (e.work1[slot] > kStepFrames) {
    e.work1[slot] = 0;
    e.started[slot] = (e.started[slot] + 1) % 4;
  }
  for (int leg = 0; leg < kLegs; ++leg)
    if (partInState(slot, leg, objectState::active))
      e.started[partSlot(slot, leg)] = legSwings(leg, e.started[slot]) ? 1 : 0;
  if (phaseAtStart == 0 && e.timer[slot] >= 60) e.phase[slot] = 1;
  advancePhaseTimer(slot, phaseAtStart);
}

void frameDying(int slot, int ship) {
  e.frame[slot] = 1;
  bossPartDeath(slot, ship);
}

// ---- Turning a leg segment -----------------------------------------------------------------

// One step of a swinging segment toward `target`: fast while far, one unit
// at a time within 10 units. True when it is within 10 units.
bool swingToward(int slot, int target) {
  const bool close = std::abs(angleDiff(e.heading[slot], target)) <= 10;
  const int rate = close ? 1 : e.linkCount[slot];
  e.heading[slot] = normAngle(e.heading[slot] + rate * sign(angleDiff(target, e.heading[slot])));
  return close;
}

// ---- 236: the thighs ------------------------------------------------------------------------

struct LegMount {
  int hipAngle, swing, bend;
};
// Hips at the four corners of the frame; the front legs reach forward and
// the hind legs back, the knees of each diagonal pair bending alike.
constexpr LegMount kLegMounts[kLegs] = {{128, 200, 1}, {-128, -200, -1}, {416, 300, -1}, {-416, -300, 1}};
constexpr int kHipRadius = 480;  // 60 pixels

void thighCreated(int slot, int, int index) {
  const LegMount& m = kLegMounts[index & 3];
  e.mirror[slot] = index % 2;
  e.anchorX[slot] = m.hipAngle;
  e.work4[slot] = m.swing;
  e.work3[slot] = m.bend;
  e.work5[slot] = kHipRadius;
  e.work6[slot] = index;  // which leg, for its shin
  e.linkCount[slot] = 10;
  e.started[slot] = 1;
}

int hipX(int slot) {
  const int frame = parentOf(slot);
  return e.x[frame] + e.work5[slot] * cos128[normAngle(e.heading[frame] + e.anchorX[slot])];
}
int hipY(int slot) {
  const int frame = parentOf(slot);
  return e.y[frame] + e.work5[slot] * sin128[normAngle(e.heading[frame] + e.anchorX[slot])];
}

// The thigh at `heading` from its hip: its middle is where it is drawn, its
// end the knee.
void placeThigh(int slot, int hx, int hy) {
  const int h = e.heading[slot];
  e.drawAngle[slot] = normAngle(h - 256);
  e.x[slot] = hx + kSegmentMiddle * cos128[h];
  e.y[slot] = hy + kSegmentMiddle * sin128[h];
  e.linkX[slot] = hx + kSegment * cos128[h];
  e.linkY[slot] = hy + kSegment * sin128[h];
}

void thighSetUp(int slot, int) {
  // It starts in its rest pose, so that its shin's first foothold is a
  // sensible one.
  e.heading[slot] = normAngle(e.heading[parentOf(slot)] + e.work4[slot]);
  placeThigh(slot, hipX(slot), hipY(slot));
  activate(slot);
  spawnChild(-1, slot, stage2Part::shin, 0, 0);
}

void thighActive(int slot, int) {
  const int frame = parentOf(slot);
  const int hx = hipX(slot), hy = hipY(slot);
  if (e.started[slot] == 1) {
    e.work2[slot] += 1;
    if (swingToward(slot, normAngle(e.heading[frame] + e.work4[slot])) && e.work2[slot] > 16) e.started[slot] = 0;
  }
  if (e.started[slot] == 0) {
    e.work2[slot] = 0;
    if (partPresent(slot, 0)) {
      const int shin = partSlot(slot, 0);
      e.heading[slot] = kneeAngle(hx, hy, e.linkX[shin], e.linkY[shin], e.work3[slot]);
    }
  }
  placeThigh(slot, hx, hy);
}

// ---- 237: the shins and feet ----------------------------------------------------------------

void shinCreated(int slot, int parent, int) {
  const int leg = e.work6[parent];
  e.work4[slot] = leg == 0 || leg == 3 ? -230 : 230;
  e.linkCount[slot] = 10;
}

void placeShin(int slot, int kx, int ky) {
  const int h = e.heading[slot];
  e.drawAngle[slot] = normAngle(h - 256);
  e.x[slot] = kx + kSegmentMiddle * cos128[h];
  e.y[slot] = ky + kSegmentMiddle * sin128[h];
}

void shinSetUp(int slot, int) {
  const int thigh = parentOf(slot);
  e.heading[slot] = normAngle(e.work4[slot] + e.heading[thigh]);
  e.linkX[slot] = e.linkX[thigh] + kSegment * cos128[e.heading[slot]];
  e.linkY[slot] = e.linkY[thigh] + kSegment * sin128[e.heading[slot]];
  e.fireTimer[slot] = 1;  // it stands on the ground already: no landing
  placeShin(slot, e.linkX[thigh], e.linkY[thigh]);
  activate(slot);
}

void land() {
  playSe(se::kJisin);
  startShake(kQuakeFrames, kQuakeOffsetFrom, kQuakeSpeedFrom);
}

void shinActive(int slot, int) {
  const int thigh = parentOf(slot);
  const int kx = e.linkX[thigh], ky = e.linkY[thigh];
  if (e.started[thigh] == 1) {
    swingToward(slot, normAngle(e.work4[slot] + e.heading[thigh]));
    e.linkX[slot] = kx + kSegment * cos128[e.heading[slot]];
    e.linkY[slot] = ky + kSegment * sin128[e.heading[slot]];
    e.fireTimer[slot] = 0;
  } else {
    if (e.fireTimer[slot] != 1) {
      land();
      e.fireTimer[slot] = 1;
    }
    // The foot keeps its place on the ground.
    const int camera = cameraScrollSlot();
    e.linkX[slot] += scrollPool.field[field::vx][camera];
    e.linkY[slot] += scrollPool.field[field::vy][camera];
    e.heading[slot] = aimAngle(e.linkX[slot], e.linkY[slot], kx, ky);
  }
  placeShin(slot, kx, ky);
}

// ---- The rows ---------------------------------------------------------------------------------

using namespace stage2Part;
constexpr int kShotProof = hitClass::untouchable;

constexpr PartType kLegParts[] = {
    // The frame shows its wreck while it falls.
    {legFrame,
     {.hp = 2000, .halfWidth = 64, .halfHeight = 64, .hitClass = kShotProof, .score = 20000, .heading = 256},
     kSingle,
     {frameSetUp, frameActive, frameDying, ParentRule::diesWhenParentStops}},
    {thigh,
     {.hp = 2000, .halfWidth = 64, .halfHeight = 64, .hitClass = kShotProof, .score = 20000, .heading = 256},
     kSingle,
     {thighSetUp, thighActive, bossPartDeath, ParentRule::diesWhenParentStops},
     thighCreated},
    {shin,
     {.hp = 2000, .halfWidth = 64, .halfHeight = 64, .hitClass = kShotProof, .score = 20000, .heading = 256},
     kSingle,
     {shinSetUp, shinActive, bossPartDeath, ParentRule::diesWhenParentStops},
     shinCreated},
};

}  // namespace

int kneeAngle(int hx, int hy, int fx, int fy, int bend) {
  const int a = aimAngle(fx, fy, hx, hy);
  const double dx = static_cast<double>(fx - hx) / kPixel, dy = static_cast<double>(fy - hy) / kPixel;
  const double dist = std::sqrt(dx * dx + dy * dy);
  const double d = dist > 0.0 ? dist / 2.0 : 1.0;
  if (d >= 96.0) return a;
  const double reach = std::sqrt(std::fabs(96.0 * 96.0 - d * d));
  const int p = normAngle(a + (bend + 4) * 256);
  const int kx = hx + static_cast<int>(7.5 * d * cos128[a] + 7.5 * reach * cos128[p]);
  const int ky = hy + static_cast<int>(7.5 * d * sin128[a] + 7.5 * reach * sin128[p]);
  return aimAngle(kx, ky, hx, hy);
}

void registerBossStage2Legs() { registerParts(kLegParts); }
