// The screen mode chosen with Alt+Enter, kept beside the configuration in
// "save\window_mode.dat" so that the choice survives a restart.
//
// File layout: exactly 4 bytes, one little-endian int32: 1 = full screen,
// 0 = window. Any other content (short, long or another value) reads as a
// window.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

constexpr int kWindowModeBytes = 4;

std::vector<uint8_t> encodeWindowMode(bool fullscreen);
// True when the file asks for full screen.
bool decodeWindowMode(std::span<const uint8_t> file);

// True when "save\window_mode.dat" asks for full screen (false when missing).
bool readWindowMode();
// Writes the file crash-safely; a failed write is silent.
void writeWindowMode(bool fullscreen);
