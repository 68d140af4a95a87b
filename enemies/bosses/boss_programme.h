// A plain boss programme shared by the bosses of stages 2 to 6 until their
// full programmes exist: the boss enters and announces itself, then cycles
// through three attack phases while swaying around the ship; it is
// shootable from the end of its entry. A boss with a second form leaves it
// behind when it dies, and the second form's explosion ends the stage.
#pragma once

#include "enemies/behaviour_table.h"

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

// One frame of a boss running `p`.
void runBossProgramme(const BossProgramme& p, int slot, int ship);

// The set-up of a second form as the dying body creates it, and its frame.
void setUpSecondForm(const SecondFormProgramme& p, int slot, int parent, int index);
void runSecondForm(const SecondFormProgramme& p, int slot, int ship);

// Registers a boss running programme `P`, and the second form `S` it leaves.
template <const BossProgramme& P>
void registerBossProgramme() {
  registerBehaviour(P.type, [](int slot, int ship) { runBossProgramme(P, slot, ship); });
}
template <const BossProgramme& P, const SecondFormProgramme& S>
void registerBossProgramme() {
  registerBossProgramme<P>();
  registerBehaviour(S.type, [](int slot, int ship) { runSecondForm(S, slot, ship); });
  registerChildSetup(S.type, [](int slot, int parent, int index) { setUpSecondForm(S, slot, parent, index); });
}

// Registration of the bosses of stages 2..6 (one file each).
void registerBossStage2();
void registerBossStage3();
void registerBossStage4();
void registerBossStage5();
void registerBossStage6();

// Every boss: stage 1's and the rest.
void registerBosses();
