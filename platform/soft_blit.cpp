#include "platform/soft_blit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>
#include <utility>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace plat {

namespace {

// Source coordinates step in 32.32 fixed point: the integer part is the
// source pixel, and the fraction is fine enough that a 640-pixel span drifts
// by far less than a pixel.
constexpr int kFrac = 32;
constexpr double kOne = 4294967296.0;  // 2^kFrac
// A draw shrunk beyond this many source pixels per picture pixel covers at
// most a pixel or two; it is left out so that the fixed-point values stay in
// range.
constexpr double kMaxStep = 16777216.0;

constexpr uint32_t kLanes = 0x00FF00FFu;  // two 8-bit channels, 16 bits apart

// v * m / 255 rounded to the nearest, for v and m in 0..255.
inline uint32_t mod8(uint32_t v, uint32_t m) {
  uint32_t t = v * m + 128;
  return (t + (t >> 8)) >> 8;
}

// mod8 on the two channels held in bits 0-7 and 16-23 at once (exact: each
// product fits its 16-bit lane).
inline uint32_t mod8Lanes(uint32_t lanes, uint32_t m) {
  uint32_t t = lanes * m + 0x00800080u;
  return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

// Two 9-bit lane sums clamped to 255 each.
inline uint32_t saturateLanes(uint32_t sum) {
  uint32_t carry = sum & 0x01000100u;
  return (sum | (carry - (carry >> 8))) & kLanes;
}

struct Modulation {
  uint32_t alpha, r, g, b;
};

// One source pixel onto one destination pixel. Colour and alpha modulation
// first, then the blend:
//   none:  the modulated pixel as it is, alpha included;
//   blend: d = s * sa + d * (1 - sa), alpha likewise;
//   add:   d = d + s * sa per colour, clamped, destination alpha kept.
template <SoftBlend kBlend, bool kAlphaMod, bool kColourMod>
inline void blendPixel(uint32_t& d, uint32_t s, const Modulation& m) {
  uint32_t sa = s >> 24;
  if constexpr (kAlphaMod) sa = mod8(sa, m.alpha);
  if constexpr (kBlend != SoftBlend::kNone) {
    if (sa == 0) return;
  }
  uint32_t rb = s & kLanes, g = (s >> 8) & 0xFF;
  if constexpr (kColourMod) {
    rb = (mod8(rb >> 16, m.r) << 16) | mod8(rb & 0xFF, m.b);
    g = mod8(g, m.g);
  }
  if constexpr (kBlend == SoftBlend::kNone) {
    d = (sa << 24) | (g << 8) | rb;
  } else if constexpr (kBlend == SoftBlend::kBlend) {
    if (sa == 255) {
      d = 0xFF000000u | (g << 8) | rb;
      return;
    }
    const uint32_t inv = 255 - sa;
    const uint32_t outRB = mod8Lanes(d & kLanes, inv) + mod8Lanes(rb, sa);
    const uint32_t outAG = mod8Lanes((d >> 8) & kLanes, inv) + ((sa << 16) | mod8(g, sa));
    d = (outAG << 8) | outRB;
  } else {
    if (sa != 255) {
      rb = mod8Lanes(rb, sa);
      g = mod8(g, sa);
    }
    const uint32_t outRB = saturateLanes((d & kLanes) + rb);
    const uint32_t outG = std::min<uint32_t>(((d >> 8) & 0xFF) + g, 255);
    d = (d & 0xFF000000u) | (outG << 8) | outRB;
  }
}

// x rounded up, held inside [lo, hi] (NaN gives lo).
inline int ceilWithin(double x, int lo, int hi) {
  if (!(x > lo)) return lo;
  if (!(x < hi)) return hi;
  const int i = static_cast<int>(x);  // x > 0: truncation rounds down
  return i + (i < x);
}

// One source axis along a destination row: the sample at the row's k-th
// pixel is a + k * step, and must lie in [lo, hi).
struct Axis {
  double step, inverse;  // inverse: 1 / step, 0 when the fixed-point step is 0
  double lo, hi;
  // The bounds of k for a row, in doubles (the caller settles the ends on
  // the fixed-point samples): k from kLo up to but not including kHi.
  void bounds(double a, double& kLo, double& kHi) const {
    if (inverse == 0) {
      if (!(a >= lo && a < hi)) kHi = kLo;
      return;
    }
    double toLo = (lo - a) * inverse, toHi = (hi - a) * inverse;
    if (step < 0) std::swap(toLo, toHi);
    kLo = std::max(kLo, toLo);
    kHi = std::min(kHi, toHi);
  }
};

// A double in fixed point, held well inside the 64-bit range.
inline int64_t toFixed(double x) {
  constexpr double kLimit = 4.0e18;
  const double f = x * kOne;
  if (!(f > -kLimit)) return static_cast<int64_t>(-kLimit);
  if (!(f < kLimit)) return static_cast<int64_t>(kLimit);
  return static_cast<int64_t>(f < 0 ? f - 0.5 : f + 0.5);
}

// The source of a draw: its rectangle's top-left pixel, the row pitch, the
// modulation, and the step of the fixed-point sample (u, v) from one
// destination pixel of a row to the next. A run of pixels out[0..count)
// samples (u, v), (u + stepU, v + stepV) and so on, all inside the source
// rectangle. (A run is passed as plain arguments, which travel in
// registers.)
struct Source {
  const uint32_t* pixels;
  ptrdiff_t pitch;
  Modulation mod;
  int64_t stepU, stepV;
};

#if defined(__SSE2__)
// Four pixels at once in 16-bit lanes, two pixels (b, g, r, a each) to a
// register: the same arithmetic as blendPixel, lane for lane, without its
// branches (an alpha of 0 or 255 gives the same result through the sums).

// mod8 on eight lanes.
inline __m128i mod8x8(__m128i x, __m128i m) {
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, m), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Each pixel's alpha lane copied into its four lanes.
inline __m128i alphaLanes(__m128i p) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xFF), 0xFF); }

