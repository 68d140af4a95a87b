/*
 * Renders a parsed song into one stereo loop. Each note event is rendered on its own, a synth note
 * by renderNote or a drum taken from a kit that renderKit builds once, and is added into a mono
 * buffer for its voice at its swung start time; anything that runs past the end wraps onto the
 * start. Each voice buffer is then panned into left and right and also feeds a shared mono echo
 * send. applyEcho adds the echo to the mix, and master then sets the loudness of the whole result,
 * echo included, so the echo must be applied before master.
 */
#include "tools/datagen/audio/song_render.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace gen::audio {

namespace {

constexpr int kBlock = 16;  // samples between updates of envelopes, pitch and filter

// Adds `src` into the circular buffer `dst` starting at `at`.
void addWrapped(Samples& dst, const Samples& src, long at, float gain) {
  const long n = static_cast<long>(dst.size());
  // The double modulo maps any start, even a negative one, into [0, n): with n = 100 and at = -5,
  // -5 % 100 is -5, plus 100 gives 95. dst must not be empty. A src longer than dst wraps more
  // than once and sums onto itself.
  long j = ((at % n) + n) % n;
  for (float v : src) {
    dst[j] += gain * v;
    if (++j == n) j = 0;
  }
}

// One note of a synth voice, from its attack to the end of its release.
Samples renderNote(const Voice& v, float pitch, double seconds, float velocity, int rate) {
  const float gateSec = static_cast<float>(seconds) * v.gate;
  // The note length is the gated part plus the release tail, with 1 added so there is always at
  // least one sample. For example, 0.5 s at gate 0.8 gives 0.4 s; adding a 0.1 s release at 48000
  // Hz gives 24001 samples.
  const int n = static_cast<int>((gateSec + v.env.release) * rate) + 1;
  Samples out(n);
  Osc a(v.wave, v.duty), b(v.wave, v.duty, 0.37f), sub(Wave::Sine);
  Svf filter;
  // The filter is skipped for FM voices, and also when the cutoff is at or above 0.45 of the rate
  // with no filter envelope.
  const bool filtered = v.fm <= 0.0f && (v.cut < 0.45f * rate || v.fenv > 0.0f);
  // Turns detune in cents into a frequency ratio, at 1200 cents per octave: a detune of 12 gives
  // 2^0.01, about 1.007.
  const float detune = std::exp2(v.detune / 1200.0f);
  const float base = midiToHz(pitch);
  double fmPhase = 0.0, carrierPhase = 0.0;
  float envPrev = 0.0f;
  // Envelope, pitch, cutoff and FM index are worked out once per kBlock samples. Only the envelope
  // is interpolated inside the block.
  for (int i0 = 0; i0 < n; i0 += kBlock) {
    const float t = static_cast<float>(i0) / rate;
    const float tEnd = static_cast<float>(i0 + kBlock) / rate;
    const float envNext = v.env.at(tEnd, gateSec);
    float semis = 0.0f;
    // Vibrato depth is in semitones and fades in linearly over 0.3 s, starting at vibDelay.
    if (v.vib > 0.0f) semis += v.vib * std::sin(kTwoPi * v.vibHz * t) * std::clamp((t - v.vibDelay) / 0.3f, 0.0f, 1.0f);
    // Glide starts one semitone flat and rises linearly to pitch: with glide 0.1, at t = 0.05 the
    // pitch is 0.5 semitone low.
    if (v.glide > 0.0f) semis -= std::max(0.0f, 1.0f - t / v.glide);
    const float hz = base * std::exp2(semis / 12.0f);
    // The filter envelope adds fenv to the cutoff and decays it with time constant fdec. The max()
    // stops a zero fdec from dividing by zero.
    const float cutoff = v.cut + v.fenv * std::exp(-t / std::max(v.fdec, 1e-3f));
    // The FM index decays from the full fm value toward 30% of it, using the same time constant as
    // the filter.
    const float index = v.fm * (0.3f + 0.7f * std::exp(-t / std::max(v.fdec, 1e-3f)));
    if (filtered) filter.tune(cutoff, v.res, static_cast<float>(rate));
    const int end = std::min(n, i0 + kBlock);
    for (int i = i0; i < end; ++i) {
      // The envelope is linearly interpolated from the last block's end value. The first block
      // rises from 0, because envPrev starts at 0.
      const float env = envPrev + (envNext - envPrev) * static_cast<float>(i - i0) / kBlock;
      float x;
      if (v.fm > 0.0f) {
        // Both phases are kept in double and wrapped with floor before they are cast to float, so
        // pitch stays precise over long notes.
        fmPhase += hz * v.ratio / rate;
        carrierPhase += static_cast<double>(hz) / rate;
        x = std::sin(kTwoPi * static_cast<float>(carrierPhase - std::floor(carrierPhase)) +
                     index * std::sin(kTwoPi * static_cast<float>(fmPhase - std::floor(fmPhase))));
      } else {
        x = a.next(hz, static_cast<float>(rate));
        if (v.detune != 0.0f) x = 0.6f * (x + b.next(hz * detune, static_cast<float>(rate)));
      }
      if (filtered) x = filter.tick(x).low;
      // The sub oscillator is a sine one octave down. It is added after the filter, so it is never
      // filtered.
      if (v.sub > 0.0f) x += v.sub * sub.next(hz * 0.5f, static_cast<float>(rate));
      out[i] = x * env * velocity;
    }
    envPrev = envNext;
  }
  return out;
}

// The drum kit: each drum rendered once per song and reused for every hit.
std::array<Samples, DrumCount> renderKit(int rate) {
  const float r = static_cast<float>(rate);
  // Allocates seconds × rate samples, evaluates f at each sample time with a noise source seeded
  // per drum, then passes the result through fadeEdges.
  auto make = [&](float seconds, uint32_t seed, auto f) {
    Samples s(static_cast<size_t>(seconds * r));
    Noise n(seed);
    for (size_t i = 0; i < s.size(); ++i) s[i] = f(static_cast<float>(i) / r, n);
    fadeEdges(s, 8, static_cast<int>(s.size() / 4));
    return s;
  };
  std::array<Samples, DrumCount> kit;
  {
    // Each drum's oscillator and filters live outside its lambda and are captured by reference, so
    // their state carries from one sample to the next. Every drum has its own scope, so no drum
    // shares that state with another.
    Osc o(Wave::Sine);
    kit[Kick] = make(0.35f, 1, [&](float t, Noise& n) {
      // The kick's pitch falls from 168 Hz toward 48 Hz with a 25 ms time constant. A 2 ms burst
      // of noise gives the click.
      const float hz = 48.0f + 120.0f * std::exp(-t / 0.025f);
      const float click = t < 0.002f ? 0.3f * n.white() : 0.0f;
      return o.next(hz, r) * std::exp(-t / 0.12f) + click;
    });
  }
  {
    Osc o(Wave::Sine);
    Svf f;
    kit[Snare] = make(0.25f, 2, [&](float t, Noise& n) {
      // The snare is white noise high-passed at 1200 Hz, plus a 190 Hz sine body that decays
      // faster.
      const float noise = f.process(n.white(), 1200.0f, 0.7f, r).high * std::exp(-t / 0.07f);
      return 0.7f * noise + 0.5f * o.next(190.0f, r) * std::exp(-t / 0.04f);
    });
  }
  {
    Svf f;
    kit[HatClosed] = make(0.06f, 3, [&](float t, Noise& n) {
      return f.process(n.white(), 8000.0f, 0.7f, r).high * std::exp(-t / 0.015f) * 0.5f;
    });
  }
  {
    Svf f;
    kit[HatOpen] = make(0.3f, 4, [&](float t, Noise& n) {
      return f.process(n.white(), 7000.0f, 0.7f, r).high * std::exp(-t / 0.09f) * 0.45f;
    });
  }
  {
    Svf f, g;
    kit[Crash] = make(1.4f, 5, [&](float t, Noise& n) {
      const float x = f.process(n.white(), 4500.0f, 0.7f, r).high;
      // The crash mixes high-passed noise with a band-pass at 6500 Hz of that same signal.
      return (x + 0.5f * g.process(x, 6500.0f, 3.0f, r).band) * std::exp(-t / 0.45f) * 0.5f;
    });
  }
  // The tom's oscillator is captured by reference but lives in this lambda's frame. That is sound
  // because make runs the inner lambda on every sample before it returns.
  auto tom = [&](float from, float to, uint32_t seed) {
    Osc o(Wave::Sine);
    return make(0.35f, seed, [&, from, to](float t, Noise& n) {
      // The tom's pitch decays from `from` to `to`: the high tom sweeps 260→170 Hz and the low tom
      // 170→100 Hz.
      const float hz = to + (from - to) * std::exp(-t / 0.06f);
      return (o.next(hz, r) + (t < 0.003f ? 0.3f * n.white() : 0.0f)) * std::exp(-t / 0.12f);
    });
  };
  kit[TomHigh] = tom(260.0f, 170.0f, 6);
  kit[TomLow] = tom(170.0f, 100.0f, 7);
  {
    Svf f;
    kit[Clap] = make(0.2f, 8, [&](float t, Noise& n) {
      // Three quick bursts and a tail: hands not quite together.
      const float bursts = (t < 0.03f) ? std::exp(-std::fmod(t, 0.01f) / 0.003f) : std::exp(-(t - 0.03f) / 0.05f);
      return f.process(n.white(), 1500.0f, 1.5f, r).band * bursts;
    });
  }
  return kit;
}

// A ping-pong echo run twice around the loop, so the tail that crosses the
// seam is already present at the start.
void applyEcho(const Samples& send, Samples& left, Samples& right, long delay, float feedback, int rate) {
  if (delay <= 0) return;
  // Two delay lines of `delay` samples share one index k, which is never reset between passes.
  Samples lineL(delay, 0.0f), lineR(delay, 0.0f);
  OnePole damp;
  const long n = static_cast<long>(send.size());
  long k = 0;
  // Pass 0 only fills the lines. Pass 1 adds their output at half gain, so echoes from the end of
  // the loop are already there at its start.
  for (int pass = 0; pass < 2; ++pass) {
    for (long i = 0; i < n; ++i) {
      const float yl = lineL[k], yr = lineR[k];
      // Ping-pong routing: the left line takes the send plus the right line's output, low-passed
      // at 3500 Hz; the right line takes only the left line's output. Echoes therefore alternate
      // sides and get darker with each repeat.
      lineL[k] = send[i] + feedback * damp.low(yr, 3500.0f, static_cast<float>(rate));
      lineR[k] = feedback * yl;
      if (++k == delay) k = 0;
      if (pass == 1) {
        left[i] += 0.5f * yl;
        right[i] += 0.5f * yr;
      }
    }
  }
}

// Brings every song to the same loudness and rounds off peaks smoothly.
void master(Samples& left, Samples& right) {
  removeDc(left);  // a constant shift keeps the loop seamless
  removeDc(right);
  double sum = 0.0;
  // One RMS is taken over both channels together. The max(…, 1) keeps an empty buffer from
  // dividing by zero.
  for (size_t i = 0; i < left.size(); ++i) sum += left[i] * left[i] + right[i] * right[i];
  const double rms = std::sqrt(sum / (2.0 * std::max<size_t>(left.size(), 1)));
  // A silent mix is returned after DC removal only, with no gain applied.
  if (rms <= 0.0) return;
  const float gain = static_cast<float>(dbToGain(-17.0f) / rms);
  auto shape = [&](float x) {
    x *= gain;
    const float a = std::fabs(x);
    // The curve is linear up to 0.6, then a tanh knee that approaches 0.85 and never reaches it.
    // For example, a scaled value of 1.0 becomes 0.6 + 0.25·tanh(1.6) ≈ 0.83.
    if (a <= 0.6f) return x;
    // Leaves headroom for the encoder, whose output can overshoot a little.
    return std::copysign(0.6f + 0.25f * std::tanh((a - 0.6f) / 0.25f), x);
  };
  for (float& v : left) v = shape(v);
  for (float& v : right) v = shape(v);
}

}  // namespace

