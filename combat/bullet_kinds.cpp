// Kind-specific flight of enemy bullets. Every bullet spawned here skips the
// wall test, so a burst inside a wall still shows.
#include "combat/bullet_kinds.h"

#include <array>

#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "world/angles.h"
#include "world/game_state.h"

namespace {

// Passed as ignoreWalls to fireBullet.
constexpr bool kNoWalls = true;
constexpr int kBurstRow = 6;

void setVelocity(int slot, int angle, int speed) {
  bullets.vx[slot] = speed * cos128[normAngle(angle)];
  bullets.vy[slot] = speed * sin128[normAngle(angle)];
}
// param holds the speed (fireBullet stores it there). Changing param and then calling this changes
// the bullet's speed along its heading.
void velocityFromHeading(int slot) { setVelocity(slot, bullets.heading[slot], bullets.param[slot]); }

void spawn(int slot, int angle, int speed, int kind, int delay) {
  fireBullet(normAngle(angle), bullets.x[slot], bullets.y[slot], speed, kind, delay, kNoWalls);
}

int aimAtShip(int slot) { return aimAngle(player.x[0], player.y[0], bullets.x[slot], bullets.y[slot]); }

// A bullet that burst leaves at once: far above the screen, so the bounds
// check frees it this frame without a vanishing animation.
void removeAfterBurst(int slot) {
  bullets.state[slot] = bulletState::vanishing;
  bullets.frame[slot] = 0;
  bullets.frameTick[slot] = 0;
  bullets.y[slot] = -512 * 1024;
}

void spin(int slot, int step) { bullets.drawAngle[slot] = normAngle(bullets.drawAngle[slot] + step); }

// Speed drops by 2 a frame, clamped between 0 and 256. On the step where age passes 30, the bullet
// fires 1024 / 32 = 32 needles at speed 16 with delay 4, then leaves.
void burst(int slot) {
  bullets.imageRow[slot] = kBurstRow;
  bullets.param[slot] = clamp(bullets.param[slot] - 2, 256, 0);
  velocityFromHeading(slot);
  if (++bullets.age[slot] <= 30) return;
  for (int angle = 0; angle < 1024; angle += 32) spawn(slot, angle, 16, bulletKind::needle, 4);
  removeAfterBurst(slot);
}

// Phase 0 lowers the speed by 2 a frame (floor -64). Negative speed moves the bullet backwards
// along its heading. From 64 it reaches -34 after 49 frames, which switches to phase 1. Phase 1
// raises the speed by 2 a frame up to 32.
void boomerang(int slot) {
  bullets.imageRow[slot] = 0;
  if (bullets.phase[slot] == 0) {
    bullets.param[slot] = clamp(bullets.param[slot] - 2, 256, -64);
    if (bullets.param[slot] < -32) bullets.phase[slot] = 1;
  } else if (bullets.phase[slot] == 1) {
    bullets.param[slot] = clamp(bullets.param[slot] + 2, 32, -64);
  }
  velocityFromHeading(slot);
  bullets.age[slot] += 1;
}

// Every third frame a pellet leaves at half the bullet's speed. Its angle swings around the
// heading by half of cos128 of 32 * age.
void sprinkler(int slot) {
  const int age = ++bullets.age[slot];
  bullets.imageRow[slot] = kBurstRow;
  if (age % 3 != 0) return;
  spawn(slot, bullets.heading[slot] + cos128[normAngle(32 * age)] / 2, bullets.param[slot] * 5 / 10, bulletKind::pellet,
        0);
}

// Speed grows by 1 every frame. Every fourth frame two pellets leave 32 angle units either side of
// the heading at 7/10 of the current speed.
void fork(int slot) {
  bullets.param[slot] += 1;
  const int age = ++bullets.age[slot];
  velocityFromHeading(slot);
  bullets.imageRow[slot] = kBurstRow;
  if (age % 4 != 0) return;
  const int speed = bullets.param[slot] * 7 / 10;
  spawn(slot, bullets.heading[slot] - 32, speed, bulletKind::pellet, 0);
  spawn(slot, bullets.heading[slot] + 32, speed, bulletKind::pellet, 0);
}

// At age 24 the bullet fires 10 x 5 = 50 stars. There are five streams 80 apart, from aim - 160 to
// aim + 160. Star j of a stream is 2j units further round, has speed 32 + 2j and waits 2j frames,
// so each stream spreads out. The bullet then leaves.
void aimedShower(int slot) {
  const int age = ++bullets.age[slot];
  bullets.imageRow[slot] = kBurstRow;
  if (age != 24) return;
  const int a = aimAtShip(slot);
  for (int j = 0; j < 10; ++j)
    for (int k = 0; k < 5; ++k) spawn(slot, a - 160 + 2 * j + 80 * k, 32 + 2 * j, bulletKind::star, 2 * j);
  removeAfterBurst(slot);
}

// On even ages the speed rises by 1. A pellet is then fired along the heading from a point offset
// by table values of heading + 256 times cos128 or sin128 of 64 * age, so the trail swings as age
// grows.
void wiggleStream(int slot) {
  const int age = ++bullets.age[slot];
  bullets.imageRow[slot] = kBurstRow;
  if (age % 2 != 0) return;
  bullets.param[slot] += 1;
  velocityFromHeading(slot);
  const int p = normAngle(bullets.heading[slot] + 256);
  const int w = normAngle(64 * age);
  const int x = bullets.x[slot] + cos128[p] * cos128[w];
  const int y = bullets.y[slot] + sin128[p] * sin128[w];
  fireBullet(bullets.heading[slot], x, y, bullets.param[slot], bulletKind::pellet, 0, kNoWalls);
}

// setupValue 1 gives b = -4 * age + 256 and setupValue 2 gives +4 * age + 256. For example, value
// 2 at age 6 gives 280. Needles 341 apart (a third of 1024) fire every 6 frames at speed param +
// 8.
void rotatingTriple(int slot) {
  const int age = ++bullets.age[slot];
  bullets.imageRow[slot] = kBurstRow;
  if (age % 6 != 0) return;
  velocityFromHeading(slot);
  const int b = 4 * (2 * bullets.setupValue[slot] - 3) * age + 256;
  const int speed = bullets.param[slot] + 8;
  for (int offset : {0, 341, 682}) spawn(slot, b + offset, speed, bulletKind::needle, 0);
}

// Every 32 frames, eight smalls are fired: four at heading + 256 and four at heading - 256. Their
// delays of 16..112 make them start one after another.
void sideMines(int slot) {
  const int age = ++bullets.age[slot];
  bullets.imageRow[slot] = kBurstRow;
  if (age % 32 != 0) return;
  for (int delay : {16, 48, 80, 112}) {
    spawn(slot, bullets.heading[slot] + 256, 16, bulletKind::small, delay);
    spawn(slot, bullets.heading[slot] - 256, 16, bulletKind::small, delay);
  }
}

// Backs away, then turns on the ship and accelerates at it.
void recoilHunter(int slot) {
  // turnDir serves as the phase here: 0 while slowing, 1 once aimed. Fired at speed 20, the bullet
  // reaches -1 after 21 frames and then aims. It starts at -32, moving away from the ship, and
  // speeds up by 1 a frame, up to 64, towards it.
  int& phase = bullets.turnDir[slot];
  bullets.imageRow[slot] = 1;
  bullets.drawAngle[slot] = bullets.heading[slot];
  if (phase == 0) {
    bullets.param[slot] -= 1;
  } else {
    bullets.param[slot] = clamp(bullets.param[slot] + 1, 64, -16);
  }
  velocityFromHeading(slot);
  bullets.age[slot] += 1;
  if (phase == 0 && bullets.param[slot] < 0) {
    phase = 1;
    bullets.heading[slot] = aimAtShip(slot);
    bullets.param[slot] = -32;
    velocityFromHeading(slot);
  }
}

void ringPulser(int slot) {
  const int age = ++bullets.age[slot];
  bullets.imageRow[slot] = kBurstRow;
  // Fires on ages 8, 16 ... 88, which is 11 pulses. Each pulse is 16 rings 64 apart, covering the
  // full 1024 circle, turned to the ship's direction.
  if (age % 8 != 0 || age >= 96) return;
  const int a = aimAtShip(slot);
  for (int k = 0; k < 16; ++k) spawn(slot, a + 64 * k, 32, bulletKind::ring, 0);
}

// The heading turns 16 units a frame in turnDir's sense. turnDir starts as +1 or -1 from set-up,
// and the sense flips when the count reaches 33.
void snake(int slot) {
  if (bullets.age[slot] == 0) bullets.turnCount[slot] = 0;
  if (++bullets.turnCount[slot] > 32) {
    bullets.turnCount[slot] = 0;
    bullets.turnDir[slot] = -bullets.turnDir[slot];
  }
  bullets.heading[slot] = normAngle(bullets.heading[slot] + 16 * bullets.turnDir[slot]);
  bullets.drawAngle[slot] = bullets.heading[slot];
  velocityFromHeading(slot);
  bullets.age[slot] += 1;
}

// Weaves left and right for 64 frames at uneven intervals, then steers for 64
// frames toward the column the ship held when it was fired.
void weaver(int slot) {
  // In the weaving half, a bullet above pixel row 64 ignores the weave and turns 48 units towards
  // the point (0, 720 pixels). age % 128 repeats the two halves, so after frame 128 the bullet
  // weaves again. In the steering half, setupValue is the ship's x taken at set-up.
  if (bullets.age[slot] == 0) {
    bullets.turnDir[slot] = -1;
    bullets.turnCount[slot] = 0;
    bullets.turnLimit[slot] = shuffle16(bullets.turnStep[slot] % 16);
  }
  bullets.imageRow[slot] = 13;
  const int heading = bullets.heading[slot];
  int turn = 0;
  if (bullets.age[slot] % 128 < 64) {
    if (++bullets.turnCount[slot] > bullets.turnLimit[slot]) {
      bullets.turnStep[slot] += 1;
      bullets.turnCount[slot] = 0;
      bullets.turnDir[slot] = -bullets.turnDir[slot];
      bullets.turnLimit[slot] = shuffle16(bullets.turnStep[slot] % 16);
    }
    turn = 32 * bullets.turnDir[slot];
    if (bullets.y[slot] / 1024 < 64) {
      const int toward = aimAngle(0, 720 * 1024, bullets.x[slot], bullets.y[slot]);
      turn = 48 * sign(angleDiff(toward, heading));
    }
  } else {
    const int toward = aimAngle(bullets.setupValue[slot], 1024 * 1024, bullets.x[slot], bullets.y[slot]);
    turn = clamp(angleDiff(toward, heading), 32, -32);
  }
  bullets.heading[slot] = normAngle(heading + turn);
  bullets.drawAngle[slot] = bullets.heading[slot];
  velocityFromHeading(slot);
  bullets.age[slot] += 1;
}

using KindStep = void (*)(int slot);

// Built once at static initialisation. Kinds with no entry keep a null step and fly straight.
const std::array<KindStep, bulletKind::kCount> kKindSteps = [] {
  std::array<KindStep, bulletKind::kCount> t{};
  t[bulletKind::star] = [](int s) { spin(s, 64); };
  t[bulletKind::ring] = [](int s) { spin(s, 32); };
  t[bulletKind::shuriken] = [](int s) { spin(s, 48); };
  t[bulletKind::pellet] = [](int s) { spin(s, 24); };
  t[bulletKind::burst] = burst;
  t[bulletKind::boomerang] = boomerang;
  t[bulletKind::sprinkler] = sprinkler;
  t[bulletKind::fork] = fork;
  t[bulletKind::aimedShower] = aimedShower;
  t[bulletKind::wiggleStream] = wiggleStream;
  t[bulletKind::rotatingTriple] = rotatingTriple;
  t[bulletKind::sideMines] = sideMines;
  t[bulletKind::recoilHunter] = recoilHunter;
  t[bulletKind::ringPulser] = ringPulser;
  t[bulletKind::snake] = snake;
  t[bulletKind::weaver] = weaver;
  return t;
}();

}  // namespace

