// Bullet patterns that several bosses share.
#pragma once

// The mirrored pair, from the fire timer f of the boss in `slot`: two
// points circling 60 pixels from the boss, mirrored left and right, each
// firing one bullet whose angle turns with f (kind 1, speed 32, delay 8).
void mirroredPair(int slot);
