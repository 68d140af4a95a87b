// The shared graphics, sound effects and music: loaded once at start-up and
// kept for the life of the process. Sheets are cut by the shared cut tables
// (assets/tables/cuts.h, ui_cuts.h), so the data generator draws exactly the
// cells the game cuts.
#pragma once

#include <cstdint>
#include <string>

#include "assets/tables/cuts.h"

// ---- Images ------------------------------------------------------------------

// Whole-sheet handles, kept while their cells are in use.
namespace sheet {
constexpr int kPlayer = 0, kItems = 1, kCommonEnemies = 2, kMessage = 3, kBossMessage = 4, kTitle = 5, kPlayerShots = 6,
              kEnemyBullets = 7, kExplosion = 8, kHud = 9, kOptions = 10, kFace01 = 11, kFace02 = 12, kWindow = 13,
              kSidePanels = 14, kCount = 15;
}
extern int sheetImages[sheet::kCount];

// 0 title backdrop, 1 and 2 title pictures, 3 logo, 4 wall backdrop,
// 5 configuration backdrop.
constexpr int kMenuImages = 6;
extern int menuImages[kMenuImages];

// HUD lists: 0 magic gauge label, 1 graze gauge label, 2 gauge bar, 3 emblem
// and replay sign, 4 life icons (8), 5 magic icons (8), 6 enemy gauge bar,
// 7 enemy gauge frame, 8 player gauge frame.
constexpr int kHudLists = 9;
constexpr int kHudListLength = 8;
extern int hudImages[kHudLists][kHudListLength];

// Message-window parts: 0 corners (4), 1 edges (4), 2 fill, 3 title bar.
extern int windowImages[4][4];
// 0 left and 1 right in play, 2 left and 3 right on the end scenes.
extern int sidePanels[4];
// Two face sets; face (row r, column c) is at index 8r + c.
constexpr int kFaceSetLength = 40;
extern int faceImages[2][kFaceSetLength];
// Rows of 8 entries: row 0 warning band frames and card, row 1 talk balloon,
// rows 5..12 the current stage's name plates and pictures.
constexpr int kBossMessageRows = 13;
constexpr int kBossMessageColumns = 8;
extern int bossMessageImages[kBossMessageRows][kBossMessageColumns];

// Start-up: loads and cuts every shared sheet and the menu images. A missing
// image ends the game with the missing-image message.
void loadSharedSheets();
// The same, but returns the game path of the first image that failed to load
// instead of ending the game ("" when everything loaded).
std::string tryLoadSharedSheets();

// Stage set-up: the explosion sheet (variant 1 from stage id 5 on, else 0)
// into sheetImages[kExplosion] and the particle / enemy-bullet tables. A
// missing sheet ends the game.
void loadExplosionSheet(int variant);
// Releases the explosion cells and sheet (after each stage).
void releaseExplosionSheet();

// Loads a sheet by its cut table (from `path`, the sheet's own or its
// variant) and stores every cell in its table; tile cells go to `tiles`
// (256 entries) when given. Returns the sheet handle, or -1 when the file
// cannot be loaded (nothing is stored then).
int loadCutSheet(const cuts::Sheet& sheet, const char* sjisPath, int* tiles = nullptr);
// Releases every cell a cut table stored, and clears those table entries.
void releaseCutCells(const cuts::Sheet& sheet, int* tiles = nullptr);

// ---- Sound effects -------------------------------------------------------------

// Slots of seSounds: bank A slot n is n, bank B slot n is 10 + n; the six shot
// sounds follow. Empty slots (0, 2, 10, 18) hold -1.
namespace se {
constexpr int kHit = 1, kGet1 = 3, kPowerUp = 4, kMid03 = 5, kMid04 = 6, kOtoSave = 7, kExtend = 8;
constexpr int kBom1 = 11, kBom2 = 12, kBom3 = 13, kBom4 = 14, kBom5 = 15, kGetCoin = 16, kBom6 = 17;
constexpr int kBomJiki = 19, kGraze = 20, kMt1 = 21, kMt2 = 22, kMt3 = 23, kBomber = 24, kMt4 = 25, kJisin = 26;
constexpr int kShot1 = 27;  // kShot1 + k - 1 is "wav_shot_0k.wav", k = 1..6
constexpr int kCount = 33;
constexpr int shot(int k) { return kShot1 + k - 1; }
}  // namespace se

extern int seSounds[se::kCount];
// The boss music "sound\ogg_boss.ogg", loaded at start-up (-1 if missing).
extern int bossMusic;
// A stage's own boss music, loaded by that stage's set-up and released after
// it (-1 when the stage has none).
extern int stageBossMusic;

extern int seVolume;   // 0..255
extern int bgmVolume;  // 0..255

// Start-up: loads every sound effect and the boss music. Missing sounds are
// not reported; their slots hold -1 and never play.
void loadSharedSounds();
// Stops the effect in `slot` and plays it once from the top (invalid or
// empty slots do nothing).
void playSe(int slot);
// Applies seVolume to every effect.
void applySeVolume();

// ---- Music ---------------------------------------------------------------------

constexpr int kMusicEntries = 23;
struct MusicEntry {
  const char* file;  // under "sound\", nullptr for an empty entry
  int handle;        // last loaded handle, -1 before
  int loopStartMs;
};
extern MusicEntry musicTable[kMusicEntries];
// Handle of the music now playing (-1 none).
extern int currentBgm;

// Stops the current music and plays entry k looped (a new handle each time).
void playMusic(int k);
// Stops the current music and plays the loaded handle h once; the play loop
// restarts currentBgm whenever it has stopped.
void playLoadedMusic(int h);
// Applies bgmVolume to the music now playing.
void applyBgmVolume();
