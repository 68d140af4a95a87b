#include "enemies/battleship.h"

#include <algorithm>

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/interceptor.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

// The parts it has lost (1 << part index), taken each frame of its sweep.
int32_t& partsLost(int slot) { return e.work6[slot]; }
// A gun's frames of kick back left after a shot.
int32_t& kickFrames(int slot) { return e.work1[slot]; }

// The pictures face down at angle 0: drawn turned half round, the bow is up.
constexpr int kBowUp = 512;
constexpr int kStartY = -1100 * kPixel;  // out of sight above, where its first waypoint lies
// Part 3 is the sponson on the right (it is the first of the pair: mirror 0), part 4 the one on the left.
constexpr int kBridge = 0, kKeel = 1, kForeDeck = 2, kRightSponson = 3, kLeftSponson = 4;
constexpr int kRightLaunch = 5, kLeftLaunch = 6, kLaunchSearchFrom = 10;
constexpr int kMainParts = 5;

enum Phase { kEnter, kSweep, kLeave };
constexpr int kEnterFrames = 240, kSweepFrames = 5100;

// The sweep: eight waypoints in pixels, with the top speeds toward each.
struct Waypoint {
  int x, y, maxX, maxY;
};
constexpr Waypoint kWaypoints[] = {
    {0, -1100, 1280, 1280}, {200, 640, 1280, 1920},  {-100, 900, 2560, 1280}, {500, -640, 1920, 2560},
    {0, -540, 2560, 1280},  {-200, 500, 1280, 1920}, {100, 900, 2560, 1920},  {-500, -640, 1280, 1280},
};
constexpr int kWaypointAccel = 64, kReachedWithin = 24;
// Without its keel it flies low; without a sponson it no longer sweeps out
// past that side.
constexpr int kLowestWithoutKeel = 700, kSideLimit = 400;
constexpr int kLeaveToY = 1600, kLeaveSpeed = 1000, kLeaveAccel = 64, kGoneBelow = 800;

// Its bow guns: two points ahead of the bow.
constexpr int kCycle = 1024, kFiresBelow = -400;
constexpr int kBowX = 120, kBowY = -450;
constexpr int kFanEvery = 4, kFanBurst = 32, kFanPeriod = 128, kFanSpeed = 64, kFanKind = bulletKind::shuriken;
constexpr int kRingEvery = 128, kRingCount = 16, kRingSpeed = 24, kRingKind = bulletKind::pellet;
constexpr int kLaunchEvery = 512, kLaunchX = 120;

constexpr EnemyStart kStart{.hp = 10000,
                            .halfWidth = 96,
                            .halfHeight = 384,
                            .hitClass = hitClass::untouchable,
                            .score = 1000000,
                            .dropCount = 32,
                            .heading = kFacingUp,
                            .drawAngle = kBowUp,
                            .deathSound = se::kBom4};

void setUp(int slot, int) {
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  warnOfLargeEnemy();
  spawnChild(+1, slot, t::battleshipBridge, kBridge, 0);
  spawnChild(+1, slot, t::battleshipKeel, kKeel, 0);
  spawnChild(+1, slot, t::battleshipWing, kForeDeck, 0);
  spawnChild(+1, slot, t::battleshipStern, kRightSponson, 0);
  spawnChild(+1, slot, t::battleshipStern, kLeftSponson, 0);
}

// Bit k: main part k is no longer active.
int lostParts(int slot) {
  int mask = 0;
  for (int k = 0; k < kMainParts; ++k)
    if (!partReachedPhase(slot, k, 0)) mask |= 1 << k;
  return mask;
}

void sweep(int slot) {
  const int lost = partsLost(slot);
  const Waypoint& w = kWaypoints[e.spin[slot] & 7];
  int tx = w.x, ty = w.y;
  if (lost & (1 << kKeel)) ty = std::max(ty, kLowestWithoutKeel);
  if (lost & (1 << kRightSponson)) tx = std::min(tx, kSideLimit);
  if (lost & (1 << kLeftSponson)) tx = std::max(tx, -kSideLimit);
  easeTowardX(slot, tx * kPixel, w.maxX, kWaypointAccel);
  easeTowardY(slot, ty * kPixel, w.maxY, kWaypointAccel);
  if (near(slot, tx * kPixel, ty * kPixel, kReachedWithin)) e.spin[slot] = (e.spin[slot] + 1) % 8;
}

void launchFrom(int slot, int side, int index) {
  const int fighter = spawnChild(+1, slot, t::interceptor, index, kLaunchSearchFrom);
  if (!isEnemySlot(fighter) || fighter == slot) return;
  launchInterceptor(fighter, e.x[slot] + side * kLaunchX * kPixel, e.y[slot]);
}

