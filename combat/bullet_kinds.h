// The movement of the special enemy-bullet kinds: spinning sprites, bursts,
// boomerangs, sprinklers, forks, showers, snakes and weavers.
#pragma once

// The enemy-bullet kinds 0..28. A kind is also the bullet's image row (the
// sheet repeats its 16 looks from row 16 on). Kinds 0..15 fly straight, some
// of them spinning; 16..28 move in ways of their own (bullet_kinds.cpp).
namespace bulletKind {
// Straight flyers, by their look.
constexpr int small = 0, round = 1, large = 2, rice = 3, needle = 4;
constexpr int star = 5;  // spins fast
constexpr int ring = 6;  // spins
constexpr int diamond = 7;
constexpr int shuriken = 8;  // spins
constexpr int arrow = 9;
constexpr int pellet = 10;  // spins slowly
constexpr int tealArrow = 11, limeArrow = 12, orb = 13, tealRice = 14, bigOrb = 15;
constexpr int kStraightKinds = 16;  // kinds 0..15
// Kinds with their own flight.
constexpr int burst = 16;           // slows down, then bursts into a ring of needles
constexpr int boomerang = 17;       // flies out, stops and comes back
constexpr int sprinkler = 18;       // sprays pellets to both sides as it flies
constexpr int fork = 19;            // speeds up, shedding pairs of pellets
constexpr int aimedShower = 20;     // bursts into five streams of stars at the ship
constexpr int wiggleStream = 21;    // leaves a wavy trail of pellets
constexpr int rotatingTriple = 22;  // sheds needles three at a time, turning
constexpr int sideMines = 23;       // drops delayed smalls to both sides
constexpr int recoilHunter = 24;    // backs away, then turns on the ship
constexpr int ringPulser = 25;      // pulses rings of 16 out from itself
constexpr int snake = 26;           // swings its heading left and right
constexpr int spare = 27;           // flies straight (no behaviour uses it)
constexpr int weaver = 28;          // weaves, then steers for the ship's column
constexpr int kCount = 29;
}  // namespace bulletKind

// The one-time set-up of the rotating triple, the snake and the weaver while
// the bullet waits.
void setUpBulletKind(int slot);

// One flying frame of the bullet's kind (kinds without one fly straight).
void stepBulletKind(int slot);
