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

// The frame's fields: the tick of the step and the step count (0..3).
int32_t& stepTick(int frame) { return e.work1[frame]; }
int32_t& stepCount(int frame) { return e.started[frame]; }
// A thigh's swing flag, which the frame sets from the step count: 1 while its
// leg swings, 0 while its foot is planted.
int32_t& swinging(int thigh) { return e.started[thigh]; }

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
  stepTick(slot) += 1;
  if (stepTick(slot) > kStepFrames) {
    stepTick(slot) = 0;
    stepCount(slot) = (stepCount(slot) + 1) % 4;
  }
  for (int leg = 0; leg < kLegs; ++leg)
    if (partInState(slot, leg, objectState::active))
      swinging(partSlot(slot, leg)) = legSwings(leg, stepCount(slot)) ? 1 : 0;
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

// A thigh's fields: its hip's place on the frame (an angle from the frame's
// heading and a radius in table units), its rest angle from the frame's
// heading, the way its knee bends (1 or -1), which leg it is, and the frames
// of its swing so far.
int32_t& hipAngle(int thigh) { return e.anchorX[thigh]; }
int32_t& hipRadius(int thigh) { return e.work5[thigh]; }
int32_t& restSwing(int thigh) { return e.work4[thigh]; }
int32_t& kneeBend(int thigh) { return e.work3[thigh]; }
int32_t& legIndex(int thigh) { return e.work6[thigh]; }
int32_t& swingFrames(int thigh) { return e.work2[thigh]; }

void thighCreated(int slot, int, int index) {
  const LegMount& m = kLegMounts[index & 3];
  e.mirror[slot] = index % 2;
  hipAngle(slot) = m.hipAngle;
  restSwing(slot) = m.swing;
  kneeBend(slot) = m.bend;
  hipRadius(slot) = kHipRadius;
  legIndex(slot) = index;  // for its shin
  e.linkCount[slot] = 10;
  swinging(slot) = 1;
}

int hipX(int slot) {
  const int frame = parentOf(slot);
  return e.x[frame] + hipRadius(slot) * cos128[normAngle(e.heading[frame] + hipAngle(slot))];
}
int hipY(int slot) {
  const int frame = parentOf(slot);
  return e.y[frame] + hipRadius(slot) * sin128[normAngle(e.heading[frame] + hipAngle(slot))];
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
  e.heading[slot] = normAngle(e.heading[parentOf(slot)] + restSwing(slot));
  placeThigh(slot, hipX(slot), hipY(slot));
  activate(slot);
  spawnChild(-1, slot, stage2Part::shin, 0, 0);
}

void thighActive(int slot, int) {
  const int frame = parentOf(slot);
  const int hx = hipX(slot), hy = hipY(slot);
  if (swinging(slot) == 1) {
    swingFrames(slot) += 1;
    if (swingToward(slot, normAngle(e.heading[frame] + restSwing(slot))) && swingFrames(slot) > 16) swinging(slot) = 0;
  }
  if (swinging(slot) == 0) {
    swingFrames(slot) = 0;
    if (partPresent(slot, 0)) {
      const int shin = partSlot(slot, 0);
      e.heading[slot] = kneeAngle(hx, hy, e.linkX[shin], e.linkY[shin], kneeBend(slot));
    }
  }
  placeThigh(slot, hx, hy);
}

// ---- 237: the shins and feet ----------------------------------------------------------------

// A shin's fields: its rest angle from its thigh's heading, and whether its
// foot has landed (1) since it last swung.
int32_t& restAngle(int shin) { return e.work4[shin]; }
int32_t& landed(int shin) { return e.fireTimer[shin]; }

void shinCreated(int slot, int parent, int) {
  const int leg = legIndex(parent);
  restAngle(slot) = leg == 0 || leg == 3 ? -230 : 230;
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
  e.heading[slot] = normAngle(restAngle(slot) + e.heading[thigh]);
  e.linkX[slot] = e.linkX[thigh] + kSegment * cos128[e.heading[slot]];
  e.linkY[slot] = e.linkY[thigh] + kSegment * sin128[e.heading[slot]];
  landed(slot) = 1;  // it stands on the ground already: no landing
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
  if (swinging(thigh) == 1) {
    swingToward(slot, normAngle(restAngle(slot) + e.heading[thigh]));
    e.linkX[slot] = kx + kSegment * cos128[e.heading[slot]];
    e.linkY[slot] = ky + kSegment * sin128[e.heading[slot]];
    landed(slot) = 0;
  } else {
    if (landed(slot) != 1) {
      land();
      landed(slot) = 1;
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