Stereo renderSong(const Song& song, int rate) {
  const double sps = song.secondsPerStep();
  // The loop length is totalSteps × secondsPerStep × rate, rounded to whole samples.
  const long length = std::lround(song.totalSteps * sps * rate);
  Stereo out{Samples(length, 0.0f), Samples(length, 0.0f)};
  Samples send(length, 0.0f);
  const auto kit = renderKit(rate);
  std::vector<Samples> tracks(song.voices.size(), Samples(length, 0.0f));
  for (const NoteEvent& e : song.notes) {
    const Voice& v = song.voices[e.track];
    // Odd whole steps count as offbeats and are pushed later by swing, measured in steps. With
    // swing 0.1, a note at step 3.5 (floor 3, odd) starts at step 3.6.
    const bool offbeat = static_cast<long>(std::floor(e.step)) % 2 == 1;
    const double start = (e.step + (offbeat ? song.swing : 0.0)) * sps;
    const long at = std::lround(start * rate);
    // For a drum, the pitch picks the kit entry and velocity becomes the mix gain. Synth notes
    // already apply velocity inside renderNote, so they are added at gain 1.
    if (v.kind == "drums") {
      addWrapped(tracks[e.track], kit[static_cast<int>(e.pitch)], at, e.velocity);
    } else {
      addWrapped(tracks[e.track], renderNote(v, e.pitch, e.length * sps, e.velocity, rate), at, 1.0f);
    }
  }
  for (size_t t = 0; t < tracks.size(); ++t) {
    const Voice& v = song.voices[t];
    // Maps pan from [-1, 1] to an angle in [0, π/2] for constant-power panning. The √2 factor
    // makes the centre give unity gain on each side: cos(π/4)·1.4142 ≈ 1. Hard left gives
    // 1.414·vol on the left and 0 on the right.
    const float angle = (std::clamp(v.pan, -1.0f, 1.0f) + 1.0f) * kPi / 4.0f;
    const float gl = v.vol * std::cos(angle) * 1.4142f, gr = v.vol * std::sin(angle) * 1.4142f;
    for (long i = 0; i < length; ++i) {
      const float x = tracks[t][i];
      out.left[i] += gl * x;
      out.right[i] += gr * x;
      // The echo send is mono and taken after volume but before panning.
      send[i] += v.echo * v.vol * x;
    }
  }
  applyEcho(send, out.left, out.right, std::lround(song.echoSteps * sps * rate), song.echoFeedback, rate);
  master(out.left, out.right);
  return out;
}

}  // namespace gen::audio
