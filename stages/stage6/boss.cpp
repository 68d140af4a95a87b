// Boss 300: the last boss. It drops in far above its hull, talks with the
// pilot while the options come back, then withdraws upward while its
// carapace and wing cannons fight; once the carapace falls it comes back
// down with the hull, whose fall finally lays the core open. Hurt to half
// (or after twenty seconds) it stops to speak, its hit points fixed, and
// then runs its last programme: it bleeds hit points by itself, but never
// its last few, which the player must take.
#include "stages/stage6/boss.h"

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/items.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "world/angles.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/run_state.h"

namespace {

const EnemyView& e = enemies;

constexpr BannerCards kArrivalCards{7, 8};  // its warning cards (picture rows of the stage)

constexpr int kDropFrom = 1024 * kPixel;
constexpr int kEntryFrames = 60, kDialogueFrames = 600, kLastWordsFrames = 300, kCoreOpenFrames = 1200;
// Its own piece (music entry 22), a second into the fight after the dialogue.
constexpr int kMusicAt = 60, kLastBgm = 22;

// The dialogue: talk lines 40..53 every 20 frames from frame 320; the
// options come back with the last.
constexpr int kFirstLine = 40, kLastLine = 53, kDialogueFrom = 320, kLineEvery = 20;
constexpr int kOptionsReturnAt = 580;
// The lines of the dialogue spoken from the right; the others come from the left.
constexpr int kLinesFromRight[] = {40, 42, 45, 48, 51, 52, 53};
constexpr bool lineOnRight(int key) {
  for (int right : kLinesFromRight)
    if (key == right) return true;
  return false;
}
// The last words before the final programme.
constexpr int kLastWords[] = {54, 55, 56};
constexpr int kLastWordsFrom = 120, kLastWordsEvery = 60;

// The core above the hull and the wing cannons beside it stay in view.
constexpr int kReach = 150;

constexpr int kFireWrap = 1024;

int shipX(int ship) { return player.x[ship]; }

void setUp(int slot, int ship) {
  // It arrives to the boss music every boss plays; its own piece waits
  // until the dialogue is over and the carapace fights (carapaceFights).
  setUpBoss(slot);
  e.y[slot] -= kDropFrom;
  e.dirX[slot] = sign(player.x[ship] - e.x[slot]);
  e.drawAngle[slot] = 0;
  spawnChild(-1, slot, stage6Part::hull, stage6Slot::hull, -4);
  showArrivalBanner(kArrivalCards);
}

// How it follows the ship in each part of the fight: its ease across, the
// height it holds (pixels below the top), its ease up and down and its edge
// margin. It stays high above the screen while its carapace and hull fight.
struct Follow {
  Ease x;
  int y;
  Ease yEase;
  int edgeMargin;
};
constexpr Follow kDialogueFollow{{1024, 32}, 64, {3072, 128}, 160};
constexpr Follow kBehindCarapace{{2048, 64}, -256, {2048, 64}, 160}, kBehindHull{{2048, 64}, -64, {2048, 64}, 160};
constexpr Follow kCoreOpenFollow{{4096, 128}, 64, {2048, 64}, 128};
constexpr Follow kLastWordsFollow{{2048, 128}, 64, {2048, 64}, 128};
constexpr Follow kFinalFollow{{3072, 128}, 64, {2048, 64}, 128};

void follow(int slot, int ship, const Follow& f) {
  easeTowardX(slot, xInView(shipX(ship), shipX(ship), kReach), f.x);
  easeTowardY(slot, f.y * kPixel, f.yEase);
  edgeTurn(slot, f.edgeMargin);
}

void dialogue(int slot, int ship) {
  follow(slot, ship, kDialogueFollow);
  const int t = e.timer[slot];
  if (t >= kDialogueFrom && (t - kDialogueFrom) % kLineEvery == 0) {
    const int key = kFirstLine + (t - kDialogueFrom) / kLineEvery;
    if (key <= kLastLine) talk(lineOnRight(key) ? kTalkFromRight : kTalkFromLeft, key);
  }
  if (t == kOptionsReturnAt) returnAllOptions(ship);
  if (t >= kDialogueFrames) e.phase[slot] = stage6Phase::carapaceFights;
}

void coreOpen(int slot, int ship) {
  follow(slot, ship, kCoreOpenFollow);
  const int f = stepFireTimer(slot, kFireWrap);
  if (f % 128 == 0) {
    playSe(se::shot(6));
    fireBullet(aimAtShip(slot, ship), e.x[slot], e.y[slot], 48, bulletKind::ringPulser, 0, true);
  }
  if (f % 64 == 0) {
    // An arrowhead: the middle bullet fastest and first.
    playSe(se::shot(3));
    for (int j = -3; j <= 3; ++j) {
      const int a = j < 0 ? -j : j;
      fireBullet(256 + 32 * j, e.x[slot], e.y[slot], 4 * (8 - a), bulletKind::rice, 4 * a, true);
    }
  }
  if (e.timer[slot] >= kCoreOpenFrames || e.hp[slot] < e.maxHp[slot] / 2) {
    e.spin[slot] = e.hp[slot];
    e.phase[slot] = stage6Phase::lastWords;
  }
}

void lastWords(int slot, int ship) {
  follow(slot, ship, kLastWordsFollow);
  e.hp[slot] = e.spin[slot];
  const int t = e.timer[slot];
  for (int i = 0; i < 3; ++i)
    if (t == kLastWordsFrom + kLastWordsEvery * i) talk(kTalkFromLeft, kLastWords[i]);
  if (t >= kLastWordsFrames) {
    e.fireTimer[slot] = 200;
    e.phase[slot] = stage6Phase::finalProgramme;
  }
}

// ---- The final programme ----------------------------------------------------------------

constexpr int kDrainAbove = 10, kDrainStep = 4, kHeldAtStart = 720;
constexpr int kCycle = 512, kCurtainUntil = 128, kDronesAt = 256, kArmsAfter = 288;
constexpr int kStoreAt = 1, kHeldFrom = 16, kHeldTo = 112;
constexpr int kLastStandAfter = 7200;

void finalProgramme(int slot, int ship) {
  // It bleeds by itself, but never its last few hit points.
  if (e.hp[slot] > kDrainAbove) e.hp[slot] -= kDrainStep;
  if (e.timer[slot] < kHeldAtStart) e.hp[slot] = e.spin[slot];

  follow(slot, ship, kFinalFollow);

  const int f = stepFireTimer(slot, kFireWrap);
  const int p = f % kCycle;
  const int x = e.x[slot], y = e.y[slot];
  if (p < kCurtainUntil) {
    // A weaving curtain: a column swinging on each side and three streams
    // that cross under the core; its hit points stand still meanwhile.
    if (f % 4 == 0) playSe(se::shot(1));
    if (p == kStoreAt) e.spin[slot] = e.hp[slot];
    if (p > kHeldFrom && p < kHeldTo) e.hp[slot] = e.spin[slot];
    const int c = e.started[slot] = (e.started[slot] + 1) % 16;
    for (int s = -1; s <= 1; s += 2) {
      fireBullet(256, x + s * cos128[64 * c] * 512, y, 64, bulletKind::small, 0, true);
      const int sx = x + 16 * s * kPixel;
      fireBullet(normAngle(256 + 20 * s * (8 - c)), sx, y, 64, bulletKind::small, 0, true);
      fireBullet(normAngle(256 - s * (20 * c - 154)), sx, y, 64, bulletKind::small, 0, true);
      fireBullet(normAngle(256 - s * (20 * c - 148)), sx, y, 64, bulletKind::small, 0, true);
    }
  }
  if (p == kDronesAt)
    for (int i = 0; i < stage6Slot::drones; ++i) spawnChild(1, slot, stage6Part::drone, stage6Slot::firstDrone + i, 0);
  if (p > kArmsAfter) {
    // Two arms sweeping in opposite senses.
    fireBullet(normAngle(704 + 2 * (f % 256)), x, y, 64, bulletKind::small, 0, true);
    fireBullet(normAngle(832 - 2 * (f % 256)), x, y, 64, bulletKind::small, 0, true);
    if (f % 6 == 0) playSe(se::shot(5));
  }
  if (e.timer[slot] > kLastStandAfter && f % 10 == 0) {
    playSe(se::shot(5));
    const int aim = aimAtShip(slot, ship);
    for (int k = -6; k <= 6; ++k) {
      fireBullet(normAngle(256 + 24 * k), x, y, 64, bulletKind::rice, 0, true);
      fireBullet(normAngle(aim + 24 * k), x, y, 48, bulletKind::arrow, 0, true);
    }
  }
}

void active(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  switch (phaseAtStart) {
    case stage6Phase::entry:
      if (e.timer[slot] >= kEntryFrames) e.phase[slot] = stage6Phase::dialogue;
      break;
    case stage6Phase::dialogue: dialogue(slot, ship); break;
    case stage6Phase::carapaceFights:
      follow(slot, ship, kBehindCarapace);
      if (e.timer[slot] == kMusicAt) playMusic(kLastBgm);
      if (partReachedPhase(slot, stage6Slot::hull, stage6HullPhase::streams)) e.phase[slot] = stage6Phase::hullFights;
      break;
    case stage6Phase::hullFights:
      follow(slot, ship, kBehindHull);
      if (!partInState(slot, stage6Slot::hull, objectState::active)) {
        e.hitClass[slot] = hitClass::harmful;
        e.phase[slot] = stage6Phase::coreOpen;
      }
      break;
    case stage6Phase::coreOpen: coreOpen(slot, ship); break;
    case stage6Phase::lastWords: lastWords(slot, ship); break;
    default: finalProgramme(slot, ship); break;
  }
  moveByVelocity(slot);
  if (phaseAtStart != stage6Phase::entry) keepInView(slot, shipX(ship), kReach);
  advanceBossPhase(slot, phaseAtStart);
}

void dying(int slot, int) { bossExplosion(slot); }

constexpr Programme kBody{setUp, active, dying};

}  // namespace

int stage6StoredHp(int bodySlot) { return e.spin[bodySlot]; }

void registerBossStage6() {
  registerProgramme(stage6Part::body, kBody);
  registerBossStage6Hull();
  registerBossStage6Guards();
}
