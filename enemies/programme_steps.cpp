/*
 * Small building blocks for enemy programmes. They compute points at an angle and distance from an
 * enemy, test where the ship is, weave beside the ship, gate fire with a timer and run a recoil
 * spring stored in an enemy's `started` and `work1` fields. They also decode a map byte into
 * heading and start delay, time phases, free or clone vehicles, and open armour. Every function
 * reads or writes the shared enemy arrays through `e` and the ship through `player`. It keeps no
 * state of its own apart from the talkWatch hook.
 */
#include "enemies/programme_steps.h"

#include <cstdlib>

#include "assets/catalogue.h"
#include "combat/enemy_bullets.h"
#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_slots.h"
#include "enemies/parts.h"
#include "enemies/programme.h"
#include "enemies/screen_effects.h"
#include "world/object_pool.h"
#include "world/playfield.h"

namespace {

const EnemyView& e = enemies;

// A map byte of 255 is read as byte 4: direction 4 × 64 = heading 256, delay step 0.
constexpr int kEmptyMapByte = 255;
constexpr int kEmptyByteMeans = 4;  // heading 256 (down the screen), no delay
constexpr int kDirectionStep = 64;
constexpr int kFramesPerDelayStep = 60;
constexpr int kSideMargin = 256, kEndMargin = 128;

}  // namespace

FieldPoint pointAt(int x, int y, int units, int angle) {
  // Normalising first lets any integer angle index the sine and cosine tables.
  const int a = normAngle(angle);
  return {x + units * cos128[a], y + units * sin128[a]};
}

FieldPoint pointFrom(int slot, int units, int angle) { return pointAt(e.x[slot], e.y[slot], units, angle); }

// Unlike pointFrom, the offsets here are pixels, scaled by kPixel into position units.
FieldPoint offsetFrom(int slot, int dx, int dy) { return {e.x[slot] + dx * kPixel, e.y[slot] + dy * kPixel}; }

bool shipWithinOf(FieldPoint at, int radius, int ship) {
  return withinRadius(at.x, at.y, radius, player.x[ship], player.y[ship]);
}

bool shipWithin(int slot, int radius, int ship) { return shipWithinOf({e.x[slot], e.y[slot]}, radius, ship); }

bool shipCloseOnBothAxes(int slot, int pixels, int ship) {
  // Each coordinate is cut to whole pixels before subtracting, and the test is strict: pixels 10
  // accepts differences up to 9.
  return std::abs(player.x[ship] / kPixel - e.x[slot] / kPixel) < pixels &&
         std::abs(player.y[ship] / kPixel - e.y[slot] / kPixel) < pixels;
}

int aimFrom(FieldPoint at, int ship) { return aimAngle(player.x[ship], player.y[ship], at.x, at.y); }

void weaveBesideShip(int slot, int ship, const Weave& w) {
  // One timer drives both alternations, so the side flips every `period` frames and the height
  // every `heightPeriod` frames.
  const int t = e.timer[slot], shipX = player.x[ship];
  const int x = shipX + alternate(t, w.period, w.offset, -w.offset) * kPixel;
  easeTowardX(slot, w.reach > 0 ? xInView(x, shipX, w.reach) : x, w.x);
  easeTowardY(slot, alternate(t, w.heightPeriod, w.highY, w.lowY) * kPixel, w.y);
  edgeTurn(slot, w.edgeMargin);
}

int stepFireTimer(int slot, int cycle) {
  // `cycle` must be non-zero. With cycle 256, the value counts 1, 2, … 255, 0 and repeats.
  e.fireTimer[slot] = (e.fireTimer[slot] + 1) % cycle;
  return e.fireTimer[slot];
}

// These alias `started` and `work1`, so an enemy using the spring cannot use those fields for
// anything else.
int32_t& barrelOut(int slot) { return e.started[slot]; }
int32_t& barrelSpeed(int slot) { return e.work1[slot]; }

void recoilSpring(int slot, int spring, int rest) {
  // For example, a shot sets speed -8 and spring is 1: the barrel moves -8, -7, -6 … back toward
  // rest, then is clamped there with speed 0.
  barrelOut(slot) += barrelSpeed(slot);
  barrelSpeed(slot) += spring;
  if (barrelOut(slot) > rest) {
    barrelOut(slot) = rest;
    barrelSpeed(slot) = 0;
  }
}

