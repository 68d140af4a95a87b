#include "tools/datagen/art/sprites_sheet.h"

namespace gen::sprites {
// Filled in sheet by sheet.
}  // namespace gen::sprites
