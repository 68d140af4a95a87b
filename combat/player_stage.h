// The ship at the start of each stage (declared with the rest of the player).
#pragma once

#include "combat/player.h"
