/*
 * Storage for the single global stage map declared in the header.
 */
#include "world/stage_map.h"

StageMap stageMap;
