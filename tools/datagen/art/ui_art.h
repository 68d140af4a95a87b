// The UI artist's part of the stand-in art: bitmap fonts, HUD, windows,
// menus, title, faces and story pictures.
#pragma once

#include "tools/datagen/gen.h"

namespace gen {

void generateUiArt(const Context& ctx);

}  // namespace gen
