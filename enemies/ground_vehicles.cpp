/*
 * Defines five ground programmes (crawler, tank column, depot, siege tank and hangar), each a
 * set-up, a per-frame act and a death step, and registers them by enemy type. Every set-up lifts
 * the enemy above its map cell through standOnCell and applies a fixed start block. Each act rides
 * the camera layer, the armed ones fire on their fire-timer cycle unless the ship is close, and
 * the enemy is freed once it passes a field margin. The hangar's death step spawns nine
 * tank-column children, which releasedTank, registered as that type's child set-up, lays out in a
 * grid around the hangar with staggered starts.
 */
#include "enemies/ground_vehicles.h"

#include "assets/tables/enemy_types.h"
#include "combat/player_view.h"
#include "enemies/behaviour_table.h"
#include "enemies/catalogue_conventions.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/programme_steps.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;
namespace t = enemyType;

// The siege vehicle's frames since it set out.
int32_t& siegeFrames(int slot) { return e.work9[slot]; }

constexpr int kAboveCell = 0x20000;  // ground enemies stand 128 pixels above their cell
constexpr int kCell = 0x10000;

void standOnCell(int slot, const EnemyStart& start) {
  e.y[slot] -= kAboveCell;
  startRoot(slot, start);
}

// A full turn is 1024 angle units, so the drawn sprite sits a quarter turn past the heading.
int facing(int heading) { return normAngle(heading + 256); }

// ---- 12: the crawler ------------------------------------------------------------
// Crawls across the ground toward the far side in pulses, spraying short
// fans at the ship.

constexpr EnemyStart kCrawlerStart{.hp = 300,
                                   .hitClass = hitClass::shootable,
                                   .score = 1000,
                                   .dropCount = 1,
                                   .drawLayer = drawLayer::raised,
                                   .deathSound = se::kBom2};
constexpr int kCrawlStep = 2, kCrawlCycle = 256, kCrawlPulse = 32, kCrawlBase = 180;
constexpr int kCrawlerGap = 4, kCrawlerBurst = 48, kCrawlerHold = 128;
constexpr int kSprayStep = 4, kSprayHalf = 32, kCrawlerSpeed = 16, kCrawlerKind = bulletKind::round;

void crawlerSetUp(int slot, int) {
  standOnCell(slot, kCrawlerStart);
  // The crawler heads toward the opposite side of x = 0; mirror becomes 1 when it heads left (dirX
  // -1) and 0 when it heads right.
  e.dirX[slot] = sign(-e.x[slot]);
  e.mirror[slot] = (1 - e.dirX[slot]) / 2;
}

void crawlerActs(int slot, int ship) {
  // The timer advances by 2 and wraps at 256, so one crawl cycle is 128 frames and ft is always
  // even.
  e.fireTimer[slot] = (e.fireTimer[slot] + kCrawlStep) % kCrawlCycle;
  const int ft = e.fireTimer[slot];
  // Each frame moves the cosine index on by 64, so the speed pulses around kCrawlBase every 16
  // frames; vx below doubles it and takes the sign of dirX.
  const int speed = cos128[(kCrawlPulse * ft) % 1024] + kCrawlBase;
  e.vx[slot] = 2 * e.dirX[slot] * speed;
  animate(slot, 4);
  if (e.frame[slot] > 3) e.frame[slot] = 0;
  // Only ft 0, 4, … 44 pass, so one burst is twelve shots, one every other frame over the first 24
  // frames of the cycle.
  if (ft % kCrawlerGap == 0 && ft < kCrawlerBurst && !shipWithin(slot, kCrawlerHold, ship)) {
    // The offset is 16 pixels forward when mirror is 0 and 16 back when it is 1, so the muzzle
    // stays on the leading side.
    const FieldPoint muzzle = offsetFrom(slot, 16 - 32 * e.mirror[slot], 0);
    // Each shuffle16 step turns the shot by 4 angle units, offset by -32 from the aim; a value of
    // 8 fires straight at the ship.
    const int spread = kSprayStep * shuffle16(runFrame) - kSprayHalf;
    fireFrom(muzzle, aimFrom(muzzle, ship) + spread, kCrawlerSpeed, kCrawlerKind, 0, false);
  }
  rideCameraLayer(slot);
  if (beyondVehicleBounds(slot)) leaveWithGroup(slot);
}

