/*
 * Implements the oscillator, filter, envelope and in-place buffer routines declared alongside.
 * Osc::next returns one sample and then advances a phase kept in [0, 1) by hz / rate, correcting
 * the saw and square jumps with blep. Svf::tune computes the coefficients that Svf::tick uses;
 * until tune runs they are zero.
 */
#include "tools/datagen/audio/dsp.h"

#include <algorithm>

namespace gen::audio {

namespace {

// Poly-BLEP residual: smooths the jump of a naive wave at phase t in [0, 1).
float blep(float t, float dt) {
  // Just after the jump (u = t / dt from 0 to 1) this returns 2u - u² - 1, going from -1 to 0;
  // just before it (u from -1 to 0) it returns (u + 1)², going from 0 to 1. Subtracted from a saw,
  // both sides meet at 0 instead of jumping from 1 to -1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

float Osc::next(float hz, float rate) {
  // Capping at 0.5 keeps the two blep windows from overlapping.
  const float dt = std::min(hz / rate, 0.5f);
  float out = 0.0f;
  switch (wave_) {
    case Wave::Sine: out = std::sin(kTwoPi * phase_); break;
    case Wave::Saw: out = 2.0f * phase_ - 1.0f - blep(phase_, dt); break;
    case Wave::Triangle:
      // Its harmonics fall off fast enough that aliasing is inaudible.
      out = 1.0f - 4.0f * std::fabs(phase_ - 0.5f);
      break;
    case Wave::Square: {
      // Shifts the phase so the falling edge at phase_ == duty_ lands at p2 = 0, where the second
      // blep corrects it.
      float p2 = phase_ + 1.0f - duty_;
      p2 -= std::floor(p2);
      out = (phase_ < duty_ ? 1.0f : -1.0f) + blep(phase_, dt) - blep(p2, dt);
      // Centre the pulse so narrow duties carry no DC offset.
      out -= 2.0f * duty_ - 1.0f;
      break;
    }
  }
  phase_ += dt;
  phase_ -= std::floor(phase_);
  return out;
}

void Svf::tune(float cutoffHz, float q, float rate) {
  const float fc = std::clamp(cutoffHz, 10.0f, rate * 0.45f);
  const float g = std::tan(kPi * fc / rate);
  k_ = 1.0f / std::max(q, 0.1f);
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

Svf::Out Svf::tick(float in) {
  const float v3 = in - ic2_;
  const float v1 = a1_ * ic1_ + a2_ * v3;
  const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  return {v2, v1, in - k_ * v1 - v2};
}

float Adsr::at(float t, float gate) const {
  auto held = [&](float u) {
    if (u < attack) return u / std::max(attack, 1e-4f);
    const float d = (u - attack) / std::max(decay, 1e-4f);
    return sustain + (1.0f - sustain) * std::exp(-4.0f * d);
  };
  if (t < 0.0f) return 0.0f;
  if (t < gate) return held(t);
  const float r = (t - gate) / std::max(release, 1e-4f);
  if (r >= 1.0f) return 0.0f;
  // Exponential fall that reaches exactly zero at the end of the release.
  return held(gate) * (std::exp(-5.0f * r) - std::exp(-5.0f)) / (1.0f - std::exp(-5.0f));
}

void fadeEdges(Samples& s, int fadeIn, int fadeOut) {
  const int n = static_cast<int>(s.size());
  fadeIn = std::min(fadeIn, n / 2);
  fadeOut = std::min(fadeOut, n / 2);
  // A zero length skips its loop; otherwise the first and last samples are multiplied by 0.
  for (int i = 0; i < fadeIn; ++i) s[i] *= 0.5f - 0.5f * std::cos(kPi * i / fadeIn);
  for (int i = 0; i < fadeOut; ++i) s[n - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * i / fadeOut);
}

void normalizePeak(Samples& s, float peak) {
  float m = 0.0f;
  for (float v : s) m = std::max(m, std::fabs(v));
  if (m <= 0.0f) return;
  const float g = peak / m;
  for (float& v : s) v *= g;
}

void removeDc(Samples& s) {
  if (s.empty()) return;
  double sum = 0.0;
  for (float v : s) sum += v;
  const float mean = static_cast<float>(sum / s.size());
  for (float& v : s) v -= mean;
}

}  // namespace gen::audio
