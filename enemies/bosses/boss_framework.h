// What every boss shares: the roster of set-up constants, the set-up helper,
// the boss music, the explosion that ends the stage, and the rows of its
// parts. The parts themselves run on the part framework (parts.h).
#pragma once

#include <cstdint>

#include "assets/tables/enemy_types.h"
#include "enemies/death_sequences.h"
#include "enemies/enemy_movement.h"
#include "enemies/parts.h"
#include "world/game_state.h"
#include "world/object_pool.h"

struct BossRosterEntry {
  int stage;  // whose image rows the boss uses
  int type;   // behaviour type (its schedule type is in the enemy types table)
  int hp;
  int halfWidth, halfHeight;
  int hitClass;  // at set-up
  int score;
  int drops;       // dropCount; every boss adds a drop bonus
  int stageState;  // set at set-up (kStageRunning: the boss sets it later itself)
};

inline constexpr BossRosterEntry kBossRoster[] = {
    {1, enemyType::boss1, 2000, 64, 64, 1, 50000, 5, kStageHeld},
    {2, enemyType::boss2, 8000, 64, 92, 1, 50000, 10, kStageBossMoving},
    {3, enemyType::boss3, 15000, 64, 92, 1, 50000, 10, kStageBossMoving},
    {4, enemyType::boss4, 8000, 64, 92, 1, 50000, 10, kStageRunning},
    {5, enemyType::boss5, 13000, 32, 64, 10, 50000, 32, kStageHeld},
    {6, enemyType::boss6, 20000, 32, 48, 1, 1000000, 32, kStageHeld},
};

// The roster row of a boss type, or nullptr.
const BossRosterEntry* bossRosterFor(int type);

// Stops the music now playing and plays `handle` once from the top as the
// current music.
void playBossMusic(int handle);

// A boss's set-up frame (state 1): a fresh active slot with the roster's
// constants, the air layer, heading down, a new group, the roster's
// stageState, and the boss music. Leaves the boss in phase 0. Parts are the
// caller's.
void setUpBoss(int slot);

// The boss death sequence, once per frame while dying: the boss shudders and
// bursts for 240 frames (every enemy bullet vanishes at the first), then
// explodes and fades; at frame 481 its group is freed and the stage ends
// (stageState 99). Keeps the point where it died in work5 and work6.
void bossExplosion(int slot);

// Every enemy bullet on the screen starts vanishing at animation frame
// `frame`; with `keepVanishing` those already vanishing go on undisturbed.
void vanishEnemyBullets(int frame, bool keepVanishing);

// Ends a boss's phased frame: the phase timer advances (parts.h), and a
// phase change is noted in the test harness's trace as "bossPhase TYPE
// PHASE", so that play-throughs can picture each phase.
void advanceBossPhase(int slot, int phaseAtStart);

// ---- Parts -------------------------------------------------------------------

constexpr int kBossPartDeathFrames = 90;

// A boss part shot down, or gone with the boss: it blows apart.
void bossPartDeath(int slot, int ship);

// The row of a boss part (parts.h): heading down, no drops; hit points, box,
// hit class and points as given; its side of a pair; its programme, which
// turns it active before `setUp` runs (nullptr: nothing more to set up) and
// dies with its parent once the parent stops.
constexpr PartType bossPart(int type, int hp, int halfWidth, int halfHeight, int hitClass, int score, Pairing pairing,
                            ProgrammeStep setUp, ProgrammeStep act) {
  return {type,
          {.hp = hp,
           .halfWidth = halfWidth,
           .halfHeight = halfHeight,
           .hitClass = hitClass,
           .score = score,
           .heading = 256},
          pairing,
          {setUp, act, bossPartDeath, ParentRule::diesWhenParentStops}};
}

// What every second form starts with as it rises out of its dying body:
// `hp` hit points, a 64 x 64 box, shot-proof, 100000 points, five drops
// and the bonus, heading down.
constexpr EnemyStart secondFormStart(int hp) {
  return {.hp = hp,
          .halfWidth = 64,
          .halfHeight = 64,
          .hitClass = hitClass::untouchable,
          .score = 100000,
          .dropCount = 5,
          .dropBonus = 1,
          .heading = 256,
          .deathSound = se::kBom4};
}

// ---- Shared tunings of the bosses' moves ------------------------------------------------

// A boss comes over the ship slowly while it drops fast to its height
// (kBossApproachX, kBossApproachY), closes in on both axes (kBossCloseIn) and
// hops between the anchors it picks (kBossHop). A second form rises out of
// the wreck with kFormRiseX and kFormRiseY.
constexpr Ease kBossApproachX{1024, 8}, kBossApproachY{4096, 256}, kBossCloseIn{2048, 32}, kBossHop{1600, 64};
constexpr Ease kFormRiseX{2048, 64}, kFormRiseY{2048, 256};

// ---- Staying in view -------------------------------------------------------------

// The playfield is wider than the window onto it: the view pans with the
// ship. The field x (position units) at the centre of what a player sees
// while the ship is at `shipX`, worked out from the ship as the view does,
// so that play never reads anything drawing computed.
int viewCentreX(int shipX);
// The x nearest `x` at which a boss reaching `reach` pixels to each side of
// its centre is seen whole (not under the side panels).
int xInView(int x, int shipX, int reach);
// Holds a boss inside the view: past the edge it stops there.
void keepInView(int slot, int shipX, int reach);
