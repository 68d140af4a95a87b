// A quiet play state for the enemy catalogue tests (see CombatState), with
// every enemy behaviour registered and a helper that runs one enemy frame.
#pragma once

#include "enemies/behaviour_table.h"
#include "records/save_data.h"
#include "stages/stages.h"
#include "tests/combat/bullets_fixture.h"
#include "world/game_state.h"

class CatalogueState : public CombatState {
 protected:
  void SetUp() override {
    CombatState::SetUp();
    registerStageBosses();
    cameraLayer = 0;
    saveData.effectSetting = 1;
  }
  void TearDown() override {
    testSwitches = {};
    CombatState::TearDown();
  }

 public:
  // An enemy of `type` as the schedule enters it, before its set-up frame.
  static void enter(int slot, int type, int x, int y) {
    enemies.state[slot] = 1;
    enemies.type[slot] = type;
    enemies.x[slot] = x;
    enemies.y[slot] = y;
  }
  // One frame of every active enemy, in slot order as the enemy loop runs them.
  static void step() {
    for (int slot = 0; slot < enemyPool.slotsInUse(); ++slot)
      if (enemies.state[slot] != 0)
        if (Behaviour b = behaviourFor(enemies.type[slot])) b(slot, 0);
  }
  static void step(int frames) {
    for (int f = 0; f < frames; ++f) step();
  }
  static int liveParticles() {
    int n = 0;
    for (int s = 0; s < kParticleCapacity; ++s) n += particlePool.field[field::state][s] != 0;
    return n;
  }
};
