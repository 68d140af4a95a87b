// The scene flow may include anything below it.
#include "world/game_state.h"
