// The ship at the start of each stage.
#pragma once

// Places the ship at (0, 400 px) with its options and resets its per-stage values.
void resetPlayerForStage();
