// The current blend mode and brightness, applied by every draw.
#pragma once

#include <SDL.h>

namespace plat::host {

// Sets the blend mode, alpha and colour modulation of a texture drawn with
// transparency (text, for example) from the current state.
void applyDrawState(SDL_Texture* texture);
// Back to alpha-less "none" blending and white brightness (at start-up).
void resetDrawState();

}  // namespace plat::host