template <SoftBlend kBlend, bool kModulate>
inline __m128i blend4(__m128i s, __m128i d, __m128i modulation) {
  const __m128i zero = _mm_setzero_si128();
  __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
  if constexpr (kModulate) {
    sLo = mod8x8(sLo, modulation);
    sHi = mod8x8(sHi, modulation);
  }
  if constexpr (kBlend == SoftBlend::kNone) {
    return _mm_packus_epi16(sLo, sHi);
  } else if constexpr (kBlend == SoftBlend::kBlend) {
    // Colours times sa, the alpha lane times 1; the destination times 1 - sa.
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i aLo = alphaLanes(sLo), aHi = alphaLanes(sHi);
    const __m128i lo = _mm_add_epi16(mod8x8(sLo, _mm_or_si128(aLo, alphaLane)),
                                     mod8x8(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, aLo)));
    const __m128i hi = _mm_add_epi16(mod8x8(sHi, _mm_or_si128(aHi, alphaLane)),
                                     mod8x8(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, aHi)));
    return _mm_packus_epi16(lo, hi);
  } else {
    // Colours times sa added with saturation; nothing added to the alpha.
    const __m128i colourLanes = _mm_set_epi16(0, 255, 255, 255, 0, 255, 255, 255);
    const __m128i lo = mod8x8(sLo, _mm_and_si128(alphaLanes(sLo), colourLanes));
    const __m128i hi = mod8x8(sHi, _mm_and_si128(alphaLanes(sHi), colourLanes));
    return _mm_adds_epu8(d, _mm_packus_epi16(lo, hi));
  }
}
#endif

template <SoftBlend kBlend, bool kAlphaMod, bool kColourMod>
inline void drawRun(uint32_t* const out, const int count, int64_t u, int64_t v, const Source& source) {
  // Locals: the stores to out could otherwise alias these and force reloads.
  const uint32_t* const src = source.pixels;
  const ptrdiff_t pitch = source.pitch;
  const Modulation m = source.mod;
  const int64_t stepU = source.stepU, stepV = source.stepV;
  auto fetch = [&]() {
    const uint32_t p = src[(v >> kFrac) * pitch + (u >> kFrac)];
    u += stepU, v += stepV;
    return p;
  };
  int i = 0;
#if defined(__SSE2__)
  constexpr bool kModulate = kAlphaMod || kColourMod;
  const auto lane = [](uint32_t x) { return static_cast<int16_t>(x); };
  const __m128i modulation = _mm_set_epi16(lane(m.alpha), lane(m.r), lane(m.g), lane(m.b), lane(m.alpha), lane(m.r),
                                           lane(m.g), lane(m.b));
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= count; i += 4) {
    const uint32_t p0 = fetch(), p1 = fetch(), p2 = fetch(), p3 = fetch();
    const __m128i s = _mm_setr_epi32(static_cast<int>(p0), static_cast<int>(p1), static_cast<int>(p2),
                                     static_cast<int>(p3));
    auto* at = reinterpret_cast<__m128i*>(out + i);
    if constexpr (kBlend != SoftBlend::kNone) {
      // Runs of fully transparent (and, unmodulated, fully opaque) pixels
      // are common: they leave the destination, or replace it.
      const __m128i alpha = _mm_and_si128(s, alphaMask);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) continue;
      if constexpr (kBlend == SoftBlend::kBlend && !kModulate) {
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
          _mm_storeu_si128(at, s);
          continue;
        }
      }
    }
    _mm_storeu_si128(at, blend4<kBlend, kModulate>(s, _mm_loadu_si128(at), modulation));
  }
