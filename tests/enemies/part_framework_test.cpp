// The part framework: how a new part is set up from its row, the rules by
// which a part goes with its parent, and the one dispatch by state.
#include <gtest/gtest.h>

#include "enemies/parts.h"
#include "world/object_pool.h"
#include "world/random.h"

namespace {

// Short alias for the enemy table that every check below reads and writes.
const EnemyView& e = enemies;

class PartFramework : public ::testing::Test {
 protected:
  // Each test starts from an empty enemy pool and the same random sequence, so results do not
  // depend on test order.
  void SetUp() override {
    setPoolCapacities();
    clearPool(enemyPool);
    // Seed 1 makes the first draw 41, which the spin test relies on.
    game::srand(1);
    calls = 0;
  }
  // Counts creation-hook runs; it is static so the captureless lambda in the row can reach it.
  static inline int calls = 0;
};

constexpr int kParent = 40, kPart = 41;

// A carrier on the raised ground, on the right side, with a group of its own.
void carrier() {
  resetSlot(enemyPool, kParent);
  e.state[kParent] = objectState::active;
  e.x[kParent] = 100 * kPixel;
  e.y[kParent] = 200 * kPixel;
  e.drawLayer[kParent] = drawLayer::raised;
  // Mirror 1 puts the carrier on the right side; a part that takes its parent's side must end with
  // 1.
  e.mirror[kParent] = 1;
  // Group 5 is what every part is expected to inherit.
  e.groupId[kParent] = 5;
}

TEST_F(PartFramework, ANewPartTakesItsRowItsParentsPlaceLayerAndGroupAndItsSide) {
  carrier();
  struct Case {
    Pairing pairing;
    int index, mirror;
  } const cases[] = {{kSingle, 3, 0}, {pairFrom(0), 1, 1}, {pairFrom(2), 2, 0}, {kParentsSide, 0, 1}};
  for (const Case& c : cases) {
    // A fresh slot per case, so no value from the last case can pass a check.
    resetSlot(enemyPool, kPart);
    e.type[kPart] = 7;
    const PartType row{7,
                       {.hp = 300, .halfWidth = 24, .hitClass = hitClass::harmful, .score = 900, .heading = 256},
                       c.pairing,
                       {},
                       [](int, int, int) { ++calls; }};
    // Arguments are part slot, parent slot, index in the parent's part list, and the row.
    setUpPart(kPart, kParent, c.index, row);
    EXPECT_EQ(e.mirror[kPart], c.mirror) << "index " << c.index;
    EXPECT_EQ(e.partList(kParent, c.index), kPart);
    EXPECT_EQ(e.parent[kPart], kParent);
    EXPECT_EQ(e.groupId[kPart], 5);
    EXPECT_EQ(e.x[kPart], e.x[kParent]);
    EXPECT_EQ(e.y[kPart], e.y[kParent]);
    EXPECT_EQ(e.drawLayer[kPart], drawLayer::raised) << "a part is drawn with what carries it";
    EXPECT_EQ(e.hp[kPart], 300);
    EXPECT_EQ(e.maxHp[kPart], 300);
    EXPECT_EQ(e.halfWidth[kPart], 24);
    EXPECT_EQ(e.halfHeight[kPart], 32) << "unset start values keep a fresh slot's";
    EXPECT_EQ(e.hitClass[kPart], hitClass::harmful);
    EXPECT_EQ(e.score[kPart], 900);
    EXPECT_EQ(e.heading[kPart], 256);
    EXPECT_EQ(e.imageRow[kPart], 7) << "its own type's pictures";
    // The part is left in set-up, so its own set-up step still runs on its next dispatch.
    EXPECT_EQ(e.state[kPart], objectState::setUp);
  }
  // One hook run for each of the four cases.
  EXPECT_EQ(calls, 4) << "the row's creation hook runs for every part";
}

TEST_F(PartFramework, APartGoesWithItsParentByItsRule) {
  struct Case {
    ParentRule rule;
    int parentState;
    bool sameGroup;
    bool goes;
    int stateAfter;
  } const cases[] = {
      {ParentRule::none, objectState::dying, true, false, objectState::active},
      {ParentRule::diesWhenParentStops, objectState::active, true, false, objectState::active},
      {ParentRule::diesWhenParentStops, objectState::dying, true, true, objectState::dying},
      {ParentRule::diesWhenParentStops, objectState::active, false, true, objectState::dying},
      {ParentRule::diesWhenParentDies, objectState::active, false, false, objectState::active},
      {ParentRule::diesWhenParentDies, objectState::free, true, false, objectState::active},
      {ParentRule::diesWhenParentDies, objectState::dying, true, true, objectState::dying},
      {ParentRule::followsCarrier, objectState::setUp, true, false, objectState::active},
      {ParentRule::followsCarrier, objectState::dying, true, true, objectState::dying},
      {ParentRule::followsCarrier, objectState::active, false, true, objectState::free},
  };
  // The table shows that a part of another group counts as a parent that stopped, and that
  // followsCarrier then frees the part outright instead of letting it die.
  for (const Case& c : cases) {
    // The case's position in the table, for failure messages.
    const int n = static_cast<int>(&c - cases);
    carrier();
    e.state[kParent] = c.parentState;
    resetSlot(enemyPool, kPart);
    e.state[kPart] = objectState::active;
    e.parent[kPart] = kParent;
    e.groupId[kPart] = c.sameGroup ? 5 : 6;
    // A nonzero score and death timer make it visible when going with the parent clears them.
    e.score[kPart] = 700;
    e.deathTimer[kPart] = 9;
    EXPECT_EQ(goesWithParent(kPart, c.rule), c.goes) << "case " << n;
    EXPECT_EQ(e.state[kPart], c.stateAfter) << "case " << n;
    if (c.stateAfter == objectState::dying) {
      EXPECT_EQ(e.score[kPart], 0) << "case " << n << ": no points for a part that goes with its parent";
    }
  }
}

TEST_F(PartFramework, OnlyThePartsThatStopWithTheirParentDrawASpin) {
  carrier();
  e.state[kParent] = objectState::dying;
  resetSlot(enemyPool, kPart);
  e.state[kPart] = objectState::active;
  e.parent[kPart] = kParent;
  e.groupId[kPart] = 5;
  // This rule draws no random number when the part goes.
  ASSERT_TRUE(goesWithParent(kPart, ParentRule::diesWhenParentDies));
  EXPECT_EQ(game::rand(), 41) << "no random number drawn: the first of seed 1 is still to come";

  // Reseeding makes the next rule draw that same 41.
  game::srand(1);
  e.state[kPart] = objectState::active;
  ASSERT_TRUE(goesWithParent(kPart, ParentRule::diesWhenParentStops));
  // 41 % 8 is 1, so the spin is 1 - 4 = -3.
  EXPECT_EQ(e.spin[kPart], 41 % 8 - 4);
  EXPECT_EQ(e.deathTimer[kPart], 0);
}

TEST_F(PartFramework, TheDispatchRunsTheStepOfTheStateAndLetsAPartGoFirst) {
  // Static so the captureless step lambdas can record which one ran.
  static int stepSeen;
  // Steps for set-up, active and dying, in that order, then the parent rule.
  const Programme p{[](int, int) { stepSeen = 1; }, [](int, int) { stepSeen = 2; }, [](int, int) { stepSeen = 3; },
                    ParentRule::diesWhenParentDies};
  carrier();
  resetSlot(enemyPool, kPart);
  e.parent[kPart] = kParent;
  e.groupId[kPart] = 5;
  // States 1 to 3 each run the step of the same number; free and the unknown state 4 run none.
  for (int state : {objectState::setUp, objectState::active, objectState::dying, objectState::free, 4}) {
    stepSeen = 0;
    e.state[kPart] = state;
    runProgramme(p, kPart, 0);
    EXPECT_EQ(stepSeen, state >= 1 && state <= 3 ? state : 0) << "state " << state;
  }
  // With its parent dying, the part dies instead of acting.
  e.state[kParent] = objectState::dying;
  e.state[kPart] = objectState::active;
  stepSeen = 0;
  // The rule is checked before any step, so the active step never runs.
  runProgramme(p, kPart, 0);
  EXPECT_EQ(stepSeen, 0);
  EXPECT_EQ(e.state[kPart], objectState::dying);
  // A set-up step left out just turns the enemy active.
  e.state[kPart] = objectState::setUp;
  // With no steps given, the dispatch itself moves a part from set-up to active.
  runProgramme(Programme{nullptr, nullptr, nullptr}, kPart, 0);
  EXPECT_EQ(e.state[kPart], objectState::active);
}

}  // namespace
