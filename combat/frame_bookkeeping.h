// The per-frame bookkeeping after the items: the camera follows the ship, the
// cancel chain times out, the screen shake springs back, colours cycle.
#pragma once

void updateFrameBookkeeping();
