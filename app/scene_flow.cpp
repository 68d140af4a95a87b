#include "app/scene_flow.h"

RunState run;

int gameMain(int, char**) { return 0; }