#endif
  for (; i < count; ++i) blendPixel<kBlend, kAlphaMod, kColourMod>(out[i], fetch(), m);
}

// SDL's blitters, for the plain copy. Its generic blitters divide by 255
// rounding down: x / 255 for x in 0..65025.
inline uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

// A source pixel with its own alpha, no modulation, blended the way SDL's
// blitter for this case does on x86 (its MMX one): each colour channel
// (s * a >> 8) + (d * (255 - a) >> 8), the alpha channel the same with 255
// in place of a for the source; an alpha of 0 leaves d, 255 copies s.
inline uint32_t sdlBlendPixel(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
    out |= (((sc * (shift == 24 ? 255 : a)) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
  }
  return out;
}

// SDL's generic blitter, with modulation: colour and alpha scaled by m / 255
// rounded down, then the colours by the alpha (blend and add), then
//   none:  the modulated pixel, alpha included;
//   blend: d = s + d * (255 - sa) / 255, alpha likewise;
//   add:   d = d + s per colour, clamped, destination alpha kept.
template <SoftBlend kBlend>
inline uint32_t sdlModulatedPixel(uint32_t s, uint32_t d, const Modulation& m) {
  const uint32_t sa = div255((s >> 24) * m.alpha);
  uint32_t c[3] = {div255(((s >> 16) & 0xFF) * m.r), div255(((s >> 8) & 0xFF) * m.g), div255((s & 0xFF) * m.b)};
  if constexpr (kBlend == SoftBlend::kNone) return (sa << 24) | (c[0] << 16) | (c[1] << 8) | c[2];
  uint32_t out = 0;
  for (int i = 0; i < 3; ++i) {
    const uint32_t dc = (d >> (16 - 8 * i)) & 0xFF, sc = div255(c[i] * sa);
    const uint32_t v = kBlend == SoftBlend::kBlend ? sc + div255((255 - sa) * dc) : std::min<uint32_t>(sc + dc, 255);
    out |= v << (16 - 8 * i);
  }
  const uint32_t da = d >> 24;
  return out | ((kBlend == SoftBlend::kBlend ? sa + div255((255 - sa) * da) : da) << 24);
}

enum class CopyKind { kCopy, kBlend, kModulatedNone, kModulatedBlend, kModulatedAdd };

#if defined(__SSE2__)
inline __m128i div255x8(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// sdlBlendPixel on four pixels.
inline __m128i sdlBlend4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i colourLanes = _mm_set_epi16(0, 255, 255, 255, 0, 255, 255, 255);
  const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  const __m128i full = _mm_set1_epi16(255);
  auto half = [&](__m128i s16, __m128i d16) {
    const __m128i a = alphaLanes(s16);
    const __m128i sm = _mm_or_si128(_mm_and_si128(a, colourLanes), alphaLane);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, sm), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(full, a)), 8));
  };
  const __m128i mixed = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                         half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i alpha = _mm_and_si128(s, alphaMask);
  const __m128i clear = _mm_cmpeq_epi32(alpha, zero), opaque = _mm_cmpeq_epi32(alpha, alphaMask);
  const __m128i keep = _mm_or_si128(clear, opaque);
  return _mm_or_si128(_mm_andnot_si128(keep, mixed), _mm_or_si128(_mm_and_si128(clear, d), _mm_and_si128(opaque, s)));
}

