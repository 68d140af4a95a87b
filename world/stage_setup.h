// Setting up a stage before its play loop, and releasing its images after.
#pragma once

// The stage-6 boss music loaded by its set-up (-1 on other stages).
extern int stageBossMusic;
// Per-stage view and scroll values (stage ids 1..6 and 11).
struct StageInfo {
  int stageId;
  const char* tileSheet;
  const char* mapFile;
  int baseSpeed[3];
  int cameraLayer;
  int musicEntry;
};
// nullptr for an id without stage data (7..10 and anything else).
const StageInfo* stageInfoFor(int stageId);
