// The state every layer of play reads: the run record, where the run stands
// (stage, difficulty, character), the stage's state and the frame counters.
// The scene flow (app/) writes most of it; play code reads it. It lives here,
// low in the layers, so that play code never reaches up to the scene flow.
#pragma once

#include <cstdint>

#include "world/run_state.h"

constexpr int kStageOrderRows = 8;
constexpr int kStageOrderColumns = 7;
constexpr int kStageIdEnd = 99;  // the run ends at this stage id

// The values of stageState, which the stage's scroll rule reads each frame.
constexpr int kStageRunning = 0;  // the camera moves at the stage's speeds
// A boss or a large enemy holds the screen. Under scrollOrStop, the rule of
// every stage, the camera stops; under defaultScrollRule (a stage id without
// a row) the same value instead sends each layer on once at 16 times its speed.
constexpr int kStageHeld = 1;
// A boss fights while the camera moves on (the bosses of stages 2 and 3);
// stage 2's rule swings its map back and forth meanwhile.
constexpr int kStageBossMoving = 2;
constexpr int kStageFinished = 99;  // the boss's last form is destroyed: the stage ends

extern int32_t replayPlayback;  // 1 while a replay plays (or after the run was quit)
extern int32_t attractDemo;  // 1 while the title's attract demo plays: a direction takes it over, any other key ends it
extern int32_t stageOver;    // the play loop ends after this pass
extern int32_t runOver;      // the stage sequence ends after this stage
extern int32_t stageState;   // kStageRunning, kStageHeld, kStageBossMoving or kStageFinished
extern int32_t stageId;
extern int32_t stageCount;
extern int32_t stageOrderRow;
extern int32_t stageOrderTable[kStageOrderRows][kStageOrderColumns];
extern int32_t difficulty;
extern int32_t character;
extern int32_t allCleared;
extern int32_t adultEdition;
extern int32_t adultContent;
extern int32_t loopFrames;  // passes of the play loop in this run (frame-rate average)
extern int32_t runFrame;    // updated frames of the run; indexes the input log
extern int32_t playTimeMs;
extern int32_t averageFps;

// The play loop's action flags of this frame: the directions, plus 16 << k
// for every key-configuration slot k whose button is held.
extern int32_t actionFlags;

// The developer switches of the play loop (the title's hidden key sequence or
// --debug turns `enabled` on; F1 and F2 toggle the others in play).
struct DebugSwitches {
  int32_t enabled = 0;      // debug keys and overlays active
  int32_t keyCooldown = 0;  // frames before the next debug key is taken
  int32_t noMiss = 0;       // a hit costs nothing ("ZOMBI")
  int32_t noHit = 0;        // the ship cannot be hit at all
};
extern DebugSwitches debugState;

// Switches that only tests set: the game leaves them off, so that with them
// off a test runs play (and its random numbers) as the game does.
struct TestSwitches {
  // Enemies' explosions spawn no particles and so draw no random numbers:
  // for tests that count draws or particles of their own.
  int32_t noEnemyBursts = 0;
};
extern TestSwitches testSwitches;

// The camera hold of a screen-holding enemy, and its release when the enemy
// leaves or dies.
inline void holdCamera() { stageState = kStageHeld; }
inline void releaseCamera() { stageState = kStageRunning; }
