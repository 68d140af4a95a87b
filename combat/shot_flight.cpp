// Shots in flight (eleven behaviours), leaving the field, and vanishing.
#include "combat/player_shots.h"
#include "combat/player_view.h"
#include "world/angles.h"
#include "world/playfield.h"
#include "world/units.h"

namespace {

// Advances one image every second frame, cycling 1..4; frame 0 appears only before the first
// advance.
void animate(int i) {
  shots.frameTick[i] += 1;
  if (shots.frameTick[i] > 1) {
    shots.frameTick[i] = 0;
    shots.frame[i] += 1;
    if (shots.frame[i] > 4) shots.frame[i] = 1;
  }
}

// From the next update, fade() handles the shot.
void vanish(int i) {
  shots.state[i] = shotState::vanishing;
  shots.frameTick[i] = 0;
}

void velocityFromHeading(int i) {
  shots.vx[i] = cos128[normAngle(shots.heading[i])] * shots.speed[i];
  shots.vy[i] = sin128[normAngle(shots.heading[i])] * shots.speed[i];
}

void behave(int i) {
  switch (shots.type[i]) {
    case 0:
      animate(i);
      shots.drawAngle[i] = shots.heading[i];
      break;
    case 1:
      animate(i);
      shots.drawAngle[i] = shots.heading[i];
      // Keeps x at the ship's x plus the stored offset, so the shot moves sideways with the ship.
      shots.x[i] = shots.offsetX[i] + player.x[0];
      break;
    case 3:  // rising missile
      animate(i);
      // The vertical speed drops by 0x400 each frame but stays between -0x4000 and 0x8000.
      shots.vy[i] = clamp(shots.vy[i] - 0x400, 0x8000, -0x4000);
      shots.drawAngle[i] = 768;
      break;
    case 4:  // spray that slows and swells
      animate(i);
      // Loses 6 speed per frame; a spray starting at 96 goes negative on its 17th frame and starts
      // to fade.
      shots.speed[i] -= 6;
      velocityFromHeading(i);
      shots.scale[i] += 0x800;
      shots.drawAngle[i] = shots.heading[i] + 256;
      shots.timer[i] += 1;
      if (shots.speed[i] < 0) {
        shots.frame[i] = 4;
        vanish(i);
      }
      break;
    case 5:  // blast: plays its frames once, then fades
      shots.frameTick[i] += 1;
      if (shots.frameTick[i] > 1) {
        shots.frameTick[i] = 0;
        shots.frame[i] += 1;
      }
      shots.timer[i] += 1;
      // Frames advance every second tick; once past 4 the fade starts at frame 7, tick 2, which
      // frees the shot after three fade frames.
      shots.scale[i] = 0x40000;
      shots.drawAngle[i] = shots.heading[i];
      shots.halfWidth[i] = 64;
      shots.halfHeight[i] = 64;
      if (shots.frame[i] > 4) {
        shots.state[i] = shotState::vanishing;
        shots.frame[i] = 7;
        shots.frameTick[i] = 2;
      }
      break;
    case 6:  // growing blob
      animate(i);
      shots.scale[i] += 0x1000;
      shots.drawAngle[i] = shots.heading[i];
      // The growth per frame is timer / 8, so the box grows faster over time; the blob vanishes on
      // its 33rd frame.
      shots.halfWidth[i] += shots.timer[i] / 8;
      shots.halfHeight[i] += shots.timer[i] / 8;
      shots.timer[i] += 1;
      if (shots.timer[i] > 32) {
        shots.frame[i] = 4;
        vanish(i);
      }
      break;
    case 7:  // bomb that slows to a stop
      animate(i);
      shots.speed[i] -= 1;
      // Slows by 1 per frame, so a bomb at speed 56 stops after 57 frames. Frame 4 signals fade()
      // to spawn the blast.
      shots.scale[i] = clamp(shots.scale[i] - 0x400, 0x3FFFC, 0);
      shots.timer[i] += 1;
      velocityFromHeading(i);
      if (shots.speed[i] < 0) {
        shots.state[i] = shotState::vanishing;
        shots.frame[i] = 4;
        shots.frameTick[i] = 0;
      }
      break;
    case 8:  // the bomb's blast
      animate(i);
      shots.timer[i] += 1;
      shots.scale[i] = clamp(shots.scale[i] + 0x2000, 0x3FFFC, 0);
      shots.drawAngle[i] += 8;
      // The box grows by 3 * timer each frame, up to 128 on each axis.
      shots.halfWidth[i] = clamp(shots.halfWidth[i] + 3 * shots.timer[i], 128, 0);
      shots.halfHeight[i] = clamp(shots.halfHeight[i] + 3 * shots.timer[i], 128, 0);
      if (shots.timer[i] > 60) {
        shots.frame[i] = 4;
        vanish(i);
      }
      break;
    case 9:
    case 10:  // accelerating shots
      animate(i);
      // Type 9 gains 3 per frame and type 10 gains 4, with velocity rebuilt from the heading each
      // time.
      shots.speed[i] += shots.type[i] == 9 ? 3 : 4;
      velocityFromHeading(i);
      shots.drawAngle[i] = shots.heading[i];
      break;
    default: break;
  }
}

// There are 24 pixels of slack beyond each side and 128 below the bottom, but none above the top.
bool outsideField(int i) {
  return shots.x[i] < (fieldMinX - 24) * kPixel || shots.x[i] > (fieldMaxX + 24) * kPixel ||
         shots.y[i] < fieldMinY * kPixel || shots.y[i] > (fieldMaxY + 128) * kPixel;
}

// Taken at the first hit test of a frame (most frames, no shot flies).
ShotTargets targets;
// Cleared at the start of every updatePlayerShots, so each frame takes its own target list.
bool targetsTaken = false;

void fly(int i) {
  behave(i);
  // Counts down from 33 (31 for option shots and blasts); once it passes below 0 it alternates
  // between 1 and 0.
  shots.pointCount[i] -= 1;
  if (shots.pointCount[i] < 0) shots.pointCount[i] = 1;
  shots.x[i] += shots.vx[i];
  shots.y[i] += shots.vy[i];
  const bool left = outsideField(i);
  if (left) shots.state[i] = shotState::free;
  // A shot that has just left the field can still hit in this frame.
  if (shots.state[i] == shotState::flying || left) {
    // The list is taken only for the first shot that tests, which leaves frames with no flying
    // shot without the scan.
    if (!targetsTaken) collectShotTargets(targets);
    targetsTaken = true;
    hitEnemies(i, targets);
  }
}

void fade(int i) {
  // Behaviour 7 ends at frame 4; moving it to 5 spawns its blast exactly once.
  if (shots.type[i] == 7 && shots.frame[i] == 4) {
    shots.frame[i] = 5;
    spawnBlast(shots.x[i], shots.y[i]);
  }
  // Loses 4 alpha per frame, never below 0.
  shots.alpha[i] = shots.alpha[i] > 4 ? shots.alpha[i] - 4 : 0;
  shots.frameTick[i] += 1;
  if (shots.frameTick[i] > 4) {
    shots.frameTick[i] = 0;
    shots.frame[i] += 1;
  }
  // Only the growing blob keeps moving while it fades.
  if (shots.type[i] == 6) {
    shots.x[i] += shots.vx[i];
    shots.y[i] += shots.vy[i];
  }
  if (shots.type[i] == 8 && shots.frame[i] > 3) {
    shots.drawAngle[i] += 32;
    shots.scale[i] = clamp(shots.scale[i] - 0x4000, 0x7FFF8, 0);
  }
  // Past frame 7 the slot is freed. From frame 4 with the tick at 0, that takes four steps of five
  // frames, 20 frames in all.
  if (shots.frame[i] > 7) {
    shots.state[i] = shotState::free;
    shots.frame[i] = 0;
  }
}

}  // namespace

void updatePlayerShots() {
  const int n = shotPool.slotsInUse();
  targetsTaken = false;
  // Flying and fading shots are handled in one pass in slot order; free slots are skipped.
  for (int i = 0; i < n; ++i) {
    if (shots.state[i] == shotState::flying) {
      fly(i);
    } else if (shots.state[i] == shotState::vanishing) {
      fade(i);
    }
  }
}
