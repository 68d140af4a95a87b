// The large enemies of stages 3 to 6 and their parts: the dreadnought, the
// battleship with the interceptors it launches, the rising crusher, the
// warship and the spinning core.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "assets/tables/enemy_types.h"
#include "enemies/enemy_update.h"
#include "enemies/programme_steps.h"
#include "enemies/screen_effects.h"
#include "tests/enemies/programme_fixture.h"
#include "world/game_state.h"

namespace {

namespace t = enemyType;
using Talk = std::pair<int, int>;
constexpr int kLeft = -128, kRight = 608;

class LargeProgrammes : public ProgrammeState {
 protected:
  void SetUp() override {
    ProgrammeState::SetUp();
    clearScreenEffects();
    talks.clear();
    talkWatch = [](int position, int key) { talks.emplace_back(position, key); };
  }
  void TearDown() override {
    talkWatch = nullptr;
    ProgrammeState::TearDown();
  }

 public:
  static inline std::vector<Talk> talks;

  // The frames (counted from the set-up frame, 1) on which the enemy in
  // `slot` entered each phase, over `frames` frames.
  static std::map<int, int> phaseStarts(int slot, int frames) {
    std::map<int, int> starts;
    for (int f = 1; f <= frames && enemies.state[slot] == 2; ++f) {
      step();
      if (!starts.contains(enemies.phase[slot])) starts[enemies.phase[slot]] = f;
    }
    return starts;
  }
  static int bannersShown() {
    int n = 0;
    for (const ScreenEffect& fx : screenEffects) n += fx.active != 0 && fx.kind != effectKind::talk;
    return n;
  }
};

// Where each enters and the frames its phases begin, with the ship at
// (0, 400) and the scroll standing still.
TEST_F(LargeProgrammes, EntriesAndPhaseEnds) {
  struct Case {
    int type, x, startX, startY;
    std::map<int, int> phases;
    std::string what;
  } const cases[] = {
      // Waits 60 frames below, rises for 180, hunts for 1800, centres for 240.
      {t::dreadnought, 0, 0, 640, {{0, 2}, {1, 62}, {2, 243}, {3, 2044}, {4, 2285}}, "dreadnought"},
      // Holds 240 frames out of sight above, then sweeps for 5100.
      {t::battleship, 0, 0, -1100, {{0, 2}, {1, 242}}, "battleship"},
      // From beside the field on the side it was placed: 30 frames sliding in, 480 shadowing.
      {t::interceptor, -64, -512, 0, {{1, 2}, {2, 33}, {3, 514}}, "interceptor"},
      // Talk and banners for 180 frames, comes down for 180, weaves for 2400.
      {t::warship, 0, 0, -128, {{0, 2}, {1, 182}, {2, 363}, {3, 2764}}, "warship"},
  };
  for (const Case& c : cases) {
    SetUp();
    enter(0, c.type, px(c.x), 0);
    step();
    EXPECT_EQ(enemies.x[0], px(c.startX)) << c.what;
    EXPECT_EQ(enemies.y[0], px(c.startY)) << c.what;
    const std::map<int, int> got = phaseStarts(0, 3000);
    for (const auto& [phase, frame] : c.phases) {
      ASSERT_TRUE(got.contains(phase)) << c.what << " phase " << phase;
      EXPECT_EQ(got.at(phase) + 1, frame) << c.what << " phase " << phase;
    }
    stageState = kStageRunning;
  }
}

// An interceptor from the map waits (p / 16) * 30 frames, falling two
// pixels a frame beside the field, before it slides in toward the far side.
TEST_F(LargeProgrammes, InterceptorWaitsOutItsMapByteDelay) {
  struct Case {
    int spawnParam, x, slideInAt, anchorX;
  } const cases[] = {{0, -64, 2, 100}, {32, 64, 62, -100}, {16 + 3, 40, 32, -100}};
  for (const Case& c : cases) {
    SetUp();
    enter(0, t::interceptor, px(c.x), 0);
    enemies.spawnParam[0] = c.spawnParam;
    step();
    EXPECT_EQ(enemies.anchorX[0], c.anchorX) << "map byte " << c.spawnParam;
    const std::map<int, int> got = phaseStarts(0, 100);
    ASSERT_TRUE(got.contains(1)) << "map byte " << c.spawnParam;
    EXPECT_EQ(got.at(1) + 1, c.slideInAt) << "map byte " << c.spawnParam;
    EXPECT_GE(enemies.y[0], px(2 * (c.slideInAt - 2))) << "it fell two pixels a frame during its delay";
  }
}

// The rising crusher shoots up past the top, then sinks slowly back: it
// turns back above -160 pixels and is still on the screen's upper half
// after its slow sinking has run 600 frames.
TEST_F(LargeProgrammes, CrusherRisesPastTheTopAndSinksBack) {
  enter(0, t::crusher, 0, 0);
  step();
  EXPECT_EQ(enemies.y[0], px(640));
  int frames = 0;
  while (enemies.phase[0] == 0 && frames < 600) {
    step();
    ++frames;
  }
  EXPECT_LT(frames, 300) << "it rises fast";
  EXPECT_LT(enemies.y[0], px(-160));
  step(600);
  EXPECT_EQ(enemies.phase[0], 1);
  EXPECT_GT(enemies.y[0], px(-160));
  EXPECT_LT(enemies.y[0], px(240));
}

// The talk of the warship and of the spinning core, line by line with the
// side it comes from, and the banners that warn of them.
TEST_F(LargeProgrammes, TalkLinesAndBanners) {
  enter(0, t::warship, 0, 0);
  step();
  EXPECT_EQ(stageState, kStageHeld) << "the warship takes the screen";
  step(61);
  EXPECT_EQ(talks, (std::vector<Talk>{{kLeft, 16}}));
  EXPECT_GT(bannersShown(), 0);
  step(241);
  EXPECT_EQ(talks, (std::vector<Talk>{{kLeft, 16}, {kRight, 17}, {kLeft, 18}}));
  kill(0);
  step(3);
  EXPECT_EQ(talks.back(), (Talk{kLeft, 19})) << "its last words";
  EXPECT_EQ(stageState, kStageRunning);

  SetUp();
  enter(0, t::spinningCore, px(300), 0);
  step();
  EXPECT_EQ(stageState, kStageHeld);
  EXPECT_EQ(enemies.x[0], px(128)) << "held within 128 pixels of the centre";
  EXPECT_EQ(enemies.y[0], px(240));
  step(2900);
  EXPECT_EQ(
      talks,
      (std::vector<Talk>{
          {kLeft, 24}, {kLeft, 25}, {kLeft, 26}, {kLeft, 27}, {kLeft, 28}, {kLeft, 29}, {kLeft, 30}, {kLeft, 31}}));
  EXPECT_GT(bannersShown(), 0);
  stageState = kStageRunning;
}

// The spinning core spins up, turns its spin round every 600 frames and lets
// it settle; shots cannot hurt it, and a pod shot down does not hold the
// event up. In the end it lets go of its shell, which holds the screen until
// it falls.
TEST_F(LargeProgrammes, SpinningCoreRunsItsEventToTheShell) {
  enter(0, t::spinningCore, 0, 0);
  step();
  const std::vector<int> pods = enemiesOfType(t::corePod);
  ASSERT_EQ(pods.size(), 3u);
  step(20);
  kill(pods[0]);  // shot down on its way out
  int spinStart = 0, fastest = 0, reversals = 0, lastSign = 0;
  for (int f = 0; f < 3000 && enemies.state[0] == 2 && enemies.phase[0] < 4; ++f) {
    enemies.hp[0] -= 500;  // a stream of hits
    step();
    ASSERT_EQ(enemies.hp[0], enemies.maxHp[0]);
    ASSERT_EQ(enemies.hitClass[0], 1);
    if (enemies.phase[0] == 1) {
      if (spinStart == 0) spinStart = f;
      fastest = std::max(fastest, std::abs(enemies.work1[0]));
      const int s = sign(enemies.work2[0]);
      if (lastSign != 0 && s != lastSign) ++reversals;
      lastSign = s;
    }
  }
  EXPECT_GT(spinStart + 20, 200) << "after the talk and the pods' arming";
  EXPECT_EQ(fastest, 301) << "one unit faster a frame from 300 to its first turn at 600";
  EXPECT_EQ(reversals, 3) << "at 600, 1200 and 1800";
  EXPECT_EQ(enemies.phase[0], 4);
  const std::vector<int> shells = enemiesOfType(t::coreShell);
  ASSERT_EQ(shells.size(), 1u);
  const int shell = shells[0];
  EXPECT_NE(enemies.groupId[shell], enemies.groupId[0]) << "on its own";
  step(10);
  EXPECT_EQ(enemies.state[0], 0) << "the core is gone";
  EXPECT_EQ(enemies.state[shell], 2);
  EXPECT_EQ(stageState, kStageHeld) << "the shell holds the screen";
  EXPECT_EQ(enemies.hitClass[shell], 1) << "armoured while its gun lives";
  kill(enemiesOfType(t::coreShellGun)[0]);
  step(120);
  EXPECT_EQ(enemies.hitClass[shell], 10);
  kill(shell);
  step();
  EXPECT_EQ(stageState, kStageRunning);
}

// The battleship's parts open in layers; with its bridge gone the hull is
// shootable, and a lost sponson opens its side: fighters launch from there
// and the ship no longer sweeps out past that side.
TEST_F(LargeProgrammes, BattleshipLaunchesFromTheSideItLost) {
  struct Case {
    int sponson, side;
  } const cases[] = {{3, 1}, {4, -1}};  // part 3 on the right, part 4 on the left
  for (const Case& c : cases) {
    SetUp();
    enter(0, t::battleship, 0, 0);
    step(250);
    ASSERT_EQ(enemies.phase[0], 1);
    const int sponson = enemies.partList(0, c.sponson);
    ASSERT_EQ(enemies.type[sponson], t::battleshipStern);
    EXPECT_EQ(enemies.hitClass[sponson], 1) << "armour over its deck and guns";
    EXPECT_EQ(enemies.hitClass[enemies.partList(sponson, 1)], 2) << "its gun is open";
    kill(sponson);
    std::vector<int> fighters;
    int mostOut = 0;
    for (int f = 0; f < 1100 && fighters.size() < 2; ++f) {
      step();
      mostOut = std::max(mostOut, c.side * enemies.x[0] / 1024);
      for (int s : enemiesOfType(t::interceptor))
        if (std::find(fighters.begin(), fighters.end(), s) == fighters.end()) {
          fighters.push_back(s);
          // (the ship moved on after the launch, by at most 2.5 pixels)
          EXPECT_NEAR(enemies.x[s], enemies.x[0] + c.side * px(120), px(3)) << "from the lost side";
          EXPECT_NE(enemies.groupId[s], enemies.groupId[0]) << "a fighter of its own";
          EXPECT_EQ(enemies.score[s], 100000);
        }
    }
    EXPECT_EQ(fighters.size(), 2u) << "one every 512 frames";
    EXPECT_LE(mostOut, 430) << "no longer out past 400 on the lost side";
    EXPECT_EQ(enemies.hitClass[0], 1);
    kill(enemies.partList(0, 0));
    step(2);
    EXPECT_EQ(enemies.hitClass[0], 2) << "the bridge is gone";
  }
}

// A launched interceptor crosses over and climbs away on its own; when it
// leaves it takes nothing of the ship with it.
TEST_F(LargeProgrammes, LaunchedInterceptorLeavesAlone) {
  enter(0, t::battleship, 0, 0);
  step(250);
  kill(enemies.partList(0, 3));
  int fighter = -1;
  for (int f = 0; f < 600 && fighter < 0; ++f) {
    step();
    if (!enemiesOfType(t::interceptor).empty()) fighter = enemiesOfType(t::interceptor)[0];
  }
  ASSERT_GE(fighter, 0);
  for (int f = 0; f < 1200 && enemies.state[fighter] == 2 && enemies.type[fighter] == t::interceptor; ++f) step();
  EXPECT_FALSE(enemies.state[fighter] == 2 && enemies.type[fighter] == t::interceptor) << "it has left";
  EXPECT_EQ(enemies.state[0], 2) << "the battleship sails on";
  EXPECT_GT(partsOf(0).size(), 5u);
}

// Armour keys: each carrier opens when the part that shields it goes down.
TEST_F(LargeProgrammes, CarriersOpenWhenTheirShieldFalls) {
  struct Case {
    int type, settle, shield, openClass;
    std::string what;
  } const cases[] = {
      {t::crusher, 10, 3, 2, "the crusher's brow gun"},
      {t::warship, 400, 2, 10, "the warship's battery"},
  };
  for (const Case& c : cases) {
    SetUp();
    enter(0, c.type, 0, 0);
    step(c.settle);
    EXPECT_EQ(enemies.hitClass[0], 1) << c.what;
    kill(enemies.partList(0, c.shield));
    step();
    EXPECT_EQ(enemies.hitClass[0], c.openClass) << c.what;
    stageState = kStageRunning;
  }
  // The dreadnought opens only once it has stopped the camera and centred.
  SetUp();
  enter(0, t::dreadnought, 0, 0);
  step(2284);
  EXPECT_EQ(enemies.hitClass[0], 1);
  EXPECT_EQ(stageState, kStageHeld);
  step(2);
  EXPECT_EQ(enemies.hitClass[0], 2);
  stageState = kStageRunning;
}

// The warship's battery is shut under its plate until the plate is shot off.
TEST_F(LargeProgrammes, WarshipBatteryOpensUnderItsPlate) {
  enter(0, t::warship, 0, 0);
  step(400);
  const int battery = enemies.partList(0, 2), plate = enemies.partList(0, 3);
  EXPECT_EQ(enemies.hitClass[battery], 1);
  EXPECT_EQ(enemies.hitClass[plate], 10);
  kill(plate);
  step();
  EXPECT_EQ(enemies.hitClass[battery], 10);
  stageState = kStageRunning;
}

// Destroying a carrier takes every part down with it, without their points.
TEST_F(LargeProgrammes, PartsGoWithTheirCarrierWithoutPoints) {
  struct Case {
    int type, settle, parts;
  } const cases[] = {
      {t::dreadnought, 3, 6},  // dome, gun, two barrels, tower, radar
      {t::battleship, 3, 15},
      {t::crusher, 3, 8},  // two jaws and their guns, engine, piston, its gun, the brow gun
      {t::warship, 3, 5},
  };
  for (const Case& c : cases) {
    SetUp();
    enter(0, c.type, 0, 0);
    step(c.settle);
    const std::vector<int> parts = partsOf(0);
    ASSERT_EQ(parts.size(), static_cast<size_t>(c.parts)) << "type " << c.type;
    kill(0);
    step(3);
    for (int part : parts) {
      EXPECT_NE(enemies.state[part], 2) << "type " << c.type << " part " << enemies.type[part];
      EXPECT_EQ(enemies.score[part], 0) << "type " << c.type << " part " << enemies.type[part];
    }
    stageState = kStageRunning;
  }
}

// As the dreadnought breaks up it gives the screen back and scatters 32
// mines, each on its own; they spread out, arm, and burst into rings.
TEST_F(LargeProgrammes, DreadnoughtScattersMinesAsItBreaksUp) {
  enter(0, t::dreadnought, 0, px(200));
  step(2300);
  ASSERT_EQ(stageState, kStageHeld);
  kill(0);
  step();
  EXPECT_EQ(stageState, kStageRunning);
  std::vector<int> mines = enemiesOfType(t::dreadnoughtMine);
  ASSERT_EQ(mines.size(), 32u);
  for (int m : mines) EXPECT_NE(enemies.groupId[m], enemies.groupId[0]);
  step(40);
  int apart = 0;
  for (int m : mines) {
    apart += std::abs(enemies.x[m] - enemies.x[0]) > px(24) || std::abs(enemies.y[m] - enemies.y[0]) > px(24);
    EXPECT_EQ(enemies.hitClass[m], 2) << "armed";
  }
  EXPECT_GT(apart, 24);
  clearPool(bulletPool);
  step(200);
  EXPECT_TRUE(enemiesOfType(t::dreadnoughtMine).empty());
  EXPECT_GT(liveBullets(), 100) << "each burst into a ring";
}

// The dreadnought's barrels first slide out to full length and kick back 32
// table units with each shell before sliding out again; they fire in turn.
TEST_F(LargeProgrammes, DreadnoughtBarrelsRecoilInTurn) {
  enter(0, t::dreadnought, 0, 0);
  step(3);
  const int gun = enemies.partList(0, 1);
  const int left = enemies.partList(gun, 0), right = enemies.partList(gun, 1);
  ASSERT_EQ(enemies.type[left], t::dreadnoughtBarrel);
  ASSERT_EQ(enemies.type[right], t::dreadnoughtBarrelTip);
  step(20);
  EXPECT_EQ(enemies.started[left], 128);
  step(300);
  std::vector<int> kicks[2];
  for (int f = 0; f < 200; ++f) {
    step();
    for (int k = 0; k < 2; ++k)
      if (enemies.work1[k == 0 ? left : right] == -32) kicks[k].push_back(f);
  }
  ASSERT_GE(kicks[0].size(), 2u);
  ASSERT_GE(kicks[1].size(), 2u);
  EXPECT_EQ(kicks[0][1] - kicks[0][0], 96);
  EXPECT_EQ(std::abs(kicks[1][0] - kicks[0][0]) % 96, 48) << "half a cycle apart";
  stageState = kStageRunning;
}

}  // namespace
