// The interceptor: it slides in from beside the field, shadows the ship from
// one side and fires fans from its two wing muzzles, then climbs away
// shooting. The battleship launches it too, from a side it has lost.
#pragma once

void registerInterceptor();

// A launched interceptor: already active at (x, y), a fighter of its own
// (its own group), crossing toward the far side of the field.
void launchInterceptor(int slot, int x, int y);