// sdlModulatedPixel on four pixels; modulation holds b, g, r, alpha twice.
template <SoftBlend kBlend>
inline __m128i sdlModulated4(__m128i s, __m128i d, __m128i modulation) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i colourLanes = _mm_set_epi16(0, 255, 255, 255, 0, 255, 255, 255);
  const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
  auto half = [&](__m128i s16, __m128i d16) {
    s16 = div255x8(_mm_mullo_epi16(s16, modulation));
    if constexpr (kBlend == SoftBlend::kNone) return s16;
    const __m128i a = alphaLanes(s16);
    s16 = div255x8(_mm_mullo_epi16(s16, _mm_or_si128(_mm_and_si128(a, colourLanes), alphaLane)));
    if constexpr (kBlend == SoftBlend::kAdd) return _mm_and_si128(s16, colourLanes);
    return _mm_add_epi16(s16, div255x8(_mm_mullo_epi16(d16, _mm_sub_epi16(_mm_set1_epi16(255), a))));
  };
  const __m128i out = _mm_packus_epi16(half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                       half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
  if constexpr (kBlend == SoftBlend::kAdd) return _mm_adds_epu8(d, out);
  return out;
}
#endif

template <CopyKind kKind>
void copyRow(const uint32_t* src, uint32_t* out, int count, const Modulation& m) {
  if constexpr (kKind == CopyKind::kCopy) {
    std::copy(src, src + count, out);
    return;
  }
  constexpr SoftBlend kBlend = kKind == CopyKind::kModulatedNone  ? SoftBlend::kNone
                               : kKind == CopyKind::kModulatedAdd ? SoftBlend::kAdd
                                                                  : SoftBlend::kBlend;
  int i = 0;
#if defined(__SSE2__)
  const auto lane = [](uint32_t x) { return static_cast<int16_t>(x); };
  const __m128i modulation = _mm_set_epi16(lane(m.alpha), lane(m.r), lane(m.g), lane(m.b), lane(m.alpha), lane(m.r),
                                           lane(m.g), lane(m.b));
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    auto* at = reinterpret_cast<__m128i*>(out + i);
    if constexpr (kBlend != SoftBlend::kNone) {
      // Fully transparent runs leave the destination; unmodulated fully
      // opaque ones replace it.
      const __m128i alpha = _mm_and_si128(s, alphaMask);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) continue;
      if constexpr (kKind == CopyKind::kBlend) {
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaMask)) == 0xFFFF) {
          _mm_storeu_si128(at, s);
          continue;
        }
        _mm_storeu_si128(at, sdlBlend4(s, _mm_loadu_si128(at)));
        continue;
      }
    }
    if constexpr (kKind != CopyKind::kBlend)
      _mm_storeu_si128(at, sdlModulated4<kBlend>(s, _mm_loadu_si128(at), modulation));
  }
#endif
  for (; i < count; ++i) {
    if constexpr (kKind == CopyKind::kBlend)
      out[i] = sdlBlendPixel(src[i], out[i]);
    else
      out[i] = sdlModulatedPixel<kBlend>(src[i], out[i], m);
  }
}

template <SoftBlend kBlend, bool kAlphaMod, bool kColourMod>
void drawSpan(uint32_t* out, int count, int64_t u, int64_t v, const Source& source) {
  drawRun<kBlend, kAlphaMod, kColourMod>(out, count, u, v, source);
}

using SpanFn = void (*)(uint32_t*, int, int64_t, int64_t, const Source&);

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#define VELKARO_SPAN_AVX2 1
// The same span eight pixels at a time, for processors with AVX2 (chosen at
// run time): blend4's arithmetic on 256-bit registers, lane for lane, so the
// bytes are the same.
#define AVX2_FN __attribute__((target("avx2")))

AVX2_FN inline __m256i mod8x16(__m256i x, __m256i m) {
  const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, m), _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

AVX2_FN inline __m256i alphaLanes8(__m256i p) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(p, 0xFF), 0xFF); }

template <SoftBlend kBlend, bool kModulate>
AVX2_FN inline __m256i blend8(__m256i s, __m256i d, __m256i modulation) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i sLo = _mm256_unpacklo_epi8(s, zero), sHi = _mm256_unpackhi_epi8(s, zero);
  if constexpr (kModulate) {
    sLo = mod8x16(sLo, modulation);
    sHi = mod8x16(sHi, modulation);
  }
  if constexpr (kBlend == SoftBlend::kNone) {
    return _mm256_packus_epi16(sLo, sHi);
  } else if constexpr (kBlend == SoftBlend::kBlend) {
    const __m256i alphaLane = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i aLo = alphaLanes8(sLo), aHi = alphaLanes8(sHi);
    const __m256i lo = _mm256_add_epi16(mod8x16(sLo, _mm256_or_si256(aLo, alphaLane)),
                                        mod8x16(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(full, aLo)));
    const __m256i hi = _mm256_add_epi16(mod8x16(sHi, _mm256_or_si256(aHi, alphaLane)),
                                        mod8x16(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(full, aHi)));
    return _mm256_packus_epi16(lo, hi);
  } else {
    const __m256i colourLanes = _mm256_set_epi16(0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255,
                                                 255);
    const __m256i lo = mod8x16(sLo, _mm256_and_si256(alphaLanes8(sLo), colourLanes));
    const __m256i hi = mod8x16(sHi, _mm256_and_si256(alphaLanes8(sHi), colourLanes));
    return _mm256_adds_epu8(d, _mm256_packus_epi16(lo, hi));
  }
}