void playShot(int k) { playSe(se::shot(k)); }

void fireFrom(FieldPoint at, int angle, int speed, int kind, int delay, bool ignoreWalls) {
  fireBullet(normAngle(angle), at.x, at.y, speed, kind, delay, ignoreWalls);
}

int headingFromMapByte(int p) {
  // For example, byte 0x23 (35) gives heading (35 % 16) × 64 = 192 and delay (35 / 16) × 60 = 120
  // frames.
  if (p == kEmptyMapByte) p = kEmptyByteMeans;
  return (p % 16) * kDirectionStep;
}

int startDelayFromMapByte(int p) {
  if (p == kEmptyMapByte) p = kEmptyByteMeans;
  return (p / 16) * kFramesPerDelayStep;
}

int airStartDelayFromMapByte(int p) {
  constexpr int kFramesPerAirStep = 30;
  // The same byte 0x23 gives 2 × 30 = 60 frames here.
  if (p == kEmptyMapByte) p = kEmptyByteMeans;
  return (p / 16) * kFramesPerAirStep;
}

void driveAlong(int slot, int speed, int heading) {
  const int h = normAngle(heading);
  e.vx[slot] = speed * cos128[h];
  e.vy[slot] = speed * sin128[h];
}

bool waitingToStart(int slot) {
  if (e.phase[slot] != 0) return false;
  // Pre-decrement: with timer 2, the calls leave 1, then 0, then -1, which switches to phase 1.
  // Even that call returns true, so acting starts on the next frame.
  if (--e.timer[slot] < 0) startPhase(slot, 1);
  return true;
}

// Pre-increment: with frames 3, the fourth call since the timer was zeroed is the first to return
// true.
bool phaseTimeUp(int slot, int frames) { return ++e.timer[slot] > frames; }

void leaveWithGroup(int slot) {
  e.state[slot] = objectState::free;
  freeGroup(slot);
}

bool beyondVehicleBounds(int slot) {
  const int x = e.x[slot] / kPixel, y = e.y[slot] / kPixel;
  return x < fieldMinX - kSideMargin || x > fieldMaxX + kSideMargin || y < fieldMinY - kEndMargin ||
         y > fieldMaxY + kEndMargin;
}

void airPartDeath(int slot, bool quiet) {
  constexpr int kFrames = 90, kSkipBlast = 2;
  const int carrier = parentOf(slot);
  // Only on the death's first frame (deathTimer 0), and only when the carrier is another slot that
  // is no longer active. The timer then jumps past the blast frames of blowApartDeath.
  if (quiet && e.deathTimer[slot] == 0 && carrier != slot && e.state[carrier] != objectState::active)
    e.deathTimer[slot] = kSkipBlast;
  blowApartDeath(slot, kFrames);
}

void talk(int position, int key) {
  showTalk(position, key);
  if (talkWatch != nullptr) talkWatch(position, key);
}

void cloneColumn(int slot, int count, int spacing, int extra, void (*fitOut)(int copy)) {
  const int delay = e.timer[slot];
  for (int j = 1; j < count; ++j) {
    // The search starts at slot 0. The first failed search ends the column, so later copies are
    // dropped as well.
    const int copy = findFreeEnemy(0);
    if (!isEnemySlot(copy)) return;
    resetSlot(enemyPool, copy);
    cloneEnemy(copy, slot, j, spacing);
    // A copy in a later slot already waits out one frame of its delay in
    // the leader's set-up frame.
    e.timer[copy] += delay + extra * j + (copy > slot ? 1 : 0);
    e.groupId[copy] = newGroupSerial();
    // Each copy is its own parent, so parentOf and ancestor return the copy itself.
    e.parent[copy] = copy;
    e.spawnParam[copy] = e.spawnParam[slot];
    if (fitOut != nullptr) fitOut(copy);
  }
}

void warnOfLargeEnemy() { showArrivalBanner(kLargeEnemyCards); }

void openWhen(int slot, bool open, int openClass) {
  // Only an untouchable part changes class, so once opened it stays at openClass.
  if (open && e.hitClass[slot] == hitClass::untouchable) e.hitClass[slot] = openClass;
}
