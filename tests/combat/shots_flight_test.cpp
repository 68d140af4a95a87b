/*
 * Tests of player-shot flight and firing. placeShot writes one slot of the shot pool directly,
 * then updatePlayerShots is stepped frame by frame and the slot's speed, scale, half width, state
 * and frame are compared with expected values. A separate group calls fireShots per character type
 * and fire mode and counts the shots, damage and cooldown it leaves. The tests read state 1 as
 * flying, 3 as vanishing and 0 as a free slot.
 */
#include <cstdlib>

#include "player_fixture.h"

namespace {

using Shots = ShipTest;

// Sets every field the update reads, so each case starts from the same known shot; the velocity is
// the table entry at heading 768 scaled by the speed.
int placeShot(int slot, int behaviour, int speed) {
  shots.state[slot] = 1;
  shots.type[slot] = behaviour;
  shots.heading[slot] = 768;
  shots.speed[slot] = speed;
  shots.scale[slot] = 0x10000;
  shots.halfWidth[slot] = shots.halfHeight[slot] = 8;
  shots.alpha[slot] = 255;
  shots.pointCount[slot] = 33;
  shots.damage[slot] = 10;
  shots.x[slot] = 0;
  shots.y[slot] = 420 * 1024;
  shots.vx[slot] = cos128[768] * speed;
  shots.vy[slot] = sin128[768] * speed;
  return slot;
}

// Each flight behaviour after its first frames.
TEST_F(Shots, FlightBehavioursFirstFrames) {
  struct Case {
    int behaviour, speed, frames;
    int speedAfter, scaleAfter, halfWidthAfter, stateAfter, frameAfter;
  };
  // Each row gives behaviour, start speed and frames stepped, then the expected results; for
  // behaviour 4 at speed 96, speed falls 6 a frame while scale grows 0x800, so after 17 frames
  // speed is 96 - 102 = -6 and the shot has switched to state 3; at 156 it is still flying at
  // speed 0 after 26 frames and turns at 27.
  const Case cases[] = {
      {0, 128, 1, 128, 0x10000, 8, 1, 0},
      {0, 128, 2, 128, 0x10000, 8, 1, 1},
      {4, 96, 1, 90, 0x10800, 8, 1, 0},
      {4, 96, 17, -6, 0x10000 + 17 * 0x800, 8, 3, 4},  // slowest spray ends after 17 frames
      {4, 156, 26, 0, 0x10000 + 26 * 0x800, 8, 1, 1},
      {4, 156, 27, -6, 0x10000 + 27 * 0x800, 8, 3, 4},  // fastest after 27
      {5, 64, 1, 64, 0x40000, 64, 1, 0},
      {5, 64, 10, 64, 0x40000, 64, 3, 7},  // blast plays out in ten frames
      {6, 48, 1, 48, 0x11000, 8, 1, 0},
      {6, 48, 33, 48, 0x10000 + 33 * 0x1000, 60, 3, 4},
      {7, 56, 1, 55, 0xFC00, 8, 1, 0},
      {7, 56, 57, -1, 0x10000 - 57 * 0x400, 8, 3, 4},
      {8, 0, 1, 0, 0x12000, 11, 1, 0},
      {8, 0, 3, 0, 0x16000, 26, 1, 1},
      {9, 64, 2, 70, 0x10000, 8, 1, 1},
      {10, 8, 2, 16, 0x10000, 8, 1, 1},
  };
  for (const Case& c : cases) {
    clearPool(shotPool);
    placeShot(0, c.behaviour, c.speed);
    // The pool is cleared before each case, so slot 0 is the only shot the update sees.
    for (int k = 0; k < c.frames; ++k) updatePlayerShots();
    const std::string at = "behaviour " + std::to_string(c.behaviour) + " frame " + std::to_string(c.frames);
    EXPECT_EQ(shots.speed[0], c.speedAfter) << at;
    EXPECT_EQ(shots.scale[0], c.scaleAfter) << at;
    EXPECT_EQ(shots.halfWidth[0], c.halfWidthAfter) << at;
    EXPECT_EQ(shots.state[0], c.stateAfter) << at;
    EXPECT_EQ(shots.frame[0], c.frameAfter) << at;
  }
}

TEST_F(Shots, RisingMissileAcceleratesUpToItsLimit) {
  // Each update takes 0x400 off vy; the second check expects vy held at -0x4000 after 21 updates
  // rather than falling further.
  placeShot(0, 3, 8);
  updatePlayerShots();
  EXPECT_EQ(shots.vy[0], sin128[768] * 8 - 0x400);
  for (int k = 0; k < 20; ++k) updatePlayerShots();
  EXPECT_EQ(shots.vy[0], -0x4000);
}

TEST_F(Shots, StoppedBombLeavesABlastUnlessThePoolIsFull) {
  // The same run is done with free slots and with all other slots filled, to show that a stopped
  // bomb spawns its behaviour 8 blast only when a slot is free.
  for (bool full : {false, true}) {
    clearPool(shotPool);
    placeShot(0, 7, 0);
    if (full)
      for (int i = 1; i < kShotCapacity; ++i) placeShot(i, 0, 0);
    // Speed 0 drops below zero on the first update, which puts the bomb into state 3.
    updatePlayerShots();  // speed below 0: the bomb stops
    ASSERT_EQ(shots.state[0], 3);
    updatePlayerShots();
    EXPECT_EQ(shots.frame[0], 5);
    int blasts = 0;
    for (int i = 0; i < kShotCapacity; ++i) blasts += shots.state[i] == 1 && shots.type[i] == 8;
    EXPECT_EQ(blasts, full ? 0 : 1) << (full ? "full" : "room");
  }
}

TEST_F(Shots, LeavingTheFieldFreesTheSlot) {
  // Starting near the top edge, the shot leaves the field in one update and goes straight to state
  // 0, skipping the vanishing state.
  placeShot(0, 0, 128);
  shots.y[0] = 8 * 1024;
  updatePlayerShots();
  EXPECT_EQ(shots.state[0], 0);
}

TEST_F(Shots, VanishingFadesAndFreesAfterFrameSeven) {
  placeShot(0, 0, 128);
  shots.state[0] = 3;
  shots.frame[0] = 4;
  // Counts updates until the slot leaves state 3; 20 updates with alpha falling 4 each time are
  // expected from frame 4.
  int frames = 0;
  while (shots.state[0] == 3 && frames < 100) {
    updatePlayerShots();
    ++frames;
  }
  EXPECT_EQ(frames, 20);
  EXPECT_EQ(shots.alpha[0], 255 - 4 * 20);
}

TEST_F(Shots, AFullPoolDropsTheRestOfAVolleyAndTheOptionShots) {
  run.optionCount = 2;
  resetPlayerForStage();
  // Only the last slot is free, so one ship shot fits and the rest of the volley and both option
  // shots are dropped, yet the cooldown of 4 is still set.
  for (int i = 0; i < kShotCapacity - 1; ++i) placeShot(i, 0, 0);
  fireShots(FireMode::normal);
  EXPECT_EQ(shots.state[kShotCapacity - 1], 1);
  EXPECT_EQ(run.shotCooldown, 4);
  clearPool(shotPool);
  fireShots(FireMode::normal);
  EXPECT_EQ(flyingShots(0), 3 + 2);  // three from the ship, one per option
}

TEST_F(Shots, EveryShotSetFiresItsVolleyAndCooldown) {
  struct Case {
    int type;
    FireMode mode;
    int shots, cooldown, damage;
  };
  // Every shot in a volley carries the same damage; type 6 fires nothing and leaves the cooldown
  // at 0.
  const Case cases[] = {
      {0, FireMode::normal, 3, 4, 10},   {0, FireMode::charged, 2, 3, 13}, {1, FireMode::normal, 4, 4, 10},
      {1, FireMode::charged, 2, 3, 9},   {2, FireMode::normal, 3, 4, 10},  {2, FireMode::charged, 1, 2, 48},
      {3, FireMode::normal, 1, 10, 32},  {3, FireMode::charged, 1, 4, 6},  {4, FireMode::normal, 1, 6, 40},
      {4, FireMode::charged, 1, 60, 64}, {5, FireMode::normal, 6, 3, 14},  {5, FireMode::charged, 2, 3, 64},
      {6, FireMode::normal, 0, 0, 0},
  };
  for (const Case& c : cases) {
    clearPool(shotPool);
    run.shotCooldown = 0;
    player.characterType[0] = c.type;
    fireShots(c.mode);
    int n = 0;
    for (int i = 0; i < kShotCapacity; ++i)
      if (shots.state[i] == 1) {
        ++n;
        EXPECT_EQ(shots.damage[i], c.damage) << "type " << c.type;
      }
    EXPECT_EQ(n, c.shots) << "type " << c.type;
    EXPECT_EQ(run.shotCooldown, c.cooldown) << "type " << c.type;
  }
}

}  // namespace
