// The front-end scenes the scene flow runs. Each is a blocking call: it makes
// the scene, runs its frames until the player chooses, and destroys it.
#pragma once

// The title menu. 1 = start a new game; 2 = play the replay it loaded into the
// run state. Its quit item does not return: it ends the process.
int runMenuTitle();
// What the selects before a run return when the player backs out with Esc:
// the mode select leads back to the title, the character select back to the
// mode select, the stage select back to the character select.
constexpr int kBackOut = -1;
// The game mode select: 0 Easy, 1 Normal, 2 Hard, 3 score attack; kBackOut.
int runSelectGameMode();
// The character select: the chosen character id 0..5; kBackOut.
int runSelectChara();
// The yes/no confirmation before a game-data reset: 0 = yes, 1 = no.
int runSelectYnc();
// The same before the ranking's scores are reset.
int runScoreResetQuestion();

// Easy only: the equipment screen before the character select. Leaves the
// chosen levels in run.equipment and the score rate in run.scoreRate.
void runWeaponSelect();
// The stage select: the chosen stage number (1-based); the stage under the
// cursor after 300 frames without a choice; kBackOut.
int runStageSelect();
// Plays story demo `demo`.
void runStoryDemo(int demo);

// The pause menu: 0 = back to the game, 3 = back to the title (the stage
// and the run end). Its manual and configuration rows return to it.
constexpr int kPauseBackToGame = 0, kPauseBackToTitle = 3;
int runPauseMenu();
// The continue prompt: 1 = continue, 2 = not (also after 600 frames).
int runMenuContinue();

// After a live run: offers the run to the local board of its mode (0..8).
// A score of at least the board's 100th place opens the name entry and
// replaces that place with the run (the run's stage breakdown included); the
// caller then sorts the board and writes the table.
void rankingEntry(int board, int score, int character, int fps, int magicCount, int missCount, int magicBonusCount,
                  int crabMedalCount);
void runReplaySave();
