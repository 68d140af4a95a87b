#include "enemies/crusher.h"

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

constexpr int kStartY = 640 * kPixel;
constexpr int kLeftJaw = 0, kRightJaw = 1, kEngine = 2, kBrowGun = 3;
constexpr int kBrowGunX = 0, kBrowGunY = -56, kBrowGunHp = 300;

enum Phase { kRise, kSink, kDrop };
constexpr int kRiseTo = -256 * kPixel, kRiseUntil = -160 * kPixel;
constexpr int kSinkFrames = 1440, kSinkTo = 640 * kPixel, kSinkFastAbove = 0, kSinkFast = 1024, kSinkSlow = 288;
constexpr int kGoneBelow = 256;

// The tuning of its moves: rising in fast, following the ship sideways while
// it rises and sinks, and closing on the ship as it drops away.
constexpr Ease kRiseEase{6144, 128}, kRiseFollow{32, 8}, kSinkFollow{32, 4}, kDropEase{4096, 32}, kDropFollow{512, 8};
constexpr int kSinkAccel = 32;
constexpr EnemyStart kStart{.hp = 400,
                            .halfWidth = 64,
                            .halfHeight = 64,
                            .hitClass = hitClass::untouchable,
                            .score = 20000,
                            .dropCount = 10,
                            .drawLayer = drawLayer::raised,
                            .deathSound = se::kBom3};

void setUp(int slot, int) {
  startRoot(slot, kStart);
  e.y[slot] = kStartY;
  spawnChild(+1, slot, t::crusherFoot, kLeftJaw, 0);
  spawnChild(+1, slot, t::crusherFoot, kRightJaw, 0);
  spawnChild(+1, slot, t::crusherBody, kEngine, 0);
  // The brow gun is bolted on: attached, not built.
  const int gun = findFreeEnemy(slot + 1);
  attachPart(kBrowGun, gun, slot, kBrowGunX, kBrowGunY, t::crusherGun, kBrowGunHp, t::crusherGun);
  if (!isEnemySlot(gun)) return;
  e.halfWidth[gun] = e.halfHeight[gun] = 48;
  e.hitClass[gun] = hitClass::untouchable;
  e.score[gun] = 2000;
  e.dropCount[gun] = 2;
  e.deathSound[gun] = se::kBom2;
}

void acts(int slot, int ship) {
  const int shipX = player.x[ship];
  switch (e.phase[slot]) {
    case kRise:
      easeTowardY(slot, kRiseTo, kRiseEase);
      easeTowardX(slot, shipX, kRiseFollow);
      if (e.y[slot] < kRiseUntil) startPhase(slot, kSink);
      break;
    case kSink:
      easeTowardY(slot, kSinkTo, e.y[slot] <= kSinkFastAbove ? kSinkFast : kSinkSlow, kSinkAccel);
      easeTowardX(slot, shipX, kSinkFollow);
      if (phaseTimeUp(slot, kSinkFrames)) startPhase(slot, kDrop);
      break;
    default:
      easeTowardY(slot, kSinkTo, kDropEase);
      easeTowardX(slot, shipX, kDropFollow);
      break;
  }
  // Its core lies open once the brow gun is going down.
  if (partInState(slot, kBrowGun, objectState::dying)) e.hitClass[slot] = hitClass::shootable;
  rideCameraLayer(slot);
  if (e.phase[slot] == kDrop && e.y[slot] > (fieldMaxY + kGoneBelow) * kPixel) leaveWithGroup(slot);
}

void falls(int slot, int) {
  sprinkleDeathSparks(slot);
  e.drawLayer[slot] = drawLayer::ground;
  groundWreckGroupDeath(slot, 64, 90);
}

// ---- The jaws (111) with their guns, the engine (112) with its piston (113)
// and the piston's gun, and the guns themselves (114) ---------------------------

constexpr int kHoldFire = 128;

void withGun(int slot, int) {
  spawnChild(+1, slot, t::crusherGun, 0, 0);
  activate(slot);
}

// The jaws swing between 48 and 96 pixels from the centre line, snapping
// shut every 128 frames; armoured while their gun lives.
constexpr int kJawMid = 72, kJawSwing = 24, kJawPeriodStep = 8;

