// The settings and long-term counters of the game, kept in one record for the
// life of the process and stored in "save\config_v111.dat".
//
// File layout (little-endian int32, 424 bytes, in the order of the fields
// below up to and including unlockFlags), immediately followed by the check
// value as signed decimal ASCII with no separator and no line end.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

constexpr int kSaveReservedInts = 21;
constexpr int kPlayCountSlots = 8;
constexpr int kUnlockFlags = 64;
constexpr int kSaveDataBytes = 424;

struct SaveData {
  int32_t storyEnabled = 0;        // story demos on (1) / off (0)
  int32_t adultSetting = 0;        // forced to 0 when the edition has no adult content
  int32_t seVolumeSetting = 0;     // 0..255
  int32_t bgmVolumeSetting = 0;    // 0..255
  int32_t effectSetting = 0;       // extra particles on (1) / off (0)
  int32_t enemyScoreSetting = 0;   // show the points of defeated enemies
  int32_t enemyGaugeSetting = 0;   // show enemy life gauges
  int32_t screenshotSetting = 0;   // 0 off, 1 whole picture, 2 playfield only
  int32_t scoreTableSetting = 0;   // score breakdown table in the HUD
  int32_t stageSelectSetting = 0;  // offer the stage select before a run
  int32_t windowSizeSetting = 0;   // window size index 0..7
  int32_t reserved[kSaveReservedInts] = {};
  int32_t playFrames = 0;                   // play time: frames within the current hour
  int32_t playHours = 0;                    // play time: whole hours
  int32_t playCount[kPlayCountSlots] = {};  // finished plays per characterType
  int32_t unlockFlags[kUnlockFlags] = {};   // 0/1 flags of the menus
  int32_t checksum = 0;                     // check value of the last read or write (not part of the 424 bytes)
};

// The game's one record (all zero until loadSaveData).
extern SaveData saveData;

// The record a new file holds: story on, volumes 224, effects on, window size 3.
SaveData defaultSaveData();

// The settings (the first 32 integers: the eleven settings and the reserved
// area) back to their defaults; play time, play counts and unlock flags stay.
void resetSettings(SaveData& data);

// The window size factor of a windowSizeSetting (clamped to 0..7): 1.0, 0.5,
// 0.75, 1.0, 1.5, 2.0, 3.0, 4.0; 1.0 is the doubled 640 x 480 picture.
double windowSizeFactor(int32_t windowSizeSetting);

// 32-bit wrapping sum over the first eight settings (storyEnabled ..
// screenshotSetting), play time, play counts and unlock flags. scoreTableSetting,
// stageSelectSetting, windowSizeSetting and the reserved area are not covered.
int32_t saveDataChecksum(const SaveData& data);

// The whole file for `data`: 424 bytes and the check value computed over them.
std::vector<uint8_t> encodeSaveData(const SaveData& data);

// Reads a file image. Returns true when it is well formed and its stored check
// value matches; `out` then holds the record (checksum = stored value).
// On false `out` is left unchanged.
bool decodeSaveData(std::span<const uint8_t> file, SaveData& out);

// Start-up read of "save\config_v111.dat": on a missing or corrupted file shows
// the 60-frame notice, puts the defaults into saveData and writes the file.
void loadSaveData();

// Computes the check value into saveData.checksum and writes the file
// crash-safely. A failed write is silent; the record in memory stays.
void writeSaveData();
