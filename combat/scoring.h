// The one routine through which points are added, with the difficulty factor,
// the per-stage breakdown, the points ring, stage gold and extra lives.
#pragma once

#include "world/run_state.h"

// Adds `points` (already multiplied by the caller's rates) in `category`.
// Grants at most one extra life per call.
void addScore(int points, ScoreCategory category);

// `points` after the difficulty factor: Easy scales by the equipment score
// rate, Hard by 1.5, anything else leaves it as it is.
int difficultyFactor(int points, int difficultyValue, int scoreRate);

// The usual caller-side amount: ((base * difficultyRate) / 10 * scoreMultiplier) / 10.
int ratedPoints(int base);
