// The inner works of boss 270, created when its turrets fall. They ride
// stowed inside the hull, unseen, while it withdraws, and unfold one by one
// as it comes back down: each announces itself (talk lines 36, 37, 38),
// unlatches, moves out to its place, runs out its own parts and locks with
// a clank and a shower of debris. The hull waits at each step until the
// part is ready.
//
// - The reactor core (284) drops in front of the hull and opens its ring
//   (285). Neither can be harmed: the ring spins out a four-armed spiral
//   and the core lays mines (286) that drift toward the ship and burst into
//   rings. The hull shuts the core down when its spire falls.
// - The gantry arm (281) hangs below the hull and swings from side to
//   side, with a missile pod (282) at its left end and a gun (283) at its
//   right. They open one after another: the gun first, then the pod, then
//   the gantry itself. What is left of them goes down with the spire.
// - The spire (279) rises on the hull's right shoulder with a gun on top
//   (280). The gun can be shot from the start, for its points and to calm
//   the fight; the spire opens once the gantry has fallen, or five seconds
//   into the hull's fight whatever stands, and its fall ends the hull's
//   guard.
#include <algorithm>
#include <cstdlib>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/particles.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/emitters.h"
#include "enemies/enemy_movement.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "stages/stage4/boss.h"
#include "world/angles.h"
#include "world/object_pool.h"

namespace {

const EnemyView& e = enemies;

// A part's place on the hull as its way out left it (position units).
int32_t& hullOffsetX(int slot) { return e.work1[slot]; }
int32_t& hullOffsetY(int slot) { return e.work2[slot]; }
// The core's mines laid so far.
int32_t& minesLaid(int slot) { return e.work4[slot]; }

constexpr int kDebris = 32;

// ---- Unfolding ---------------------------------------------------------------------------

// A part's way out of the hull: stowed (phase 0) until the hull reaches
// `hullPhase`; then one phase per step of the table, each `frames` long;
// then ready. Its offset from the hull moves from `from` to `to` during the
// move step.
struct Unfolding {
  int hullPhase;
  int talk;
  int unlatch, move, runOut, lock;  // frames of each step (phases 1..4)
  int fromX, fromY, toX, toY;       // pixels from the hull
};

namespace unfold {
constexpr int stowed = 0, unlatch = 1, move = 2, runOut = 3, lock = 4, ready = 5;
}

int hullOf(int slot) { return parentOf(slot); }

// The part's offset from the hull along the way, in position units.
int along(int from, int to, int done, int frames) {
  return (from + (to - from) * (frames > 0 ? std::min(done, frames) : 1) / (frames > 0 ? frames : 1)) * kPixel;
}

// Places the part on the hull and steps it through its way out. Returns
// the phase it is in after the step.
int unfoldStep(int slot, const Unfolding& u) {
  const int hull = hullOf(slot);
  const int phase = e.phase[slot], t = e.timer[slot];
  int dx = u.toX * kPixel, dy = u.toY * kPixel;
  switch (phase) {
    case unfold::stowed:
      holdHp(slot);
      e.alpha[slot] = 0;
      dx = u.fromX * kPixel;
      dy = u.fromY * kPixel;
      if (e.phase[hull] >= u.hullPhase) {
        e.phase[slot] = unfold::unlatch;
        e.alpha[slot] = 255;
        talk(kTalkFromLeft, u.talk);
        playSe(se::kMt2);
      }
      break;
    case unfold::unlatch:
      holdHp(slot);
      dx = u.fromX * kPixel;
      dy = u.fromY * kPixel;
      if (t >= u.unlatch) e.phase[slot] = unfold::move;
      break;
    case unfold::move:
      holdHp(slot);
      dx = along(u.fromX, u.toX, t, u.move);
      dy = along(u.fromY, u.toY, t, u.move);
      if (t >= u.move) {
        e.phase[slot] = unfold::runOut;
        playSe(se::kMt3);
      }
      break;
    case unfold::runOut:
      holdHp(slot);
      if (t >= u.runOut) e.phase[slot] = unfold::lock;
      break;
    case unfold::lock:
      holdHp(slot);
      if (t >= u.lock) {
        e.phase[slot] = unfold::ready;
        playSe(se::kMt1);
        for (int k = 0; k < kDebris; ++k) spawnDebris(e.x[slot], e.y[slot]);
      }
      break;
    default: break;
  }
  hullOffsetX(slot) = dx;
  hullOffsetY(slot) = dy;
  followParent(slot, dx, dy);
  return e.phase[slot];
}

// How far a carried part has run out along its carrier's run-out step, 0..256.
int runOutShare(int carrier) {
  const int p = e.phase[carrier];
  if (p < unfold::runOut) return 0;
  if (p > unfold::runOut) return 256;
  return std::min(256, e.timer[carrier] * 256 / 60);
}

// A carried part is seen once its carrier is.
void showWith(int slot) { e.alpha[slot] = e.alpha[parentOf(slot)]; }

bool hullFighting(int slot) { return e.phase[hullOf(slot)] >= stage4Phase::innerWorks; }

// ---- 284: the reactor core, 285: its ring, 286: its mines ---------------------------------

constexpr int kCoreTalk = 36;  // the core announces itself
constexpr Unfolding kCoreWay = {stage4Phase::coreDown, kCoreTalk, 60, 60, 60, 30, 0, 0, 0, 44};
constexpr int kRing = 0, kFirstMine = 1, kMines = 4;
constexpr int kMineEvery = 300, kMineFirst = 150;

void coreSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage4Part::coreRing, kRing, 0);
  minesLaid(slot) = 0;
}

void coreActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  unfoldStep(slot, kCoreWay);
  holdHp(slot);
  e.drawAngle[slot] = 0;
  if (phaseAtStart == unfold::ready && hullFighting(slot)) {
    const int f = stepFireTimer(slot, kMineEvery);
    if (f == kMineFirst) {
      spawnChild(1, slot, stage4Part::mine, kFirstMine + minesLaid(slot) % kMines, 0);
      minesLaid(slot) += 1;
      (void)ship;
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// The ring opens while the core runs out and spins ever after; once the
// fight is on it spins out a spiral of four arms.
constexpr int kRingSpin = 6, kSpiralEvery = 10, kRingRadius = 40;

void ringActive(int slot, int) {
  const int core = parentOf(slot);
  followParent(slot, 0, 0);
  holdHp(slot);
  showWith(slot);
  e.scale[slot] = 0x4000 + 0xC000 / 256 * runOutShare(core);
  e.drawAngle[slot] = normAngle(e.drawAngle[slot] + (e.phase[core] >= unfold::runOut ? kRingSpin : 0));
  if (e.phase[core] == unfold::ready && hullFighting(core)) {
    e.fireTimer[slot] += 1;
    if (e.fireTimer[slot] % kSpiralEvery == 0) {
      const int a = e.drawAngle[slot];
      for (int i = 0; i < 4; ++i) {
        const int ai = normAngle(a + 256 * i);
        fireFrom(pointFrom(slot, tableUnits(kRingRadius), ai), normAngle(ai + 32), 18, bulletKind::large, 0, true);
      }
    }
  }
}

// A mine is thrown toward the ship, slows down, and bursts into a ring.
constexpr int kMineThrow = 3 * kPixel / 2, kMineDrag = 24, kMineFuse = 120, kMineRing = 12;

void mineSetUp(int slot, int ship) {
  activate(slot);
  driveAlong(slot, kMineThrow / 128, aimAtShip(slot, ship));
}

void mineActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  e.vx[slot] -= e.vx[slot] / kMineDrag;
  e.vy[slot] -= e.vy[slot] / kMineDrag;
  e.drawAngle[slot] = normAngle(e.drawAngle[slot] + 12);
  moveByVelocity(slot);
  if (e.timer[slot] >= kMineFuse) {
    playShot(5);
    const int aim = aimAtShip(slot, ship);
    for (int i = 0; i < kMineRing; ++i)
      fireBullet(normAngle(aim + 1024 * i / kMineRing + 1024 / kMineRing / 2), e.x[slot], e.y[slot], 24,
                 bulletKind::rice, 0, true);
    setDying(slot);
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 281: the gantry arm, 282: its missile pod, 283: its gun -------------------------------

constexpr int kGantryTalk = 37;  // the gantry announces itself
constexpr Unfolding kGantryWay = {stage4Phase::gantryDown, kGantryTalk, 40, 60, 60, 30, 0, 40, 0, 116};
constexpr int kGantryPod = 0, kGantryGun = 1;
constexpr int kSwing = 64, kSwingStep = 2;
constexpr int kEndOut = 44;  // the pod and the gun sit this far out at the gantry's ends
constexpr int kGantryShotEvery = 96;

void gantrySetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage4Part::missilePod, kGantryPod, 0);
  spawnChild(1, slot, stage4Part::gantryGun, kGantryGun, 0);
}

void gantryActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  if (partFallen(hullOf(slot), stage4Slot::spire)) {
    // The hull's last stand is its own: the gantry falls with the spire.
    setDying(slot);
    return;
  }
  if (phaseAtStart == unfold::ready) {
    // It swings to and fro under the hull.
    const int sway = kSwing * 8 * sin128[normAngle(kSwingStep * e.timer[slot])];
    followParent(slot, sway, hullOffsetY(slot));
    if (partFallen(slot, kGantryPod) && e.hitClass[slot] == hitClass::untouchable) e.hitClass[slot] = hitClass::harmful;
    if (e.hitClass[slot] == hitClass::harmful && stepFireTimer(slot, kGantryShotEvery) == 0) {
      playShot(2);
      for (int s = -1; s <= 1; s += 2) {
        const FieldPoint end = offsetFrom(slot, s * kEndOut, 8);
        for (int d = 0; d < 3; ++d) fireFrom(end, aimFrom(end, ship), 24 + 4 * d, bulletKind::arrow, 0, true);
      }
    }
  } else {
    unfoldStep(slot, kGantryWay);
  }
  e.drawAngle[slot] = 0;
  advancePhaseTimer(slot, phaseAtStart);
}