// The wreck of the small ground enemies burns over frames 2..3.
void burningWreck(int slot, int) {
  sprinkleDeathSparks(slot);
  e.drawLayer[slot] = drawLayer::ground;
  animate(slot, 2);
  if (e.frame[slot] > 3) e.frame[slot] = 2;
  groundWreckDeath(slot, 64, 30);
}

// ---- 13: the tank column ----------------------------------------------------------
// Four tanks that leave one after another along the heading of their map
// byte, each firing short aimed bursts. The hangar releases nine more.

constexpr EnemyStart kTankStart{.hp = 80,
                                .hitClass = hitClass::shootable,
                                .score = 1000,
                                .dropCount = 1,
                                .drawLayer = drawLayer::raised,
                                .deathSound = se::kBom2};
constexpr int kTankSpeed = 12, kTanks = 4, kTankSpacing = 48, kTankExtra = 20;
constexpr int kTankCycle = 128, kTankGap = 6, kTankBurst = 96, kTankHold = 64, kTankShotSpeed = 24,
              kTankKind = bulletKind::shuriken;
constexpr int kTankSideMargin = 64, kTankBottomMargin = 64, kTankTopMargin = 128;

void tankSetUp(int slot, int) {
  standOnCell(slot, kTankStart);
  e.param[slot] = kTankSpeed;
  const int p = e.spawnParam[slot];
  e.heading[slot] = headingFromMapByte(p);
  e.drawAngle[slot] = facing(e.heading[slot]);
  // The map byte gives both the heading and the start delay; tankActs does not drive until
  // waitingToStart lets it.
  e.timer[slot] = startDelayFromMapByte(p);
  cloneColumn(slot, kTanks, kTankSpacing, kTankExtra, nullptr);
}

// Beyond the field's sides a tank counts as gone only when it is not
// driving in: maps start columns in cells beyond the side.
bool tankLeftField(int slot) {
  const int x = e.x[slot] / kPixel, y = e.y[slot] / kPixel;
  // A tank out past a side counts as gone only while its vx is zero or points further out: one at
  // fieldMinX - 100 with vx > 0 is driving in and stays.
  const bool pastLeft = x < fieldMinX - kTankSideMargin && e.vx[slot] <= 0;
  const bool pastRight = x > fieldMaxX + kTankSideMargin && e.vx[slot] >= 0;
  return pastLeft || pastRight || y > fieldMaxY + kTankBottomMargin || y < fieldMinY - kTankTopMargin;
}

void tankActs(int slot, int ship) {
  // While the start delay runs the tank only rides the ground: it neither drives nor fires.
  if (waitingToStart(slot)) {
    rideCameraLayer(slot);
    return;
  }
  driveAlong(slot, e.param[slot], e.heading[slot]);
  e.drawAngle[slot] = facing(e.heading[slot]);
  const int ft = stepFireTimer(slot, kTankCycle);
  // Of the timer values below 96 only multiples of 6 fire (0, 6, … 90), and none while the ship is
  // within kTankHold.
  if (ft % kTankGap == 0 && ft < kTankBurst && !shipWithin(slot, kTankHold, ship))
    fireFrom({e.x[slot], e.y[slot]}, aimAtShip(slot, ship), kTankShotSpeed, kTankKind, 0, false);
  rideCameraLayer(slot);
  if (tankLeftField(slot)) e.state[slot] = objectState::free;
}

void tankWreck(int slot, int) {
  sprinkleDeathSparks(slot);
  e.drawLayer[slot] = drawLayer::ground;
  e.frame[slot] = 1;
  groundWreckDeath(slot, 64, 30);
}

// A tank the hangar releases is active at once and belongs to no group: the
// hangar's fall does not take it along.
constexpr int kReleasedTankHp = 180, kReleasedTankSpeed = 10, kReleasedTankDrops = 3;
constexpr int kReleaseStagger = 15;

