// Small pieces of behaviour that many enemy families share.
#pragma once

// Sparks rising from a dying enemy, called once per frame while it dies:
// counts `timer` up and, between 60 and 300 frames into the death, now and
// then throws one spark upward from a random point of its box. Does nothing
// while the extra-effects setting is off.
void sprinkleDeathSparks(int slot);
