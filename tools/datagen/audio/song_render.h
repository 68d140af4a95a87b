// Renders a parsed song into one seamless loop of stereo samples.
#pragma once

#include "tools/datagen/audio/song.h"

namespace gen::audio {

struct Stereo {
  Samples left, right;
};

// Exactly one loop of the piece. Notes and echoes that ring past the loop's end
// are wrapped onto its start, so playing the loop back to back is seamless.
Stereo renderSong(const Song& song, int rate);

}  // namespace gen::audio
