/*
 * Holds the global input log and zeros it.
 */
#include "records/replay/input_log.h"

#include <algorithm>
#include <iterator>

uint8_t inputLog[kInputLogLength];

void clearInputLog() { std::fill(std::begin(inputLog), std::end(inputLog), 0); }
