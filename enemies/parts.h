// The part framework: every enemy with parts (guns, armour, arms, pods)
// builds them from rows of one shape and runs them with one programme
// dispatch (programme.h).
//
// A part type's row gives its start values, how it takes its side of a
// mirrored pair, what else its creation sets, and its programme with its
// parent rule. A carrier creates its parts with spawnChild (they set
// themselves up on their first frame); each frame a part places itself on
// its parent (an offset, hanging at an angle, a side of a pair) and acts by
// phases, reading the state and phase of the parts around it through the
// part list.
#pragma once

#include <span>

#include "enemies/enemy_movement.h"
#include "enemies/enemy_slots.h"
#include "enemies/programme.h"

// How a part made by spawnChild takes its side (`mirror`: 0 left, 1 right).
struct Pairing {
  enum Rule : std::uint8_t { single, byIndex, likeParent } rule = single;
  int firstIndex = 0;  // byIndex: mirror = part index - firstIndex
};
constexpr Pairing kSingle{};
// The part at index `first` is the left one, the next the right one.
constexpr Pairing pairFrom(int first) { return {Pairing::byIndex, first}; }
// On the side of the part that carries it.
constexpr Pairing kParentsSide{Pairing::likeParent, 0};

// What a part type is.
struct PartType {
  int type;
  EnemyStart start;  // heading and draw angle included; the draw layer is the parent's
  Pairing pairing;
  Programme programme;
  // What else its creation sets (after the common set-up), or nullptr.
  void (*created)(int slot, int parent, int index) = nullptr;
};

// Registers every row: spawnChild sets up a part of the row's type by it,
// and the row's programme runs it.
void registerParts(std::span<const PartType> rows);

// The common set-up of a new part (spawnChild has reset the slot): at its
// parent's position, linked into the parent's part list at `index` and into
// its group, with the row's start values, the parent's draw layer and its
// side; state 1, so its programme sets it up on its next frame.
void setUpPart(int slot, int parent, int index, const PartType& row);

// ---- Placement on the parent --------------------------------------------------

// The part's parent slot (its own slot when the link is out of range).
int parentOf(int slot);
// The slot `levels` parents up (its own slot for 0).
int ancestor(int slot, int levels);
// -1 for the left part of a pair (mirror 0), +1 for the right one.
int pairSide(int slot);
// Position = the parent's + (dx, dy) position units.
void followParent(int slot, int dx, int dy);
// Hanging at an angle: hangFromParent (enemy_movement.h).

// ---- The part list --------------------------------------------------------------

// The slot named by owner's part list at `index` (as stored, maybe stale).
int partSlot(int owner, int index);
// The part at `index` still belongs to owner's group and is active or dying.
bool partPresent(int owner, int index);
// The part at `index` is dying, or no longer of owner's group (gone).
bool partFallen(int owner, int index);
// The part at `index` is present, active and has reached `phase`.
bool partReachedPhase(int owner, int index, int phase);
// The slot owner's part list names at `index` is of owner's group and in
// `state` (any slot: it may be the owner's own).
bool partInState(int owner, int index, int state);

// A live enemy starts dying without points: state 3, score 0, deathTimer 0
// and a random spin.
void setDying(int slot);
// The part at `index` of owner starts dying, when it is of the group and active.
void setPartDying(int owner, int index);

// ---- Phases ---------------------------------------------------------------------

// phase = next, with the phase timer back at 0.
void startPhase(int slot, int next);
// Ends the frame of a phased behaviour: the phase timer counts on while the
// phase is the same and restarts at 0 when it changed.
void advancePhaseTimer(int slot, int phaseAtStart);
// hp = maxHp: a part that cannot be destroyed yet.
void holdHp(int slot);
