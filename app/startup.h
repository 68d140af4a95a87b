// Start-up in its fixed order, the splash, and the title loop.
#pragma once

#include "platform/options.h"

// Runs every start-up step; returns -1 if the host layer cannot start. Ends
// the process (exit code 0) on a missing version or language file.
int startUp(const plat::Options& options);
void showSplash();
// The title loop: title, new game or replay set-up, the run, the after-run
// steps, and back to the title, for the life of the process.
[[noreturn]] void titleLoop();
