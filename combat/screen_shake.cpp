/*
 * Storage for the two screen-shake offsets; both start at zero.
 */
#include "combat/screen_shake.h"

int32_t shakeX = 0;
int32_t shakeY = 0;
