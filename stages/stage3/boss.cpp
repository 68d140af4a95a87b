// Boss 250: the stage-3 boss. It waits above the screen while the banners
// run, closes in on the ship, then hops about above it, turning to face it,
// while its shells and eye do the shooting; late in that fight the hull
// itself sprays a curtain downward. When the eye falls it drops its shells,
// sends out its blades and fins and takes them back docked on its flanks;
// then it opens to shots, and fires more the longer the fight lasts. Both
// blades shot off bring its late attacks forward at once. Its fall leaves
// the heart.
#include "stages/stage3/boss.h"

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "stages/stages.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

constexpr int kArrivalTalk = 20, kArmingTalk = 21;
// Its warning cards (picture rows of the stage): as it arrives and as it arms.
constexpr BannerCards kArrivalCards{7, 8}, kArmingCards{9, 10};

constexpr int kStartY = -256 * kPixel, kStartSpin = 6;
constexpr int kEntryFrames = 240, kTalkFrame = 60, kBannerFrame = 120;
constexpr int kApproachFrames = 240, kCloseInFrames = 30;
constexpr int kHoverY = 128 * kPixel;
constexpr int kEdgeMargin = 192;
// The hull with its shells or docked blades stays in view.
constexpr int kReach = 120;

constexpr int kSecondFormAt = 1, kBlowApartFrames = 90;

// The shell fight: the hull's own curtain joins late.
constexpr int kFireWrap = 256;
constexpr int kCurtainEvery = 16, kCurtainAfter = 2400;
// The blade fight: three attacks joining one after another.
constexpr int kRingEvery = 128, kRingAfter = 3600;
constexpr int kFanEvery = 32, kFanAt = 8, kFanAfter = 5400;
constexpr int kSprayEvery = 16, kSprayAfter = 6000;
// Both blades down before this: the timer jumps ahead.
constexpr int kJumpBefore = 4800, kJumpTo = 5100;

constexpr Ease kArmingEase{1024, 64};  // it takes the middle while it arms
int shipX(int ship) { return player.x[ship]; }

void setUp(int slot, int) {
  setUpBoss(slot);
  e.y[slot] = kStartY;
  e.spin[slot] = kStartSpin;
  spawnChild(1, slot, stage3Part::shell, stage3Slot::leftShell, 0);
  spawnChild(1, slot, stage3Part::shell, stage3Slot::rightShell, 0);
  spawnChild(1, slot, stage3Part::eye, stage3Slot::eye, 0);
}

void entry(int slot) {
  const int t = e.timer[slot];
  holdHp(slot);
  if (t == kTalkFrame) talk(kTalkFromLeft, kArrivalTalk);
  if (t == kBannerFrame) {
    showArrivalBanner(kArrivalCards);
  }
  if (t >= kEntryFrames) e.phase[slot] = stage3Phase::approach;
}

void approach(int slot, int ship) {
  easeTowardX(slot, xInView(shipX(ship), shipX(ship), kReach), kBossApproachX);
  easeTowardY(slot, kHoverY, kBossApproachY);
  if (e.timer[slot] >= kApproachFrames) e.phase[slot] = stage3Phase::closeIn;
}

void closeIn(int slot, int ship) {
  easeToward(slot, xInView(shipX(ship), shipX(ship), kReach), kHoverY, kBossCloseIn);
  if (e.timer[slot] >= kCloseInFrames) e.phase[slot] = stage3Phase::shells;
}

// Every 32 frames a new anchor over the ship at a height from `heightOf`.
void anchorHops(int slot, int ship, int height) {
  if (e.timer[slot] % 32 == 0) {
    e.anchorX[slot] = xInView(shipX(ship), shipX(ship), kReach);
    e.anchorY[slot] = height;
  }
  easeToward(slot, e.anchorX[slot], e.anchorY[slot], kBossHop);
}

void endShellFight(int slot) {
  // The shells go with the eye; the blades and fins come out.
  for (int i : {stage3Slot::leftShell, stage3Slot::rightShell}) setPartDying(slot, i);
  spawnChild(1, slot, stage3Part::blade, stage3Slot::leftBlade, 0);
  spawnChild(1, slot, stage3Part::blade, stage3Slot::rightBlade, 0);
  spawnChild(1, slot, stage3Part::fin, stage3Slot::leftFin, 0);
  spawnChild(1, slot, stage3Part::fin, stage3Slot::rightFin, 0);
  showBannerCards(kArmingCards);
  talk(kTalkFromLeft, kArmingTalk);
  e.phase[slot] = stage3Phase::arming;
}

