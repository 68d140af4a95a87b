// The bosses of stages 5 and 6: their part trees, the phase ends of each
// body and the conditions that end them, the parts opened from the outside
// in, the last boss's protection, its fixed hit points while it speaks, the
// options' return (not for the character without options) and the last
// programme's drain, which never takes the last hit points.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "combat/player_view.h"
#include "enemies/bosses/boss_framework.h"
#include "enemies/screen_effects.h"
#include "enemies/talk_balloon.h"
#include "records/save_data.h"
#include "stages/stage5/boss.h"
#include "stages/stage6/boss.h"
#include "tests/enemies/boss_fixture.h"
#include "world/run_state.h"

namespace {

// Shorthand for the shared enemy table, so every test below reads and pokes the same slots the
// boss code runs on.
const EnemyView& e = enemies;

// The last bosses enter with the screen effects cleared, as the stage set-up
// does, and the ship to the left of the middle.
class LastBossFixture : public BossFixture {
 protected:
  // The effects are cleared and the ship is placed before enterBoss, so the boss sets itself up
  // with the ship already 40 px right of the middle.
  static void enterLastBoss(int type) {
    clearScreenEffects();
    player.x[0] = px(40);
    enterBoss(type);
  }
};

// ---- Stage 5 -------------------------------------------------------------------------------

class Stage5Boss : public LastBossFixture {
 protected:
  // The base set-up runs first for a fresh world, then the stage-5 body is entered; the view test
  // calls SetUp again to restart for each ship position.
  void SetUp() override {
    LastBossFixture::SetUp();
    enterLastBoss(stage5Part::body);
  }
  // The two pods are the body's parts 0 and 1, and each mine is part 0 of its pod, so mine(i) is
  // found through the pod's slot.
  static int pod(int i) { return part(kSlot, i); }
  static int mine(int i) { return part(pod(i), 0); }
};

// Unlike stage 4, the camera is already held and the body takes shots from its first frame, while
// its mines are open too.
TEST_F(Stage5Boss, ComesInOpenWithTwoPodsEachCarryingAMine) {
  EXPECT_EQ(stageState, kStageHeld) << "the camera stops";
  EXPECT_EQ(e.hp[kSlot], 13000);
  EXPECT_EQ(e.hitClass[kSlot], 10) << "open to shots from the start";
  EXPECT_LT(e.y[kSlot], px(-180)) << "above the screen";
  for (int i : {0, 1}) {
    EXPECT_EQ(e.type[pod(i)], 291);
    EXPECT_EQ(e.mirror[pod(i)], i);
    EXPECT_EQ(e.hp[pod(i)], 6000);
    EXPECT_EQ(e.type[mine(i)], 292);
    EXPECT_EQ(e.mirror[mine(i)], i);
    EXPECT_EQ(e.hitClass[mine(i)], 10);
  }
  EXPECT_LT(e.x[pod(0)], e.x[kSlot]);
  EXPECT_GT(e.x[pod(1)], e.x[kSlot]);
}

TEST_F(Stage5Boss, EndsEachPhaseOnItsFrameAndFightsInTwoRounds) {
  // Three frames have gone on set-up: the entry ends after 180 of its own.
  EXPECT_EQ(stepUntilPhase(kSlot, stage5Phase::descend, 400) + 2, 181);
  // The descent ends when its timer passes 180, so it takes 181 steps.
  EXPECT_EQ(stepUntilPhase(kSlot, stage5Phase::curtain, 400), 181);
  EXPECT_GT(e.y[kSlot], px(-96)) << "on its way down to the top edge";
  step(120);
  EXPECT_GT(liveBullets(), 0);
  // The curtain lasts 2520 frames; 120 were already stepped, and one more lets the timer pass the
  // end: 2520 - 120 + 1 = 2401.
  EXPECT_EQ(stepUntilPhase(kSlot, stage5Phase::lastRound, 3000), 2520 - 120 + 1);
  EXPECT_EQ(e.state[kSlot], 2);
}

// Damage dealt during the entry is put back the next frame, but once the pod has its mine the same
// 500 stays off.
TEST_F(Stage5Boss, PodsHoldThroughTheEntryAndAngerWhenTheirMineIsShotOff) {
  const int left = pod(0);
  e.hp[left] -= 500;
  step();
  EXPECT_EQ(e.hp[left], e.maxHp[left]) << "held while the body enters";
  step(200);
  ASSERT_EQ(e.phase[left], stage5PodPhase::withMine);
  e.hp[left] -= 500;
  step();
  EXPECT_EQ(e.hp[left], e.maxHp[left] - 500);

  kill(mine(0));
  step();
  EXPECT_EQ(e.phase[left], stage5PodPhase::mineLost);
  EXPECT_EQ(e.phase[pod(1)], stage5PodPhase::withMine);
}

// Each frame records the mine's phase before the step; the burst is judged only on the step from
// thrown to reeledIn, by at least twelve new bullets. The loop ends once the mine docks after a
// burst, or after 900 frames.
TEST_F(Stage5Boss, AMineIsThrownAtTheShipBurstsAndIsReeledBackIn) {
  player.y[0] = px(300);
  const int m = mine(0);
  bool thrown = false, burst = false, back = false;
  int nearest = px(1000);
  for (int f = 0; f < 900 && !back; ++f) {
    const int before = liveBullets();
    const int phase = e.phase[m];
    step();
    if (e.phase[m] == stage5MinePhase::thrown) thrown = true;
    if (phase == stage5MinePhase::thrown) {
      nearest = std::min(nearest, std::abs(e.y[m] - player.y[0]));
      if (e.phase[m] == stage5MinePhase::reeledIn) burst = liveBullets() >= before + 12;
    }
    if (burst && e.phase[m] == stage5MinePhase::docked) back = true;
  }
  EXPECT_TRUE(thrown);
  EXPECT_TRUE(burst) << "a ring of twelve where it stops";
  EXPECT_LT(nearest, px(40)) << "it reaches the ship's height";
  ASSERT_TRUE(back);
  // One more frame after docking puts the mine exactly on its pod's x and 40 px below it.
  step();
  EXPECT_EQ(e.x[m], e.x[pod(0)]);
  EXPECT_EQ(e.y[m], e.y[pod(0)] + px(40));
}

TEST_F(Stage5Boss, StaysInViewWhereverTheShipGoes) {
  // Far left, far right and the middle; the bound is 200 - 156 = 44 px from the view's centre.
  for (int shipX : {-280, 280, 0}) {
    SetUp();
    player.x[0] = px(shipX);
    for (int f = 0; f < 3000; ++f) {
      step();
      const int centre = viewCentreX(player.x[0]);
      ASSERT_LE(std::abs(e.x[kSlot] - centre), px(200 - 156)) << shipX << " frame " << f;
    }
  }
}

// ---- Stage 6 -------------------------------------------------------------------------------

class Stage6Boss : public LastBossFixture {
 protected:
  void SetUp() override {
    LastBossFixture::SetUp();
    enterLastBoss(stage6Part::body);
  }
  // The hull is a part of the body; the carapace and both wings are parts of the hull, and each
  // tip is part 0 of its wing.
  static int hull() { return part(kSlot, stage6Slot::hull); }
  static int carapace() { return part(hull(), stage6HullSlot::carapace); }
  static int wing(int i) { return part(hull(), stage6HullSlot::leftWing + i); }
  static int tip(int i) { return part(wing(i), 0); }
  // To the start of the fight: the entry and the dialogue.
  static void toFight() { stepUntilPhase(kSlot, stage6Phase::carapaceFights, 1000); }
  // To the open core: the guards and the hull shot off.
  void toCoreOpen() {
    // After 200 frames of the fight the carapace is killed outright. The limits of 10 frames
    // expect each following phase within a few frames of its kill.
    toFight();
    step(200);
    kill(carapace());
    stepUntilPhase(kSlot, stage6Phase::hullFights, 10);
    step(30);
    kill(hull());
    stepUntilPhase(kSlot, stage6Phase::coreOpen, 10);
  }
};

TEST_F(Stage6Boss, BuildsItsMachineFarAboveTheScreen) {
  EXPECT_EQ(stageState, kStageHeld);
  EXPECT_EQ(e.hp[kSlot], 20000);
  EXPECT_EQ(e.hitClass[kSlot], 1);
  EXPECT_LT(e.y[kSlot], px(-1000));
  EXPECT_EQ(e.type[hull()], 301);
  // The hull's slot lies below the body's slot, and the carapace's below the hull's.
  EXPECT_LT(hull(), kSlot) << "searched downward";
  EXPECT_EQ(e.y[hull()] - e.y[kSlot], px(167));
  EXPECT_EQ(e.type[carapace()], 302);
  EXPECT_LT(carapace(), hull());
  for (int i : {0, 1}) {
    EXPECT_EQ(e.type[wing(i)], 303);
    EXPECT_EQ(e.mirror[wing(i)], i);
    EXPECT_EQ(e.type[tip(i)], 304);
  }
}

TEST_F(Stage6Boss, CannotBeHitWhileItsHullLivesAndOpensFromTheOutsideIn) {
  // The entry's 60 frames (two went on set-up), then the dialogue's 600.
  EXPECT_EQ(stepUntilPhase(kSlot, stage6Phase::dialogue, 100), 60 - 2 + 1);
  // The dialogue's 600 frames plus the one that passes its end.
  EXPECT_EQ(stepUntilPhase(kSlot, stage6Phase::carapaceFights, 1000), 601);
  EXPECT_EQ(e.hitClass[kSlot], 1);
  EXPECT_EQ(e.hitClass[hull()], 1);
  EXPECT_EQ(e.phase[kSlot], stage6Phase::carapaceFights);
  step(100);
  EXPECT_EQ(e.phase[carapace()], stage6CarapacePhase::descend);
  // The guards open with hit class 2, not the 10 the open core uses later.
  EXPECT_EQ(e.hitClass[tip(0)], 2) << "the tips open with the fight";
  EXPECT_EQ(e.hitClass[wing(0)], 1);

  // Opening runs tip, then that wing; the other wing stays shut until its own tip falls.
  kill(tip(0));
  step();
  EXPECT_EQ(e.hitClass[wing(0)], 2);
  EXPECT_EQ(e.hitClass[wing(1)], 1);
  EXPECT_EQ(e.hitClass[carapace()], 1);
  kill(wing(0));
  kill(tip(1));
  step();
  kill(wing(1));
  step();
  EXPECT_EQ(e.hitClass[carapace()], 1) << "still on its way down";
  step(20);
  EXPECT_GT(e.y[carapace()], px(100)) << "down on the screen";
  EXPECT_EQ(e.hitClass[carapace()], 2) << "both wings down: open as soon as it is down";
  EXPECT_EQ(e.hitClass[hull()], 1);
  EXPECT_EQ(e.hitClass[kSlot], 1);

  kill(carapace());
  step();
  // The hull opens in the frame the carapace dies; the body's phase follows a frame later.
  EXPECT_EQ(e.hitClass[hull()], 2);
  EXPECT_EQ(e.phase[hull()], stage6HullPhase::streams);
  step();
  EXPECT_EQ(e.phase[kSlot], stage6Phase::hullFights);
  EXPECT_EQ(e.hitClass[kSlot], 1) << "still shot-proof: the hull lives";
  // The streams last 1320 frames before the hull turns to its spiral.
  EXPECT_EQ(stepUntilPhase(hull(), stage6HullPhase::spiral, 2000), 1320);
  step(400);
  EXPECT_GT(liveBullets(), 256);
  EXPECT_EQ(e.hitClass[kSlot], 1);

  kill(hull());
  step();
  EXPECT_EQ(e.phase[kSlot], stage6Phase::coreOpen);
  EXPECT_EQ(e.hitClass[kSlot], 10);
}

// Unshot, the first wing opens about 120 frames into the fight and the carapace about 180 after;
// the loop stops as soon as the carapace opens, or after 2100 frames.
TEST_F(Stage6Boss, EveryGuardOpensInTimeEvenWhenNotShot) {
  toFight();
  const int c = carapace();
  int wingOpen = -1, carapaceOpen = -1;
  for (int f = 0; f < 2100 && carapaceOpen < 0; ++f) {
    step();
    if (wingOpen < 0 && e.hitClass[wing(0)] == 2) wingOpen = f;
    if (e.hitClass[c] == 2) carapaceOpen = f;
  }
  EXPECT_NEAR(wingOpen, 120, 3);
  EXPECT_NEAR(carapaceOpen, 120 + 180, 3);
  EXPECT_EQ(e.hitClass[kSlot], 1);
  EXPECT_EQ(e.hitClass[hull()], 1);
}

TEST_F(Stage6Boss, ItsHitPointsStandStillWhileItSpeaks) {
  toCoreOpen();
  ASSERT_EQ(e.phase[kSlot], stage6Phase::coreOpen);
  // The hit points are set before the step that enters the last words, so that step stores 9999.
  e.hp[kSlot] = 9999;  // below half
  step();
  ASSERT_EQ(e.phase[kSlot], stage6Phase::lastWords);
  EXPECT_EQ(stage6StoredHp(kSlot), 9999);
  // For 300 frames each 50 taken is put back to the stored value; the next frame starts the last
  // programme with fireTimer at 200.
  for (int f = 0; f < 300; ++f) {
    e.hp[kSlot] -= 50;  // shots
    step();
    ASSERT_EQ(e.hp[kSlot], 9999) << f;
  }
  EXPECT_EQ(e.phase[kSlot], stage6Phase::lastWords);
  step();
  EXPECT_EQ(e.phase[kSlot], stage6Phase::finalProgramme);
  EXPECT_EQ(e.fireTimer[kSlot], 200);
}

TEST_F(Stage6Boss, TheOpenCoreSpeaksAfterTwentySecondsUnhurt) {
  toCoreOpen();
  // 1200 frames of the open core plus one; nothing was taken, so the stored value is the full
  // 20000.
  EXPECT_EQ(stepUntilPhase(kSlot, stage6Phase::lastWords, 2000), 1201);
  EXPECT_EQ(stage6StoredHp(kSlot), 20000);
}

TEST_F(Stage6Boss, TheDrainNeverTakesTheLastHitPoints) {
  toCoreOpen();
  e.hp[kSlot] = 9000;
  stepUntilPhase(kSlot, stage6Phase::finalProgramme, 400);
  // 719 steps after the last programme starts, the hit points have not moved.
  step(719);
  EXPECT_EQ(e.hp[kSlot], 9000) << "held for its first 720 frames";
  int lowest = e.hp[kSlot], drained = 0, held = 0;
  for (int f = 0; f < 4000; ++f) {
    const int before = e.hp[kSlot];
    step();
    ASSERT_EQ(e.state[kSlot], 2) << f;
    // The cycle runs on fireTimer modulo 512. Frames 17 to 111 count as held at the stored value;
    // positions 0 and 1 are left out of both counts; the rest count as drained when exactly 4
    // went, or when at 10 or less nothing went.
    const int p = e.fireTimer[kSlot] % 512;
    if (p > 16 && p < 112)
      held += e.hp[kSlot] == stage6StoredHp(kSlot);
    else if (p > 1)
      drained += before - e.hp[kSlot] == 4 || (before <= 10 && e.hp[kSlot] == before);
    lowest = std::min(lowest, e.hp[kSlot]);
  }
  EXPECT_EQ(held, 95 * 8) << "held through frames 17..111 of every cycle";
  EXPECT_GT(drained, 3000) << "four a frame outside the held windows, down to the floor";
  EXPECT_EQ(lowest, 8) << "from 12, 8; from 8 (not above 10) it stops";
  // The player takes the rest.
  e.hp[kSlot] = 11;
  step();
  EXPECT_GE(e.hp[kSlot], 7);
}

TEST_F(Stage6Boss, TheLastProgrammeLaunchesFiveDronesEachCycle) {
  toCoreOpen();
  e.hp[kSlot] = 9000;
  stepUntilPhase(kSlot, stage6Phase::finalProgramme, 400);
  // fireTimer starts at 200: the drones come at 256.
  step(55);
  EXPECT_EQ(countType(stage6Part::drone, 2), 0);
  step();
  EXPECT_EQ(countType(stage6Part::drone, 1) + countType(stage6Part::drone, 2), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(e.type[part(kSlot, i)], 305);
  step(60);
  // Sixty frames on, all five are open to shots, and part 0 lies left of part 4.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(e.hitClass[part(kSlot, i)], 10) << i;
  EXPECT_LT(e.x[part(kSlot, 0)], e.x[part(kSlot, 4)]) << "fanned out";
  step(300);
  EXPECT_EQ(countType(stage6Part::drone, 2), 0) << "gone past the edge";
}

TEST_F(Stage6Boss, TheOptionsReturnBeforeTheFightExceptForTheCharacterWithout) {
  // Each case gives the character, option slots 1 to 4, the optionCount before, and the count
  // expected after.
  struct Case {
    int character;
    int states[4];  // option slots 1..4 before
    int count;      // optionCount before
    int expectedCount;
  } const cases[] = {
      {0, {0, 0, 0, 0}, 0, 4}, {0, {3, 3, 3, 3}, 0, 4},  // falling away after a miss
      {3, {3, 3, 3, 3}, 4, 4},                           // a count that ran ahead stops at four
      {1, {2, 3, 0, 2}, 2, 4}, {2, {2, 2, 2, 2}, 4, 4}, {5, {0, 0, 0, 0}, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    player.characterType[0] = c.character;
    for (int n = 1; n <= 4; ++n) player.state[n] = c.states[n - 1];
    run.optionCount = c.count;
    // The options are untouched for 580 frames of the dialogue and change on the next.
    stepUntilPhase(kSlot, stage6Phase::dialogue, 100);
    step(580);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(player.state[n], c.states[n - 1]) << "before frame 580";
    step();
    EXPECT_EQ(run.optionCount, c.expectedCount) << c.character;
    for (int n = 1; n <= 4; ++n) {
      // Only options in state 0 or 3 come back, to state 1 at y 544 px; for character 5 nothing
      // changes and the count stays 0.
      const bool returns = c.character != 5 && (c.states[n - 1] == 0 || c.states[n - 1] == 3);
      EXPECT_EQ(player.state[n], returns ? 1 : c.states[n - 1]) << c.character << " option " << n;
      if (returns) {
        EXPECT_EQ(player.y[n], px(480 + 64));
      }
    }
  }
}

TEST_F(Stage6Boss, TalksWithThePilotBeforeTheFightAndAgainBeforeItsLastProgramme) {
  // Every line of the dialogue in the talking character's table; the
  // balloons are counted as they open (the effects are not advanced here,
  // so each keeps its record).
  saveData.storyEnabled = 1;
  player.characterType[0] = 0;
  for (int key = 40; key <= 56; ++key) talkTables[0].push_back({key, 8, 0, 0, 1, "line"});
  struct Opened {
    int key, phase, timer;
    bool right;
  };
  std::vector<Opened> opened;
  // Marks effect slots already recorded, so each balloon is counted once.
  bool seen[kScreenEffects] = {};
  const auto collect = [&] {
    for (int i = 0; i < kScreenEffects; ++i) {
      const ScreenEffect& r = screenEffects[i];
      if (r.active == 0 || r.kind != effectKind::talk || seen[i]) continue;
      seen[i] = true;
      // The timer has counted past the frame the line opened on.
      opened.push_back({talkTables[0][r.talkLine].talk_id, e.phase[kSlot], e.timer[kSlot] - 1, r.y > px(184)});
    }
  };
  for (int f = 0; f < 700; ++f) {
    step();
    collect();
  }
  // Fourteen lines, keys 40 to 53, one every 20 frames from timer 320: key 45 opens at 320 + 100 =
  // 420.
  ASSERT_EQ(opened.size(), 14u);
  for (int k = 0; k < 14; ++k) {
    const int key = 40 + k;
    const bool right = key == 40 || key == 42 || key == 45 || key == 48 || key == 51 || key == 52 || key == 53;
    EXPECT_EQ(opened[k].key, key);
    EXPECT_EQ(opened[k].phase, stage6Phase::dialogue) << key;
    EXPECT_EQ(opened[k].timer, 320 + 20 * k) << key;
    EXPECT_EQ(opened[k].right, right) << key;
  }
  opened.clear();
  // The guards are killed without waiting this time.
  kill(carapace());
  stepUntilPhase(kSlot, stage6Phase::hullFights, 10);
  kill(hull());
  stepUntilPhase(kSlot, stage6Phase::coreOpen, 10);
  // With 100 hit points, below half, the next frame starts the last words: keys 54 to 56 at timers
  // 120, 180 and 240.
  e.hp[kSlot] = 100;
  for (int f = 0; f < 320; ++f) {
    step();
    collect();
  }
  ASSERT_EQ(opened.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(opened[k].key, 54 + k);
    EXPECT_EQ(opened[k].phase, stage6Phase::lastWords);
    EXPECT_EQ(opened[k].timer, 120 + 60 * k);
    EXPECT_FALSE(opened[k].right);
  }
  // The tables and save data are global, so they are reset for the tests that follow.
  talkTables = {};
  saveData = defaultSaveData();
}

TEST_F(Stage6Boss, StaysInViewWhereverTheShipGoes) {
  // Only the two sides; the body stays within 50 px of the view's centre.
  for (int shipX : {-280, 280}) {
    SetUp();
    player.x[0] = px(shipX);
    toFight();
    for (int f = 0; f < 2400; ++f) {
      step();
      const int centre = viewCentreX(player.x[0]);
      ASSERT_LE(std::abs(e.x[kSlot] - centre), px(200 - 150)) << shipX << " frame " << f;
      // Docked, the carapace lies on the hull; flying, it keeps its wings in view.
      const int reach = e.phase[carapace()] == stage6CarapacePhase::docked ? 150 : 168;
      ASSERT_LE(std::abs(e.x[carapace()] - centre), px(200 - reach)) << shipX << " frame " << f;
    }
  }
}

}  // namespace
