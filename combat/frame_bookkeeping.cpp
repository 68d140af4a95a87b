/*
 * Runs one frame of global bookkeeping. The camera is put at the ship, the cancel timer is
 * updated, a screen shake is moved, and the colour counters advance. The shake is a spring:
 * velocity pulls 64 a frame towards the centre and reverses outside a radius that shrinks with the
 * timer. When the timer ends, the offset is zeroed.
 */
#include "combat/frame_bookkeeping.h"

#include <cstdlib>

#include "combat/colour_cycles.h"
#include "combat/particles.h"
#include "combat/player_view.h"
#include "combat/scoring_hooks.h"
#include "combat/screen_shake.h"
#include "world/angles.h"
#include "world/playfield.h"

void updateFrameBookkeeping() {
  cameraOffsetX = -player.x[0];
  updateCancelTimer();
  if (shakeTimer != 0) {
    shakeVX -= 64 * sign(shakeX);
    shakeVY -= 64 * sign(shakeY);
    shakeY += shakeVY;
    shakeX += shakeVX;
    const int ox = shakeX / 1024, oy = shakeY / 1024;
    // For example, shakeTimer 48 gives a bounce radius of 4 pixels.
    const int rr = shakeTimer / 16 + 1;
    if (ox * ox + oy * oy > rr * rr) {
      shakeVX = -shakeVX;
      shakeVY = -shakeVY;
    }
    shakeTimer -= 1;
    if (shakeTimer == 0) {
      shakeX = 0;
      shakeY = 0;
    }
  }
  for (int k = 0; k < kColourCycles; ++k) {
    colourCycleTick[k] += 1;
    // Each counter steps every 3 frames and wraps from 7 to 0.
    if (colourCycleTick[k] > 2) {
      colourCycleTick[k] = 0;
      colourCycle[k] = (colourCycle[k] + 1) % 8;
    }
  }
}
