/*
 * Each sequence is called once per frame for a dying slot. It counts deathTimer up and uses that
 * count to choose three things: the opening sound or blast on frame 1, the frames that get small
 * bursts, and the frame when the slot is freed. Air sequences share tumble. Ground sequences ride
 * moveWithCamera and are freed only once belowField holds. The group variants call killGroup on
 * frame 1 and freeGroup when the slot is freed.
 */
#include "enemies/death_sequences.h"

#include "assets/catalogue.h"
#include "combat/particles.h"
#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "world/game_state.h"
#include "world/object_pool.h"
#include "world/playfield.h"
#include "world/random.h"
#include "world/units.h"

namespace {

// Every sequence reads and writes the shared per-slot enemy arrays through this alias.
const EnemyView& e = enemies;

// Scale, spin and falling motion shared by the air sequences.
void tumble(int slot) {
  // The scale shrinks by 128 per frame and is clamped to 0..0x3FFFC, so an enemy at 65536 (full
  // size, as the drawing code divides by 65536) reaches 0 after 512 frames.
  e.scale[slot] -= 128;
  if (e.scale[slot] < 0) e.scale[slot] = 0;
  if (e.scale[slot] > 0x3FFFC) e.scale[slot] = 0x3FFFC;
  e.drawAngle[slot] += e.spin[slot];
  // Adding 32 to vy each frame acts as gravity, and the position then moves by the new velocity.
  e.vy[slot] += 32;
  e.x[slot] += e.vx[slot];
  e.y[slot] += e.vy[slot];
}

// The first explosion of the larger sequences.
void openingBlast(int slot) {
  playSe(se::kBom6);
  enemyBurst(e.x[slot], e.y[slot], 16, particleKind::fireball, 2, 8);
}

// The margin is in pixels and is scaled to sub-pixel units before the comparison.
bool belowField(int slot, int margin) { return e.y[slot] > (fieldMaxY + margin) * kPixel; }

// A random offset inside a hit box of half size `half` (pixels); a box of
// size 0 has no room to scatter (the number is drawn all the same).
int scatter(int half) {
  const int r = game::rand();
  // The expression groups as (r % half) * 2 - half; with half 10 and r 37 it gives 7*2-10 = 4, and
  // a non-negative draw lands in -half..half-2.
  return half > 0 ? r % half * 2 - half : 0;
}

}  // namespace

void enemyBurst(int x, int y, int ringCount, int kind, int looseCount, int radius) {
  if (testSwitches.noEnemyBursts != 0) return;
  spawnBurst(x, y, ringCount, kind, looseCount, radius);
}

void smallBurst(int slot, int chance) {
  const int dx = scatter(e.halfWidth[slot]);
  const int dy = scatter(e.halfHeight[slot]);
  enemyBurst(e.x[slot] + dx * kPixel, e.y[slot] + dy * kPixel, 2, particleKind::fireball, 2, 8);
  const int roll = game::rand();
  // The sound plays only when the roll is a multiple of chance, which happens on about one call in
  // chance.
  if (roll % chance == 0) playSe(se::kBom2);
}

void bigBurst(int slot, int debris) {
  enemyBurst(e.x[slot], e.y[slot], 48, particleKind::fireball, debris, 48);
  playSe(e.deathSound[slot]);
}

void fallDeath(int slot, int n) {
  // On frame 1, tumble has already moved the slot with its old vy; zeroing vy afterwards starts
  // the fall from rest on the next frame.
  const int t = ++e.deathTimer[slot];
  tumble(slot);
  if (t == 1) {
    playSe(e.deathSound[slot]);
    e.vy[slot] = 0;
  }
  // For n = 40, bursts come on frames 1, 9, 17, 25 and 33, and the slot is freed on frame 41 with
  // no big burst because n is not above 50.
  if (t < n && t % 8 == 1) smallBurst(slot, 3);
  if (t > n) {
    if (n > 50) bigBurst(slot, 0);
    e.state[slot] = objectState::free;
  }
}

void blowApartDeath(int slot, int n) {
  const int t = ++e.deathTimer[slot];
  tumble(slot);
  if (t == 1) {
    openingBlast(slot);
    e.score[slot] = 0;
    e.vx[slot] = 0;
    e.vy[slot] = 0;
  }
  // Bursts start at frame 19 and repeat every 6 frames (19, 25, 31, ...) until the slot is freed
  // on frame n+1.
  if (t > 18 && t % 6 == 1) smallBurst(slot, 3);
  if (t > n) {
    e.alpha[slot] = 0;
    e.state[slot] = objectState::free;
    e.groupId[slot] = 0;
    // The big burst comes after the state is set to free, but it still uses the slot's unchanged
    // position and death sound.
    if (n >= 60) bigBurst(slot, 0);
  }
}

void wreckDeath(int slot) {
  // Forced back to the ground layer every frame; alpha drops by 1 per frame until the slot is
  // freed on frame 31.
  e.drawLayer[slot] = drawLayer::ground;
  moveWithCamera(slot);
  const int t = ++e.deathTimer[slot];
  e.alpha[slot] -= 1;
  if (t == 1) {
    openingBlast(slot);
    e.score[slot] = 0;
    e.vx[slot] = 0;
    e.vy[slot] = 0;
  }
  // Frame 25 is the only frame that passes both tests before the free on frame 31, so this gives
  // exactly one small burst.
  if (t > 18 && t % 8 == 1) smallBurst(slot, 4);
  if (t > 30) {
    e.alpha[slot] = 0;
    e.state[slot] = objectState::free;
    e.groupId[slot] = 0;
  }
}

// No frame count frees this slot; after frame n the bursts stop but deathTimer keeps counting
// until belowField holds.
void groundWreckDeath(int slot, int margin, int n) {
  moveWithCamera(slot);
  const int t = ++e.deathTimer[slot];
  if (t == 1) playSe(e.deathSound[slot]);
  // Bursts come every 4 frames (1, 5, 9, ...), and the single big burst falls exactly on frame n,
  // only when n is above 50.
  if (t < n && t % 4 == 1) smallBurst(slot, 3);
  if (t == n && n > 50) bigBurst(slot, 0);
  if (belowField(slot, margin)) e.state[slot] = objectState::free;
}

void groundWreckGroupDeath(int slot, int margin, int n) {
  moveWithCamera(slot);
  const int t = ++e.deathTimer[slot];
  if (t == 1) {
    playSe(se::kBom6);
    killGroup(slot);
  }
  if (t < n && t % 4 == 1) smallBurst(slot, 3);
  // The same as groundWreckDeath, except the big burst here adds 2 debris pieces.
  if (t == n && n > 50) bigBurst(slot, 2);
  if (belowField(slot, margin)) {
    e.state[slot] = objectState::free;
    freeGroup(slot);
  }
}

// The timing is fixed at 120 frames: bursts on frames 1, 9, ... 113, then a big burst on frame 121
// whatever the slot's death sound setting, after which the slot and its group are freed.
void partExplosionDeath(int slot) {
  const int t = ++e.deathTimer[slot];
  tumble(slot);
  if (t == 1) {
    playSe(se::kBom6);
    killGroup(slot);
    e.vy[slot] = 0;
  }
  if (t < 120 && t % 8 == 1) smallBurst(slot, 3);
  if (t > 120) {
    bigBurst(slot, 0);
    e.state[slot] = objectState::free;
    freeGroup(slot);
  }
}
