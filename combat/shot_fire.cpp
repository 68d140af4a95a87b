// The volleys of the six shot sets, normal and charged, and the option shots
// that join every volley.
#include "combat/player_shots.h"
#include "combat/player_view.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/run_state.h"
#include "world/units.h"

namespace {

// Heading for straight up on the 1024-step angle circle that normAngle wraps to.
constexpr int kUp = 768;

// One shot of a volley: pixels from the ship, sizes in halves (3 = 1.5x).
struct ShotEntry {
  // speed multiplies the cos128/sin128 entries and behaviour becomes the shot's type in flight. dx
  // and dy are scaled by 1024 at spawn.
  int speed, behaviour, row, size, angle, dx, dy;
};

// Holds up to six entries, which normal type 5 fills completely; add() has no bound check.
struct Volley {
  int count = 0;
  ShotEntry entry[6];
  int damage = 0, cooldown = 0;
  void add(const ShotEntry& e) { entry[count++] = e; }
};

// Wraps the angle first, so negative or large sums index the tables safely.
int C(int a) { return cos128[normAngle(a)]; }
int S(int a) { return sin128[normAngle(a)]; }

// Advances the volley counter and returns its new value.
int advancePattern(int step, int modulo) {
  // run.shotPattern is shared by normal and charged volleys. It is reset to 0 on each stage and
  // when a charged hold is released.
  run.shotPattern = (run.shotPattern + step) % modulo;
  return run.shotPattern;
}

Volley normalVolley(int type) {
  const int e1 = run.equipment[1];
  const int f = runFrame;
  const int r13 = shuffle16(f % 13);
  Volley v;
  switch (type) {
    case 0: {
      // The pattern steps by 2 modulo 64 and spread = 12p mod 160, e.g. p = 20 gives 240 mod 160 =
      // 80, so the side shots sweep out and back around straight up.
      const int p = advancePattern(2, 64), spread = (12 * p) % 160;
      v.add({128, 0, 5, 3, kUp, 0, 0});
      v.add({128, 0, 5, 3, kUp - spread, -8, -8});
      v.add({128, 0, 5, 3, kUp + spread, 8, -8});
      v.damage = e1 + 10, v.cooldown = 4;
      break;
    }
    case 1: {
      advancePattern(1, 64);
      // The four headings follow the ship's bank angle, so the fan tilts as the ship banks.
      const int b = player.drawAngle[0];
      v.add({128, 0, 1, 3, b + 780, 24, -8});
      v.add({128, 0, 1, 3, b + 772, 8, 0});
      v.add({128, 0, 1, 3, b + 764, -8, 0});
      v.add({128, 0, 1, 3, b + 756, -24, -8});
      v.damage = e1 + 10, v.cooldown = 4;
      break;
    }
    case 2: {
      const int p = advancePattern(1, 16);
      // a and b move 64 steps per pattern in opposite directions, so the two side shots circle the
      // ship mirrored, offset by a quarter of the table values.
      const int a = (64 * p + 256) % 1024, b = normAngle(256 - 64 * p);
      v.add({128, 3, 8, 3, kUp, C(a) / 4 + 4, S(a) / 4});
      v.add({128, 3, 8, 3, kUp, 0, 0});
      v.add({128, 3, 8, 3, kUp, C(b) / 4 - 4, S(b) / 4});
      v.damage = e1 + 10, v.cooldown = 4;
      break;
    }
    case 3:
      advancePattern(1, 64);
      v.add({64, 5, 7, 3, 8 * r13 + 704, 0, -8});
      // With equipment[1] at 0: 10 * 32 / 10 = 32 damage for the single piercing shot (behaviour
      // 5), every 10 frames.
      v.damage = (e1 + 10) * 32 / 10, v.cooldown = 10;
      break;
    case 4:
      advancePattern(1, 64);
      v.add({128, 0, 5, 3, kUp, 0, -8});
      v.damage = (e1 + 10) * 4, v.cooldown = 6;
      break;
    case 5: {
      const int p = advancePattern(1, 32);
      // c and s change with the pattern, so the six accelerating shots (behaviour 9) weave and
      // fan.
      const int c = C((64 * p) % 1024), s = S((32 * p) % 1024);
      v.add({64, 9, 5, 4, 704 - s, 0, -8});
      v.add({64, 9, 5, 4, kUp + s, 0, -8});
      v.add({64, 9, 5, 4, kUp, c / 4, 0});
      v.add({64, 9, 5, 4, kUp, -(c / 4), 0});
      v.add({64, 9, 5, 4, kUp - s, 0, -8});
      v.add({64, 9, 5, 4, 832 + s, 0, -8});
      v.damage = (e1 + 10) * 14 / 10, v.cooldown = 3;
      break;
    }
    default: break;
  }
  return v;
}

Volley chargedVolley(int type) {
  const int e2 = run.equipment[2];
  const int f = runFrame;
  const int r13 = shuffle16(f % 13);
  Volley v;
  switch (type) {
    case 0: {
      const int p = advancePattern(2, 64), q = (16 * p) % 1024;
      // Behaviour 3 overrides its vertical speed each frame, so the low speed 8 only sets the
      // starting drift.
      v.add({8, 3, 2, 4, kUp, -(C(q) / 4), S(q) / 16});
      v.add({8, 3, 2, 4, kUp, C(q) / 4, S(q) / 16});
      v.damage = (e2 + 10) * 13 / 10, v.cooldown = 3;
      break;
    }
    case 1:
      advancePattern(1, 64);
      v.add({96, 1, 3, 4, kUp, 16, -8});
      v.add({96, 1, 3, 4, kUp, -16, -8});
      v.damage = (e2 + 10) * 9 / 10, v.cooldown = 3;
      break;
    case 2:
      advancePattern(1, 16);
      // The speed and heading both come from shuffle16 of the frame number, so the spray varies
      // from frame to frame.
      v.add({4 * shuffle16((f % 17) % 16) + 96, 4, 6, 3, 16 * (r13 + 40), r13 - 8, -8});
      v.damage = (e2 + 10) * 48 / 10, v.cooldown = 2;
      break;
    case 3:
      advancePattern(1, 64);
      v.add({48, 6, 9, 3, 4 * r13 + 736, 0, -64});
      v.damage = (e2 + 10) * 6 / 10, v.cooldown = 4;
      break;
    case 4:
      advancePattern(1, 64);
      v.add({56, 7, 4, 3, kUp, 0, -8});
      // One bomb per second. Behaviour 7 slows to a stop and then leaves a blast through
      // spawnBlast.
      v.damage = (e2 + 10) * 64 / 10, v.cooldown = 60;
      break;
    case 5: {
      const int p = advancePattern(1, 32);
      const int c = C((64 * p) % 1024), s = S((32 * p) % 1024);
      v.add({8, 10, 2, 4, kUp, -(c / 4), s / 16});
      v.add({8, 10, 2, 4, kUp, c / 4, s / 16});
      v.damage = (e2 + 10) * 64 / 10, v.cooldown = 3;
      break;
    }
    default: break;
  }
  return v;
}

// The common start of every new shot; -1 when the pool is full.
int newShot(int behaviour, int row, int speed, int heading, int x, int y) {
  const int i = firstFreeSlot(shotPool);
  if (i < 0) return -1;
  shots.state[i] = shotState::flying;
  shots.type[i] = behaviour;
  shots.imageRow[i] = row;
  shots.speed[i] = speed;
  shots.heading[i] = heading;
  shots.drawAngle[i] = heading;
  shots.frame[i] = 0;
  shots.frameTick[i] = 0;
  shots.timer[i] = 0;
  shots.pointCount[i] = 33;
  shots.alpha[i] = 255;
  shots.scale[i] = 0x10000;
  shots.additive[i] = 0;
  shots.offsetX[i] = 0;
  shots.x[i] = x;
  shots.y[i] = y;
  // Indexes the tables directly, so heading must already be normalized. The callers pass normAngle
  // results, kUp or 0.
  shots.vx[i] = cos128[heading] * speed;
  shots.vy[i] = sin128[heading] * speed;
  shots.halfWidth[i] = 8;
  shots.halfHeight[i] = 8;
  return i;
}

void spawnEntry(const ShotEntry& e, int damage) {
  const int heading = normAngle(e.angle);
  const int i = newShot(e.behaviour, e.row, e.speed, heading, player.x[0] + e.dx * 1024, player.y[0] + e.dy * 1024);
  if (i < 0) return;
  shots.damage[i] = damage;
  // Size is in halves: 3 gives 3 * 0x8000 = 0x18000, 1.5 times the normal 0x10000.
  shots.scale[i] = e.size * 0x8000;
  // Behaviour 1 keeps its x offset so its flight can pin it to the ship's x each frame.
  if (e.behaviour == 1) {
    shots.offsetX[i] = e.dx * 1024;
    shots.additive[i] = 1;
  }
}

void fireOptionShots(FireMode mode) {
  const bool charged = mode == FireMode::charged;
  // For example, equipment[3] of 5 gives (20 + 40) / 10 = 6 damage per option shot.
  const int damage = (4 * run.equipment[3] + 40) / 10;
  for (int n = 1; n <= 4; ++n) {
    if (player.state[n] == objectState::free) continue;  // a falling lost option still fires
    const int i = newShot(charged ? 3 : 0, 0, charged ? 8 : 128, kUp, player.x[n], player.y[n] - 16 * 1024);
    // A full pool stops the remaining options too.
    if (i < 0) return;
    shots.drawAngle[i] = 0;
    shots.damage[i] = damage;
    shots.pointCount[i] = 31;
    if (charged) shots.scale[i] = 0x18000;
  }
}

}  // namespace

void fireShots(FireMode mode) {
  const int type = player.characterType[0];
  const Volley v = mode == FireMode::charged ? chargedVolley(type) : normalVolley(type);
  for (int k = 0; k < v.count; ++k) spawnEntry(v.entry[k], v.damage);
  // An unknown ship type gives an empty volley, which leaves the cooldown at 0, but the options
  // still fire.
  if (v.count > 0) run.shotCooldown = v.cooldown;
  fireOptionShots(mode);
}

// A bomb's blast where it stopped; nothing when the pool is full.
void spawnBlast(int x, int y) {
  // Behaviour 8 with speed 0, so the blast stays where the bomb stopped.
  const int i = newShot(8, 16, 0, 0, x, y);
  if (i < 0) return;
  shots.damage[i] = 32;
  shots.pointCount[i] = 31;
  shots.additive[i] = 1;
  shots.halfWidth[i] = 16;
  shots.halfHeight[i] = 16;
}
