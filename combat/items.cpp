// Item spawning for kills, and the item pool's frame: falling, the magnet,
// collection and the pickup animation.
#include "combat/items.h"

#include "assets/catalogue.h"
#include "combat/particles.h"
#include "combat/player.h"
#include "combat/player_view.h"
#include "combat/scoring.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/playfield.h"
#include "world/run_state.h"
#include "world/units.h"

namespace {

// Velocity caps in position units per frame (1024 per pixel): 0x2000 is 8 pixels a frame of fall,
// and 0x2800 is 10 pixels a frame of drift toward the ship.
constexpr int kMaxFall = 0x2000, kMaxDrift = 0x2800;
// A crystal's +3 that takes the gauge from 1277 to 1280 passes this value and calls
// magicGaugeFull.
constexpr int kMagicGaugeTop = 1279;
constexpr int kMaxOptions = 4;
// The characterType that never gets options: dropItems gives it medals instead, and
// returnAllOptions does nothing for it.
constexpr int kNoOptionCharacter = 5;
// Collection caps the chain at 7 and counts crab medals there. A lost medal's penalty is clamped
// into 0..8.
constexpr int kTopMedalLevel = 7, kLowestMedalLevel = 0, kMedalLevelLimit = 8;
constexpr int kCollectDelay = 30;    // options and medals wait this many frames
constexpr int kCoinFallFrames = 40;  // coins fall, then home on the ship

// Last pickup-animation frame of each kind after which the slot is freed.
constexpr int kLastPickupFrame[4] = {15, 15, 7, -1};

// The ship is slot 0 of the player pool; slots 1 to 4 hold the options.
int ship() { return 0; }

// Box overlap test in position units. The half sizes are in pixels, so their sum is scaled by
// 1024: an item of half size 32 and a ship of half size 8 must be closer than 40 pixels (40960) on
// both axes. Touching exactly at the edge does not count.
bool touchesShip(int slot) {
  const int s = ship();
  const int dx = items.x[slot] - player.x[s];
  const int dy = items.y[slot] - player.y[s];
  const int reachX = (items.halfWidth[slot] + player.halfWidth[s]) * 1024;
  const int reachY = (items.halfHeight[slot] + player.halfHeight[s]) * 1024;
  return (dx < 0 ? -dx : dx) < reachX && (dy < 0 ? -dy : dy) < reachY;
}

// Frame advances every fifth tick, wrapping past `lastFrame`.
void animate(int slot, int lastFrame) {
  // The frame steps once every five calls, when the tick passes 4. After lastFrame it returns to
  // 0, so a lastFrame of 7 gives an eight-frame loop.
  if (++items.frameTick[slot] > 4) {
    items.frameTick[slot] = 0;
    if (++items.frame[slot] > lastFrame) items.frame[slot] = 0;
  }
}

// Velocity change of `strength` along the aim from the item to the ship.
void pullTowardShip(int slot, int strength) {
  // aimAngle takes the ship first and the item second, giving the heading from the item toward the
  // ship. Each axis is capped at ±kMaxDrift, so repeated pulls cannot speed an item up without
  // bound.
  const int a = aimAngle(player.x[ship()], player.y[ship()], items.x[slot], items.y[slot]);
  items.vx[slot] = clamp(items.vx[slot] + strength * cos128[a], kMaxDrift, -kMaxDrift);
  items.vy[slot] = clamp(items.vy[slot] + strength * sin128[a], kMaxDrift, -kMaxDrift);
}

// Starts the pickup animation at frame; updateCollected then steps it every five frames until
// kLastPickupFrame frees the slot.
void collect(int slot, int frame) {
  items.state[slot] = itemState::collected;
  items.frame[slot] = frame;
  items.frameTick[slot] = 0;
}

// magicGaugeFull is called on every raise that leaves the gauge above 1279, not only on the first
// one.
void raiseMagicGauge(int amount) {
  run.magicGauge += amount;
  if (run.magicGauge > kMagicGaugeTop) magicGaugeFull(player.x[ship()], player.y[ship()]);
}

// Shrinks the item by 0x800 per frame toward natural size while spinning it. An item placed at
// 0x30000 is clamped to 0x20000 on the first frame and reaches 0x10000 after 32 more frames, while
// drawAngle climbs by 32 a frame to its cap of 1024.
void growSmaller(int slot) {
  items.scale[slot] = clamp(items.scale[slot] - 0x800, 0x20000, 0x10000);
  items.drawAngle[slot] = clamp(items.drawAngle[slot] + 32, 1024, 0);
}

// Crystals loop through eight frames and gain 32 of downward speed per frame, up to kMaxFall. They
// are collected on the first frame they touch the ship, with no wait.
void fallCrystal(int slot) {
  animate(slot, 7);
  items.vy[slot] = clamp(items.vy[slot] + 32, kMaxFall, -kMaxFall);
  items.drawAngle[slot] += 8;
  items.timer[slot] += 1;
  if (!touchesShip(slot)) return;
  collect(slot, 8);
  playSe(se::kGet1);
  raiseMagicGauge(3);
}

// While the timer is below 40 a coin gains 128 of downward speed each frame. At exactly 40 it only
// coasts, and above 40 it homes on the ship at strength 48. Its points are its own score plus 100,
// passed through ratedPoints.
void fallCoin(int slot) {
  items.imageRow[slot] = itemKind::coin;
  animate(slot, 7);
  items.timer[slot] += 1;
  if (items.timer[slot] < kCoinFallFrames) items.vy[slot] += 128;
  if (items.timer[slot] > kCoinFallFrames) pullTowardShip(slot, 48);
  if (!touchesShip(slot)) return;
  collect(slot, 8);
  playSe(se::kGetCoin);
  spawnBurst(items.x[slot], items.y[slot], 3, particleKind::coinSparkle, 0, 8);
  addScore(ratedPoints(items.score[slot] + 100), kScoreGold);
}

// Whether option slot n is empty or falling away, so that an option can come
// back into it.
bool optionSlotOpen(int n) { return player.state[n] == objectState::free || player.state[n] == objectState::dying; }

// An option comes back into slot n, to the ship from below the screen.
void bringOptionBack(int n, int ship) {
  player.state[n] = objectState::setUp;
  player.x[n] = player.x[ship];
  // The option starts 64 pixels below the field's bottom edge, so it flies in from off screen.
  player.y[n] = (fieldMaxY + 64) * 1024;
}

// Brings back a single option, into the lowest open slot from 1 to 4. The count rises only when a
// slot is found.
void joinOption() {
  if (run.optionCount >= kMaxOptions) return;
  for (int n = 1; n <= kMaxOptions; ++n) {
    if (!optionSlotOpen(n)) continue;
    bringOptionBack(n, ship());
    run.optionCount += 1;
    return;
  }
}

// Options must also count past kCollectDelay before they can be collected. Placed at timer 6 by
// dropItems, the first touch that counts comes on the 25th frame. Their pickup animation starts at
// frame 4.
void fallOption(int slot) {
  animate(slot, 3);
  items.vy[slot] = clamp(items.vy[slot] + 64, kMaxFall, -kMaxFall);
  growSmaller(slot);
  items.timer[slot] += 1;
  if (items.timer[slot] <= kCollectDelay || !touchesShip(slot)) return;
  collect(slot, 4);
  playSe(se::kPowerUp);
  joinOption();
}

// A medal does not animate while falling, because its frame field holds the chain level it was
// dropped at.
void fallMedal(int slot) {
  items.vy[slot] = clamp(items.vy[slot] + 128, kMaxFall, -kMaxFall);
  growSmaller(slot);
  items.timer[slot] += 1;
  if (items.timer[slot] <= kCollectDelay || !touchesShip(slot)) return;
  // Collected medals stop falling, and updateCollected frees them on the next frame, because the
  // medal kind has no pickup frames.
  items.state[slot] = itemState::collected;
  items.vy[slot] = 0;
  playSe(se::kMid04);
  run.medalLevel += 1;
  // At the top level each further medal counts one more crab medal instead of raising the chain.
  if (run.medalLevel >= kTopMedalLevel) {
    run.medalLevel = kTopMedalLevel;
    run.crabMedalCount += 1;
  }
  // Points come from the score fixed when the medal was dropped (100 << level), not from the chain
  // after this pickup.
  addScore(ratedPoints(items.score[slot]), kScoreMedal);
  // A medal from a higher chain restores that chain.
  if (run.medalLevel < items.frame[slot]) run.medalLevel = items.frame[slot];
  items.frame[slot] = 8;
  items.frameTick[slot] = 0;
}

// The kind's own step runs first and may collect the item. The release pull, the move and the
// bottom check follow, in that order.
void updateFalling(int slot) {
  const int kind = items.type[slot];
  switch (kind) {
    case itemKind::crystal: fallCrystal(slot); break;
    case itemKind::coin: fallCoin(slot); break;
    case itemKind::option: fallOption(slot); break;
    case itemKind::medal: fallMedal(slot); break;
    default: break;
  }
  // With both fire buttons released the ship draws the items in (coins home
  // by themselves).
  if (player.noFire[ship()] == 1 && kind != itemKind::coin) pullTowardShip(slot, 16);
  items.y[slot] += items.vy[slot];
  items.x[slot] += items.vx[slot];
  // An item 32 pixels below the field frees its slot. A medal still falling there costs two chain
  // levels (3 becomes 1, 1 becomes 0). A medal collected this frame is already in the collected
  // state and costs nothing.
  if (items.y[slot] > (fieldMaxY + 32) * 1024) {
    const bool lostMedal = kind == itemKind::medal && items.state[slot] == itemState::falling;
    items.state[slot] = itemState::free;
    if (lostMedal) run.medalLevel = clamp(run.medalLevel - 2, kMedalLevelLimit, kLowestMedalLevel);
  }
}

void updateCollected(int slot) {
  const int kind = items.type[slot];
  // Pickup length by kind. An unknown kind, or a medal (-1), frees the slot at once.
  const int last = kind >= 0 && kind < 4 ? kLastPickupFrame[kind] : -1;
  if (last < 0) {
    items.state[slot] = itemState::free;
    return;
  }
  // Crystals and coins run frames 8..15 and options 4..7, stepping once every five updates: 40 and
  // 20 frames.
  if (++items.frameTick[slot] > 4) {
    items.frameTick[slot] = 0;
    items.frame[slot] += 1;
  }
  if (items.frame[slot] > last) items.state[slot] = itemState::free;
}

}  // namespace

