// save\name.dat: the player's name for the online boards.
#include "fuzz/fuzz_lines.h"
#include "records/player_name.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name = firstWord(fuzz::bytes(data, size), kPlayerNameChars);
  if (name.size() > size_t{kPlayerNameChars}) __builtin_trap();
  if (!name.empty()) setPlayerName(name);
  (void)acceptedPlayerName(name);
  return 0;
}
