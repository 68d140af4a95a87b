// Small steps that the enemies' own programmes share: tests of where the
// ship is, points at an angle and distance from an enemy, the weave beside
// the ship, the fire-timer gate, the recoil spring, the start delay a map
// byte gives, talk lines, warnings and leaving the field.
#pragma once

#include <cstdint>

#include "combat/bullet_kinds.h"
#include "enemies/enemy_movement.h"
#include "enemies/screen_effects.h"
#include "world/angles.h"

// Table units: a distance d in them is d / 8 pixels (d * 128 position units
// along the sine and cosine tables).
constexpr int tableUnits(int pixels) { return pixels * 8; }

struct FieldPoint {
  int x, y;
};

// The point `units` table units from (x, y) at `angle`.
FieldPoint pointAt(int x, int y, int units, int angle);
// The point `units` table units from the enemy in `slot` at `angle`.
FieldPoint pointFrom(int slot, int units, int angle);
// The point (dx, dy) pixels from the enemy.
FieldPoint offsetFrom(int slot, int dx, int dy);

// The ship lies within `radius` pixels of the point (the circle test).
bool shipWithinOf(FieldPoint at, int radius, int ship);
bool shipWithin(int slot, int radius, int ship);
// The ship lies within `pixels` of the enemy on both axes.
bool shipCloseOnBothAxes(int slot, int pixels, int ship);

// The angle from a point to the ship.
int aimFrom(FieldPoint at, int ship);

// `first` for `period` frames, then `second` for as many, and so on: the side
// of the ship a weaving enemy keeps (offset, -offset) or the height it holds.
constexpr int alternate(int timer, int period, int first, int second) {
  return (timer / period) % 2 == 0 ? first : second;
}

// Weaving beside the ship: `offset` pixels to one side of it for `period`
// frames, then as far to the other, while the height (pixels below the top)
// goes from `highY` to `lowY` and back every `heightPeriod` frames; each axis
// eased with its own tuning, then the edge turn.
struct Weave {
  int offset, period;
  int highY, lowY;
  int heightPeriod = 1;  // any, when the two heights are one
  Ease x, y;
  int edgeMargin;
  int reach = 0;  // a boss seen whole reaches this many pixels to each side (xInView); 0: no such limit
};
void weaveBesideShip(int slot, int ship, const Weave& w);

// fireTimer = (fireTimer + 1) mod cycle; returns the new value.
int stepFireTimer(int slot, int cycle);

// A barrel's recoil spring: barrelOut is how far it stands out and
// barrelSpeed its speed, which gains `spring` each frame; out at `rest` it
// stops there. A shot kicks it back by setting barrelSpeed below 0.
int32_t& barrelOut(int slot);
int32_t& barrelSpeed(int slot);
void recoilSpring(int slot, int spring, int rest);

// "stop, then play once" of wav_shot_0k.
void playShot(int k);

// One enemy bullet from a point (wall test on unless `ignoreWalls`).
void fireFrom(FieldPoint at, int angle, int speed, int kind, int delay, bool ignoreWalls);

// The heading and the start delay a ground vehicle's map byte gives: the low
// four bits name the direction in steps of 64 angle units, the high four the
// delay in seconds. An empty byte (255) drives straight down without delay.
int headingFromMapByte(int p);
int startDelayFromMapByte(int p);

// The start delay an air enemy's map byte gives: half a second for each
// step of its high four bits (an empty byte, 255, none).
int airStartDelayFromMapByte(int p);

// Velocity `speed` * (cos128, sin128)[heading].
void driveAlong(int slot, int speed, int heading);

// A start delay is phase 0 with `timer` counting down: true while it runs
// (on the frame it falls below 0 the enemy enters phase 1).
bool waitingToStart(int slot);

// Counts the phase timer and reports when the phase of `frames` frames is
// over (the timer exceeds it).
bool phaseTimeUp(int slot, int frames);

// Freed with its group.
void leaveWithGroup(int slot);

// The common bounds of ground vehicles: beyond fieldMinX - 256 ..
// fieldMaxX + 256 or fieldMinY - 128 .. fieldMaxY + 128 pixels.
bool beyondVehicleBounds(int slot);

// The death of a part of an air enemy: it blows apart over 90 frames. A
// `quiet` part that goes down with its carrier skips the opening blast (the
// carrier's own explosion covers it).
void airPartDeath(int slot, bool quiet);

// Talk balloons enter from the left or the right of the screen.
constexpr int kTalkFromLeft = -128, kTalkFromRight = 608;
// A talk line of an enemy (showTalk). Tests watch an enemy's lines through
// talkWatch, which the game leaves unset.
void talk(int position, int key);
inline void (*talkWatch)(int position, int key) = nullptr;

// A column of `count` vehicles: the leader in `slot` (set up, its start
// delay in `timer`) and count - 1 copies, each with a group of its own,
// copy j starting (spacing + extra) * j frames after the leader. `fitOut`
// gives each copy what it carries (nullptr: nothing). Copies that find no
// free slot are left out.
void cloneColumn(int slot, int count, int spacing, int extra, void (*fitOut)(int copy));

// The warning cards of a large enemy that takes the screen (picture rows of
// the stage), and its warning: the bands, those cards and the bottom card.
constexpr BannerCards kLargeEnemyCards{5, 6};
void warnOfLargeEnemy();

// Armour that opens: a part of class 1 (untouchable) turns `openClass` once
// `open` holds; any other class is left alone.
void openWhen(int slot, bool open, int openClass);
