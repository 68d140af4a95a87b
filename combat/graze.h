// The graze and hit test of one enemy bullet against the ship.
#pragma once

// Grazes within 72 pixels (once per bullet: gauge, magic gauge, spark) and
// hits within the two radii. Skipped while the ship is invincible or its
// closing sequence runs.
void grazeAndHitTest(int slot);

// Graze circle radius in pixels.
constexpr int kGrazeRadius = 72;
