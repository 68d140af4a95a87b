// The front-end scenes the scene flow runs. Each is a blocking call: it makes
// the scene, runs its frames until the player chooses, and destroys it.
#pragma once

// The title menu. 1 = start a new game; 2 = play the replay it loaded into the
// run state. Its quit item does not return: it ends the process.
int runMenuTitle();
// The game mode select: 0 Easy, 1 Normal, 2 Hard, 3 score attack.
int runSelectGameMode();
// The character select: the chosen character id 0..5.
int runSelectChara();
// The yes/no confirmation before a game-data reset: 0 = yes, 1 = no.
int runSelectYnc();

// Easy only: the equipment screen before the character select.
void runWeaponSelect();
// The stage select: the chosen stage number (1-based).
int runStageSelect();
// Plays story demo `demo`.
void runStoryDemo(int demo);

// The pause menu; 2 = quit the stage.
int runPauseMenu();
// The continue prompt: 1 = continue.
int runMenuContinue();

// After a live run.
void runRankingEntry(int mode, int score, int character, int fps);
void runReplaySave();
