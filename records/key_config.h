// The button assignment of the eight actions, stored in "save\key.dat" as
// exactly 32 bytes: the slots in order as little-endian int32, no header and
// no check value.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

constexpr int kKeySlots = 8;
constexpr int kKeyConfigBytes = kKeySlots * 4;

// Slot k holds the raw input-word mask of the button doing action k:
// 0 shot / OK, 1 magic / cancel, 2 rapid fire, 3 fourth action bit, 4 pause,
// 5 screenshot, 6 unused, 7 debug extra life.
extern int32_t keyConfig[kKeySlots];

// Button k + 1 by default: 16, 32, ..., 2048.
constexpr int32_t defaultKeyMask(int slot) { return 16 << slot; }
// True when the mask is exactly one of the eight button bits 16..2048.
constexpr bool isOneButton(int32_t mask) { return mask >= 16 && mask <= 2048 && (mask & (mask - 1)) == 0; }
void setDefaultKeyConfig(int32_t (&slots)[kKeySlots]);

std::vector<uint8_t> encodeKeyConfig(const int32_t (&slots)[kKeySlots]);
// False (slots unchanged) when the file is shorter than 32 bytes; bytes after
// the 32nd are ignored. A slot that does not hold exactly one button bit gets
// its default: a slot of 0 would let every menu decide with no key pressed,
// and one of all bits would never equal a single press.
bool decodeKeyConfig(std::span<const uint8_t> file, int32_t (&slots)[kKeySlots]);

// Start-up read; an unreadable or short file gives the defaults, which are
// then written.
void readKeyConfig();
// Writes the 32 bytes crash-safely; a failed write is silent.
void writeKeyConfig();
