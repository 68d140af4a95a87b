// The sound effects: each one synthesised from a short recipe so it reads as
// what it marks in play (a hit, a graze, a pick-up, an explosion ...).
#pragma once

#include <span>
#include <string_view>

#include "tools/datagen/audio/dsp.h"

namespace gen::audio {

inline constexpr int kEffectRate = 44100;

struct Effect {
  std::string_view file;  // name inside the sound folder
  Samples (*make)();      // mono samples at kEffectRate, peak-normalised, faded at both ends
};

std::span<const Effect> effectTable();

}  // namespace gen::audio