void releasedTank(int slot, int hangar, int index) {
  applyStart(slot, {.hp = kReleasedTankHp,
                    .hitClass = hitClass::shootable,
                    .score = 1000,
                    .dropCount = kReleasedTankDrops,
                    .drawLayer = drawLayer::raised,
                    .deathSound = se::kBom2});
  // Index 0..8 maps to a three-by-three grid: c is the column and r the row, and subtracting 1
  // from each places the tanks -1..+1 cells around the hangar.
  const int c = index % 3, r = index / 3;
  e.x[slot] = e.x[hangar] + (c - 1) * kCell;
  e.y[slot] = e.y[hangar] + (r - 1) * kCell;
  e.param[slot] = kReleasedTankSpeed;
  e.groupId[slot] = 0;
  e.parent[slot] = slot;
  // Each drives toward the centre line, the ones nearest the way out first.
  const bool leftOfCentre = e.x[slot] < 0;
  e.heading[slot] = leftOfCentre ? 0 : 512;
  // Left of centre the tanks run right (heading 0) and column c = 2 goes first: index 2 waits 15
  // timer ticks, index 0 waits 45. Right of centre they run left with c = 0 first: index 0 starts
  // at once and index 8 after 90. Each lower row waits 30 more.
  e.timer[slot] = kReleaseStagger * (leftOfCentre ? 2 * r - c + 3 : c + 2 * r);
  e.drawAngle[slot] = facing(e.heading[slot]);
  e.state[slot] = objectState::active;
}

// ---- 18: the depot ----------------------------------------------------------------
// Harmless while it stands; blown up, it throws a ring of shells.

constexpr EnemyStart kDepotStart{.hp = 150,
                                 .hitClass = hitClass::shootable,
                                 .score = 10000,
                                 .dropCount = 1,
                                 .drawLayer = drawLayer::raised,
                                 .deathSound = se::kBom2};
constexpr int kDepotLeave = 64, kDepotBlastAt = 8, kDepotHold = 64;
constexpr int kDepotRing = 8, kDepotShellSpeed = 32, kDepotShellKind = bulletKind::needle, kDepotWreckFrame = 4;

void depotSetUp(int slot, int) { standOnCell(slot, kDepotStart); }

void depotActs(int slot, int) {
  animate(slot, 4);
  if (e.frame[slot] > 3) e.frame[slot] = 0;
  rideCameraLayer(slot);
  if (e.y[slot] > (fieldMaxY + kDepotLeave) * kPixel) e.state[slot] = objectState::free;
}

void depotBlast(int slot, int ship) {
  sprinkleDeathSparks(slot);
  // The ring goes off once, on the death step where deathTimer is 7, and is skipped if the ship is
  // within kDepotHold then; eight shells at 128-unit steps cover the full turn.
  if (e.deathTimer[slot] + 1 == kDepotBlastAt && !shipWithin(slot, kDepotHold, ship))
    for (int i = 0; i < kDepotRing; ++i)
      fireFrom({e.x[slot], e.y[slot]}, i * (1024 / kDepotRing), kDepotShellSpeed, kDepotShellKind, 0, true);
  e.frame[slot] = kDepotWreckFrame;
  e.drawLayer[slot] = drawLayer::ground;
  groundWreckDeath(slot, 64, 30);
}

// ---- 24: the siege tank -------------------------------------------------------------
// A heavy tank that now and then pushes up the screen against the scroll,
// firing a fast burst shell and a spray of slow bullets.

constexpr EnemyStart kSiegeStart{.hp = 500,
                                 .halfWidth = 64,
                                 .halfHeight = 64,
                                 .hitClass = hitClass::shootable,
                                 .score = 3000,
                                 .dropCount = 5,
                                 .drawLayer = drawLayer::raised,
                                 .deathSound = se::kBom3};
constexpr int kPushCycle = 384, kPushFrom = 256, kPushUntil = 1024, kPushSpeed = -384;
constexpr int kSiegeCycle = 128, kSiegeHold = 128, kShellSpeed = 64, kShellKind = bulletKind::burst;
constexpr int kSprayGap = 4, kSprayBurst = 64, kSprayAxis = 64, kSprayKind = bulletKind::round;
constexpr int kSiegeLeave = 128, kSiegeWreckFrame = 2;

