// save\replay_NN.dat: a recorded run, read for the replay list and playback.
#include <memory>

#include "fuzz/fuzz_lines.h"
#include "records/replay/replay_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto record = std::make_unique<ReplayRecord>();
  const ReplayStatus status = decodeReplay(fuzz::bytes(data, size), *record);
  if (status == ReplayStatus::ok || status == ReplayStatus::badChecksum) {
    (void)replayPlayerName(*record);
    (void)replayChecksum(*record);
  }
  return 0;
}
