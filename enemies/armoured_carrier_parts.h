// What the armoured carrier and its parts share (see armoured_carrier.h).
#pragma once

// Behaviours and child set-ups of the parts, types 36..41.
void registerArmouredCarrierParts();

// Fixed to the ground: x += the camera layer's field 1 + vx, y += its speed
// + vy.

// phase = next, with the phase timer back at 0.
void startPhase(int slot, int next);

// Whether `part` (a part-list entry, any value) is an enemy of this group
// in the given state.
bool isMemberInState(int part, int group, int state);