// k * step in each 64-bit lane, for small non-negative k (modulo 2^64, so a
// negative step comes out right).
AVX2_FN inline __m256i times(__m256i k, __m256i step) {
  const __m256i lo = _mm256_mul_epu32(k, step);
  const __m256i hi = _mm256_slli_epi64(_mm256_mul_epu32(k, _mm256_srli_epi64(step, 32)), 32);
  return _mm256_add_epi64(lo, hi);
}

// The source offsets (v >> 32) * pitch + (u >> 32) of four samples.
AVX2_FN inline __m256i offsets(__m256i u, __m256i v, __m256i pitch) {
  return _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(v, kFrac), pitch), _mm256_srli_epi64(u, kFrac));
}

template <SoftBlend kBlend, bool kAlphaMod, bool kColourMod>
AVX2_FN void drawSpanAvx2(uint32_t* const out, const int count, const int64_t u, const int64_t v,
                          const Source& source) {
  const uint32_t* const src = source.pixels;
  const ptrdiff_t pitch = source.pitch;
  const Modulation m = source.mod;
  const int64_t stepU = source.stepU, stepV = source.stepV;
  constexpr bool kModulate = kAlphaMod || kColourMod;
  const auto lane = [](uint32_t x) { return static_cast<int16_t>(x); };
  const int16_t a = lane(m.alpha), r = lane(m.r), g = lane(m.g), b = lane(m.b);
  const __m256i modulation = _mm256_set_epi16(a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b);
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  // The samples' fixed-point positions, four to a register (the first
  // eight pixels', then stepped eight at a time): each pixel's offset in the
  // source is (v >> 32) * pitch + (u >> 32), both non-negative inside the
  // span, and its pixel is gathered.
  const __m256i lanes = _mm256_setr_epi64x(0, 1, 2, 3);
  const __m256i stepsU = _mm256_set1_epi64x(stepU), stepsV = _mm256_set1_epi64x(stepV);
  const __m256i four = _mm256_set1_epi64x(4), eight = _mm256_set1_epi64x(8);
  __m256i uLo = _mm256_add_epi64(_mm256_set1_epi64x(u), times(lanes, stepsU));
  __m256i vLo = _mm256_add_epi64(_mm256_set1_epi64x(v), times(lanes, stepsV));
  __m256i uHi = _mm256_add_epi64(uLo, times(four, stepsU)), vHi = _mm256_add_epi64(vLo, times(four, stepsV));
  const __m256i stride8U = times(eight, stepsU), stride8V = times(eight, stepsV);
  const __m256i rowPitch = _mm256_set1_epi64x(pitch);
  const auto* base = reinterpret_cast<const int*>(src);
  for (; i + 8 <= count; i += 8) {
    const __m128i first4 = _mm256_i64gather_epi32(base, offsets(uLo, vLo, rowPitch), 4);
    const __m128i next4 = _mm256_i64gather_epi32(base, offsets(uHi, vHi, rowPitch), 4);
    uLo = _mm256_add_epi64(uLo, stride8U), vLo = _mm256_add_epi64(vLo, stride8V);
    uHi = _mm256_add_epi64(uHi, stride8U), vHi = _mm256_add_epi64(vHi, stride8V);
    const __m256i s = _mm256_inserti128_si256(_mm256_castsi128_si256(first4), next4, 1);
    auto* at = reinterpret_cast<__m256i*>(out + i);
    if constexpr (kBlend != SoftBlend::kNone) {
      const __m256i alpha = _mm256_and_si256(s, alphaMask);
      if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_setzero_si256())) == -1) continue;
      if constexpr (kBlend == SoftBlend::kBlend && !kModulate) {
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaMask)) == -1) {
          _mm256_storeu_si256(at, s);
          continue;
        }
      }
    }
    _mm256_storeu_si256(at, blend8<kBlend, kModulate>(s, _mm256_loadu_si256(at), modulation));
  }
  if (i < count) {
    // The last one to seven pixels: the same with the lanes past the end
    // masked off (neither read nor written).
    const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m128i first4 = _mm256_mask_i64gather_epi32(_mm_setzero_si128(), base, offsets(uLo, vLo, rowPitch),
                                                       _mm256_castsi256_si128(mask), 4);
    const __m128i next4 = _mm256_mask_i64gather_epi32(_mm_setzero_si128(), base, offsets(uHi, vHi, rowPitch),
                                                      _mm256_extracti128_si256(mask, 1), 4);
    const __m256i s = _mm256_inserti128_si256(_mm256_castsi128_si256(first4), next4, 1);
    auto* at = reinterpret_cast<int*>(out + i);
    _mm256_maskstore_epi32(at, mask, blend8<kBlend, kModulate>(s, _mm256_maskload_epi32(at, mask), modulation));
  }
}
#endif

