#include "enemies/dreadnought.h"

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/death_sequences.h"
#include "enemies/emitters.h"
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

// The pictures face down at angle 0, so an enemy is drawn at its heading - 256.
const EnemyView& e = enemies;
namespace t = enemyType;

// A mine's number among those laid together: its heading and speed.
int32_t& mineIndex(int slot) { return e.work1[slot]; }

constexpr int kStartY = 640 * kPixel;
constexpr int kFrontDome = 0, kMainGun = 1, kTower = 2;
constexpr int kMines = 32;

enum Phase { kWaitBelow, kRise, kHunt, kCentre, kFight, kLeave };
constexpr int kWaitFrames = 60, kRiseFrames = 180, kHuntFrames = 1800, kCentreFrames = 240, kFightFrames = 1800;
constexpr int kEdgeMargin = 160;
constexpr int kHopEvery = 64, kHopHeightStep = 6, kLookAhead = 480;
constexpr int kLeaveToY = 1600 * kPixel, kGoneBelow = 800;

// Its own guns: two muzzles on its shoulders.
constexpr int kCycle = 512;
constexpr int kMuzzleOut = tableUnits(95), kMuzzleAngle = 160;
constexpr int kSprayEvery = 12, kSprayKind = bulletKind::diamond;
constexpr int kShellEvery = 256, kShellOut = tableUnits(60), kShellSpeed = 8, kShellKind = bulletKind::sideMines;
constexpr int kRingAt = 128, kRingCount = 16, kRingSpeed = 40, kRingKind = bulletKind::recoilHunter;

// The tuning of its moves: rising behind the ship, hopping after it, taking
// the centre, fighting over the ship and leaving.
constexpr Ease kRiseX{1024, 8}, kRiseY{1024, 256}, kHopX{1000, 64}, kHopY{2000, 64};
constexpr Ease kCentreX{1000, 64}, kCentreY{1100, 64}, kFightX{1600, 64}, kFightY{1024, 64}, kLeaveEase{2048, 64};
constexpr EnemyStart kStart{.hp = 15000,
                            .halfWidth = 96,
                            .halfHeight = 64,
                            .hitClass = hitClass::untouchable,
                            .score = 300000,
                            .dropCount = 32,
                            .drawLayer = drawLayer::raised,
                            .heading = kFacingUp,
                            .deathSound = se::kBom4};

void setUp(int slot, int) {
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  e.drawAngle[slot] = normAngle(kFacingUp - 256);
  spawnChild(+1, slot, t::dreadnoughtPod, kFrontDome, 0);
  spawnChild(+1, slot, t::dreadnoughtGun, kMainGun, 0);
  spawnChild(+1, slot, t::dreadnoughtTower, kTower, 0);
}

void fire(int slot) {
  const int ft = stepFireTimer(slot, kCycle);
  const int h = e.heading[slot];
  const FieldPoint muzzles[2] = {pointFrom(slot, kMuzzleOut, h + kMuzzleAngle),
                                 pointFrom(slot, kMuzzleOut, h - kMuzzleAngle)};
  if (ft % kSprayEvery == 0) {
    // Two curtains sweeping out from straight down, one each way.
    playShot(1);
    for (int m = 0; m < 2; ++m) {
      const int s = 2 * m - 1;
      for (int i = 0; i < 5; ++i) fireFrom(muzzles[m], 256 + 16 * s * ((ft / 4) % 64 + i), 16 + i, kSprayKind, 0, true);
    }
  }
  if (ft % kShellEvery == 0) {
    playShot(4);
    fireFrom(pointFrom(slot, kShellOut, h), h, kShellSpeed, kShellKind, 0, true);
  }
  if (ft % kShellEvery == kRingAt) {
    playShot(5);
    for (const FieldPoint& m : muzzles)
      for (int i = 0; i < kRingCount; ++i) fireFrom(m, 1024 * i / kRingCount, kRingSpeed, kRingKind, 0, true);
  }
}

