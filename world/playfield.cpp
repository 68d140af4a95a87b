/*
 * Defines the playfield view globals with their starting values before any stage set-up.
 */
#include "world/playfield.h"

int32_t mapViewColumns = 13;
int32_t fieldMinX = -320;
int32_t fieldMaxX = 320;
int32_t fieldMinY = 0;
int32_t fieldMaxY = 480;
int32_t fieldWidth = 400;
int32_t cameraLayer = 1;
int32_t viewPanX = 0;
int32_t cameraOffsetX = 0;
