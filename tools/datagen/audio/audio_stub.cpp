#include "tools/datagen/gen.h"

namespace gen {

void generateAudio(const Context&) {}

}  // namespace gen
