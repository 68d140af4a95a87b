// The stages: each stage's row (sheets, map, camera, music, scroll rule) in
// its own folder, found by id.
#pragma once

#include "world/stage_info.h"

// nullptr for an id without stage data (7..10 and anything else).
const StageInfo* stageInfoFor(int stageId);

// Stage 1's scroll rule (the extra stage shares it): scroll or stop, and
// layer 0 repeats every 56 cells.
void stage1Scroll(int layer);

// Registers every enemy behaviour with the stages' bosses and their parts
// last (a boss's own programme replaces a generic one). Idempotent.
void registerStageBosses();
// Each stage's boss, in its folder.
void registerBossStage1();
void registerBossStage2();
void registerBossStage3();
void registerBossStage4();
void registerBossStage5();
void registerBossStage6();

// Each stage's row, defined in its folder.
extern const StageInfo kStage1, kStage2, kStage3, kStage4, kStage5, kStage6, kStageExtra;