void siegeSetUp(int slot, int) { standOnCell(slot, kSiegeStart); }

void siegeActs(int slot, int ship) {
  const int w = ++siegeFrames(slot);
  // The tank pushes up only while w % 384 is above 256 and w is below 1024: frames 257..383 and
  // 641..767, two pushes in all.
  e.vy[slot] = (w % kPushCycle > kPushFrom && w < kPushUntil) ? kPushSpeed : 0;
  animate(slot, 4);
  if (e.frame[slot] > 1) e.frame[slot] = 0;
  const int ft = stepFireTimer(slot, kSiegeCycle);
  const FieldPoint gun = offsetFrom(slot, 0, -32);
  if (ft == 0 && !shipWithin(slot, kSiegeHold, ship)) {
    playShot(1);
    fireFrom(gun, aimFrom(gun, ship), kShellSpeed, kShellKind, 0, false);
  }
  // The spray borrows the crawler's spread constants and is held only when the ship is close on
  // both axes; its speed grows with ft, from 16 at ft 0 to 46 at ft 60.
  if (ft % kSprayGap == 0 && ft < kSprayBurst && !shipCloseOnBothAxes(slot, kSprayAxis, ship)) {
    const int spread = kSprayStep * shuffle16(runFrame) - kSprayHalf;
    fireFrom(gun, aimFrom(gun, ship) + spread, ft / 2 + 16, kSprayKind, 0, false);
  }
  rideCameraLayer(slot);
  if (e.y[slot] > (fieldMaxY + kSiegeLeave) * kPixel) e.state[slot] = objectState::free;
}

void siegeWreck(int slot, int) {
  sprinkleDeathSparks(slot);
  e.frame[slot] = kSiegeWreckFrame;
  groundWreckDeath(slot, 64, 90);
}

// ---- 42: the hangar -----------------------------------------------------------------
// Stands on the ground and never fires; its fall opens it and lets out the
// nine tanks parked inside.

constexpr EnemyStart kHangarStart{.hp = 1000,
                                  .halfWidth = 100,
                                  .halfHeight = 100,
                                  .hitClass = hitClass::shootable,
                                  .score = 10000,
                                  .dropCount = 8,
                                  .drawLayer = drawLayer::air,
                                  .deathSound = se::kBom4};
constexpr int kHangarLeave = 256, kParkedTanks = 9, kTankSearchOffset = 10;

void hangarSetUp(int slot, int) { standOnCell(slot, kHangarStart); }

void hangarActs(int slot, int) {
  rideCameraLayer(slot);
  // Once 256 pixels below the field, it leaves together with its group.
  if (e.y[slot] > (fieldMaxY + kHangarLeave) * kPixel) leaveWithGroup(slot);
}

void hangarFalls(int slot, int) {
  // deathTimer + 1 == 1 holds only while deathTimer is 0, so the nine tanks spawn once; each i
  // becomes releasedTank's grid index.
  if (e.deathTimer[slot] + 1 == 1)
    for (int i = 0; i < kParkedTanks; ++i) spawnChild(-1, slot, t::tankColumn, i, kTankSearchOffset);
  e.alpha[slot] = 0;
  groundWreckGroupDeath(slot, 128, 60);
}

constexpr Programme kCrawler{crawlerSetUp, crawlerActs, burningWreck};
constexpr Programme kTankColumn{tankSetUp, tankActs, tankWreck};
constexpr Programme kDepot{depotSetUp, depotActs, depotBlast};
constexpr Programme kSiegeTank{siegeSetUp, siegeActs, siegeWreck};
constexpr Programme kHangar{hangarSetUp, hangarActs, hangarFalls};

}  // namespace

void registerGroundVehicles() {
  registerProgramme(t::crawler, kCrawler);
  registerProgramme(t::tankColumn, kTankColumn);
  // Children of this type, such as those the hangar spawns, are set up by releasedTank.
  registerChildSetup(t::tankColumn, releasedTank);
  registerProgramme(t::depot, kDepot);
  registerProgramme(t::siegeTank, kSiegeTank);
  registerProgramme(t::hangar, kHangar);
}
