/*
 * Runs the large aircraft and its hull of parts. setUp holds the camera and spawns the nose and
 * two wings; each wing spawns an arm and a pod, and each arm a gun, all described in kPartRows.
 * The root passes from arrive through descend (talk and banners) to attack and leave, and releases
 * the camera on leaving and on each frame of its death. Every hull part counts its own frames in
 * hullFrame, which decides when it can be hurt and when it may fire.
 */
#include "enemies/large_aircraft.h"

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

constexpr int kStartY = -128 * kPixel;
constexpr int kNose = 0, kLeftWing = 1, kRightWing = 2, kWreckIndex = 3;

enum Phase { kArrive, kDescend, kAttack, kLeave };
constexpr int kDescendFrames = 360, kDescendY = 160 * kPixel, kDescendSpeed = 5120, kDescendAccel = 512;
// Its talk keys: as it arrives, then two more lines, and over its wreck.
constexpr int kArrivalTalk = 0, kSecondTalk = 1, kThirdTalk = 2, kWreckTalk = 3;
constexpr int kSecondTalkAt = 90, kThirdTalkAt = 120, kBannersAt = 150;
constexpr BannerCards kArrivalCards{5, 6};  // its warning cards (picture rows of the stage)
constexpr int kShieldedFrames = 120;
constexpr int kFollowSpeed = 1200, kFollowAccel = 32, kEdgeMargin = 160;
constexpr int kAttackFrames = 1600, kAttackY = 140 * kPixel, kCruiseSpeed = 1600, kCruiseAccel = 16;
constexpr int kLeaveY = -256 * kPixel, kGoneAbove = 257;
constexpr int kCycle = 1024, kEvery = 16, kHold = 128, kTail = tableUnits(30), kSweep = 8, kSpeed = 16,
              kKind = bulletKind::needle;
constexpr int kWreckTalkAt = 60;

constexpr EnemyStart kStart{.hp = 3000,
                            .halfWidth = 64,
                            .halfHeight = 64,
                            .hitClass = hitClass::untouchable,
                            .score = 20000,
                            .dropCount = 16,
                            .heading = kFacingDown,
                            .deathSound = se::kBom4};

void setUp(int slot, int) {
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  holdCamera();  // it takes the screen
  spawnChild(+1, slot, t::aircraftNose, kNose, 0);
  spawnChild(+1, slot, t::aircraftWing, kLeftWing, 0);
  spawnChild(+1, slot, t::aircraftWing, kRightWing, 0);
}

// Called with the descend timer each frame; each line or banner fires on the single frame the
// timer equals its mark, so talk comes at 90 and 120 and the banners at 150.
void announce(int t) {
  if (t == kSecondTalkAt) talk(kTalkFromRight, kSecondTalk);
  if (t == kThirdTalkAt) talk(kTalkFromLeft, kThirdTalk);
  if (t == kBannersAt) {
    showArrivalBanner(kArrivalCards);
  }
}

// Two streams from its tail that sweep apart and back.
void fireTail(int slot, int ship) {
  const int ft = stepFireTimer(slot, kCycle);
  if (ft % kEvery != 0 || shipWithin(slot, kHold, ship)) return;
  const FieldPoint tail = pointFrom(slot, kTail, e.heading[slot] + 512);
  // With ft a multiple of 16 the two angles are 256 ± 8·ft: both 256 at ft 0, 384 and 128 at ft
  // 16, 512 and 0 at ft 32.
  fireFrom(tail, 256 + kSweep * ft, kSpeed, kKind, 0, true);
  fireFrom(tail, 256 - kSweep * ft, kSpeed, kKind, 0, true);
}

