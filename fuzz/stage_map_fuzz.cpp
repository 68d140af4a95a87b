// data\map_NN.fmf: a stage's map of cells.
#include <memory>

#include "fuzz/fuzz_lines.h"
#include "world/map_file.h"
#include "world/stage_map.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto map = std::make_unique<StageMap>();
  decodeStageMap(fuzz::bytes(data, size), *map);
  return 0;
}
