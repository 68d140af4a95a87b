// Boss 290: the stage-5 boss. It comes in open to shots (and deadly to
// touch) and hangs above the screen while the banners run, drops to the top
// edge, then weaves across the ship's line spraying a twin curtain from its
// nose: first slow sweeping shells with a ring now and then, then a faster
// curtain with aimed rings, and at last a dense ring every few frames. Its
// two pods (boss_pods.cpp) fight beside it. It explodes at the end.
#include "stages/stage5/boss.h"

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

constexpr int kRiseAbove = 192 * kPixel;
constexpr BannerCards kArrivalCards{7, 8};  // its warning cards (picture rows of the stage)
constexpr int kEntryFrames = 180, kDescendFrames = 180, kCurtainFrames = 2520;
constexpr int kTopEdgeY = 0;

// The body with its swinging pods stays in view.
constexpr int kReach = 156;
constexpr int kEdgeMargin = 160;
// It swings from one side of the ship to the other every 64 frames: wide at
// 128 pixels down behind its curtain, closer and lower in its last round.
constexpr Ease kSwing{1024, 32};
constexpr Weave kCurtainWeave{.offset = 128,
                              .period = 64,
                              .highY = 128,
                              .lowY = 128,
                              .x = kSwing,
                              .y = kSwing,
                              .edgeMargin = kEdgeMargin,
                              .reach = kReach};
constexpr Weave kLastRoundWeave{.offset = 64,
                                .period = 64,
                                .highY = 160,
                                .lowY = 160,
                                .x = kSwing,
                                .y = kSwing,
                                .edgeMargin = kEdgeMargin,
                                .reach = kReach};

constexpr int kFireWrap = 1024;
constexpr int kNoseBelow = 80 * kPixel, kRingBelow = 16 * kPixel;

// It climbs to the top edge in its last moments, keeping its place.
constexpr Ease kKeepPlace{32, 8}, kClimbToEdge{4096, 128};
int shipX(int ship) { return player.x[ship]; }

void setUp(int slot, int ship) {
  const int y = e.y[slot];
  setUpBoss(slot);
  e.y[slot] = y - kRiseAbove;
  e.dirX[slot] = sign(player.x[ship] - e.x[slot]);
  spawnChild(1, slot, stage5Part::pod, stage5Slot::leftPod, 0);
  spawnChild(1, slot, stage5Part::pod, stage5Slot::rightPod, 0);
  showArrivalBanner(kArrivalCards);
}

// The twin curtain from the nose: three shells a side, their angles
// sweeping out from straight down and back as the fire timer runs.
void noseCurtain(int slot, int f, int speed, int speedStep, int kind) {
  for (int s = -1; s <= 1; s += 2)
    for (int j = 0; j < 3; ++j)
      fireBullet(normAngle(256 + 2 * s * (f + 8 * j)), e.x[slot], e.y[slot] + kNoseBelow, speed + speedStep * j, kind,
                 0, true);
}

void ring(int slot, int count, int from, int kind, int speed) {
  for (int i = 0; i < count; ++i)
    fireBullet(normAngle(from + 1024 * i / count), e.x[slot], e.y[slot] + kRingBelow, speed, kind, 0, true);
}

void curtain(int slot, int ship) {
  weaveBesideShip(slot, ship, kCurtainWeave);
  const int f = stepFireTimer(slot, kFireWrap);
  if (f % 16 == 0) noseCurtain(slot, f, 32, 2, bulletKind::needle);
  if (f % 512 == 0 && e.timer[slot] > 600) {
    playSe(se::shot(6));
    ring(slot, 32, 0, bulletKind::sideMines, 48);
  }
  if (e.timer[slot] >= kCurtainFrames) e.phase[slot] = stage5Phase::lastRound;
}

void lastRound(int slot, int ship) {
  weaveBesideShip(slot, ship, kLastRoundWeave);
  const int f = stepFireTimer(slot, kFireWrap);
  const int t = e.timer[slot];
  if (f % 32 == 0) noseCurtain(slot, f, 40, 4, bulletKind::recoilHunter);
  if (f % 256 == 0 && t > 180) {
    playSe(se::shot(6));
    ring(slot, 8, aimAtShip(slot, ship), bulletKind::ringPulser, 16);
  }
  if (f % 16 == 0 && t > 2400) {
    playSe(se::shot(5));
    ring(slot, 32, 0, bulletKind::small, 64);
  }
}

void active(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  switch (phaseAtStart) {
    case stage5Phase::entry:
      if (e.timer[slot] >= kEntryFrames) e.phase[slot] = stage5Phase::descend;
      break;
    case stage5Phase::descend:
      easeTowardX(slot, e.x[slot], kKeepPlace);
      easeTowardY(slot, kTopEdgeY, kClimbToEdge);
      if (e.timer[slot] >= kDescendFrames) e.phase[slot] = stage5Phase::curtain;
      break;
    case stage5Phase::curtain: curtain(slot, ship); break;
    default: lastRound(slot, ship); break;
  }
  moveByVelocity(slot);
  keepInView(slot, shipX(ship), kReach);
  advanceBossPhase(slot, phaseAtStart);
}

void dying(int slot, int) { bossExplosion(slot); }

constexpr Programme kBody{setUp, active, dying};

}  // namespace

void registerBossStage5() {
  registerProgramme(stage5Part::body, kBody);
  registerBossStage5Pods();
}
