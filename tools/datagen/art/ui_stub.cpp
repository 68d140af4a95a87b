#include "tools/datagen/art/ui_art.h"

namespace gen {

// Placeholder until the UI sheets are drawn.
void generateUiArt(const Context&) {}

}  // namespace gen