void acts(int slot, int ship) {
  const int shipX = player.x[ship];
  switch (e.phase[slot]) {
    case kWaitBelow:
      if (phaseTimeUp(slot, kWaitFrames)) startPhase(slot, kRise);
      break;
    case kRise:
      easeTowardX(slot, shipX, kRiseX);
      easeTowardY(slot, 128 * kPixel, kRiseY);
      if (phaseTimeUp(slot, kRiseFrames)) startPhase(slot, kHunt);
      break;
    case kHunt:
      // It hops after the ship along the top of the screen, nose first.
      if (e.timer[slot] % kHopEvery == 0) {
        e.anchorX[slot] = shipX;
        e.anchorY[slot] = shuffle16(e.timer[slot] / 13) * kHopHeightStep * kPixel;
      }
      turnToward(slot, aimAngle(e.anchorX[slot], e.anchorY[slot] - kLookAhead * kPixel, e.x[slot], e.y[slot]));
      easeTowardX(slot, e.anchorX[slot], kHopX);
      easeTowardY(slot, e.anchorY[slot], kHopY);
      if (phaseTimeUp(slot, kHuntFrames)) {
        startPhase(slot, kCentre);
        holdCamera();  // it takes the screen
        warnOfLargeEnemy();
      }
      break;
    case kCentre:
      turnToward(slot, 256);
      easeTowardX(slot, 0, kCentreX);
      easeTowardY(slot, 128 * kPixel, kCentreY);
      if (phaseTimeUp(slot, kCentreFrames)) {
        startPhase(slot, kFight);
        e.hitClass[slot] = hitClass::shootable;
      }
      break;
    case kFight:
      turnToward(slot, aimAtShip(slot, ship));
      easeTowardX(slot, shipX, kFightX);
      easeTowardY(slot, 160 * kPixel, kFightY);
      fire(slot);
      if (phaseTimeUp(slot, kFightFrames)) {
        startPhase(slot, kLeave);
        releaseCamera();
      }
      break;
    default: easeTowardY(slot, kLeaveToY, kLeaveEase); break;
  }
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  edgeTurn(slot, kEdgeMargin);
  rideCameraLayer(slot);
  if (e.phase[slot] == kLeave && e.y[slot] > (fieldMaxY + kGoneBelow) * kPixel) leaveWithGroup(slot);
}

void scatterMines(int slot) {
  for (int i = 0; i < kMines; ++i) {
    const int mine = spawnChild(+1, slot, t::dreadnoughtMine, i, 0);
    if (!isEnemySlot(mine) || mine == slot) continue;
    // Each mine is on its own: the wreck's group is already going down.
    e.groupId[mine] = newGroupSerial();
    e.parent[mine] = mine;
    mineIndex(mine) = i;
  }
}

void falls(int slot, int) {
  releaseCamera();
  sprinkleDeathSparks(slot);
  e.drawLayer[slot] = drawLayer::ground;
  groundWreckGroupDeath(slot, 400, 90);
  if (e.deathTimer[slot] == 1 && e.state[slot] == objectState::dying) scatterMines(slot);
}

// ---- Its deck: the front dome (44), the main gun (45) with its two barrels
// (46 and 47), the missile tower (48) with its radar (49), and the mines (50)
// it scatters as it breaks up. Each rides on the hull and turns with it.

constexpr int kHoldFire = 128;  // nothing on the ground fires at a ship this close

// Its place on the hull: `pixels` out from the centre at the hull's heading
// + `angle`; it faces the hull's way.
void sitOnHull(int slot, int pixels, int angle) {
  const int hull = parentOf(slot);
  const FieldPoint at = pointFrom(hull, tableUnits(pixels), e.heading[hull] + angle);
  e.x[slot] = at.x;
  e.y[slot] = at.y;
}

// The deck's armour opens once the hull has come up to hunt.
bool hullHunting(int slot) { return e.phase[ancestor(slot, 1)] >= kHunt; }

// A part of class 1 that opens when `open` and its own parts are gone.
// The dome fires double rings of slow shells.
constexpr int kDomeCycle = 160, kDomeRing = 16, kDomeSpeed = 20, kDomeKind = bulletKind::needle, kDomeLag = 8;

void domeActs(int slot, int ship) {
  sitOnHull(slot, 40, 0);
  const int hull = parentOf(slot);
  e.heading[slot] = e.heading[hull];
  e.drawAngle[slot] = e.drawAngle[hull];
  openWhen(slot, hullHunting(slot), hitClass::shootable);
  if (e.hitClass[slot] == hitClass::untouchable) return;
  if (stepFireTimer(slot, kDomeCycle) != 0 || shipWithin(slot, kHoldFire, ship)) return;
  playShot(2);
  const FieldPoint at{e.x[slot], e.y[slot]};
  for (int i = 0; i < kDomeRing; ++i) {
    fireFrom(at, 64 * i, kDomeSpeed, kDomeKind, 0, false);
    fireFrom(at, 64 * i + 32, kDomeSpeed, kDomeKind, kDomeLag, false);
  }
}

constexpr int kBarrels = 2;

void gunSetUp(int slot, int) {
  // The barrels' types follow one another: the left is the first.
  for (int k = 0; k < kBarrels; ++k) spawnChild(+1, slot, t::dreadnoughtBarrel + k, k, 0);
  activate(slot);
}

