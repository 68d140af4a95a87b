// The escort leader: a craft flanked by two escort wings, each with a
// sweeping gun and a gun arm that carries a bomb gun. The body never fires.
#pragma once

void registerEscortLeader();
