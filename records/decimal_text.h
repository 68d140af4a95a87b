// Numbers in the text that the game reads from lists and servers.
#pragma once

#include <cstdint>
#include <string_view>

// The value of the leading decimal digits, as strtol base 10 reads them
// (leading blanks and a sign allowed; no digits gives 0; out of range saturates).
int32_t leadingDecimal(std::string_view text);
