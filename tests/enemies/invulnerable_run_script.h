// The scripted input of the long play-throughs from stage 1 on.
#pragma once

#include <string>

#include "tests/support/harness.h"

// Through the title, Normal and the first character (stage 1 from about
// frame 860); then F2 (the ship cannot be hit) and, holding the debug
// fast-forward key Y (16 of 17 world steps undrawn), firing all the time. The
// ship swings left for a while so that the view pans over the turrets at the
// field's side, and comes back under the boss; the shot held on through the
// tally goes on into stage 2.
inline const std::string kInvulnerableRunScript = harness::kNewGameScript +
                                                  "870 16 F2\n872 16 Y\n"
                                                  "975 18 Y\n978 16 Y\n1010 20 Y\n1013 16 Y\n";
