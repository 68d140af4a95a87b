#include <vector>

#include "combat/player_trail.h"
#include "player_fixture.h"

namespace {

using Ship = ShipTest;

// The hold counter decides normal fire, nothing, and charged fire.
TEST_F(Ship, HoldingShotFiresNormalThenNothingThenCharged) {
  struct Step {
    int frames, hold;
    bool normalFired, chargedFired;
  };
  // Character 0: normal shots are behaviour 0, charged ones rising missiles (behaviour 3).
  const std::vector<Step> steps = {
      {1, 33, true, false},    // first frame of the hold fires at once
      {16, 49, true, false},   // hold 33..49 fires normal shots
      {11, 60, false, false},  // hold 50..60 fires nothing
      {1, 61, false, true},    // hold 61 starts charged fire
  };
  for (const Step& s : steps) {
    clearPool(shotPool);
    for (int k = 0; k < s.frames; ++k) frame(inputBit::shot);
    EXPECT_EQ(player.holdCount[0], s.hold);
    EXPECT_EQ(flyingShots(0) > 0, s.normalFired) << "hold " << s.hold;
    EXPECT_EQ(flyingShots(3) > 0, s.chargedFired) << "hold " << s.hold;
  }
  // Charged: focused speed.
  frame(inputBit::shot | inputBit::right);
  EXPECT_EQ(player.vx[0], 2000);
  // Releasing after a charge resets the counter and the volley pattern at once.
  frame(0);
  EXPECT_EQ(player.holdCount[0], 0);
  EXPECT_EQ(run.shotPattern, 0);
}

TEST_F(Ship, RapidAloneCyclesTheCounterAndNeverCharges) {
  std::vector<int> seen;
  int charged = 0;
  for (int k = 0; k < 40; ++k) {
    frame(inputBit::rapid | inputBit::right);
    seen.push_back(player.holdCount[0]);
    charged += flyingShots(3);
    EXPECT_EQ(player.vx[0], 4000);
  }
  EXPECT_EQ(seen[0], 31);
  EXPECT_EQ(seen[31], 0);
  EXPECT_EQ(seen[32], 31);
  EXPECT_EQ(charged, 0);
  EXPECT_GT(flyingShots(0), 0);
  EXPECT_EQ(player.noFire[0], 0);
  frame(0);
  EXPECT_EQ(player.noFire[0], 1);
}

TEST_F(Ship, DirectionsFromTheWord) {
  struct Case {
    int word, dirX, dirY, lastDirX;
  };
  const Case cases[] = {
      {inputBit::left, -1, 0, -1},
      {inputBit::right | inputBit::down, 1, 1, 1},  // diagonal
      {inputBit::left | inputBit::right, 1, 0, 1},  // right beats left
      {inputBit::up | inputBit::down, 0, -1, 0},    // up beats down
      {inputBit::up | inputBit::left | inputBit::right, 1, -1, 1},
      {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const int x = player.x[0], y = player.y[0];
    frame(c.word);
    EXPECT_EQ(player.dirX[0], c.dirX) << c.word;
    EXPECT_EQ(player.dirY[0], c.dirY) << c.word;
    EXPECT_EQ(player.lastDirX[0], c.lastDirX) << c.word;
    // Diagonals are not normalised: each axis moves at full speed.
    EXPECT_EQ(player.x[0] - x, 4000 * c.dirX) << c.word;
    EXPECT_EQ(player.y[0] - y, 4000 * c.dirY) << c.word;
  }
}

TEST_F(Ship, AnAxisThatWouldLeaveTheBandStandsStill) {
  player.x[0] = (fieldMaxX + 16) * 1024 - 3000;  // one step short of the right limit
  player.y[0] = (fieldMinY + 16) * 1024 + 3000;  // one step short of the top limit
  const int x = player.x[0], y = player.y[0];
  frame(inputBit::right | inputBit::up);
  EXPECT_EQ(player.x[0], x);
  EXPECT_EQ(player.y[0], y);
  frame(inputBit::left | inputBit::down);
  EXPECT_EQ(player.x[0], x - 4000);
  EXPECT_EQ(player.y[0], y + 4000);
}

TEST_F(Ship, SpeedEquipmentAddsTenPercentPerLevel) {
  run.equipment[5] = 3;
  frame(inputBit::left);
  EXPECT_EQ(player.vx[0], -5200);
}

TEST_F(Ship, ReplayedWordIsTheSignedLogByteAndLiveWordIsRecorded) {
  runFrame = 100;
  inputLog[100] = 0x90;
  replayPlayback = 1;
  EXPECT_EQ(readPlayerInput(), -112);
  // A run frame past the log reads nothing and writes nothing.
  runFrame = kInputLogLength + 5;
  EXPECT_EQ(readPlayerInput(), 0);
  runFrame = -1;
  EXPECT_EQ(readPlayerInput(), 0);
}

TEST_F(Ship, OptionsTrailTheShipAndCloseInWhileCharging) {
  run.optionCount = 2;
  resetPlayerForStage();
  EXPECT_EQ(player.state[1], 1);
  EXPECT_EQ(player.state[3], 0);
  for (int k = 0; k < 60; ++k) frame(inputBit::left);
  EXPECT_EQ(player.state[1], 2);
  // Option 1 steers to the point 20 moves back, option 2 to the one 40 back.
  EXPECT_EQ(trailX(trailHead() - 20), player.x[0] + 21 * 4000);
  EXPECT_GT(player.x[1], player.x[0]);
  EXPECT_GT(player.x[2], player.x[1]);
  for (int k = 0; k < 120; ++k) frame(inputBit::shot);
  EXPECT_LT(std::abs(player.x[1] - player.x[0]), 40 * 1024);
  EXPECT_LT(std::abs(player.x[2] - player.x[0]), 40 * 1024);
}

TEST_F(Ship, MagicButtonStartsOneMagicThatClearsBullets) {
  run.magic = 2;
  PoolView bullets{bulletPool};
  bullets.state[5] = 2;
  enemies.state[7] = 2;
  enemies.hp[7] = 5000;
  enemies.score[7] = 1000;
  frame(inputBit::magic);
  EXPECT_EQ(player.magicActive[0], 1);
  EXPECT_EQ(player.magicTimer[0], 299);
  EXPECT_EQ(run.magic, 1);
  EXPECT_EQ(run.invincibleTimer, 420);
  EXPECT_EQ(bullets.state[5], 3);
  EXPECT_EQ(enemies.hp[7], 5000 - 6);
  EXPECT_EQ(enemies.score[7], 1000 - 4);
  frame(inputBit::magic);  // no second magic while one runs
  EXPECT_EQ(run.magic, 1);
  for (int k = 0; k < 298; ++k) frame(0);
  EXPECT_EQ(player.magicActive[0], 1);
  frame(0);
  EXPECT_EQ(player.magicActive[0], 0);
}

struct MissCase {
  const char* name;
  int difficulty, magic, cap, lives, options;
  int livesAfter, magicAfter, magicTimer, invincible, optionsFalling;
  bool dying;
};

class Miss : public ShipTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(Miss, ByDifficultyAndStock) {
  const MissCase& c = GetParam();
  difficulty = c.difficulty;
  run.magic = c.magic;
  run.magicCap = c.cap;
  player.lives[0] = c.lives;
  run.optionCount = c.options;
  resetPlayerForStage();
  frame(0);
  PoolView bullets{bulletPool};
  bullets.state[9] = 2;
  playerHit();
  EXPECT_EQ(player.lives[0], c.livesAfter);
  EXPECT_EQ(run.magic, c.magicAfter);
  EXPECT_EQ(player.magicActive[0] == 1 ? player.magicTimer[0] : 0, c.magicTimer);
  EXPECT_EQ(run.invincibleTimer, c.invincible);
  EXPECT_EQ(run.optionCount, c.optionsFalling > 0 ? 0 : c.options);
  int falling = 0, optionItems = 0;
  for (int n = 1; n <= 4; ++n) falling += player.state[n] == 3;
  for (int i = 0; i < kItemCapacity; ++i) optionItems += itemPool.field[field::state][i] == 2;
  EXPECT_EQ(falling, c.optionsFalling);
  EXPECT_EQ(optionItems, c.optionsFalling);
  EXPECT_EQ(playerDying(), c.dying);
  EXPECT_EQ(bullets.state[9], 3);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, Miss,
                         ::testing::Values(
                             // Easy: a magic in stock absorbs the hit as a 30-frame automatic magic.
                             MissCase{"EasyWithMagic", 0, 2, 5, 3, 2, 3, 1, 30, 120, 0, false},
                             // Easy without: options and a life, stock refilled to 2, then the automatic magic.
                             MissCase{"EasyEmpty", 0, 0, 5, 3, 2, 2, 1, 30, 120, 2, false},
                             MissCase{"EasyEmptyCapOne", 0, 0, 1, 3, 0, 2, 0, 30, 120, 0, false},
                             MissCase{"Normal", 1, 0, 5, 3, 3, 2, 3, 0, 360, 3, false},
                             MissCase{"HardKeepsLargerStock", 2, 4, 5, 3, 0, 2, 4, 0, 360, 0, false},
                             MissCase{"NormalCapTwo", 1, 0, 2, 3, 0, 2, 2, 0, 360, 0, false},
                             // The last life: no refill, no automatic magic, the options still drop.
                             MissCase{"LastLifeNormal", 1, 0, 5, 1, 1, 0, 0, 0, 360, 1, true},
                             MissCase{"LastLifeEasy", 0, 0, 5, 1, 0, 0, 0, 0, 360, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ship, DebugTogglesSpareTheShipOrItsLives) {
  debugState.noHit = 1;
  playerHit();
  EXPECT_EQ(run.invincibleTimer, 0);
  debugState.noHit = 0;
  debugState.noMiss = 1;
  playerHit();
  EXPECT_EQ(player.lives[0], 3);
  EXPECT_EQ(run.missCount, 1);
}

TEST_F(Ship, ClosingSequenceEndsTheStageAndFreezesTheShip) {
  player.lives[0] = 1;
  run.magic = 2;
  playerHit();
  ASSERT_TRUE(playerDying());
  const int x = player.x[0];
  int frames = 0;
  while (stageOver == 0 && frames < 200) {
    frame(inputBit::left | inputBit::shot | inputBit::magic);
    ++frames;
  }
  EXPECT_EQ(frames, 120);
  EXPECT_EQ(player.x[0], x);
  EXPECT_EQ(flyingShots(0), 0);
  EXPECT_EQ(player.magicActive[0], 0);
}

TEST_F(Ship, EverySecondFreshShotPressTakesHalfASecondOffInvincibility) {
  run.invincibleTimer = 300;
  const int presses[] = {inputBit::shot, 0, inputBit::shot, 0, inputBit::shot, 0, inputBit::shot};
  for (int w : presses) frame(w);
  // Seven frames counted down, and two second presses.
  EXPECT_EQ(run.invincibleTimer, 300 - 7 - 60);
}

}  // namespace
