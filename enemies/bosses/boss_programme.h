// A plain boss programme shared by the bosses of stages 2 to 6 until their
// full programmes exist: the boss enters and announces itself, then cycles
// through three attack phases while swaying around the ship; it is
// shootable from the end of its entry. A boss with a second form leaves it
// behind when it dies, and the second form's explosion ends the stage.
#pragma once

#include "enemies/parts.h"
#include "world/object_pool.h"

namespace volleyShape {
constexpr int ring = 0;   // `count` bullets all round, turning from volley to volley
constexpr int fan = 1;    // `count` bullets 32 units apart, centred on the ship
constexpr int sweep = 2;  // `count` pairs unfolding from straight down to both sides
}

struct BossVolley {
  int shape;
  int cycle;   // frames between volleys
  int count;
  int kind, speed;
  int sound;   // shot sound 1..6
};

namespace bodyDeath {
constexpr int blowApart = 0, fall = 1, explosion = 2;
}

struct BossProgramme {
  int type;
  int startY, hoverY;        // pixels
  int arrivalTalk, deathTalk;  // talk keys, -1 for none
  bool ridesCamera;          // moves with the camera layer (a shuttling map)
  bool stageMusic;           // the stage's own boss music instead of the shared one
  int phaseFrames;           // length of each attack phase
  BossVolley volleys[3];     // one per attack phase, in turn
  int secondForm;            // type created when the body dies, 0 for none
  int death;                 // bodyDeath
};

struct SecondFormProgramme {
  int type;
  int hp;
  int startScale;            // 16.16; grows to full size during the entry
  int deathTalk;
  int phaseFrames;
  BossVolley volleys[3];
};

// The three steps of a boss body running `p`.
void bodySetUp(const BossProgramme& p, int slot);
void bodyActive(const BossProgramme& p, int slot, int ship);
void bodyDying(const BossProgramme& p, int slot);

// A second form's start values, as the dying body creates it (its scale
// grows from the programme's start), and its steps.
constexpr EnemyStart secondFormStart(const SecondFormProgramme& p) {
  return {.hp = p.hp,
          .halfWidth = 64,
          .halfHeight = 64,
          .hitClass = hitClass::untouchable,
          .score = 100000,
          .dropCount = 5,
          .dropBonus = 1,
          .heading = 256,
          .deathSound = se::kBom4};
}
void secondFormActive(const SecondFormProgramme& p, int slot, int ship);
void secondFormDying(const SecondFormProgramme& p, int slot);

// The programme of a boss running `P`, and the part row of the second form
// `S` it leaves.
template <const BossProgramme& P>
struct BossBody {
  static void setUp(int slot, int) { bodySetUp(P, slot); }
  static void act(int slot, int ship) { bodyActive(P, slot, ship); }
  static void die(int slot, int) { bodyDying(P, slot); }
  static constexpr Programme kProgramme{setUp, act, die};
};
template <const SecondFormProgramme& S>
struct SecondForm {
  static void created(int slot, int, int) { enemies.scale[slot] = S.startScale; }
  static void act(int slot, int ship) { secondFormActive(S, slot, ship); }
  static void die(int slot, int) { secondFormDying(S, slot); }
  // It rises out of the wreck on its own: nothing to set up, and it does not
  // go with the body it came from.
  static constexpr PartType kRow{S.type, secondFormStart(S), kSingle, {nullptr, act, die}, created};
};

// Registers a boss running programme `P`, and the second form `S` it leaves.
template <const BossProgramme& P>
void registerBossProgramme() {
  registerProgramme(P.type, BossBody<P>::kProgramme);
}
template <const BossProgramme& P, const SecondFormProgramme& S>
void registerBossProgramme() {
  registerBossProgramme<P>();
  registerParts({&SecondForm<S>::kRow, 1});
}