void fire(int slot) {
  const int ft = stepFireTimer(slot, kCycle);
  const int lost = partsLost(slot);
  if (lost & (1 << kRightSponson) && ft % kLaunchEvery == 0) launchFrom(slot, 1, kRightLaunch);
  if (lost & (1 << kLeftSponson) && ft % kLaunchEvery == kLaunchEvery / 2) launchFrom(slot, -1, kLeftLaunch);
  if (e.y[slot] <= kFiresBelow * kPixel) return;
  const FieldPoint bow[2] = {offsetFrom(slot, kBowX, kBowY), offsetFrom(slot, -kBowX, kBowY)};
  if (ft % kFanEvery == 0 && ft % kFanPeriod < kFanBurst) {
    playShot(5);
    for (const FieldPoint& p : bow)
      for (int a = 736; a <= 800; a += 16) fireFrom(p, a, kFanSpeed, kFanKind, 0, false);
  }
  if (ft % kRingEvery == 0) {
    playShot(1);
    for (const FieldPoint& p : bow)
      for (int i = 0; i < kRingCount; ++i) fireFrom(p, 1024 * i / kRingCount, kRingSpeed, kRingKind, 0, true);
  }
}

void acts(int slot, int ship) {
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  switch (e.phase[slot]) {
    case kEnter:
      e.vx[slot] = e.vy[slot] = 0;
      if (phaseTimeUp(slot, kEnterFrames)) startPhase(slot, kSweep);
      break;
    case kSweep:
      partsLost(slot) = lostParts(slot);
      if (partsLost(slot) & (1 << kBridge)) e.hitClass[slot] = hitClass::shootable;
      sweep(slot);
      fire(slot);
      if (phaseTimeUp(slot, kSweepFrames)) startPhase(slot, kLeave);
      break;
    default:
      easeTowardX(slot, player.x[ship], kLeaveSpeed, kLeaveAccel);
      easeTowardY(slot, kLeaveToY * kPixel, kLeaveSpeed, kLeaveAccel);
      break;
  }
  moveByVelocity(slot);
  if (e.phase[slot] == kLeave && e.y[slot] > (fieldMaxY + kGoneBelow) * kPixel) leaveWithGroup(slot);
}

void falls(int slot, int) {
  e.alpha[slot] = std::max(0, e.alpha[slot] - 8);
  partExplosionDeath(slot);
}

// ---- The parts -------------------------------------------------------------------
// Each sits at a fixed place on the hull (pixels, the left one of a pair
// mirrored) and opens (turns shootable) in layers: the guns first, then what
// they stand on, the bridge once the fore deck is gone, the keel once the
// bridge is.

struct Place {
  int type, x, y;
};
constexpr Place kPlaces[] = {
    {t::battleshipBridge, 0, -48}, {t::battleshipKeel, 0, 96}, {t::battleshipWing, 0, -232},
    {t::wingBattery, 0, -72},      {t::wingGun, 0, 96},        {t::battleshipStern, 120, 144},
    {t::sternDeck, 0, -24},        {t::deckGun, 0, -144},      {t::deckTurret, 0, 112},
    {t::deckPlate, 0, 0},
};

void placed(int slot, int, int) {
  for (const Place& p : kPlaces)
    if (p.type == e.type[slot]) {
      e.anchorX[slot] = -p.x * pairSide(slot);  // the first of a pair on the right
      e.anchorY[slot] = p.y;
    }
}

// Sits at its place on its carrier.
void ride(int slot) {
  followParent(slot, e.anchorX[slot] * kPixel, e.anchorY[slot] * kPixel);
  e.drawAngle[slot] = kBowUp;
}

int shipOf(int slot) {
  int s = slot;
  for (int k = 0; k < 3 && e.type[s] != t::battleship; ++k) s = parentOf(s);
  return s;
}
bool sweeping(int slot) { return e.phase[shipOf(slot)] >= kSweep; }

bool allFallen(int owner, int from, int to) {
  for (int k = from; k <= to; ++k)
    if (!partFallen(owner, k)) return false;
  return true;
}

// The bridge: aimed triple shells in short bursts.
constexpr int kBridgeCycle = 128, kBridgeEvery = 16, kBridgeBurst = 48, kBridgeSpeed = 24,
              kBridgeKind = bulletKind::arrow;

