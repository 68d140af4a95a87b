// The four option craft: they follow the ship's trail (or the ship itself while
// charging), hovering around their target, and fall away when lost.
#include <cstdint>

#include "combat/player.h"
#include "combat/player_trail.h"
#include "combat/player_view.h"
#include "world/angles.h"
#include "world/game_state.h"
#include "world/playfield.h"
#include "world/units.h"

namespace {

constexpr int kOptionSlots = 4;
constexpr int kTrailSpacing = 20;  // recorded moves between one option and the next
constexpr int kNearPixels = 16;
constexpr int kMinSpeed = -12, kMaxSpeed = 32;

// Steps the frame once every three updates and wraps it after lastFrame.
void animate(int slot, int lastFrame) {
  player.frameTick[slot] += 1;
  if (player.frameTick[slot] > 2) {
    player.frameTick[slot] = 0;
    player.frame[slot] += 1;
    if (player.frame[slot] > lastFrame) player.frame[slot] = 0;
  }
}

void follow(int slot) {
  // From stage 5 on, each option has its own image row, 8 plus optionNo.
  player.imageRow[slot] = stageId > 4 ? 8 + player.optionNo[slot] : 8;
  animate(slot, 3);
  int targetX = player.x[0], targetY = player.y[0];
  // While the hold counter is 60 or below, each option trails the ship by 20 recorded moves per
  // option number (40 for option 2). Above 60, all options head for the ship itself.
  if (player.holdCount[0] <= 60) {
    const int point = trailHead() - kTrailSpacing * player.optionNo[slot] + kTrailLength;
    targetX = trailX(point);
    targetY = trailY(point);
  }
  // The distance in whole pixels, squared in 64 bits.
  const int64_t dx = targetX / 1024 - player.x[slot] / 1024;
  const int64_t dy = targetY / 1024 - player.y[slot] / 1024;
  const bool near = dx * dx + dy * dy < kNearPixels * kNearPixels;
  // Within 16 pixels the speed drops by 3 a frame, down to -12, so the option backs away. Farther
  // off it regains 1 a frame, up to 32. The option therefore hovers around its target instead of
  // stopping on it.
  player.speed[slot] = clamp(player.speed[slot] + (near ? -3 : 1), kMaxSpeed, kMinSpeed);
  player.heading[slot] = aimAngle(targetX, targetY, player.x[slot], player.y[slot]);
  player.vx[slot] = cos128[player.heading[slot]] * player.speed[slot];
  player.vy[slot] = sin128[player.heading[slot]] * player.speed[slot];
  player.x[slot] += player.vx[slot];
  player.y[slot] += player.vy[slot];
}

void fall(int slot) {
  animate(slot, 1);
  player.vy[slot] += 32;
  player.y[slot] += player.vy[slot];
  player.vx[slot] = 0;
  // Gravity adds 32 a frame; the slot is freed once the option is 32 pixels below the field.
  if (player.y[slot] > (fieldMaxY + 32) * kPixel) player.state[slot] = objectState::free;
}

}  // namespace

void updateOptions() {
  for (int slot = 1; slot <= kOptionSlots; ++slot) {
    // A set-up option turns active and starts following on the same frame.
    if (player.state[slot] == objectState::setUp) player.state[slot] = objectState::active;
    if (player.state[slot] == objectState::active) {
      follow(slot);
    } else if (player.state[slot] == objectState::dying) {
      fall(slot);
    }
  }
}
