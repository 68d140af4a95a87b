// The twin spiral: a heavy fighter that sinks slowly down the screen turning
// two three-armed spirals in opposite senses, with a gun pod on each side.
#pragma once

void registerTwinSpiral();