void shellFight(int slot, int ship) {
  const int t = e.timer[slot];
  if (t % 3 == 0) turnToward(slot, aimAtShip(slot, ship));
  anchorHops(slot, ship, shuffle16(t / 13) * 8 * kPixel);
  const int f = stepFireTimer(slot, kFireWrap);
  if (f % kCurtainEvery == 0 && t > kCurtainAfter) {
    // A curtain of 13 centred on straight down, every other bullet faster.
    playSe(se::shot(4));
    for (int i = 0; i < 13; ++i)
      fireBullet(178 + 13 * i, e.x[slot], e.y[slot], 64 + 16 * (i % 2), bulletKind::small, 16, true);
  }
  if (partInState(slot, stage3Slot::eye, objectState::dying)) endShellFight(slot);
}

bool docked(int slot, int index) { return partReachedPhase(slot, index, stage3DockPhase::docked); }

void arming(int slot) {
  turnToward(slot, 256);
  easeToward(slot, 0, kHoverY, kArmingEase);
  if (docked(slot, stage3Slot::leftBlade) && docked(slot, stage3Slot::rightBlade) &&
      docked(slot, stage3Slot::leftFin) && docked(slot, stage3Slot::rightFin)) {
    e.phase[slot] = stage3Phase::blades;
    e.hitClass[slot] = hitClass::harmful;
  }
}

void fireFan(int slot, int ship, int count, int first, int kind, int speed) {
  const int aim = aimAtShip(slot, ship);
  for (int i = 0; i < count; ++i)
    fireBullet(normAngle(aim + first + 32 * i), e.x[slot], e.y[slot], speed, kind, 0, false);
}

void bladeFight(int slot, int ship) {
  const int t = e.timer[slot];
  anchorHops(slot, ship, (shuffle16(t / 13) + 16) * 4 * kPixel);
  const int f = stepFireTimer(slot, kFireWrap);
  if (f % kRingEvery == 0 && t > kRingAfter)
    for (int i = 0; i < 32; ++i) fireBullet(32 * i, e.x[slot], e.y[slot], 16, bulletKind::pellet, 0, false);
  if (f % kSprayEvery == 0 && t > kSprayAfter) fireFan(slot, ship, 6, -96, bulletKind::small, 32);
  if (f % kFanEvery == kFanAt && t > kFanAfter) fireFan(slot, ship, 7, -80, bulletKind::round, 24);
}

void active(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  switch (phaseAtStart) {
    case stage3Phase::entry: entry(slot); break;
    case stage3Phase::approach: approach(slot, ship); break;
    case stage3Phase::closeIn: closeIn(slot, ship); break;
    case stage3Phase::shells: shellFight(slot, ship); break;
    case stage3Phase::arming: arming(slot); break;
    default: bladeFight(slot, ship); break;
  }
  edgeTurn(slot, kEdgeMargin);
  moveByVelocity(slot);
  if (phaseAtStart != stage3Phase::entry) keepInView(slot, shipX(ship), kReach);
  advanceBossPhase(slot, phaseAtStart);
  // With both blades shot off early, the late attacks come at once.
  if (e.phase[slot] == stage3Phase::blades && e.timer[slot] < kJumpBefore &&
      !partInState(slot, stage3Slot::leftBlade, objectState::active) &&
      !partInState(slot, stage3Slot::rightBlade, objectState::active))
    e.timer[slot] = kJumpTo;
}

void dying(int slot, int) {
  e.frame[slot] = 1;
  const int t = e.deathTimer[slot] + 1;  // the frame blowApartDeath is about to count
  if (t == kSecondFormAt) spawnChild(1, slot, stage3Part::heart, 0, 0);
  blowApartDeath(slot, kBlowApartFrames);
}

constexpr Programme kBody{setUp, active, dying};

}  // namespace

bool stage3::shipOver(int slot, int ship) {
  return withinRadius(e.x[slot], e.y[slot], 64, player.x[ship], player.y[ship]);
}

void registerBossStage3() {
  registerProgramme(stage3Part::body, kBody);
  registerBossStage3Shells();
  registerBossStage3Blades();
  registerBossStage3Heart();
}
