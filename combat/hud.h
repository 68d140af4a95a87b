// The head-up display drawn over the play screen, and its layout rules.
#pragma once

// Life icons: `large` icons for the tens, then `small` for the units.
struct LifeIcons {
  int large, small;
};
constexpr LifeIcons lifeIcons(int lives) { return {lives / 10, lives % 10}; }
// Widths in pixels of the two gauge bars.
constexpr int magicGaugeWidth(int magicGauge) { return magicGauge * 110 / 1280; }
constexpr int grazeGaugeWidth(int grazeGauge) { return grazeGauge * 110 / 255; }

// Side panels, lives, magic, gauges, score, mode, icons, score table, gold,
// frame rate and the debug overlays.
void drawHud();
// Releases the gauge bars cut for the last frame.
void releaseHudBars();