constexpr int kGunTurn = 2, kGunSlack = 4;
constexpr int kBareCycle = 48, kBareFan = 3, kBareStep = 24, kBareSpeed = 24, kBareKind = bulletKind::round;

void gunActs(int slot, int ship) {
  sitOnHull(slot, 56, -256);
  const int aim = aimAtShip(slot, ship);
  const int off = angleDiff(aim, e.heading[slot]);
  if (off > kGunSlack || off < -kGunSlack) e.heading[slot] = normAngle(e.heading[slot] + kGunTurn * sign(off));
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  // Bare of its barrels, the turret itself opens and keeps up short bursts.
  openWhen(slot, hullHunting(slot) && partFallen(slot, 0) && partFallen(slot, 1), hitClass::shootable);
  if (e.hitClass[slot] == hitClass::untouchable) return;
  if (stepFireTimer(slot, kBareCycle) != 0 || shipWithin(slot, kHoldFire, ship)) return;
  playShot(5);
  for (int k = -(kBareFan / 2); k <= kBareFan / 2; ++k)
    fireFrom({e.x[slot], e.y[slot]}, aim + kBareStep * k, kBareSpeed, kBareKind, 0, false);
}

// The barrels recoil on a spring like the batteries' (out to full length
// first, back 32 table units per shot) and fire in turn.
constexpr int kBarrelBase = tableUnits(40), kBarrelApart = tableUnits(14), kFullOut = 128, kKick = -32;
constexpr int kBarrelCycle = 96, kShellMuzzle = tableUnits(48), kBarrelShellSpeed = 32,
              kBarrelShellKind = bulletKind::sprinkler;
constexpr int kBarrelHold = 64;

void barrelActs(int slot, int ship) {
  const int gun = parentOf(slot);
  const int h = normAngle(e.heading[gun]);
  e.heading[slot] = h;
  e.drawAngle[slot] = normAngle(h - 256);
  const FieldPoint root = pointFrom(gun, kBarrelApart, h + 256 * pairSide(slot));
  const FieldPoint at = pointAt(root.x, root.y, kBarrelBase + barrelOut(slot), h);
  e.x[slot] = at.x;
  e.y[slot] = at.y;
  recoilSpring(slot, 2, kFullOut);
  openWhen(slot, hullHunting(gun), hitClass::shootable);
  if (e.hitClass[slot] == hitClass::untouchable) return;
  const int ft = stepFireTimer(slot, kBarrelCycle);
  if (ft != e.mirror[slot] * (kBarrelCycle / 2) || shipWithin(slot, kBarrelHold, ship)) return;
  playShot(3);
  fireFrom(pointFrom(slot, kShellMuzzle, h), h, kBarrelShellSpeed, kBarrelShellKind, 0, false);
  barrelSpeed(slot) = kKick;
}

constexpr int kRadarHp = 400;

void towerSetUp(int slot, int) {
  const int radar = findFreeEnemy(slot + 1);
  attachPart(0, radar, slot, 0, 0, t::dreadnoughtCore, kRadarHp, t::dreadnoughtCore);
  activate(slot);
}

// Guided by its radar the tower launches homing missiles; blinded, it
// opens and fires plain fans.
constexpr int kMissileCycle = 192, kMissileKind = projectileKind::homingMissile, kMissileHp = 60,
              kMissileOut = tableUnits(24);
constexpr int kBlindCycle = 96, kBlindFan = 5, kBlindStep = 32, kBlindSpeed = 20, kBlindKind = bulletKind::rice;

void towerActs(int slot, int ship) {
  sitOnHull(slot, 56, 256);
  const int hull = parentOf(slot);
  e.heading[slot] = e.heading[hull];
  e.drawAngle[slot] = e.drawAngle[hull];
  if (!hullHunting(slot)) return;
  const bool blind = partFallen(slot, 0);
  openWhen(slot, blind, hitClass::shootable);
  if (!blind) {
    if (stepFireTimer(slot, kMissileCycle) != 0 || shipWithin(slot, kHoldFire, ship)) return;
    playShot(3);
    for (int s = -1; s <= 1; s += 2) {
      const FieldPoint p = pointFrom(slot, kMissileOut, e.heading[slot] + 256 * s);
      fireBulletEnemy(normAngle(e.heading[slot] + 128 * s), p.x, p.y, 1, kMissileKind, 0, kMissileHp);
    }
    return;
  }
  if (stepFireTimer(slot, kBlindCycle) != 0 || shipWithin(slot, kHoldFire, ship)) return;
  playShot(5);
  const int aim = aimAtShip(slot, ship);
  for (int k = -(kBlindFan / 2); k <= kBlindFan / 2; ++k)
    fireFrom({e.x[slot], e.y[slot]}, aim + kBlindStep * k, kBlindSpeed, kBlindKind, 0, false);
}