#if defined(VELKARO_SPAN_AVX2)
// copyRow<CopyKind::kBlend> eight pixels at a time: sdlBlend4's arithmetic
// on 256-bit registers, lane for lane.
AVX2_FN void sdlBlendRowAvx2(const uint32_t* src, uint32_t* out, int count, const Modulation& m) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i colourLanes = _mm256_set_epi16(0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255);
  const __m256i alphaLane = _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    auto* at = reinterpret_cast<__m256i*>(out + i);
    const __m256i alpha = _mm256_and_si256(s, alphaMask);
    const __m256i clear = _mm256_cmpeq_epi32(alpha, zero), opaque = _mm256_cmpeq_epi32(alpha, alphaMask);
    if (_mm256_movemask_epi8(clear) == -1) continue;
    if (_mm256_movemask_epi8(opaque) == -1) {
      _mm256_storeu_si256(at, s);
      continue;
    }
    const __m256i d = _mm256_loadu_si256(at);
    const __m256i sLo = _mm256_unpacklo_epi8(s, zero), sHi = _mm256_unpackhi_epi8(s, zero);
    const __m256i aLo = alphaLanes8(sLo), aHi = alphaLanes8(sHi);
    const __m256i lo = _mm256_add_epi16(
        _mm256_srli_epi16(_mm256_mullo_epi16(sLo, _mm256_or_si256(_mm256_and_si256(aLo, colourLanes), alphaLane)), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(full, aLo)), 8));
    const __m256i hi = _mm256_add_epi16(
        _mm256_srli_epi16(_mm256_mullo_epi16(sHi, _mm256_or_si256(_mm256_and_si256(aHi, colourLanes), alphaLane)), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(full, aHi)), 8));
    const __m256i mixed = _mm256_packus_epi16(lo, hi);
    const __m256i keep = _mm256_or_si256(clear, opaque);
    _mm256_storeu_si256(at, _mm256_or_si256(_mm256_andnot_si256(keep, mixed),
                                            _mm256_or_si256(_mm256_and_si256(clear, d), _mm256_and_si256(opaque, s))));
  }
  if (i < count) copyRow<CopyKind::kBlend>(src + i, out + i, count - i, m);
}
#endif

template <SoftBlend kBlend, bool kAlphaMod, bool kColourMod>
SpanFn spanOf() {
#if defined(VELKARO_SPAN_AVX2)
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2) return drawSpanAvx2<kBlend, kAlphaMod, kColourMod>;
#endif
  return drawSpan<kBlend, kAlphaMod, kColourMod>;
}

template <SoftBlend kBlend>
SpanFn spanFor(bool alphaMod, bool colourMod) {
  if (alphaMod) return colourMod ? spanOf<kBlend, true, true>() : spanOf<kBlend, true, false>();
  return colourMod ? spanOf<kBlend, false, true>() : spanOf<kBlend, false, false>();
}

SpanFn spanFor(SoftBlend blend, bool alphaMod, bool colourMod) {
  switch (blend) {
    case SoftBlend::kNone: return spanFor<SoftBlend::kNone>(alphaMod, colourMod);
    case SoftBlend::kAdd: return spanFor<SoftBlend::kAdd>(alphaMod, colourMod);
    default: return spanFor<SoftBlend::kBlend>(alphaMod, colourMod);
  }
}

}  // namespace

PixelBox visibleBox(const Pixels& src, int x, int y, int w, int h) {
  PixelBox box{w, h, 0, 0};
  for (int j = 0; j < h; ++j) {
    const uint32_t* row = src.data + static_cast<ptrdiff_t>(y + j) * src.pitch + x;
    for (int i = 0; i < w; ++i) {
      if ((row[i] >> 24) == 0) continue;
      box.x0 = std::min(box.x0, i);
      box.x1 = std::max(box.x1, i + 1);
      box.y0 = std::min(box.y0, j);
      box.y1 = j + 1;
    }
  }
  return box.x0 < box.x1 ? box : PixelBox{0, 0, 0, 0};
}

