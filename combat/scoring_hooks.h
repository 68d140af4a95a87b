// Scoring pieces other code calls every frame.
#pragma once

// Counts down the bullet-cancel chain timer.
void updateCancelTimer();
