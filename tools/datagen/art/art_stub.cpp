#include "tools/datagen/gen.h"

namespace gen {

void generateArt(const Context&) {}

}  // namespace gen
