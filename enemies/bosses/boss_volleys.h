// Volleys that more than one boss fires. Each is a plain function of a
// start point and a counter, so a boss decides when (its fire gate) and
// with which sound; these only place the bullets.
#pragma once

// Two bullets from points circling 60 pixels around (x, y) (position units),
// one on each side and mirrored left and right, flying out at angles that
// turn at another rate: over many frames the pair draws two mirrored
// whorls. `f` is the firing boss's fire counter (it only ever counts up).
void mirroredPair(int x, int y, int f);

// Two rings of 16 from 64 pixels left and right of (x, y), each repeated
// eight times, a little faster, later and turned 4 units further each time
// (the left point's rings turning one way, the right point's the other),
// every ring aimed at ship `ship` from its own point: 256 bullets.
void doubleRingFan(int x, int y, int ship);
