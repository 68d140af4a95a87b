// Gun pods of the air enemies: a pod hangs at one place on its carrier,
// turns toward the ship or keeps its carrier's heading, waits while its
// carrier enters and then fires one pattern on its fire timer. The twin
// spiral, the missile carrier, the sprinkler and the fan ship carry them;
// each family file gives its pods' rows.
#pragma once

#include "combat/bullet_kinds.h"
#include "enemies/parts.h"
#include "enemies/programme.h"

struct PodGun {
  // Where it hangs: `radius` table units from its carrier at the carrier's
  // heading - side * `angle` (side -1 for the left pod, +1 for the right).
  int angle, radius;
  int turn;        // angle units per frame toward the ship; 0 keeps the carrier's heading
  int readyAfter;  // frames before its first volley
  // fireTimer = (fireTimer + 1) mod cycle; a volley whenever it is a
  // multiple of `every` below `burst`. The fire timer starts at `start`,
  // the right pod's `sideOffset` later, so a pair takes turns.
  int cycle, every, burst, start, sideOffset;
  // `count` bullets fanned `spread` apart around its heading, from the
  // muzzle `muzzle` pixels ahead, speeds speed, speed + speedStep, ...
  int count, spread, speed, speedStep, kind, muzzle;
  int hold;   // pixels: no volley while the ship is this close
  int sound;  // wav_shot_0k with each volley (0: silent)
};

// The start values of a pod: harmful to touch, one drop, blown apart.
constexpr EnemyStart podStart(int hp, int halfSize, int score) {
  return {.hp = hp,
          .halfWidth = halfSize,
          .halfHeight = halfSize,
          .hitClass = hitClass::harmful,
          .score = score,
          .dropCount = 1,
          .heading = 256,
          .deathSound = se::kBom2};
}

// The fire timer a new pod starts with (its side's turn).
void podCreated(int slot, const PodGun& gun);
// One active frame of a pod.
void podActs(int slot, int ship, const PodGun& gun);
// A pod blows apart over 90 frames.
void podFalls(int slot, int ship);

// A carrier of two pods: it comes in from 128 pixels above the screen, its
// pods of `podType` at part indices 0 (the left) and 1 (the right).
void startPodCarrier(int slot, const EnemyStart& start, int podType);
// A carrier's entry: it holds its column and eases down toward `y` (at most
// `maxSpeed`); after `frames` frames it starts phase `next`.
void enterPodCarrier(int slot, int y, int maxSpeed, int frames, int next);

// The part row of a pod type that fires as `gun` says; it goes when its
// carrier goes.
template <const PodGun& gun>
constexpr PartType podPart(int type, const EnemyStart& start, Pairing pairing) {
  return {type,
          start,
          pairing,
          {nullptr, [](int slot, int ship) { podActs(slot, ship, gun); }, podFalls, ParentRule::diesWhenParentStops},
          [](int slot, int, int) { podCreated(slot, gun); }};
}
