#include "tools/datagen/gen.h"

namespace gen {

void generateMaps(const Context&) {}

}  // namespace gen
