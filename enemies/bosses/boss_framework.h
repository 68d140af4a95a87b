// What every boss shares: the roster of set-up constants, the set-up helper,
// the boss music, the part-list tests its phases read, and the explosion
// that ends the stage.
#pragma once

#include <cstdint>

#include "enemies/death_sequences.h"
#include "world/object_pool.h"

struct BossRosterEntry {
  int stage;          // whose image rows the boss uses
  int type;           // behaviour type
  int schedule;       // the map's schedule type
  int hp;
  int halfWidth, halfHeight;
  int hitClass;       // at set-up
  int score;
  int drops;          // dropCount; every boss adds a drop bonus
  int stageState;     // set at set-up (0: the boss sets it later itself)
};

inline constexpr BossRosterEntry kBossRoster[] = {
    {1, 200, 112, 2000, 64, 64, 1, 50000, 5, 1},
    {2, 232, 113, 8000, 64, 92, 1, 50000, 10, 2},
    {3, 250, 114, 15000, 64, 92, 1, 50000, 10, 2},
    {4, 270, 115, 8000, 64, 92, 1, 50000, 10, 0},
    {5, 290, 116, 13000, 32, 64, 10, 50000, 32, 1},
    {6, 300, 117, 20000, 32, 48, 1, 1000000, 32, 1},
};

// The roster row of a boss type, or nullptr.
const BossRosterEntry* bossRosterFor(int type);

// Stops the music now playing and plays `handle` once from the top as the
// current music.
void playBossMusic(int handle);

// A boss's set-up frame (state 1): the slot reset, the roster's constants,
// the air layer, heading down, a new group, the roster's stageState, and the
// boss music. Leaves the boss in state 2, phase 0. Parts are the caller's.
void setUpBoss(int slot);

// The boss death sequence, once per frame while dying: the boss shudders and
// bursts for 240 frames (every enemy bullet vanishes at the first), then
// explodes and fades; at frame 481 its group is freed and the stage ends
// (stageState 99). Keeps the point where it died in work5 and work6.
void bossExplosion(int slot);

// ---- Part lists: what the phases of a boss and its parts read -------------

// The slot named by owner's part list at `index` (as stored, maybe stale).
int partSlot(int owner, int index);
// The part at `index` still belongs to owner's group and is active or dying.
bool partPresent(int owner, int index);
// The part at `index` is dying, or no longer of owner's group (gone).
bool partFallen(int owner, int index);
// The part at `index` is present, active and has reached `phase`.
bool partReachedPhase(int owner, int index, int phase);

// A live enemy starts dying without points: state 3, score 0, deathTimer 0
// and a random spin.
void setDying(int slot);
// The part at `index` of owner starts dying, when it is of the group and active.
void setPartDying(int owner, int index);
// A part whose parent is no longer active dies with it. Returns true when
// the part started dying.
bool dieWithParent(int slot);

// Shared movement steps: easing on both axes, the edge turn (m pixels from
// the field's sides) and the velocity added to the position.
void easeToward(int slot, int targetX, int targetY, int maxSpeed, int accel);
void edgeTurn(int slot, int margin);
void moveByVelocity(int slot);
// Whether the enemy is within `pixels` of (x, y) on both axes.
bool near(int slot, int x, int y, int pixels);

// ---- Parts -------------------------------------------------------------------

// Set-up constants of a boss part, as spawnChild creates it.
struct BossPartConstants {
  int type;
  int hp;
  int halfWidth, halfHeight;
  int hitClass;
  int score;
  int pairFirstIndex;  // parts made in pairs: mirror = index - this; -1 for single parts
};

// A part as spawnChild makes it: at its parent's position, linked into the
// parent's part list at `index`, of the parent's group and layer, with the
// constants `c`; heading down, no drops; state 1 (its own set-up runs next).
void setUpBossPart(int slot, int parent, int index, const BossPartConstants& c);

// hp = maxHp: a part that cannot be destroyed yet.
void holdHp(int slot);
// Ends the frame of a phased behaviour: the phase timer counts on while the
// phase is the same and restarts at 0 when it changed.
void advancePhaseTimer(int slot, int phaseAtStart);
// The enemy's parent's slot (its own slot when the link is out of range).
int parentOf(int slot);

// s = 2 * mirror - 1: -1 for the left part of a pair, +1 for the right.
int pairSide(int slot);
// Position = the parent's + (dx, dy) position units.
void followParent(int slot, int dx, int dy);
// The slot `levels` parents up (its own slot for 0).
int ancestor(int slot, int levels);

constexpr int kBossPartDeathFrames = 90;

// The frame of a boss part: its set-up (then active), each active frame
// unless its parent has gone (it then dies with it), and its death (blow
// apart).
template <void (*SetUp)(int), void (*Active)(int, int)>
void bossPartFrame(int slot, int ship) {
  switch (enemies.state[slot]) {
    case 1:
      enemies.state[slot] = 2;
      SetUp(slot);
      return;
    case 2:
      if (dieWithParent(slot)) return;
      Active(slot, ship);
      return;
    case 3: blowApartDeath(slot, kBossPartDeathFrames); return;
    default: return;
  }
}

inline void noPartSetUp(int) {}
