// The stage scenes the scene flow calls. Each is a blocking call that runs
// its own frames. The menu screens it calls are in frontend/scenes.h.
#pragma once

// One stage: set-up (banner, music, map, schedule, pools, srand(1)), the play
// loop until stageOver, and the release of the stage's images.
void stageSetup(int id);
void playLoop();
void releaseStageImages();

// After a stage.
void runStageClearTally();
void runContinueScene();
void runGameOverSummary();
