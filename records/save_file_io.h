// Reading and writing the files of the save folder. Reads are bounded, so a
// huge file cannot exhaust memory: each format knows how long a good file can
// be, and anything longer is read just far enough to be rejected.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Longest check value text: "-2147483648".
constexpr size_t kCheckTextMaxBytes = 11;

// Reads at most maxBytes + 1 bytes of a save file (a game path such as
// "save\\key.dat"). False when the file cannot be opened.
bool readSaveFile(const char* sjisPath, size_t maxBytes, std::vector<uint8_t>& out);

// Writes a whole save file crash-safely. False when it could not be written.
bool writeSaveFile(const char* sjisPath, const std::vector<uint8_t>& bytes);

// How many damaged copies of one file are kept: "NAME.damaged", then
// "NAME.damaged.1" ... "NAME.damaged.7".
constexpr int kDamagedCopies = 8;

// Moves a damaged save file aside before the game writes a new file in its
// place, so that nothing a player had is lost without a trace. The first
// damaged copy is "NAME.damaged", later ones "NAME.damaged.1", ".2" ... in
// the order they were made; an earlier copy is never overwritten. With all
// kDamagedCopies names taken the oldest copy is dropped and the others move
// down one name. False when there was nothing to move or it could not be
// moved.
bool keepDamagedSaveFile(const char* sjisPath);
