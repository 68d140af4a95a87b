// The player's input word: read from the pad and recorded, or replayed from the log.
#include "combat/player.h"
#include "platform/platform.h"
#include "records/key_config.h"
#include "records/replay/input_log.h"
#include "world/game_state.h"

int32_t playerInputWord = 0;

namespace {

// Action slots 0..3 of the key configuration become bits 16..128.
constexpr int kRecordedSlots = 4;

}  // namespace

int32_t readPlayerInput() {
  if (replayPlayback != 0) {
    // The log holds bytes; replayed words are their signed values.
    playerInputWord = insideInputLog(runFrame) ? static_cast<int8_t>(inputLog[runFrame]) : 0;
    return playerInputWord;
  }
  const int32_t raw = plat::rawInput();
  int32_t word = raw & (inputBit::down | inputBit::left | inputBit::right | inputBit::up);
  for (int k = 0; k < kRecordedSlots; ++k)
    if (raw & keyConfig[k]) word |= inputBit::shot << k;
  playerInputWord = word;
  // A run longer than the log is not recorded past its end.
  if (insideInputLog(runFrame)) inputLog[runFrame] = static_cast<uint8_t>(word % 255);
  return word;
}
