// The player's ship and its options: input, movement, the hold counter, magic,
// misses, lives, invincibility and the closing sequence after the last life.
#pragma once

#include <cstdint>

// Bits of the player's input word (recorded per frame in inputLog).
namespace inputBit {
constexpr int32_t down = 1, left = 2, right = 4, up = 8;
constexpr int32_t shot = 16, magic = 32, rapid = 64, fourth = 128;
}  // namespace inputBit

// The input word of the current frame, as updatePlayer read or replayed it.
extern int32_t playerInputWord;

// The input word of this frame: read live (and recorded in inputLog at runFrame)
// or, during a replay, taken from inputLog.
int32_t readPlayerInput();

// Once per play frame, first among the object updates.
void updatePlayer();

// The ship was touched by an enemy bullet or an enemy body.
void playerHit();

// An increase took the magic gauge past its top; (x, y) is where the bonus
// pop-up shows.
void magicGaugeFull(int x, int y);

// Places the ship and its options for a new stage and resets the per-stage
// player values.
void resetPlayerForStage();

// True while the closing sequence after the last life runs.
bool playerDying();

// The ship's steps of one frame, exposed for tests; updatePlayer runs them in order.
void steerShip(int32_t word);          // directions, trail, velocity, bank, animation, move
void updateHoldCounter(int32_t word);  // noFire and holdCount
void updateOptions();                  // the four option craft
void startMagic(int32_t word);         // the magic button
void runMagic();                       // an active magic
