#include "records/replay/input_log.h"

uint8_t inputLog[kInputLogLength];
