// An enemy's programme: what it does in each state of its life, run by one
// dispatch for roots, parts and bosses alike. In state 1 it sets itself up
// (its start values, its parts) and turns active; in state 2 it acts,
// usually by numbered phases; in state 3 it runs a death sequence.
//
// A part also names how it goes when whatever carries it goes (its parent
// rule); the dispatch applies the rule before the part acts, so no part
// programme tests its parent itself.
#pragma once

#include <cstdint>

#include "assets/catalogue.h"
#include "world/units.h"

// What a new enemy starts with: the set-up constants, as one row of its
// programme's table. The defaults are those of a fresh slot.
struct EnemyStart {
  int hp = 0;
  int halfWidth = 32, halfHeight = 32;
  int hitClass = hitClass::untouchable;
  int score = 100;
  int dropCount = 0, dropBonus = 0;
  int drawLayer = drawLayer::air;  // parts always take their parent's
  int heading = 0, drawAngle = 0;
  int deathSound = se::kBom1;
  int imageRow = -1;  // -1: the row of its own type
};

// Writes the start values: hp into hp and maxHp, the image row of the
// enemy's type where the row says -1.
void applyStart(int slot, const EnemyStart& start);

// A root enemy's set-up: the slot reset to a fresh object, active, the start
// values and a new group of its own. Its position is kept.
void startRoot(int slot, const EnemyStart& start);

// A root enemy's new group number: the pool's group serial counter, advanced.
int newGroupSerial();

// state 2. Each set-up turns its enemy active at the point its programme
// says: before it creates its parts, or after (a part that finds the pool
// full takes slot 1, which may be its creator's own, so the order is part
// of the programme).
void activate(int slot);

// How a part goes when what carries it goes.
enum class ParentRule : std::uint8_t {
  none,                 // a root, or a wreck that goes its own way
  diesWhenParentStops,  // once the parent is no longer active (or no longer of its group): dying, no points, a random
                        // spin
  diesWhenParentDies,   // once the parent is dying: dying, no points
  followsCarrier,       // freed once the carrier is gone; dying with it (no points, no drops)
};

using ProgrammeStep = void (*)(int slot, int ship);

struct Programme {
  ProgrammeStep setUp;  // state 1; nullptr: nothing to set up, just turns active
  ProgrammeStep act;    // state 2
  ProgrammeStep die;    // state 3
  ParentRule parentRule = ParentRule::none;
};

// One frame of the enemy in `slot` by its state.
void runProgramme(const Programme& p, int slot, int ship);

// Registers `p` as the behaviour of `type`; `p` must live as long as the
// program (a constant table row).
void registerProgramme(int type, const Programme& p);

// Applies a part's parent rule. Returns true when the part went with its
// parent this frame (it does not act then).
bool goesWithParent(int slot, ParentRule rule);