void softDraw(const Pixels& src, Pixels& dst, const SoftDraw& d) {
  if (d.srcW <= 0 || d.srcH <= 0 || !(d.w > 0) || !(d.h > 0) || d.srcX < 0 || d.srcY < 0 || d.srcX + d.srcW > src.w ||
      d.srcY + d.srcH > src.h || !std::isfinite(d.angle) || !std::isfinite(d.centreX) || !std::isfinite(d.centreY) ||
      !std::isfinite(d.w) || !std::isfinite(d.h))
    return;
  if (d.srcW / d.w > kMaxStep || d.srcH / d.h > kMaxStep) return;
  if (d.blend != SoftBlend::kNone && d.alpha == 0) return;  // every pixel fully transparent
  // The source columns and rows that can show: all of them, or for blended
  // and added draws the visible box. Samples run over [0, srcW) x [0, srcH)
  // before mirroring: a mirrored axis samples the box from the other end.
  int colLo = 0, colHi = d.srcW, rowLo = 0, rowHi = d.srcH;
  if (d.blend != SoftBlend::kNone) {
    colLo = std::clamp(d.visible.x0, 0, d.srcW), colHi = std::clamp(d.visible.x1, colLo, d.srcW);
    rowLo = std::clamp(d.visible.y0, 0, d.srcH), rowHi = std::clamp(d.visible.y1, rowLo, d.srcH);
    if (colLo == colHi || rowLo == rowHi) return;
  }
  if (d.flipX) std::tie(colLo, colHi) = std::pair(d.srcW - colHi, d.srcW - colLo);
  if (d.flipY) std::tie(rowLo, rowHi) = std::pair(d.srcH - rowHi, d.srcH - rowLo);

  const double c = std::cos(d.angle), s = std::sin(d.angle);
  // Source coordinates -> destination: scale about the centre, then rotate
  // clockwise. The box of the sampled part's four corners, clipped to the
  // destination, holds every pixel drawn.
  const double sx = d.w / d.srcW, sy = d.h / d.srcH;
  double left = d.centreX, right = d.centreX, top = d.centreY, bottom = d.centreY;
  for (int corner = 0; corner < 4; ++corner) {
    const double lx = ((corner & 1 ? colHi : colLo) - d.srcW / 2.0) * sx;
    const double ly = ((corner & 2 ? rowHi : rowLo) - d.srcH / 2.0) * sy;
    const double px = d.centreX + lx * c - ly * s, py = d.centreY + lx * s + ly * c;
    left = std::min(left, px), right = std::max(right, px);
    top = std::min(top, py), bottom = std::max(bottom, py);
  }
  // (Held inside the destination before becoming integers: a huge or
  // invalid size must not overflow them.)
  auto within = [](double x, int hi) { return x > 0 ? (x < hi ? static_cast<int>(x) : hi) : 0; };
  const int x0 = within(std::floor(left), dst.w), x1 = within(std::ceil(right), dst.w);
  const int y0 = within(std::floor(top), dst.h), y1 = within(std::ceil(bottom), dst.h);
  if (x0 >= x1 || y0 >= y1) return;
  // Destination pixel centre -> source coordinates: rotate back, then scale.
  const double ux = c / sx, uy = s / sx;   // source x per destination x, y
  const double vx = -s / sy, vy = c / sy;  // source y per destination x, y
  const int64_t stepU = toFixed(ux), stepV = toFixed(vx);
  const int64_t loU = int64_t{colLo} << kFrac, hiU = int64_t{colHi} << kFrac;
  const int64_t loV = int64_t{rowLo} << kFrac, hiV = int64_t{rowHi} << kFrac;
  auto inside = [&](int64_t u, int64_t v) { return u >= loU && u < hiU && v >= loV && v < hiV; };
  const Axis alongU{ux, stepU == 0 ? 0 : 1 / ux, double(colLo), double(colHi)};
  const Axis alongV{vx, stepV == 0 ? 0 : 1 / vx, double(rowLo), double(rowHi)};
  // Mirroring: sample srcW - 1 - floor(u), which in fixed point is
  // floor((srcW << kFrac) - 1 - u), walked the other way.
  const int64_t mirrorU = (int64_t{d.srcW} << kFrac) - 1, mirrorV = (int64_t{d.srcH} << kFrac) - 1;
  const Source source{src.data + static_cast<ptrdiff_t>(d.srcY) * src.pitch + d.srcX, src.pitch,
                      Modulation{d.alpha, d.r, d.g, d.b}, d.flipX ? -stepU : stepU, d.flipY ? -stepV : stepV};
  const SpanFn drawRow = spanFor(d.blend, d.alpha != 255, (d.r & d.g & d.b) != 255);

  const int width = x1 - x0;
  const double dx = x0 + 0.5 - d.centreX;
  for (int y = y0; y < y1; ++y) {
    const double dy = y + 0.5 - d.centreY;
    const double u0 = dx * ux + dy * uy + d.srcW / 2.0;
    const double v0 = dx * vx + dy * vy + d.srcH / 2.0;
    // The run of pixels whose centres sample inside: estimated in doubles,
    // then settled on the fixed-point samples actually used. Both ends are
    // moved until they are the outermost inside (the samples between them
    // then are too, being on one line).
    double kLo = 0, kHi = width;
    alongU.bounds(u0, kLo, kHi);
    alongV.bounds(v0, kLo, kHi);
    int first = ceilWithin(kLo, 0, width), last = ceilWithin(kHi, first, width);
    if (first >= last) continue;
    int64_t u = toFixed(u0 + first * ux), v = toFixed(v0 + first * vx);
    while (first < last && !inside(u, v)) ++first, u += stepU, v += stepV;
    if (first == last) continue;
    if (first > 0 && inside(u - stepU, v - stepV)) --first, u -= stepU, v -= stepV;
    auto insideAt = [&](int k) { return inside(u + (k - first) * stepU, v + (k - first) * stepV); };
    while (last > first + 1 && !insideAt(last - 1)) --last;
    if (last < width && insideAt(last)) ++last;
    drawRow(dst.data + static_cast<ptrdiff_t>(y) * dst.pitch + x0 + first, last - first, d.flipX ? mirrorU - u : u,
            d.flipY ? mirrorV - v : v, source);
  }
}

