/*
 * Tests what updateItems does with items, namely pickup, the magnet, falling and scoring, and how
 * many items dropItems and cancelBullets make. The Items helper places an item with placeItem at
 * rest on the ship, with scale 0x10000. Tests then read item state: 2 for an item that cannot be
 * taken yet, 3 once it is collected and animating, and 0 once it is freed. Each case calls SetUp
 * again, so the run counters and pools start empty.
 */
#include "combat/bullet_cancel.h"
#include "combat/items.h"
#include "tests/combat/bullets_fixture.h"

namespace {

class Items : public CombatState {
 protected:
  // A falling item of `kind` in `slot`, at rest on the ship.
  static void itemAtShip(int slot, int kind, int timer, int frame = 0, int score = 0) {
    placeItem(slot, ItemStart{.kind = kind,
                              .x = player.x[0],
                              .y = player.y[0],
                              .vx = 0,
                              .vy = 0,
                              .scale = 0x10000,
                              .timer = timer,
                              .frame = frame,
                              .score = score,
                              .drawAngle = 0});
  }
};

// The medal's frame is the chain level it carries. Collecting it raises the chain to one above the
// old level or to the medal's own level, whichever is higher, stopping at 7; reaching 7 also
// counts one crab medal. The medal's score of 800 is added as given.
TEST_F(Items, MedalChainLevels) {
  struct Case {
    int levelBefore, medalFrame, levelAfter, crabs;
  } const cases[] = {
      {0, 0, 1, 0},
      {2, 5, 5, 0},  // a medal from a higher chain restores that chain
      {6, 0, 7, 1},  // reaching the top counts a crab medal
      {7, 3, 7, 1},
  };
  for (const Case& c : cases) {
    SetUp();
    run.medalLevel = c.levelBefore;
    // Timer 31 puts the medal past its 30-update wait, so it is taken on the first update.
    itemAtShip(0, itemKind::medal, 31, c.medalFrame, 800);
    updateItems();
    EXPECT_EQ(items.state[0], 3);
    EXPECT_EQ(run.medalLevel, c.levelAfter) << "from " << c.levelBefore << " with medal " << c.medalFrame;
    EXPECT_EQ(run.crabMedalCount, c.crabs);
    EXPECT_EQ(run.score, 800);
  }
}

// With timer 0, options and medals stay in state 2 for 30 updates even on the ship, and are
// collected on the 31st. They are put back on the ship each update in case the update moved them.
TEST_F(Items, OptionsAndMedalsWaitBeforeTheyCanBeCollected) {
  for (int kind : {itemKind::option, itemKind::medal}) {
    SetUp();
    itemAtShip(0, kind, 0);
    for (int frame = 1; frame <= 30; ++frame) {
      items.x[0] = player.x[0];
      items.y[0] = player.y[0];
      updateItems();
      ASSERT_EQ(items.state[0], 2) << "kind " << kind << " frame " << frame;
    }
    items.x[0] = player.x[0];
    items.y[0] = player.y[0];
    updateItems();
    EXPECT_EQ(items.state[0], 3) << "kind " << kind;
  }
}

// A ship slot in state 3 counts as free, so the new option takes slot 2 and enters 64 pixels below
// the screen.
TEST_F(Items, CollectedOptionJoinsTheShip) {
  player.state[1] = 2;
  player.state[2] = 3;  // a lost option's slot is free again
  run.optionCount = 1;
  itemAtShip(5, itemKind::option, 40);
  updateItems();
  EXPECT_EQ(player.state[2], 1);
  EXPECT_EQ(player.y[2], px(480 + 64));
  EXPECT_EQ(run.optionCount, 2);

  run.optionCount = 4;
  itemAtShip(6, itemKind::option, 40);
  updateItems();
  // At 4 options the item is still collected, but the count does not rise.
  EXPECT_EQ(items.state[6], 3);  // picked up, but no fifth option
  EXPECT_EQ(run.optionCount, 4);
}

TEST_F(Items, CrystalFillsTheMagicGauge) {
  run.magicGauge = 100;
  // A crystal needs no wait: one update takes it and adds 3 magic.
  itemAtShip(0, itemKind::crystal, 0);
  updateItems();
  EXPECT_EQ(run.magicGauge, 103);
  EXPECT_EQ(items.frame[0], 8);
  // The pickup animation runs to frame 15 at five ticks a frame.
  int frames = 1;
  while (items.state[0] != 0 && frames < 100) {
    updateItems();
    ++frames;
  }
  EXPECT_EQ(frames, 1 + 8 * 5);
}

// Each item sits in the slot numbered by its kind, 200 pixels left of the ship, so a pull shows as
// a positive vx. When noFire is nonzero, every kind but the coin is pulled.
TEST_F(Items, MagnetPullsAllButCoins) {
  player.noFire[0] = 1;
  player.x[0] = px(200);
  for (int kind : {itemKind::crystal, itemKind::coin, itemKind::option, itemKind::medal}) {
    placeItem(kind, ItemStart{.kind = kind,
                              .x = 0,
                              .y = px(100),
                              .vx = 0,
                              .vy = 0,
                              .scale = 0x10000,
                              .timer = 0,
                              .frame = 0,
                              .score = 0,
                              .drawAngle = 0});
  }
  updateItems();
  EXPECT_GT(items.vx[itemKind::crystal], 0);
  EXPECT_EQ(items.vx[itemKind::coin], 0);
  EXPECT_GT(items.vx[itemKind::option], 0);
  EXPECT_GT(items.vx[itemKind::medal], 0);

  player.noFire[0] = 0;
  SetUp();
  player.x[0] = px(200);
  itemAtShip(0, itemKind::crystal, 0);
  items.x[0] = 0;
  items.y[0] = px(100);
  updateItems();
  EXPECT_EQ(items.vx[0], 0);  // holding fire switches the magnet off
}

// Gravity adds 128 to vy per update but only 39 times in the first 40 updates. Homing toward the
// ship starts on the 41st.
TEST_F(Items, CoinsFallThenHomeAfter40Frames) {
  player.x[0] = px(200);
  placeItem(0, ItemStart{.kind = itemKind::coin,
                         .x = 0,
                         .y = px(50),
                         .vx = 0,
                         .vy = -0x1000,
                         .scale = 0x10000,
                         .timer = 0,
                         .frame = 0,
                         .score = 0,
                         .drawAngle = 0});
  for (int f = 0; f < 40; ++f) updateItems();
  EXPECT_EQ(items.vx[0], 0);
  EXPECT_EQ(items.vy[0], -0x1000 + 39 * 128);
  updateItems();
  EXPECT_GT(items.vx[0], 0);
}

TEST_F(Items, CoinIsWorthItsValuePlusAHundredAtTheRunRates) {
  run.difficultyRate = 15;
  run.scoreMultiplier = 12;
  difficulty = 2;
  itemAtShip(0, itemKind::coin, 0, 0, 20);
  updateItems();
  EXPECT_EQ(items.state[0], 3);
  // ((20 + 100) * 15) / 10 * 12 / 10 = 216, then Hard's factor.
  EXPECT_EQ(run.score, 324);
  EXPECT_EQ(run.stageGold, 324);
}

// An item at y 512 pixels moving down is freed in one update. A lost medal lowers the chain by 2,
// not below 0; a crystal leaves it alone.
TEST_F(Items, MedalLostBelowTheScreenLowersTheChain) {
  struct Case {
    int kind, levelBefore, levelAfter;
  } const cases[] = {{itemKind::medal, 5, 3}, {itemKind::medal, 1, 0}, {itemKind::crystal, 5, 5}};
  for (const Case& c : cases) {
    SetUp();
    run.medalLevel = c.levelBefore;
    placeItem(0, ItemStart{.kind = c.kind,
                           .x = px(300),
                           .y = px(480 + 32),
                           .vx = 0,
                           .vy = 2048,
                           .scale = 0x10000,
                           .timer = 0,
                           .frame = 0,
                           .score = 0,
                           .drawAngle = 0});
    updateItems();
    EXPECT_EQ(items.state[0], 0);
    EXPECT_EQ(run.medalLevel, c.levelAfter) << "kind " << c.kind;
  }
}

// dropItems(x, y, 3, 1) puts 3 crystals in slots 0..2 and the big item in slot 3, with timer 6 and
// triple scale. Below 4 options the big item is an option, otherwise a medal worth 400 at chain 2
// and 12800 at chain 7.
TEST_F(Items, KillDropsCrystalsAndOneBigItem) {
  struct Case {
    int optionCount, character, medalLevel, bigKind, value;
  } const cases[] = {
      {3, 0, 2, itemKind::option, 0},
      {4, 0, 2, itemKind::medal, 400},
      {0, 5, 7, itemKind::medal, 12800},  // this character never gets option items
  };
  for (const Case& c : cases) {
    SetUp();
    run.optionCount = c.optionCount;
    run.medalLevel = c.medalLevel;
    player.characterType[0] = c.character;
    dropItems(px(10), px(20), 3, 1);
    EXPECT_EQ(itemsOfKind(itemKind::crystal), 3);
    EXPECT_EQ(items.type[3], c.bigKind);
    EXPECT_EQ(items.score[3], c.value);
    EXPECT_EQ(items.timer[3], 6);
    EXPECT_EQ(items.scale[3], 0x30000);
  }
  SetUp();
  dropItems(0, 0, 2, 0);
  EXPECT_EQ(items.state[2], 0);  // no bonus, no big item
}

// With all but the last 16 slots busy, the cancel still turns the bullet into a vanishing one but
// makes no coin, so coins leave those 16 slots free.
TEST_F(Items, FullPoolDropsNothingAndCoinsKeepTheLastSlotsFree) {
  for (int s = 0; s < kItemCapacity - 16; ++s) items.state[s] = 2;
  bullets.state[0] = bulletState::flying;
  cancelBullets(0, 0, 10);
  EXPECT_EQ(bullets.state[0], bulletState::vanishing);
  EXPECT_EQ(itemsOfKind(itemKind::coin), 0);

  dropItems(0, 0, 20, 1);  // crystals may take the last 16 slots, the rest is lost
  // Of the 20 crystals only 16 fit, and every one of the last 16 slots is filled.
  for (int s = kItemCapacity - 16; s < kItemCapacity; ++s) EXPECT_EQ(items.state[s], 2);
}

}  // namespace
