#include "tools/datagen/audio/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace gen::audio {

namespace {

constexpr float kRate = static_cast<float>(kEffectRate);

int samplesFor(float seconds) { return static_cast<int>(seconds * kRate); }

// Renders f(t) for t in seconds over the given duration.
template <class F>
Samples synth(float seconds, F f) {
  Samples s(samplesFor(seconds));
  for (size_t i = 0; i < s.size(); ++i) s[i] = f(static_cast<float>(i) / kRate);
  return s;
}

// Mixes src into dst starting at `at` seconds, growing dst as needed.
void mix(Samples& dst, const Samples& src, float at, float gain = 1.0f) {
  const size_t off = static_cast<size_t>(samplesFor(at));
  if (dst.size() < off + src.size()) dst.resize(off + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[off + i] += gain * src[i];
}

// Every effect ends here: no offset, no click at either end, a fixed peak.
Samples finish(Samples s, float peak, float fadeOutMs = 12.0f) {
  removeDc(s);
  fadeEdges(s, samplesFor(0.0015f), samplesFor(fadeOutMs / 1000.0f));
  normalizePeak(s, peak);
  return s;
}

// Soft saturation for the explosions: lifts the body of the blast toward its
// initial crack so it sounds full rather than like a click and a hiss.
Samples loud(Samples s, float drive) {
  normalizePeak(s, 1.0f);
  for (float& v : s) v = std::tanh(drive * v);
  return s;
}

float decay(float t, float tau) { return std::exp(-t / tau); }
float sweep(float from, float to, float t, float over) {
  return from * std::pow(to / from, std::clamp(t / over, 0.0f, 1.0f));
}

// A pitched blip whose frequency glides exponentially, with an exponential decay.
Samples blip(Wave w, float duty, float seconds, float hzFrom, float hzTo, float tau, float lowpassHz) {
  Osc o(w, duty);
  Svf f;
  return synth(seconds, [&](float t) {
    const float x = o.next(sweep(hzFrom, hzTo, t, seconds), kRate);
    return f.process(x, lowpassHz, 0.7f, kRate).low * decay(t, tau);
  });
}

// A single held note with a soft attack and an exponential tail.
Samples note(Wave w, float duty, float seconds, float hz, float tau, float vibrato = 0.0f) {
  Osc o(w, duty);
  return synth(seconds, [&](float t) {
    const float v = 1.0f + vibrato * std::sin(kTwoPi * 6.0f * t) * std::min(t * 8.0f, 1.0f);
    return o.next(hz * v, kRate) * std::min(t / 0.003f, 1.0f) * decay(t, tau);
  });
}

// Two-operator FM bell: bright metal that rings and darkens as it fades.
Samples bell(float hz, float ratio, float index, float seconds, float tau) {
  return synth(seconds, [&](float t) {
    const float mod = index * decay(t, tau * 0.4f) * std::sin(kTwoPi * hz * ratio * t);
    return std::sin(kTwoPi * hz * t + mod) * std::min(t / 0.002f, 1.0f) * decay(t, tau);
  });
}

struct Blast {
  float seconds;
  float noiseTau;            // decay of the noise body
  float cutFrom, cutTo;      // the low-pass closes as the blast dies
  float thumpFrom, thumpTo;  // the low sine kick glides down
  float thumpTau, thumpLevel;
  float crackle;  // level of held-noise grit on top
  uint32_t seed;
};

// An explosion: filtered noise that darkens, a low thump and some grit.
Samples blast(const Blast& b) {
  Noise n(b.seed);
  Svf body;
  Osc thump(Wave::Sine);
  float held = 0.0f;
  int hold = 0;
  return synth(b.seconds, [&](float t) {
    const float attack = std::min(t / 0.004f, 1.0f);
    const float cutoff = sweep(b.cutFrom, b.cutTo, t, b.seconds);
    const float noise = body.process(n.white(), cutoff, 0.9f, kRate).low * decay(t, b.noiseTau);
    if (--hold <= 0) {  // sample-and-hold noise at a jittering rate sounds like crackling debris
      held = n.white();
      hold = 8 + static_cast<int>(n.next() % 90);
    }
    const float grit = b.crackle * held * decay(t, b.noiseTau * 0.6f);
    const float kick = b.thumpLevel * thump.next(sweep(b.thumpFrom, b.thumpTo, t, b.thumpTau * 3.0f), kRate) *
                       decay(t, b.thumpTau);
    return attack * (noise + grit + kick);
  });
}

// ---- the effects -------------------------------------------------------------

// A shot connecting: a dry tick, short enough for every frame of a long volley.
Samples hit() {
  Samples s = blip(Wave::Sine, 0.5f, 0.045f, 2600.0f, 1500.0f, 0.009f, 8000.0f);
  Noise n(11);
  Svf f;
  mix(s, synth(0.02f, [&](float t) { return f.process(n.white(), 5000.0f, 2.0f, kRate).band * decay(t, 0.003f); }),
      0.0f, 0.8f);
  return finish(s, 0.45f, 6.0f);
}

// Crystal pick-up and the menu's decide: a quick bright two-step chirp.
Samples get1() {
  Samples s = note(Wave::Square, 0.25f, 0.05f, 1318.5f, 0.04f);
  mix(s, note(Wave::Square, 0.25f, 0.09f, 1975.5f, 0.035f), 0.04f);
  Svf f;
  for (float& v : s) v = f.process(v, 6000.0f, 0.7f, kRate).low;
  return finish(s, 0.55f);
}

// Option pick-up: a fast rising arpeggio over a rising whistle.
Samples powerup() {
  constexpr std::array<float, 6> notes{72, 76, 79, 84, 88, 91};
  Samples s;
  for (size_t i = 0; i < notes.size(); ++i)
    mix(s, note(Wave::Square, 0.25f, 0.12f, midiToHz(notes[i]), 0.05f), 0.045f * i, 0.8f);
  Osc o(Wave::Triangle);
  mix(s, synth(0.36f, [&](float t) { return o.next(sweep(300.0f, 1200.0f, t, 0.3f), kRate) * decay(t, 0.15f); }), 0.0f,
      0.6f);
  return finish(s, 0.7f, 30.0f);
}

// Magic bonus: a shimmering bell chord rolling upward.
Samples mid03() {
  constexpr std::array<float, 4> notes{84, 88, 91, 96};
  Samples s;
  for (size_t i = 0; i < notes.size(); ++i) mix(s, bell(midiToHz(notes[i]), 2.0f, 1.8f, 0.75f, 0.22f), 0.035f * i);
  return finish(s, 0.7f, 40.0f);
}

// Medal pick-up: a metallic ching, struck twice.
Samples mid04() {
  Samples s = bell(1760.0f, 3.5f, 2.5f, 0.3f, 0.08f);
  mix(s, bell(2637.0f, 3.5f, 2.0f, 0.3f, 0.1f), 0.055f, 0.8f);
  return finish(s, 0.65f, 30.0f);
}

// A soft two-note confirmation chime.
Samples otoSave() {
  Samples s = note(Wave::Triangle, 0.5f, 0.2f, midiToHz(79), 0.08f);
  mix(s, note(Wave::Triangle, 0.5f, 0.35f, midiToHz(84), 0.12f), 0.09f);
  mix(s, bell(midiToHz(96), 2.0f, 0.8f, 0.3f, 0.1f), 0.09f, 0.25f);
  return finish(s, 0.6f, 40.0f);
}

// Extra life: a happy major arpeggio ending on a held, vibrato top note.
Samples extend() {
  constexpr std::array<float, 6> notes{72, 76, 79, 84, 88, 91};
  Samples s;
  for (size_t i = 0; i < notes.size(); ++i)
    mix(s, note(Wave::Square, 0.5f, 0.14f, midiToHz(notes[i]), 0.07f), 0.07f * i, 0.6f);
  mix(s, note(Wave::Square, 0.25f, 0.5f, midiToHz(96), 0.2f, 0.012f), 0.42f, 0.7f);
  mix(s, note(Wave::Triangle, 0.5f, 0.5f, midiToHz(84), 0.2f), 0.42f, 0.6f);
  Svf f;
  for (float& v : s) v = f.process(v, 7000.0f, 0.7f, kRate).low;
  return finish(s, 0.75f, 60.0f);
}

// Metal giving way: inharmonic partials of a struck plate that ring and
// darken, for the shrapnel of the larger craft.
Samples clang(float hz, float seconds, float tau, uint32_t seed) {
  constexpr std::array<float, 5> kRatios{1.0f, 1.59f, 2.14f, 2.83f, 3.71f};
  Noise n(seed);
  Samples s(samplesFor(seconds), 0.0f);
  for (size_t k = 0; k < kRatios.size(); ++k) {
    const float f = hz * kRatios[k] * (1.0f + 0.01f * n.white());
    const float level = 1.0f / (1.0f + k);
    const float kTau = tau / (1.0f + 0.6f * k);
    for (size_t i = 0; i < s.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      s[i] += level * std::sin(kTwoPi * f * t) * decay(t, kTau);
    }
  }
  return s;
}

// Earth thrown up: low noise that crumbles in slow, uneven clods.
Samples crumble(float seconds, float tau, float cutoff, uint32_t seed) {
  Noise n(seed);
  Svf f;
  float clod = 0.0f;
  int hold = 0;
  return synth(seconds, [&](float t) {
    if (--hold <= 0) {
      clod = 0.3f + 0.7f * n.unit();
      hold = 300 + static_cast<int>(n.next() % 900);
    }
    return f.process(n.white(), cutoff, 0.8f, kRate).low * clod * decay(t, tau);
  });
}

// Delayed, darker copies of a sound: its roll across the sky.
Samples rolling(Samples s, std::initializer_list<std::pair<float, float>> taps) {
  const Samples dry = s;
  for (const auto& [at, gain] : taps) {
    OnePole lp;
    Samples echo = dry;
    for (float& v : echo) v = lp.low(v, 900.0f, kRate);
    mix(s, echo, at, gain);
  }
  return s;
}

// The small airborne craft: a short bright crack that pops and is gone.
Samples bom1() {
  Samples s = blast({0.28f, 0.035f, 11000, 1500, 420, 160, 0.02f, 0.5f, 0.35f, 101});
  Noise n(131);
  Svf f;
  mix(s, synth(0.05f, [&](float t) { return f.process(n.white(), 7000.0f, 3.0f, kRate).band * decay(t, 0.008f); }),
      0.0f, 1.2f);
  return finish(loud(std::move(s), 2.0f), 0.75f, 40.0f);
}

// Ground targets and the common kill: a dull thud of earth with clods
// falling back, dark and without the airborne crack.
Samples bom2() {
  Samples s = blast({0.45f, 0.06f, 1800, 220, 95, 38, 0.09f, 1.4f, 0.1f, 102});
  mix(s, crumble(0.45f, 0.12f, 700.0f, 112), 0.05f, 0.8f);
  return finish(loud(std::move(s), 2.2f), 0.85f, 60.0f);
}

// The magic's extra detonations: a mid-sized boom with a short roll.
Samples bom3() {
  Samples s = blast({0.75f, 0.14f, 5000, 180, 100, 38, 0.1f, 1.0f, 0.3f, 103});
  return finish(loud(rolling(std::move(s), {{0.11f, 0.35f}}), 2.5f), 0.9f, 100.0f);
}

// Large craft and the bosses' parts: a deep boom, torn metal ringing out
// and a rumble that lingers.
Samples bom4() {
  Samples s = blast({1.5f, 0.3f, 5000, 120, 90, 32, 0.18f, 1.2f, 0.35f, 104});
  mix(s, clang(310.0f, 1.1f, 0.35f, 124), 0.02f, 0.35f);
  mix(s, crumble(1.3f, 0.45f, 300.0f, 134), 0.2f, 0.6f);
  return finish(loud(std::move(s), 2.5f), 0.92f, 200.0f);
}

// A boss's death: a chain of blasts under a sub-bass fall that rolls on
// across the sky long after the flash.
Samples bom5() {
  Samples s = blast({2.2f, 0.5f, 4500, 70, 70, 22, 0.45f, 1.5f, 0.4f, 105});
  mix(s, blast({0.9f, 0.15f, 5000, 200, 120, 40, 0.08f, 0.8f, 0.3f, 115}), 0.18f, 0.7f);
  mix(s, blast({0.9f, 0.15f, 4000, 150, 100, 35, 0.08f, 0.8f, 0.3f, 125}), 0.42f, 0.6f);
  mix(s, blast({1.0f, 0.2f, 3500, 120, 90, 30, 0.1f, 0.9f, 0.3f, 135}), 0.7f, 0.6f);
  mix(s, clang(180.0f, 1.6f, 0.5f, 145), 0.05f, 0.3f);
  s = rolling(std::move(s), {{0.33f, 0.45f}, {0.6f, 0.3f}});
  return finish(loud(std::move(s), 2.5f), 0.95f, 350.0f);
}

// A large craft blowing apart: a double crunch with rattling debris.
Samples bom6() {
  Samples s = blast({0.9f, 0.14f, 6000, 200, 110, 40, 0.08f, 1.0f, 0.6f, 106});
  mix(s, blast({0.6f, 0.1f, 7000, 300, 130, 45, 0.05f, 0.6f, 0.7f, 116}), 0.09f, 0.7f);
  mix(s, clang(520.0f, 0.5f, 0.12f, 126), 0.09f, 0.25f);
  return finish(loud(std::move(s), 2.5f), 0.9f, 100.0f);
}

// Gold coin: the two-tone ding.
Samples getCoin() {
  Samples s = note(Wave::Square, 0.5f, 0.07f, midiToHz(83), 0.2f);
  mix(s, note(Wave::Square, 0.5f, 0.3f, midiToHz(88), 0.09f), 0.065f);
  Svf f;
  for (float& v : s) v = f.process(v, 5000.0f, 0.7f, kRate).low;
  return finish(s, 0.55f, 30.0f);
}

// The player's ship exploding: a falling cry over a heavy blast.
Samples bomjiki() {
  Samples s = blast({1.4f, 0.35f, 6000, 150, 110, 30, 0.2f, 1.2f, 0.4f, 107});
  mix(s, blip(Wave::Square, 0.5f, 0.6f, 1400.0f, 70.0f, 0.25f, 4000.0f), 0.0f, 0.45f);
  return finish(loud(std::move(s), 2.5f), 0.95f, 200.0f);
}

// Graze: a thin, high scrape.
Samples kasuri() {
  Noise n(7);
  Svf f;
  Osc o(Wave::Sine);
  Samples s = synth(0.07f, [&](float t) {
    const float scrape = f.process(n.white(), sweep(6000.0f, 9000.0f, t, 0.07f), 5.0f, kRate).band;
    return (scrape + 0.15f * o.next(sweep(5500.0f, 7000.0f, t, 0.07f), kRate)) * std::min(t / 0.004f, 1.0f) *
           decay(t, 0.02f);
  });
  return finish(s, 0.45f, 10.0f);
}

// Struck metal: inharmonic partials with a dull thud under them.
Samples clang(float base, float seconds, uint32_t seed) {
  constexpr std::array<float, 4> ratios{1.0f, 2.76f, 5.4f, 8.93f};
  Samples s = synth(seconds, [&](float t) {
    float v = 0.0f;
    for (size_t i = 0; i < ratios.size(); ++i)
      v += std::sin(kTwoPi * base * ratios[i] * t) * decay(t, 0.25f / (1.0f + i)) / (1.0f + i);
    return v;
  });
  mix(s, blast({0.25f, 0.03f, 5000, 800, 90, 45, 0.06f, 1.5f, 0.2f, seed}), 0.0f);
  return s;
}

// A heavy part docking home.
Samples mt1() { return finish(clang(180.0f, 0.7f, 201), 0.85f, 80.0f); }

// A servo finishing its travel: a hiss of air, then a two-step latch.
Samples mt2() {
  Noise n(202);
  Svf f;
  Samples s = synth(0.3f, [&](float t) { return f.process(n.white(), 2500.0f, 1.5f, kRate).band * decay(t, 0.08f); });
  mix(s, clang(260.0f, 0.2f, 212), 0.06f, 0.7f);
  mix(s, clang(200.0f, 0.25f, 222), 0.13f, 0.9f);
  return finish(s, 0.8f, 50.0f);
}

// A claw extending: a rising geared whine.
Samples mt3() {
  Osc o(Wave::Saw);
  Svf f;
  Samples s = synth(0.7f, [&](float t) {
    const float gear = 0.6f + 0.4f * std::sin(kTwoPi * 28.0f * t);
    const float env = std::min(t / 0.05f, 1.0f) * std::min((0.7f - t) / 0.2f, 1.0f);
    return f.process(o.next(sweep(180.0f, 520.0f, t, 0.6f), kRate), 1800.0f, 1.2f, kRate).low * gear * env;
  });
  return finish(s, 0.7f, 30.0f);
}

// A card sliding in and stopping: a rising whoosh cut off by a click.
Samples mt4() {
  Noise n(204);
  Svf f;
  Samples s = synth(0.16f, [&](float t) {
    return f.process(n.white(), sweep(600.0f, 3500.0f, t, 0.16f), 2.0f, kRate).band * (t / 0.16f);
  });
  mix(s, blip(Wave::Sine, 0.5f, 0.06f, 1600.0f, 900.0f, 0.012f, 8000.0f), 0.15f, 1.2f);
  mix(s, blast({0.08f, 0.015f, 4000, 1000, 160, 80, 0.02f, 0.8f, 0.0f, 214}), 0.15f, 0.8f);
  return finish(s, 0.7f, 20.0f);
}

// A magic gained: a charging sweep with sparkles scattered over it.
Samples bomber() {
  Osc a(Wave::Saw), b(Wave::Saw);
  Svf f;
  Samples s = synth(0.9f, [&](float t) {
    const float hz = sweep(220.0f, 880.0f, t, 0.6f);
    const float x = a.next(hz, kRate) + b.next(hz * 1.007f, kRate);
    const float env = std::min(t / 0.08f, 1.0f) * decay(std::max(t - 0.5f, 0.0f), 0.12f);
    return f.process(x, sweep(600.0f, 5000.0f, t, 0.6f), 1.5f, kRate).low * env * 0.5f;
  });
  Noise n(205);
  for (int i = 0; i < 10; ++i) {
    const float at = 0.08f * i + 0.02f * n.unit();
    mix(s, bell(midiToHz(84.0f + 12.0f * n.unit()), 2.0f, 1.0f, 0.2f, 0.05f), at, 0.25f);
  }
  return finish(s, 0.75f, 60.0f);
}

// Earthquake: a landing thump and a low, wobbling rumble.
Samples jisin() {
  Noise n(206);
  Svf f;
  Osc wobble(Wave::Sine);
  Samples s = synth(1.1f, [&](float t) {
    const float rumble = f.process(n.white(), 140.0f, 1.2f, kRate).low * 4.0f;
    const float env = std::min(t / 0.01f, 1.0f) * decay(t, 0.35f);
    return rumble * env * (0.75f + 0.25f * wobble.next(11.0f, kRate));
  });
  mix(s, blip(Wave::Sine, 0.5f, 0.5f, 70.0f, 28.0f, 0.15f, 400.0f), 0.0f, 1.2f);
  return finish(loud(std::move(s), 2.5f), 0.9f, 200.0f);
}

// Enemy and player shots: short, soft-edged, none louder than it needs to be,
// since several may fire each second.
Samples shot01() { return finish(blip(Wave::Square, 0.25f, 0.08f, 1500, 500, 0.03f, 5000), 0.5f); }
Samples shot02() {
  Samples s = blip(Wave::Saw, 0.5f, 0.16f, 900, 240, 0.06f, 3000);
  Noise n(302);
  Svf f;
  mix(s, synth(0.1f, [&](float t) { return f.process(n.white(), 3000, 1.0f, kRate).low * decay(t, 0.02f); }), 0, 0.4f);
  return finish(s, 0.55f, 20.0f);
}
Samples shot03() {
  Samples s = blip(Wave::Sine, 0.5f, 0.14f, 320, 90, 0.05f, 2000);
  mix(s, blast({0.12f, 0.025f, 3000, 600, 200, 80, 0.02f, 0.3f, 0.0f, 303}), 0, 0.7f);
  return finish(s, 0.6f, 20.0f);
}
Samples shot04() {
  Osc o(Wave::Sine);
  Samples s = synth(0.11f, [&](float t) {
    const float hz = sweep(2200.0f, 300.0f, t, 0.11f) * (1.0f + 0.08f * std::sin(kTwoPi * 70.0f * t));
    return o.next(hz, kRate) * decay(t, 0.04f);
  });
  return finish(s, 0.5f);
}
Samples shot05() { return finish(blip(Wave::Triangle, 0.5f, 0.05f, 1800, 1150, 0.018f, 6000), 0.45f, 6.0f); }
Samples shot06() {
  Samples s = blip(Wave::Square, 0.5f, 0.2f, 600, 140, 0.07f, 2500);
  mix(s, blast({0.18f, 0.04f, 5000, 500, 160, 60, 0.03f, 0.5f, 0.2f, 306}), 0, 0.7f);
  return finish(s, 0.65f, 25.0f);
}

constexpr Effect kEffects[] = {
    {"wav_hit.wav", hit},          {"wav_get1.wav", get1},      {"wav_powerup.wav", powerup},
    {"wav_mid_03.wav", mid03},     {"wav_mid_04.wav", mid04},   {"wav_oto_save.wav", otoSave},
    {"wav_extend.wav", extend},    {"wav_bom1.wav", bom1},      {"wav_bom2.wav", bom2},
    {"wav_bom3.wav", bom3},        {"wav_bom4.wav", bom4},      {"wav_bom5.wav", bom5},
    {"wav_get_coin.wav", getCoin}, {"wav_bom6.wav", bom6},      {"wav_bomjiki.wav", bomjiki},
    {"wav_kasuri.wav", kasuri},    {"wav_mt1.wav", mt1},        {"wav_mt2.wav", mt2},
    {"wav_mt3.wav", mt3},          {"wav_bomber.wav", bomber},  {"wav_mt4.wav", mt4},
    {"wav_jisin.wav", jisin},      {"wav_shot_01.wav", shot01}, {"wav_shot_02.wav", shot02},
    {"wav_shot_03.wav", shot03},   {"wav_shot_04.wav", shot04}, {"wav_shot_05.wav", shot05},
    {"wav_shot_06.wav", shot06},
};

}  // namespace

std::span<const Effect> effectTable() { return kEffects; }

}  // namespace gen::audio