void plainCopy(const Pixels& src, Pixels& dst, const PlainCopy& c, PixelBox clip) {
  if (c.w <= 0 || c.h <= 0 || c.srcX < 0 || c.srcY < 0 || c.srcX + c.w > src.w || c.srcY + c.h > src.h) return;
  const bool modulated = c.alpha != 255 || (c.r & c.g & c.b) != 255;
  // The part of the block drawn, relative to it.
  int x0 = 0, y0 = 0, x1 = c.w, y1 = c.h;
  if (c.blend != SoftBlend::kNone) {
    if (c.alpha == 0) return;  // every pixel fully transparent
    x0 = std::max(x0, c.visible.x0), y0 = std::max(y0, c.visible.y0);
    x1 = std::min(x1, c.visible.x1), y1 = std::min(y1, c.visible.y1);
  }
  x0 = std::max({x0, clip.x0 - c.dstX, -c.dstX});
  y0 = std::max({y0, clip.y0 - c.dstY, -c.dstY});
  x1 = std::min({x1, clip.x1 - c.dstX, dst.w - c.dstX});
  y1 = std::min({y1, clip.y1 - c.dstY, dst.h - c.dstY});
  if (x0 >= x1 || y0 >= y1) return;
  void (*row)(const uint32_t*, uint32_t*, int, const Modulation&) = copyRow<CopyKind::kCopy>;
  switch (c.blend) {
    case SoftBlend::kNone:
      if (modulated) row = copyRow<CopyKind::kModulatedNone>;
      break;
    case SoftBlend::kBlend: row = modulated ? copyRow<CopyKind::kModulatedBlend> : copyRow<CopyKind::kBlend>;
#if defined(VELKARO_SPAN_AVX2)
      if (!modulated && __builtin_cpu_supports("avx2")) row = sdlBlendRowAvx2;
#endif
      break;
    case SoftBlend::kAdd: row = copyRow<CopyKind::kModulatedAdd>; break;
  }
  const Modulation m{c.alpha, c.r, c.g, c.b};
  for (int y = y0; y < y1; ++y) {
    const uint32_t* in = src.data + static_cast<ptrdiff_t>(c.srcY + y) * src.pitch + c.srcX + x0;
    uint32_t* out = dst.data + static_cast<ptrdiff_t>(c.dstY + y) * dst.pitch + c.dstX + x0;
    row(in, out, x1 - x0, m);
  }
}

}  // namespace plat
