#include "combat/player_stage.h"

#include "combat/player_view.h"

void resetPlayerForStage() {
  player.x[0] = 0;
  player.y[0] = 400 * 1024;
  player.vx[0] = 0;
  player.vy[0] = 0;
  player.state[0] = 2;
  player.halfWidth[0] = 4;
  player.halfHeight[0] = 4;
  player.scale[0] = 0x10000;
  player.alpha[0] = 255;
  player.drawAngle[0] = 0;
  player.frame[0] = 0;
  player.imageRow[0] = player.characterType[0];
}