void bridgeActs(int slot, int ship) {
  ride(slot);
  const int hull = parentOf(slot);
  openWhen(slot, sweeping(slot) && partFallen(hull, kForeDeck), hitClass::shootable);
  if (!sweeping(slot)) return;
  const int ft = stepFireTimer(slot, kBridgeCycle);
  if (ft % kBridgeEvery != 0 || ft >= kBridgeBurst) return;
  playShot(5);
  const int aim = aimAtShip(slot, ship);
  for (int k = -1; k <= 1; ++k) fireFrom({e.x[slot], e.y[slot]}, aim + 48 * k, kBridgeSpeed, kBridgeKind, 0, true);
}

// The keel: a slow aimed fan of seven from the stern.
constexpr int kKeelCycle = 192, kKeelStern = 360, kKeelFan = 7, kKeelStep = 32, kKeelSpeed = 16,
              kKeelKind = bulletKind::round;

void keelActs(int slot, int ship) {
  ride(slot);
  openWhen(slot, sweeping(slot) && partFallen(parentOf(slot), kBridge), hitClass::shootable);
  if (!sweeping(slot) || stepFireTimer(slot, kKeelCycle) != 0) return;
  const FieldPoint stern = offsetFrom(parentOf(slot), 0, kKeelStern);
  const int aim = aimFrom(stern, ship);
  for (int k = -(kKeelFan / 2); k <= kKeelFan / 2; ++k)
    fireFrom(stern, aim + kKeelStep * k, kKeelSpeed, kKeelKind, 0, true);
}

void foreDeckSetUp(int slot, int) {
  spawnChild(+1, slot, t::wingBattery, 0, 0);
  spawnChild(+1, slot, t::wingGun, 1, 0);
  activate(slot);
}

// The fore deck is armour: it opens once its battery and its gun are gone.
void foreDeckActs(int slot, int) {
  ride(slot);
  openWhen(slot, sweeping(slot) && allFallen(slot, 0, 1), hitClass::shootable);
}

// The battery: a four-armed spiral in bursts.
constexpr int kBatteryCycle = 256, kBatteryEvery = 6, kBatteryBurst = 128, kBatterySpeed = 20,
              kBatteryKind = bulletKind::shuriken;

void batteryActs(int slot, int) {
  ride(slot);
  openWhen(slot, sweeping(slot), hitClass::shootable);
  if (!sweeping(slot)) return;
  const int ft = stepFireTimer(slot, kBatteryCycle);
  if (ft % kBatteryEvery != 0 || ft >= kBatteryBurst) return;
  for (int k = 0; k < 4; ++k) fireFrom({e.x[slot], e.y[slot]}, 8 * ft + 256 * k, kBatterySpeed, kBatteryKind, 0, true);
}

// The long gun turns after the ship and kicks back with every shell.
constexpr int kGunCycle = 80, kGunMuzzle = tableUnits(48), kGunSpeed = 40, kGunKind = bulletKind::sprinkler;
constexpr int kGunKickFrames = 4, kGunKickPixels = 4;  // per frame left of the kick

void longGunActs(int slot, int ship) {
  const int aim = aimAtShip(slot, ship);
  const int off = angleDiff(aim, e.heading[slot]);
  if (off > 2 || off < -2) e.heading[slot] = normAngle(e.heading[slot] + 2 * sign(off));
  if (kickFrames(slot) > 0) kickFrames(slot) -= 1;
  ride(slot);
  const FieldPoint back = pointFrom(slot, -tableUnits(kickFrames(slot) * kGunKickPixels), e.heading[slot]);
  e.x[slot] = back.x;
  e.y[slot] = back.y;
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  openWhen(slot, sweeping(slot), hitClass::shootable);
  if (!sweeping(slot) || stepFireTimer(slot, kGunCycle) != 0) return;
  playShot(3);
  fireFrom(pointFrom(slot, kGunMuzzle, e.heading[slot]), e.heading[slot], kGunSpeed, kGunKind, 0, true);
  kickFrames(slot) = kGunKickFrames;  // it kicks back and slides out again over four frames
}

void sponsonSetUp(int slot, int) {
  spawnChild(+1, slot, t::sternDeck, 0, 0);
  spawnChild(+1, slot, t::deckGun, 1, 0);
  spawnChild(+1, slot, t::deckTurret, 2, 0);
  activate(slot);
}

// A sponson is armour over its deck, gun and turret.
void sponsonActs(int slot, int) {
  ride(slot);
  openWhen(slot, sweeping(slot) && allFallen(slot, 0, 2), hitClass::shootable);
}

void deckSetUp(int slot, int) {
  spawnChild(+1, slot, t::deckPlate, 0, 0);
  activate(slot);
}