// Scans from slot 0, so a new item always takes the lowest free slot. A limit above slotsInUse is
// cut down to it.
int firstFreeItem(int limit) {
  const int end = limit < items.pool.slotsInUse() ? limit : items.pool.slotsInUse();
  for (int slot = 0; slot < end; ++slot)
    if (items.state[slot] == itemState::free) return slot;
  return -1;
}

// All the fields the item code reads are written here, so a reused slot carries nothing over from
// its previous item. imageRow starts out equal to the kind.
void placeItem(int slot, const ItemStart& start) {
  items.state[slot] = itemState::falling;
  items.type[slot] = start.kind;
  items.imageRow[slot] = start.kind;
  items.x[slot] = start.x;
  items.y[slot] = start.y;
  items.vx[slot] = start.vx;
  items.vy[slot] = start.vy;
  items.scale[slot] = start.scale;
  items.alpha[slot] = 255;
  items.timer[slot] = start.timer;
  items.frame[slot] = start.frame;
  items.frameTick[slot] = 0;
  items.heading[slot] = 0;
  items.drawAngle[slot] = start.drawAngle;
  items.score[slot] = start.score;
  items.halfWidth[slot] = 32;
  items.halfHeight[slot] = 32;
}

// Crystals stop at the first full pool. The bonus item then fails its own slot search too.
void dropItems(int x, int y, int smallCount, int bonus) {
  const int f = runFrame;
  for (int c = 0; c < smallCount; ++c) {
    const int slot = firstFreeItem(items.pool.slotsInUse());
    if (slot < 0) break;
    // Velocity and angle come from shuffle16, indexed by runFrame plus the crystal's index mod 16.
    // Crystals of one drop take different entries, and no game::rand value is drawn.
    placeItem(slot, ItemStart{.kind = itemKind::crystal,
                              .x = x,
                              .y = y,
                              .vx = (shuffle16((f + c + 1) % 16) - 8) * 64,
                              .vy = (-4 - shuffle16((f + c + 2) % 16)) * 64,
                              .scale = 0x10000,
                              .timer = 0,
                              .frame = 0,
                              .score = 0,
                              .drawAngle = 57 * shuffle16((f + slot) % 16) % 1024});
  }
  // The bonus is a single item, however large bonus is.
  if (bonus <= 0) return;
  const int slot = firstFreeItem(items.pool.slotsInUse());
  if (slot < 0) return;
  // An option drops while fewer than four options fly and the ship's character can hold them.
  // Otherwise a medal drops, worth 100 << level (800 at level 3), with that level stored in its
  // frame.
  const bool optionDue = run.optionCount < kMaxOptions && player.characterType[ship()] != kNoOptionCharacter;
  const int level = run.medalLevel;
  placeItem(slot, ItemStart{.kind = optionDue ? itemKind::option : itemKind::medal,
                            .x = x,
                            .y = y,
                            .vx = (shuffle16((f + 1) % 16) - 8) * 64,
                            .vy = (-6 - shuffle16((f + 2) % 16)) * 64,
                            .scale = 0x30000,
                            .timer = 6,
                            .frame = optionDue ? 0 : level,
                            .score = optionDue ? 0 : 100 << clamp(level, kMedalLevelLimit, 0),
                            .drawAngle = 0});
}

void updateItems() {
  const int capacity = items.pool.slotsInUse();
  // Only in-use slots are visited. States other than falling and collected are left untouched.
  for (int slot = itemPool.nextInUse(0, capacity); slot < capacity; slot = itemPool.nextInUse(slot + 1, capacity)) {
    if (items.state[slot] == itemState::falling)
      updateFalling(slot);
    else if (items.state[slot] == itemState::collected)
      updateCollected(slot);
  }
}

// Unlike joinOption, this fills every open slot in one call. The count rises once per slot filled,
// up to kMaxOptions.
void returnAllOptions(int ship) {
  if (player.characterType[ship] == kNoOptionCharacter) return;
  for (int n = 1; n <= kMaxOptions; ++n) {
    if (!optionSlotOpen(n)) continue;
    bringOptionBack(n, ship);
    // The count never runs past the option slots, whatever it held before.
    if (run.optionCount < kMaxOptions) run.optionCount += 1;
  }
}