// This runs on every waiting frame, so each case guards itself to act once. The weaver's turnStep
// is at least 1 after set-up, which keeps its guard shut.
void setUpBulletKind(int slot) {
  const int param = bullets.param[slot];
  switch (bullets.type[slot]) {
    case bulletKind::rotatingTriple:
      // Turning sense 1 or 2, from the parity of the delay.
      if (bullets.setupValue[slot] == 0) bullets.setupValue[slot] = (bullets.timer[slot] & 1) + 1;
      break;
    case bulletKind::snake:
      // The emitter picks the turning direction through the parity of the speed.
      if (bullets.setupValue[slot] != 0) break;
      bullets.setupValue[slot] = 1;
      // For example, speed 33 becomes speed 32 with turnDir -1 and image row 12. Speed 32 keeps 32
      // with turnDir +1 and row 11.
      bullets.imageRow[slot] = 11 + (param & 1);
      bullets.turnDir[slot] = 1 - 2 * (param & 1);
      bullets.param[slot] = param - (param & 1);
      break;
    case bulletKind::weaver:
      if (bullets.turnStep[slot] != 0) break;
      bullets.turnStep[slot] = (param & 1) + runFrame % 17 + 1;
      bullets.setupValue[slot] = player.x[0];
      break;
    default: break;
  }
}

void stepBulletKind(int slot) {
  const int kind = bullets.type[slot];
  // Kinds outside the table are ignored, and the bullet flies straight.
  if (kind < 0 || kind >= bulletKind::kCount) return;
  if (KindStep step = kKindSteps[kind]) step(slot);
}
