// Talk lines: the two characters' talk tables and the balloon (screen-effect
// kind 16) that slides in with a line, holds the world until the player
// presses a button, and slides out again.
#pragma once

#include "assets/talk_table.h"
#include "enemies/screen_effects.h"

namespace talk {
constexpr int32_t kStartYAbove = -312 * 1024, kStartYMiddle = 184 * 1024, kStartYBelow = 680 * 1024;
constexpr int32_t kStopYAbove = 0, kStopYBelow = 360 * 1024;
constexpr int kCentreDown = 56;  // the balloon's centre below its y
}  // namespace talk

// One frame of a talk balloon record (called by updateScreenEffects).
void updateTalkBalloon(ScreenEffect& r);
// Draws a talk balloon record (called by drawScreenEffects).
void drawTalkBalloon(const ScreenEffect& r);