// The hangar deck opens when its armoured door (the plate) is shot away.
void deckActs(int slot, int) {
  ride(slot);
  openWhen(slot, sweeping(slot) && partFallen(slot, 0), hitClass::shootable);
}

void plateActs(int slot, int) {
  ride(slot);
  openWhen(slot, sweeping(slot), hitClass::shootable);
}

// The broadside gun: streams down and outward on its own side.
constexpr int kBroadsideCycle = 192, kBroadsideEvery = 6, kBroadsideBurst = 48, kBroadsideSpeed = 28;
constexpr int kBroadsideKind = bulletKind::shuriken;

void broadsideActs(int slot, int) {
  ride(slot);
  openWhen(slot, sweeping(slot), hitClass::shootable);
  if (!sweeping(slot)) return;
  const int ft = stepFireTimer(slot, kBroadsideCycle);
  if (ft % kBroadsideEvery != 0 || ft >= kBroadsideBurst) return;
  const int s = sign(e.anchorX[parentOf(slot)]);
  const int out = s < 0 ? 512 - 64 : 64;  // down and outward
  const int sweepBy = -s * 4 * ft;
  for (int k = -1; k <= 1; ++k)
    fireFrom({e.x[slot], e.y[slot]}, out + sweepBy + 24 * k, kBroadsideSpeed, kBroadsideKind, 0, true);
}

// The deck turret: four aimed shells of rising speed.
constexpr int kTurretCycle = 128, kTurretKind = bulletKind::rice;

void deckTurretActs(int slot, int ship) {
  ride(slot);
  e.heading[slot] = aimAtShip(slot, ship);
  e.drawAngle[slot] = normAngle(e.heading[slot] - 256);
  openWhen(slot, sweeping(slot), hitClass::shootable);
  if (!sweeping(slot) || stepFireTimer(slot, kTurretCycle) != 0) return;
  playShot(5);
  for (int k = 0; k < 4; ++k) fireFrom({e.x[slot], e.y[slot]}, e.heading[slot], 16 + 4 * k, kTurretKind, 0, true);
}

void partFalls(int slot, int) { airPartDeath(slot, false); }

constexpr Programme kBattleship{setUp, acts, falls};

constexpr EnemyStart hull(int hp, int halfWidth, int halfHeight, int score, int drops) {
  return {.hp = hp,
          .halfWidth = halfWidth,
          .halfHeight = halfHeight,
          .hitClass = hitClass::untouchable,
          .score = score,
          .dropCount = drops,
          .heading = kFacingUp,
          .deathSound = se::kBom3};
}
constexpr auto kGoes = ParentRule::diesWhenParentStops;
constexpr PartType kPartRows[] = {
    {t::battleshipBridge, hull(2000, 192, 256, 100000, 8), kSingle, {nullptr, bridgeActs, partFalls, kGoes}, placed},
    {t::battleshipKeel, hull(2000, 96, 384, 20000, 8), kSingle, {nullptr, keelActs, partFalls, kGoes}, placed},
    {t::battleshipWing,
     hull(1800, 96, 256, 20000, 4),
     kSingle,
     {foreDeckSetUp, foreDeckActs, partFalls, kGoes},
     placed},
    {t::wingBattery, hull(1800, 128, 128, 20000, 4), kSingle, {nullptr, batteryActs, partFalls, kGoes}, placed},
    {t::wingGun, hull(800, 48, 96, 20000, 4), kSingle, {nullptr, longGunActs, partFalls, kGoes}, placed},
    {t::battleshipStern,
     hull(3000, 144, 192, 20000, 8),
     pairFrom(kRightSponson),
     {sponsonSetUp, sponsonActs, partFalls, kGoes},
     placed},
    {t::sternDeck, hull(2200, 96, 192, 20000, 4), kParentsSide, {deckSetUp, deckActs, partFalls, kGoes}, placed},
    {t::deckGun, hull(1800, 128, 64, 20000, 4), kParentsSide, {nullptr, broadsideActs, partFalls, kGoes}, placed},
    // The turret and the hangar door carry no points of their own: 100 each.
    {t::deckTurret, hull(1200, 128, 128, 100, 2), kParentsSide, {nullptr, deckTurretActs, partFalls, kGoes}, placed},
    {t::deckPlate, hull(1800, 128, 192, 100, 2), kParentsSide, {nullptr, plateActs, partFalls, kGoes}, placed},
};

}  // namespace

void registerBattleship() {
  registerProgramme(t::battleship, kBattleship);
  registerParts(kPartRows);
}
