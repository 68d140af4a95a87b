#include "tools/datagen/gen.h"

namespace gen {

void generateTexts(const Context&) {}

}  // namespace gen
