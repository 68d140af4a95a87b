// The ship and its options at the start of each stage. Options carry over
// from one stage to the next.
#include "combat/player.h"
#include "combat/player_trail.h"
#include "combat/player_view.h"
#include "world/run_state.h"
#include "world/units.h"

namespace {

constexpr int kStartY = 400 * 1024;
constexpr int kOptionRow = 4;

// The placement shared by the ship and all four options, so every slot starts on the same point.
void placeCommon(int slot) {
  player.x[slot] = 0;
  player.y[slot] = kStartY;
  player.vx[slot] = 0;
  player.vy[slot] = 0;
  player.halfWidth[slot] = 4;
  player.halfHeight[slot] = 4;
  player.frameTick[slot] = 0;
  player.lastDirX[slot] = 0;
  player.heading[slot] = 0;
  player.drawAngle[slot] = 0;
  player.scale[slot] = 0x10000;
  player.alpha[slot] = 255;
}

}  // namespace

void resetPlayerForStage() {
  placeCommon(0);
  player.state[0] = objectState::active;
  player.frame[0] = 9;
  player.magicActive[0] = 0;
  player.imageRow[0] = player.characterType[0];
  for (int n = 1; n <= 4; ++n) {
    placeCommon(n);
    player.frame[n] = 0;
    player.optionNo[n] = n;
    player.imageRow[n] = kOptionRow;
    // Options up to run.optionCount come back set up and the rest stay free; this is how options
    // carry over between stages.
    player.state[n] = n <= run.optionCount ? objectState::setUp : objectState::free;
  }
  // Must follow placeCommon(0) so that the whole trail is filled with the new start position.
  resetTrail();
  run.shotCooldown = 0;
  run.shotPattern = 0;
  // Clearing giveUpTimer ends any closing sequence, so playerDying() is false again.
  run.giveUpTimer = 0;
  run.invincibleTimer = 0;
}
