// The scenes the scene flow calls. Each is a blocking call that runs its own
// frames. Scenes that are not built yet stand in (app/stand_ins/) as the least
// that lets the flow go on; their real versions replace those files.
#pragma once

// Easy only: the equipment screen before the character select.
void runWeaponSelect();
// Returns the chosen stage number (1-based).
int runStageSelect();
// Plays story demo `demo`.
void runStoryDemo(int demo);

// One stage: set-up (banner, music, map, schedule, pools, srand(1)), the play
// loop until stageOver, and the release of the stage's images.
void stageSetup(int id);
void playLoop();
void releaseStageImages();

// The pause menu; 2 = quit the stage.
int runPauseMenu();

// After a stage.
void runStageClearTally();
void runContinueScene();
void runGameOverSummary();

// After a live run.
void runRankingEntry(int mode, int score, int character, int fps);
void runReplaySave();
