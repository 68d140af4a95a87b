// The ship's movement: directions, the trail the options follow, velocity,
// bank and animation, and the move inside the allowed band.
#include "combat/player.h"
#include "combat/player_trail.h"
#include "combat/player_view.h"
#include "world/angles.h"
#include "world/playfield.h"
#include "world/run_state.h"
#include "world/units.h"

namespace {

constexpr int kChargeHold = 60;  // holdCount above this: charged fire and focused speed
constexpr int kBankStep = 8, kBankReturn = 4;
constexpr int kEdgeMargin = 16;  // pixels beyond the sides, inside the top and bottom

struct ShipAnimation {
  int ticksPerFrame, frames, bankLimit;
};

const ShipAnimation& shipAnimation(int characterType) {
  static constexpr ShipAnimation kWide{7, 8, 64}, kFast{7, 4, 96}, kPlain{5, 4, 64};
  switch (characterType) {
    case 1: return kFast;
    case 2:
    case 3:
    case 4:
    case 5: return kPlain;
    default: return kWide;
  }
}

void readDirections(int32_t word) {
  player.dirX[0] = 0;
  player.dirY[0] = 0;
  if (word & inputBit::down) player.dirY[0] = 1;
  if (word & inputBit::left) player.dirX[0] = player.lastDirX[0] = -1;
  if (word & inputBit::right) player.dirX[0] = player.lastDirX[0] = 1;
  if (word & inputBit::up) player.dirY[0] = -1;
  if ((word & (inputBit::left | inputBit::right)) == 0) player.lastDirX[0] = 0;
  if (word & (inputBit::down | inputBit::left | inputBit::right | inputBit::up)) recordTrailPoint();
}

void setVelocity() {
  const int speed = player.holdCount[0] > kChargeHold ? player.slowSpeed[0] : player.moveSpeed[0];
  const int factor = run.equipment[5] + 10;  // +10 % per level
  player.vx[0] = (factor * player.dirX[0] * speed) / 10;
  player.vy[0] = (factor * player.dirY[0] * speed) / 10;
}

void bankAndAnimate() {
  const ShipAnimation& anim = shipAnimation(player.characterType[0]);
  const int candidate = angleDiff(player.drawAngle[0] + kBankStep * player.lastDirX[0], 0);
  if (candidate > -anim.bankLimit && candidate < anim.bankLimit) player.drawAngle[0] = candidate;
  if (player.lastDirX[0] == 0) player.drawAngle[0] += kBankReturn * sign(angleDiff(0, player.drawAngle[0]));
  player.frameTick[0] += 1;
  if (player.frameTick[0] > anim.ticksPerFrame - 1) {
    player.frameTick[0] = 0;
    player.frame[0] += 1;
    if (player.frame[0] > anim.frames - 1) player.frame[0] = 0;
  }
}

// An axis that would leave the band keeps its old value this frame.
void moveInsideBand() {
  const int newX = player.x[0] + player.vx[0];
  const int newY = player.y[0] + player.vy[0];
  if (newX > (fieldMinX - kEdgeMargin) * kPixel && newX < (fieldMaxX + kEdgeMargin) * kPixel) player.x[0] = newX;
  if (newY > (fieldMinY + kEdgeMargin) * kPixel && newY < (fieldMaxY - kEdgeMargin) * kPixel) player.y[0] = newY;
}

}  // namespace

void steerShip(int32_t word) {
  if (playerDying()) {
    player.dirX[0] = 0;
    player.dirY[0] = 0;
  } else {
    readDirections(word);
  }
  setVelocity();
  bankAndAnimate();
  moveInsideBand();
}