void acts(int slot, int ship) {
  const int phase = e.phase[slot];
  // Arrive lasts one frame: it starts the arrival talk and switches to descend before anything
  // else runs.
  if (phase == kArrive) {
    talk(kTalkFromLeft, kArrivalTalk);
    startPhase(slot, kDescend);
    moveByVelocity(slot);
    return;
  }
  if (phase == kDescend) {
    holdHp(slot);
    easeTowardY(slot, kDescendY, kDescendSpeed, kDescendAccel);
    // The phase switches only after announce, so the last descend frame still gets its
    // announcement.
    const bool over = phaseTimeUp(slot, kDescendFrames);
    announce(e.timer[slot]);
    if (over) startPhase(slot, kAttack);
  } else if (phase == kAttack) {
    easeTowardY(slot, kAttackY, kCruiseSpeed, kCruiseAccel);
    fireTail(slot, ship);
    if (phaseTimeUp(slot, kAttackFrames)) startPhase(slot, kLeave);
  } else {
    easeTowardY(slot, kLeaveY, kCruiseSpeed, kCruiseAccel);
  }
  // started counts frames after arrival; from the 121st it is harmful, ending the untouchable
  // class kStart gave it.
  if (++e.started[slot] > kShieldedFrames) e.hitClass[slot] = hitClass::harmful;
  easeTowardX(slot, player.x[ship], kFollowSpeed, kFollowAccel);
  edgeTurn(slot, kEdgeMargin);
  moveByVelocity(slot);
  // Only the leave phase checks this, since it starts above the field; 257 pixels past fieldMinY
  // it leaves with its group and gives the camera back.
  if (phase == kLeave && e.y[slot] < (fieldMinY - kGoneAbove) * kPixel) {
    leaveWithGroup(slot);
    releaseCamera();
  }
}

void falls(int slot, int) {
  // t is 1 on the first death frame, so the wreck spawns once and its talk comes at t 60; the
  // camera is released on every death frame.
  const int t = e.deathTimer[slot] + 1;  // as the explosion counts it this frame
  if (t == 1) {
    // The wreck goes its own way, not with the aircraft's group.
    const int wreck = spawnChild(+1, slot, t::aircraftWreck, kWreckIndex, 0);
    if (isEnemySlot(wreck) && wreck != slot) e.groupId[wreck] = 0;
  }
  if (t == kWreckTalkAt) talk(kTalkFromLeft, kWreckTalk);
  releaseCamera();
  partExplosionDeath(slot);
}

// ---- The hull: nose (92), wings (93), arms (94), arm guns (95), wing guns (96) ----------
// Each holds its hit points while the aircraft settles and fires only once
// it has been on the screen a while.

constexpr int kArmouredFrames = 360, kOpenFireAfter = 420;

// Counts the part's frames; returns them.
int hullFrame(int slot) {
  // Hit points are held for frames 1 to 359, and callers fire only after frame 420, so from 360 to
  // 420 a part can be hurt but stays silent.
  const int t = ++e.timer[slot];
  if (t < kArmouredFrames) holdHp(slot);
  return t;
}

int headingOf(int slot) { return normAngle(e.heading[slot]); }

constexpr int kNoseCycle = 255, kNoseGap = 8, kNoseBurst = 64, kNoseHold = 128, kNoseMuzzle = tableUnits(35);

void noseActs(int slot, int ship) {
  const int t = hullFrame(slot);
  hangFromParent(slot, headingOf(parentOf(slot)), pairSide(slot), 0, 880, 0, 0);
  const int ft = stepFireTimer(slot, kNoseCycle);
  // Of each 255-long cycle only ft 0, 8, …, 56 fire: eight rice shots, after frame 420 and while
  // the ship isn't within 128.
  if (ft % kNoseGap != 0 || ft >= kNoseBurst || t <= kOpenFireAfter || shipWithin(slot, kNoseHold, ship)) return;
  playShot(5);
  fireFrom(pointFrom(slot, kNoseMuzzle, e.heading[slot]), e.heading[slot], 32, bulletKind::rice, 0, false);
}

void wingCreated(int slot, int, int) { e.dirX[slot] = pairSide(slot); }

void wingSetUp(int slot, int) {
  spawnChild(+1, slot, t::wingArm, 0, 0);
  spawnChild(+1, slot, t::wingPod, 1, 0);
  activate(slot);
}

void wingActs(int slot, int) {
  hullFrame(slot);
  hangFromParent(slot, headingOf(parentOf(slot)), pairSide(slot), 360, 800, 0, 0);
}

// The arm and its gun sway to and fro on their joints.
void sway(int slot, int rate) {
  // started runs round 1024 steps, so rate 2 completes a swing every 512 frames and rate 4 every
  // 256; pairSide mirrors the swing between the two sides.
  e.started[slot] = (e.started[slot] + rate) % 1024;
  hangTurn(slot) = pairSide(slot) * sin128[e.started[slot]];
}

void armSetUp(int slot, int) {
  spawnChild(+1, slot, t::armGun, 0, 0);
  e.started[slot] = 512;
  activate(slot);
}