// The radar is attached (not spawned): it sets its own box and worth.
void radarSetUp(int slot, int) {
  e.halfWidth[slot] = e.halfHeight[slot] = 24;
  e.score[slot] = 10000;
  e.dropCount[slot] = 2;
  e.hitClass[slot] = hitClass::untouchable;
  activate(slot);
}

constexpr int kRadarSpin = 8;

void radarActs(int slot, int) {
  followParent(slot, 0, 0);
  e.drawAngle[slot] = normAngle(e.drawAngle[slot] + kRadarSpin);
  openWhen(slot, hullHunting(parentOf(slot)), hitClass::shootable);
}

// A mine flies out from the wreck, slows, arms, and bursts into a small ring.
constexpr int kMineSpeedBase = 16, kMineArmAt = 30, kMineBurstAt = 90, kMineStagger = 8;
constexpr int kMineRing = 8, kMineShotSpeed = 16, kMineShotKind = bulletKind::round, kMineHold = 64;

void mineSetUp(int slot, int) {
  const int i = mineIndex(slot);
  e.drawLayer[slot] = drawLayer::raised;
  driveAlong(slot, kMineSpeedBase + 8 * (i % 4), 32 * i);
  activate(slot);
}

void mineActs(int slot, int ship) {
  const int i = mineIndex(slot);
  const int t = ++e.timer[slot];
  e.vx[slot] -= e.vx[slot] / 16;
  e.vy[slot] -= e.vy[slot] / 16;
  e.drawAngle[slot] = normAngle(e.drawAngle[slot] + 12);
  if (t == kMineArmAt) e.hitClass[slot] = hitClass::shootable;
  rideCameraLayer(slot);
  if (t < kMineBurstAt + (i % 8) * kMineStagger) return;
  if (!shipWithin(slot, kMineHold, ship)) {
    const int aim = aimAtShip(slot, ship);
    for (int k = 0; k < kMineRing; ++k)
      fireFrom({e.x[slot], e.y[slot]}, aim + 1024 * k / kMineRing, kMineShotSpeed, kMineShotKind, 0, false);
  }
  e.state[slot] = objectState::free;
  e.groupId[slot] = 0;
}

void deckPartFalls(int slot, int) {
  sprinkleDeathSparks(slot);
  wreckDeath(slot);
}

constexpr Programme kDreadnought{setUp, acts, falls};

constexpr EnemyStart deck(int hp, int half, int score, int drops) {
  return {.hp = hp,
          .halfWidth = half,
          .halfHeight = half,
          .hitClass = hitClass::untouchable,
          .score = score,
          .dropCount = drops,
          .heading = kFacingUp,
          .drawAngle = 512,
          .deathSound = se::kBom2};
}
constexpr auto kGoes = ParentRule::diesWhenParentStops;
constexpr Programme kBarrel{nullptr, barrelActs, deckPartFalls, kGoes};
constexpr PartType kPartRows[] = {
    // The dome: double rings of slow shells once the hull hunts.
    {t::dreadnoughtPod, deck(2000, 96, 20000, 4), kSingle, {nullptr, domeActs, deckPartFalls, kGoes}},
    // The main gun turns after the ship; armoured while a barrel lives.
    {t::dreadnoughtGun, deck(2000, 64, 20000, 4), kSingle, {gunSetUp, gunActs, deckPartFalls, kGoes}},
    // The two recoiling barrels (800 hit points each), firing heavy shells in turn.
    {t::dreadnoughtBarrel, deck(800, 32, 10000, 2), pairFrom(0), kBarrel},
    {t::dreadnoughtBarrelTip, deck(800, 32, 10000, 2), pairFrom(0), kBarrel},
    // The tower: homing missiles while its radar turns, fans once blinded.
    {t::dreadnoughtTower, deck(2000, 48, 50000, 4), kSingle, {towerSetUp, towerActs, deckPartFalls, kGoes}},
    {t::dreadnoughtCore, deck(kRadarHp, 24, 10000, 2), kSingle, {radarSetUp, radarActs, deckPartFalls, kGoes}},
    // The mines: on their own once scattered.
    {t::dreadnoughtMine, deck(120, 8, 20000, 0), kSingle, {mineSetUp, mineActs, deckPartFalls}},
};

}  // namespace

void registerDreadnought() {
  registerProgramme(t::dreadnought, kDreadnought);
  registerParts(kPartRows);
}
