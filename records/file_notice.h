// The short on-screen notice shown when a save file is missing or damaged,
// before the file is recreated.
#pragma once

#include <cstdint>

// Draws the two lines in bitmap font 1 at (16, 16) and (16, 32) for `frames`
// frames, ending each frame.
void showFileNotice(const char* line1, const char* line2, int frames);

// The same with two numbers below, at (16, 48) and (16, 64): the check value
// computed over the file and the one stored in it.
void showFileNoticeWithValues(const char* line1, const char* line2, int frames, int32_t computed, int32_t stored);
