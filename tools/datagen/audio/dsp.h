// Small synthesis toolkit for the stand-in sounds: oscillators that do not
// alias (poly-BLEP), a state-variable filter, envelopes and a seeded noise
// source. Everything is plain float maths with no hidden state, so the same
// call sequence always produces the same samples.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace gen::audio {

using Samples = std::vector<float>;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 6.28318530717959f;

inline float midiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }
inline float dbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

// xorshift32: our own noise, independent of the host's rand().
class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  // Uniform in [-1, 1).
  float white() { return static_cast<float>(static_cast<int32_t>(next())) * (1.0f / 2147483648.0f); }
  float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }

 private:
  uint32_t s_;
};

enum class Wave { Sine, Square, Saw, Triangle };

// A band-limited oscillator; `duty` shapes the square wave's pulse width.
class Osc {
 public:
  explicit Osc(Wave w, float duty = 0.5f, float phase = 0.0f) : wave_(w), duty_(duty), phase_(phase) {}
  float next(float hz, float rate);
  void setDuty(float d) { duty_ = d; }

 private:
  Wave wave_;
  float duty_;
  float phase_;
};

// Topology-preserving state-variable filter (Zavalishin); stable under fast
// cutoff sweeps, which the plucks and explosion sweeps rely on.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  Out process(float in, float cutoffHz, float q, float rate) {
    tune(cutoffHz, q, rate);
    return tick(in);
  }
  // Sets the cutoff once for many samples (the tangent is the costly part).
  void tune(float cutoffHz, float q, float rate);
  Out tick(float in);

 private:
  float ic1_ = 0.0f, ic2_ = 0.0f;
  float k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
};

// Attack-decay-sustain-release with exponential-ish segments, in seconds.
struct Adsr {
  float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.1f;
  // Level at time t (seconds) for a note held for `gate` seconds.
  float at(float t, float gate) const;
};

// One-pole smoothing low/high-pass helpers for simple tone shaping.
class OnePole {
 public:
  float low(float in, float cutoffHz, float rate) {
    const float a = 1.0f - std::exp(-kTwoPi * cutoffHz / rate);
    z_ += a * (in - z_);
    return z_;
  }
  float high(float in, float cutoffHz, float rate) { return in - low(in, cutoffHz, rate); }

 private:
  float z_ = 0.0f;
};

// Short raised-cosine fades at both ends so a sound never starts or stops with a click.
void fadeEdges(Samples& s, int fadeIn, int fadeOut);
// Scales to the given peak; a silent buffer stays silent.
void normalizePeak(Samples& s, float peak);
// Removes any constant offset (a DC step would click when the sound starts).
void removeDc(Samples& s);

}  // namespace gen::audio
