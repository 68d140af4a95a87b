// The enemy catalogue's quiet play state with a playfield of its own: a view
// 13 cells wide, an empty map (no walls, no road) and the ship far below.
#pragma once

#include <vector>

#include "tests/enemies/catalogue_fixture.h"
#include "world/map_file.h"
#include "world/playfield.h"
#include "world/stage_map.h"

class ProgrammeState : public CatalogueState {
 protected:
  void SetUp() override {
    CatalogueState::SetUp();
    if (!saved) {  // tests call SetUp again for each case of a table
      saved = true;
      savedFieldWidth = fieldWidth;
      savedViewColumns = mapViewColumns;
    }
    decodeStageMap({}, stageMap);
    clearPool(scrollPool);
    mapViewColumns = 13;
    fieldWidth = 640;
    stageState = kStageRunning;
  }
  // Other tests expect the playfield they found.
  void TearDown() override {
    stageState = kStageRunning;
    fieldWidth = savedFieldWidth;
    mapViewColumns = savedViewColumns;
  }

 private:
  bool saved = false;
  int savedFieldWidth = 0, savedViewColumns = 0;

 public:
  // The active enemies of `type`, in slot order.
  static std::vector<int> enemiesOfType(int type) {
    std::vector<int> out;
    for (int s = 0; s < kEnemyCapacity; ++s)
      if (enemies.state[s] == 2 && enemies.type[s] == type) out.push_back(s);
    return out;
  }
  // A wall in every cell of the map.
  static void wallEveryCell() {
    for (auto& column : stageMap.cell)
      for (auto& row : column) row[1] = 5;
  }
  // The active members of the enemy's group, itself left out.
  static std::vector<int> partsOf(int root) {
    std::vector<int> out;
    for (int s = 0; s < kEnemyCapacity; ++s)
      if (s != root && enemies.state[s] == 2 && enemies.groupId[s] == enemies.groupId[root]) out.push_back(s);
    return out;
  }
  // Steps until a bullet flies or waits (at most `limit` frames); returns the
  // frame it came on, counted from 1, or 0 when none came.
  static int framesToFirstBullet(int limit) {
    for (int f = 1; f <= limit; ++f) {
      step();
      if (liveBullets() > 0) return f;
    }
    return 0;
  }
  static void kill(int slot) {
    enemies.state[slot] = 3;
    enemies.deathTimer[slot] = 0;
    enemies.timer[slot] = 0;
  }
};