void jawActs(int slot, int) {
  const int phase = (e.timer[slot] * kJawPeriodStep) % 1024;
  ++e.timer[slot];
  const int out = kJawMid + kJawSwing * cos128[phase] / 128;
  followParent(slot, pairSide(slot) * out * kPixel, 0);
  openWhen(slot, partFallen(slot, 0), hitClass::shootable);
}

// The engine opens once its piston is gone; the piston pumps up and down
// under it and opens once its gun is gone.
void engineActs(int slot, int) {
  followParent(slot, 0, 64 * kPixel);
  openWhen(slot, partFallen(slot, 0), hitClass::shootable);
}

constexpr int kPistonReach = 48, kPistonStroke = 16, kPistonStep = 16;

void pistonActs(int slot, int) {
  const int phase = (e.timer[slot] * kPistonStep) % 1024;
  ++e.timer[slot];
  followParent(slot, 0, (kPistonReach + kPistonStroke * sin128[phase] / 128) * kPixel);
  openWhen(slot, partFallen(slot, 0), hitClass::shootable);
}

void engineSetUp(int slot, int) {
  spawnChild(+1, slot, t::crusherLeg, 0, 0);
  activate(slot);
}

// A gun opens a second after it is built, then fires short aimed bursts;
// the brow gun (part 3 of the crusher itself) fires wide fans instead.
constexpr int kGunArmsAfter = 60, kGunBelow = 40;
constexpr int kBurstCycle = 96, kBurstEvery = 6, kBurstLength = 18, kBurstSpeed = 20, kBurstKind = bulletKind::round;
constexpr int kFanCycle = 128, kFanCount = 5, kFanStep = 40, kFanSpeed = 24, kFanKind = bulletKind::rice;

void gunActs(int slot, int ship) {
  const bool brow = e.partIndex[slot] == kBrowGun;
  if (brow)
    followParent(slot, e.anchorX[slot] * kPixel, e.anchorY[slot] * kPixel);
  else
    followParent(slot, 0, kGunBelow * kPixel);
  const int aim = aimAtShip(slot, ship);
  e.heading[slot] = aim;
  e.drawAngle[slot] = normAngle(aim - 256);
  if (++e.timer[slot] == kGunArmsAfter) e.hitClass[slot] = hitClass::shootable;
  if (e.hitClass[slot] == hitClass::untouchable || shipWithin(slot, kHoldFire, ship)) return;
  const FieldPoint at{e.x[slot], e.y[slot]};
  if (brow) {
    if (stepFireTimer(slot, kFanCycle) != 0) return;
    playShot(5);
    for (int k = -(kFanCount / 2); k <= kFanCount / 2; ++k)
      fireFrom(at, aim + kFanStep * k, kFanSpeed, kFanKind, 0, false);
    return;
  }
  const int ft = stepFireTimer(slot, kBurstCycle);
  if (ft % kBurstEvery == 0 && ft < kBurstLength) fireFrom(at, aim, kBurstSpeed, kBurstKind, 0, false);
}

void partFalls(int slot, int) {
  sprinkleDeathSparks(slot);
  wreckDeath(slot);
}

constexpr Programme kCrusher{setUp, acts, falls};

constexpr EnemyStart piece(int hp, int score, int drops) {
  return {.hp = hp,
          .halfWidth = 48,
          .halfHeight = 48,
          .hitClass = hitClass::untouchable,
          .score = score,
          .dropCount = drops,
          .deathSound = se::kBom2};
}
constexpr auto kGoes = ParentRule::diesWhenParentStops;
constexpr PartType kPartRows[] = {
    {t::crusherFoot, piece(200, 100000, 4), pairFrom(kLeftJaw), {withGun, jawActs, partFalls, kGoes}},
    {t::crusherBody, piece(700, 10000, 4), kSingle, {engineSetUp, engineActs, partFalls, kGoes}},
    {t::crusherLeg, piece(100, 20000, 2), kSingle, {withGun, pistonActs, partFalls, kGoes}},
    {t::crusherGun, piece(64, 2000, 1), kParentsSide, {nullptr, gunActs, partFalls, kGoes}},
};

}  // namespace

void registerCrusher() {
  registerProgramme(t::crusher, kCrusher);
  registerParts(kPartRows);
}
