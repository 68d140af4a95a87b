// The orbiter: an air fighter that bobs at one height, throws wide spirals
// and carries a gun arm on each side.
#pragma once

void registerOrbiter();