// The pod and the gun slide out to the gantry's ends as it runs them out.
void atGantryEnd(int slot, int side, int below) {
  const int gantry = parentOf(slot);
  showWith(slot);
  followParent(slot, side * kEndOut * runOutShare(gantry) / 256 * kPixel, below * kPixel);
}

constexpr int kMissileEvery = 180, kMissileSpeed = 2, kMissileKind = projectileKind::homingMissile, kMissileHp = 120;

void missilePodActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int gantry = parentOf(slot);
  atGantryEnd(slot, -1, 12);
  if (e.phase[gantry] != unfold::ready) holdHp(slot);
  if (partFallen(gantry, kGantryGun) && e.hitClass[slot] == hitClass::untouchable) e.hitClass[slot] = hitClass::harmful;
  if (e.phase[gantry] == unfold::ready && stepFireTimer(slot, kMissileEvery) == 0) {
    playShot(5);
    fireBulletEnemy(normAngle(aimAtShip(slot, ship)), e.x[slot], e.y[slot] + 16 * kPixel, kMissileSpeed, kMissileKind,
                    0, kMissileHp);
  }
  advancePhaseTimer(slot, phaseAtStart);
}

constexpr int kGunEvery = 160, kGunLayers = 4, kGunLayerGap = 8;

void gantryGunActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int gantry = parentOf(slot);
  atGantryEnd(slot, 1, 16);
  const int aim = aimAtShip(slot, ship);
  turnToward(slot, aim);
  turnToward(slot, aim);
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  if (e.phase[gantry] != unfold::ready) {
    holdHp(slot);
  } else {
    if (e.hitClass[slot] == hitClass::untouchable) e.hitClass[slot] = hitClass::harmful;
    const int f = stepFireTimer(slot, kGunEvery);
    if (f % kGunLayerGap == 0 && f < kGunLayers * kGunLayerGap) {
      if (f == 0) playShot(3);
      const FieldPoint muzzle = pointFrom(slot, tableUnits(24), e.heading[slot]);
      for (int d = -48; d <= 48; d += 48)
        fireFrom(muzzle, normAngle(e.heading[slot] + d), 36, bulletKind::small, 0, true);
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- 279: the spire, 280: its gun ---------------------------------------------------------

constexpr int kSpireTalk = 38;  // the spire announces itself
constexpr Unfolding kSpireWay = {stage4Phase::spireUp, kSpireTalk, 40, 90, 60, 30, 0, 0, 72, -64};
constexpr int kSpireGun = 0;
constexpr int kBoltEvery = 120, kBoltBullets = 6;
constexpr int kSpireOpensAfter = 300;  // frames of the hull's fight

void spireSetUp(int slot, int) {
  activate(slot);
  spawnChild(1, slot, stage4Part::spireGun, kSpireGun, 0);
}

void spireActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  unfoldStep(slot, kSpireWay);
  e.drawAngle[slot] = 0;
  if (phaseAtStart == unfold::ready) {
    const int hull = hullOf(slot);
    const bool opens = partFallen(hull, stage4Slot::gantry) ||
                       (hullFighting(slot) && e.phase[hull] == stage4Phase::innerWorks &&
                        e.timer[hull] >= kSpireOpensAfter);
    if (opens && e.hitClass[slot] == hitClass::untouchable) e.hitClass[slot] = hitClass::harmful;
    // A bolt: a line of bullets that stretches as it flies.
    if (hullFighting(slot) && stepFireTimer(slot, kBoltEvery) == 0) {
      playShot(4);
      const int aim = aimAtShip(slot, ship);
      for (int j = 0; j < kBoltBullets; ++j)
        fireBullet(aim, e.x[slot], e.y[slot], 24 + 4 * j, bulletKind::ring, 0, true);
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

constexpr int kSpireGunAbove = 34;
constexpr int kGunShotEvery = 48, kGunRingEvery = 192, kGunRing = 16;

void spireGunActive(int slot, int ship) {
  const int phaseAtStart = e.phase[slot];
  const int spire = parentOf(slot);
  showWith(slot);
  followParent(slot, 0, -kSpireGunAbove * runOutShare(spire) / 256 * kPixel);
  const int aim = aimAtShip(slot, ship);
  turnToward(slot, aim);
  turnToward(slot, aim);
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  if (e.phase[spire] != unfold::ready) {
    holdHp(slot);
  } else {
    if (e.hitClass[slot] == hitClass::untouchable) e.hitClass[slot] = hitClass::harmful;
    if (hullFighting(spire)) {
      const int f = stepFireTimer(slot, kGunRingEvery);
      if (f % kGunShotEvery == 0) fireBullet(aim, e.x[slot], e.y[slot], 48, bulletKind::round, 0, true);
      if (f == kGunRingEvery / 2) {
        playShot(1);
        for (int i = 0; i < kGunRing; ++i)
          fireBullet(normAngle(aim + 1024 * i / kGunRing), e.x[slot], e.y[slot], 20, bulletKind::needle, 0, true);
      }
    }
  }
  advancePhaseTimer(slot, phaseAtStart);
}

// ---- The rows ----------------------------------------------------------------------------

// The catalogue's hit points, boxes and points. Every inner part starts
// shut (class 1) and opens as told above, harmful to touch once open; the
// core, its ring and its mines never open (the catalogue's 100000 hit
// points and no points: they are the machine's heart, not targets).
using namespace stage4Part;
constexpr int kShotProof = hitClass::untouchable;

constexpr PartType kInnerParts[] = {
    bossPart(core, 100000, 32, 32, kShotProof, 0, kSingle, coreSetUp, coreActive),
    bossPart(coreRing, 100000, 32, 32, kShotProof, 0, kSingle, nullptr, ringActive),
    bossPart(mine, 100000, 16, 16, kShotProof, 0, kSingle, mineSetUp, mineActive),
    bossPart(gantry, 2500, 64, 32, kShotProof, 50000, kSingle, gantrySetUp, gantryActive),
    bossPart(missilePod, 2000, 32, 32, kShotProof, 100000, kSingle, nullptr, missilePodActive),
    bossPart(gantryGun, 3000, 32, 32, kShotProof, 50000, kSingle, nullptr, gantryGunActive),
    bossPart(spire, 4000, 32, 32, kShotProof, 50000, kSingle, spireSetUp, spireActive),
    bossPart(spireGun, 5000, 32, 32, kShotProof, 50000, kSingle, nullptr, spireGunActive),
};

}  // namespace

void registerBossStage4Inner() { registerParts(kInnerParts); }
