#include "enemies/snake.h"

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

// 1: the path is mirrored, every turn the other way.
int32_t& mirrored(int slot) { return e.work2[slot]; }
// Frames along the path.
int32_t& pathFrames(int slot) { return e.work9[slot]; }
// A pod's distance from its link (table units); 0 for the pod on the link.
int32_t& podRadius(int slot) { return e.work1[slot]; }

constexpr int kStartY = -64 * kPixel, kStartVy = 1024, kParam = 48, kFirstFireTimer = 128;
constexpr int kLinks = 16, kLinkSpacing = 9;  // link j starts 9 j frames after the first
constexpr int kPods = 3;
constexpr int kSpeed = 48;  // six pixels per frame
constexpr int kStepFrames = 16, kSteps = 32, kStraightAfter = 960;
constexpr int kGoneBelow = 736 * kPixel;

// The turn per frame of each 16-frame step of the path; an odd map byte
// takes the same path mirrored.
constexpr int kTurns[kSteps] = {0, 16, 0,  0,  0, 0, 0,   0,   -12, -12, -12, 0, 0, 0, 0, 0,
                                8, 12, 12, 12, 0, 0, -16, -16, 0,   0,   0,   0, 0, 0, 0, 0};

// The snake has no pictures of its own: its links borrow the fighter's and
// its pods the orbiter's gun pod.
constexpr EnemyStart kStart{.hp = 10,
                            .hitClass = hitClass::untouchable,
                            .score = 500,
                            .dropCount = 1,
                            .heading = kFacingDown,
                            .deathSound = se::kBom1,
                            .imageRow = t::squadron};

// The mirror of the path a map byte gives.
int mirrorOf(int p) { return p == 255 ? 0 : p % 2; }

void fitOut(int link) {
  for (int k = 0; k < kPods; ++k) spawnChild(+1, link, t::snakePod, k, 0);
}

void setUp(int slot, int) {
  const int p = e.spawnParam[slot];
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  e.vy[slot] = kStartVy;
  e.param[slot] = kParam;
  e.fireTimer[slot] = kFirstFireTimer;
  mirrored(slot) = mirrorOf(p);
  fitOut(slot);
  cloneColumn(slot, kLinks, kLinkSpacing, 0, fitOut);
}

// Armour: a link can be shot once its three pods are gone.
void exposeWithoutPods(int slot) {
  if (e.hitClass[slot] != hitClass::untouchable) return;
  for (int k = 0; k < kPods; ++k)
    if (!partFallen(slot, k)) return;
  e.hitClass[slot] = hitClass::shootable;
}

void acts(int slot, int) {
  if (waitingToStart(slot)) return;  // it waits above the screen
  exposeWithoutPods(slot);
  e.drawAngle[slot] = normAngle(e.heading[slot] + 256);
  pathFrames(slot) += 1;
  if (pathFrames(slot) % kStepFrames == 0) e.started[slot] = (e.started[slot] + 1) % kSteps;
  const int turn = kTurns[e.started[slot]];
  e.heading[slot] = normAngle(e.heading[slot] + (mirrored(slot) == 0 ? turn : -turn));
  if (pathFrames(slot) > kStraightAfter) e.heading[slot] = kFacingDown;
  driveAlong(slot, kSpeed, e.heading[slot]);
  moveByVelocity(slot);
  if (e.y[slot] > kGoneBelow) leaveWithGroup(slot);
}

void falls(int slot, int) { partExplosionDeath(slot); }

// ---- 2: the pods of a link ------------------------------------------------------------
// The middle pod sits on the link, the other two 67.5 pixels out at right
// angles to its heading. A pod waits while its link waits above the screen
// (so the links still to come do not fire from out of sight).

constexpr int kPodOut = 540, kPodCycle = 255, kPodEvery = 24, kPodSpeed = 24;

void podCreated(int slot, int, int index) {
  e.started[slot] = 256 * (index - 1);
  podRadius(slot) = kPodOut;
}

void podActs(int slot, int ship) {
  const int link = parentOf(slot);
  if (e.phase[slot] == 0) {
    if (e.phase[link] == 0) return;
    startPhase(slot, 1);
    if (e.started[slot] == 0) podRadius(slot) = 0;
  }
  e.heading[slot] = e.heading[link];
  e.drawAngle[slot] = normAngle(e.heading[slot] + 256);
  const FieldPoint at = pointAt(e.x[link], e.y[link], podRadius(slot), e.heading[slot] + e.started[slot]);
  e.x[slot] = at.x;
  e.y[slot] = at.y;
  if (stepFireTimer(slot, kPodCycle) % kPodEvery == 0)
    fireFrom(at, aimFrom(at, ship), kPodSpeed, bulletKind::small, 0, true);
  if (e.y[slot] > kGoneBelow) e.state[slot] = objectState::free;
}

void podFalls(int slot, int) { fallDeath(slot, 40); }

constexpr Programme kSnake{setUp, acts, falls};

constexpr PartType kPartRows[] = {
    {t::snakePod,
     {.hp = 32, .hitClass = hitClass::harmful, .score = 500, .deathSound = se::kBom1, .imageRow = t::orbiterTip},
     kSingle,
     {nullptr, podActs, podFalls, ParentRule::diesWhenParentStops},
     podCreated},
};

}  // namespace

void registerSnake() {
  registerProgramme(t::snake, kSnake);
  registerParts(kPartRows);
}