void armActs(int slot, int) {
  hullFrame(slot);
  const int wing = parentOf(slot);
  const int b = normAngle(e.heading[wing] - 400 * e.mirror[slot] + 200);
  hangFromParent(slot, b, pairSide(slot), 260, 180, 0, 440);
  sway(slot, 2);
}

constexpr int kArmGunCycle = 255, kArmGunGap = 8, kArmGunBurst = 192, kArmGunHold = 128;

void armGunActs(int slot, int ship) {
  const int t = hullFrame(slot);
  const int arm = parentOf(slot);
  const int b = normAngle(e.heading[arm] + 256 * e.mirror[slot] - 128);
  hangFromParent(slot, b, pairSide(slot), 0, 420, 0, 480);
  sway(slot, 4);
  const int ft = stepFireTimer(slot, kArmGunCycle);
  // ft 0, 8, …, 184 pass: a stream of 24 small shots per 255-long cycle, after frame 420.
  if (ft % kArmGunGap != 0 || ft >= kArmGunBurst || t <= kOpenFireAfter || shipWithin(slot, kArmGunHold, ship)) return;
  fireFrom(pointFrom(slot, tableUnits(35), e.heading[slot]), e.heading[slot], 16, bulletKind::small, 0, false);
}

constexpr int kPodCycle = 65535, kPodEvery = 96, kPodHold = 64, kPodFan = 32, kPodMuzzle = tableUnits(17);

void podActs(int slot, int ship) {
  const int t = hullFrame(slot);
  hangFromParent(slot, headingOf(parentOf(slot)), pairSide(slot), 32, 1000, 0, 120);
  sway(slot, 2);
  const int ft = stepFireTimer(slot, kPodCycle);
  // With a 65535 cycle the pod fires on each 96th timer value; unlike the other parts it holds
  // fire through shipCloseOnBothAxes.
  if (ft % kPodEvery != 0 || t <= kOpenFireAfter || shipCloseOnBothAxes(slot, kPodHold, ship)) return;
  playShot(1);
  const FieldPoint muzzle = pointFrom(slot, kPodMuzzle, e.heading[slot]);
  // Three rounds: one along the heading and one 32 to each side.
  for (int k = -1; k <= 1; ++k) fireFrom(muzzle, e.heading[slot] + kPodFan * k, 20, bulletKind::round, 0, false);
}

void bodyPartFalls(int slot, int) { airPartDeath(slot, false); }
void smallPartFalls(int slot, int) { airPartDeath(slot, true); }

void activeAtOnce(int slot, int, int) { e.state[slot] = objectState::active; }

constexpr Programme kAircraft{setUp, acts, falls};

constexpr EnemyStart hull(int hp, int halfWidth, int halfHeight, int score, int drops, int bonus, int sound) {
  return {.hp = hp,
          .halfWidth = halfWidth,
          .halfHeight = halfHeight,
          .hitClass = hitClass::harmful,
          .score = score,
          .dropCount = drops,
          .dropBonus = bonus,
          .deathSound = sound};
}
// Every row uses this rule, so each part goes when the one it hangs from stops, down the chain to
// the arm guns.
constexpr auto kGoes = ParentRule::diesWhenParentStops;
constexpr PartType kPartRows[] = {
    {t::aircraftNose,
     hull(1800, 32, 64, 5000, 8, 1, 13),
     kSingle,
     {nullptr, noseActs, bodyPartFalls, kGoes},
     activeAtOnce},
    {t::aircraftWing,
     hull(1500, 64, 128, 30000, 8, 1, 12),
     pairFrom(kLeftWing),
     {wingSetUp, wingActs, bodyPartFalls, kGoes},
     wingCreated},
    {t::wingArm, hull(600, 32, 32, 20000, 3, 0, 12), kParentsSide, {armSetUp, armActs, smallPartFalls, kGoes}},
    {t::armGun, hull(600, 32, 32, 20000, 3, 0, 12), kParentsSide, {nullptr, armGunActs, smallPartFalls, kGoes}},
    {t::wingPod, hull(600, 32, 32, 5000, 3, 0, 12), kParentsSide, {nullptr, podActs, smallPartFalls, kGoes}},
};

}  // namespace

void registerLargeAircraft() {
  registerProgramme(t::aircraft, kAircraft);
  registerParts(kPartRows);
}
