#include "tools/datagen/art/ui_art.h"
#include "tools/datagen/gen.h"

namespace gen {

void generateArt(const Context& ctx) {
  generateUiArt(ctx);
}

}  // namespace gen
