/*
 * Checks the software drawer: softDraw maps a source rectangle onto a canvas with rotation,
 * scaling, mirroring, blending and colour modulation. plainCopy copies one without any transform.
 * Both work on plat::Pixels views given as data, width, height and a pitch in pixels. softDraw is
 * checked against fixed cases, a double-precision reference over many placements, and extreme
 * values. plainCopy is checked byte for byte against SDL_BlitSurface and against clip and
 * visible-box rules.
 */
#include "platform/soft_blit.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Each source colour is opaque and differs only in its blue byte, so any canvas pixel shows which
// one landed there.
constexpr uint32_t A = 0xFF0000AA, B = 0xFF0000BB, C = 0xFF0000CC, D = 0xFF0000DD, kBack = 0xFF101010;
// A quarter turn in radians.
constexpr double kQuarter = 1.5707963267948966;

// Draws the 2 x 2 source [A B / C D] centred at (4, 4) on an 8 x 8 canvas.
std::vector<uint32_t> draw(double size, double angle, bool flipX, bool flipY,
                           plat::SoftBlend blend = plat::SoftBlend::kBlend, uint8_t alpha = 255) {
  std::array<uint32_t, 4> src{A, B, C, D};
  std::vector<uint32_t> canvas(64, kBack);
  // Pitch equals width here, since both buffers are tightly packed.
  plat::Pixels s{src.data(), 2, 2, 2}, d{canvas.data(), 8, 8, 8};
  // The whole 2 x 2 source is drawn at the given size, unmodulated and fully opaque.
  plat::softDraw(s, d, {0, 0, 2, 2, 4.0, 4.0, size, size, angle, flipX, flipY, blend, alpha, 255, 255, 255});
  return canvas;
}

// At size 2 centred on (4, 4), the image covers pixels 3 and 4 on each axis. A clockwise quarter
// turn moves C to the top left, giving C A over D B.
TEST(SoftBlit, RotatesClockwiseMirrorsAndScales) {
  struct Case {
    double size, angle;
    bool flipX, flipY;
    uint32_t topLeft, topRight, bottomLeft, bottomRight;  // pixels (3,3) (4,3) (3,4) (4,4)
  } cases[] = {
      {2, 0, false, false, A, B, C, D},
      {2, kQuarter, false, false, C, A, D, B},
      {2, 2 * kQuarter, false, false, D, C, B, A},
      {2, 0, true, false, B, A, D, C},
      {2, 0, false, true, C, D, A, B},
      {4, 0, false, false, A, B, C, D},  // doubled: each source pixel covers 2 x 2
  };
  for (const auto& c : cases) {
    auto px = draw(c.size, c.angle, c.flipX, c.flipY);
    EXPECT_EQ(px[3 * 8 + 3], c.topLeft) << c.angle << c.flipX << c.flipY << c.size;
    EXPECT_EQ(px[3 * 8 + 4], c.topRight) << c.angle;
    EXPECT_EQ(px[4 * 8 + 3], c.bottomLeft) << c.angle;
    EXPECT_EQ(px[4 * 8 + 4], c.bottomRight) << c.angle;
  }
  // At size 4 the image covers 2 to 5, so (2, 2) is A, (5, 5) is D and (1, 1) is untouched.
  auto doubled = draw(4, 0, false, false);
  EXPECT_EQ(doubled[2 * 8 + 2], A);
  EXPECT_EQ(doubled[5 * 8 + 5], D);
  EXPECT_EQ(doubled[1 * 8 + 1], kBack);  // nothing outside the rectangle
}

// Tracing A over kBack: adding keeps the destination alpha and red and green bytes of 0x10, and
// its blue becomes 0x10 + 0xAA = 0xBA. With no blend the colour is copied and the alpha is scaled
// to 0.
TEST(SoftBlit, BlendModes) {
  struct Case {
    plat::SoftBlend blend;
    uint8_t alpha;
    uint32_t expect;  // pixel A drawn over kBack
  } cases[] = {
      {plat::SoftBlend::kBlend, 255, A},
      {plat::SoftBlend::kBlend, 0, kBack},
      {plat::SoftBlend::kAdd, 255, 0xFF1010BA},
      {plat::SoftBlend::kNone, 0, 0x000000AA},  // copied as it is, with the alpha
  };
  // Pixel (3, 3) receives A in every case because the draw is unrotated and unflipped.
  for (const auto& c : cases) EXPECT_EQ(draw(2, 0, false, false, c.blend, c.alpha)[3 * 8 + 3], c.expect);
}

// At size 40 and angle 0.3 the rotated square still covers the whole 8 x 8 canvas, so no pixel may
// keep kBack.
TEST(SoftBlit, ClipsToTheCanvasAndIgnoresBadRectangles) {
  std::array<uint32_t, 4> src{A, B, C, D};
  std::vector<uint32_t> canvas(64, kBack);
  plat::Pixels s{src.data(), 2, 2, 2}, d{canvas.data(), 8, 8, 8};
  // Far larger than the canvas and rotated: every pixel is drawn, none beyond.
  plat::softDraw(s, d, {0, 0, 2, 2, 4.0, 4.0, 40, 40, 0.3, false, false, plat::SoftBlend::kBlend, 255, 255, 255, 255});
  for (uint32_t p : canvas) EXPECT_NE(p, kBack);
  canvas.assign(64, kBack);
  // A source rectangle reaching beyond the source draws nothing.
  plat::softDraw(s, d, {1, 1, 2, 2, 4.0, 4.0, 2, 2, 0.0, false, false, plat::SoftBlend::kBlend, 255, 255, 255, 255});
  for (uint32_t p : canvas) EXPECT_EQ(p, kBack);
}

}  // namespace

namespace {

// A plain reference of the same rules: every destination pixel centre mapped
// back in doubles, the nearest source pixel, and the blend written out
// channel by channel.
uint32_t channel(uint32_t p, int shift) { return (p >> shift) & 0xFF; }
// Rounds v times m over 255 to the nearest whole number. For example, (128 * 128 + 127) / 255 =
// 64.
uint32_t scaled(uint32_t v, uint32_t m) { return (v * m + 127) / 255; }

// The source alpha and colours are scaled by the modulation first. No blend overwrites all four
// channels. Blend mixes source over destination, alpha included, and add sums the colours, capped
// at 255, while keeping the destination alpha.
uint32_t referenceBlend(uint32_t d, uint32_t s, const plat::SoftDraw& p) {
  const uint32_t sa = scaled(channel(s, 24), p.alpha);
  const uint32_t sc[3] = {scaled(channel(s, 16), p.r), scaled(channel(s, 8), p.g), scaled(channel(s, 0), p.b)};
  uint32_t out[4] = {channel(d, 24), channel(d, 16), channel(d, 8), channel(d, 0)};
  switch (p.blend) {
    case plat::SoftBlend::kNone:
      out[0] = sa;
      for (int k = 0; k < 3; ++k) out[k + 1] = sc[k];
      break;
    case plat::SoftBlend::kBlend:
      // The destination alpha keeps the share the source leaves, 255 - sa.
      out[0] = sa + scaled(out[0], 255 - sa);
      for (int k = 0; k < 3; ++k) out[k + 1] = scaled(sc[k], sa) + scaled(out[k + 1], 255 - sa);
      break;
    case plat::SoftBlend::kAdd:
      for (int k = 0; k < 3; ++k) out[k + 1] = std::min<uint32_t>(255, out[k + 1] + scaled(sc[k], sa));
      break;
  }
  return out[0] << 24 | out[1] << 16 | out[2] << 8 | out[3];
}

// For every destination pixel centre, the offset from the draw centre is rotated back by the angle
// and scaled from draw size to source size, then shifted to the source rectangle's middle. For
// example, at angle 0 with size 2 on a 2-wide source centred at 4, x = 3 gives u = 0.5, so column
// 0. x = 4 gives column 1, and x = 5 gives 2.5, which is outside.
void referenceDraw(const plat::Pixels& src, plat::Pixels& dst, const plat::SoftDraw& p) {
  const double c = std::cos(p.angle), s = std::sin(p.angle);
  for (int y = 0; y < dst.h; ++y) {
    for (int x = 0; x < dst.w; ++x) {
      const double dx = x + 0.5 - p.centreX, dy = y + 0.5 - p.centreY;
      const double u = (c * dx + s * dy) * p.srcW / p.w + p.srcW / 2.0;
      const double v = (-s * dx + c * dy) * p.srcH / p.h + p.srcH / 2.0;
      // Points outside the source rectangle leave the destination alone.
      if (u < 0 || v < 0 || u >= p.srcW || v >= p.srcH) continue;
      // u and v are not negative here, so truncation picks the pixel containing the point.
      int sx = static_cast<int>(u), sy = static_cast<int>(v);
      // Flips mirror within the source rectangle, after the pixel is chosen.
      if (p.flipX) sx = p.srcW - 1 - sx;
      if (p.flipY) sy = p.srcH - 1 - sy;
      uint32_t& d = dst.data[y * dst.pitch + x];
      d = referenceBlend(d, src.data[(p.srcY + sy) * src.pitch + p.srcX + sx], p);
    }
  }
}

// Every combination of placement, angle, flips, blend and modulation must give exactly the
// reference's pixels on a noisy background.
TEST(SoftBlit, MatchesThePlainReference) {
  // A 9 x 6 sheet; the 7 x 5 cell at (1, 1) has a transparent border on
  // three sides and every kind of alpha inside.
  constexpr int kSheetW = 9, kSheetH = 6;
  std::vector<uint32_t> sheet(kSheetW * kSheetH);
  for (int y = 0; y < kSheetH; ++y)
    for (int x = 0; x < kSheetW; ++x) {
      const bool border = x <= 1 || y <= 1 || x >= 7;
      // Inside the border roughly a third of the pixels are opaque, and the rest take varied
      // alphas, some possibly 0.
      const uint32_t alpha = border ? 0 : (x * 97 + y * 55) % 3 == 0 ? 255 : (x * 61 + y * 37) % 256;
      sheet[y * kSheetW + x] = alpha << 24 | ((x * 40 + 7) % 256) << 16 | ((y * 50 + 30) % 256) << 8 |
                               (x * y * 13 % 256);
    }
  plat::Pixels src{sheet.data(), kSheetW, kSheetH, kSheetW};
  // In the cell's own coordinates, half-open: the first column, the first row and the last column
  // are transparent. That leaves columns 1 to 5 and rows 1 to 4.
  const plat::PixelBox box = plat::visibleBox(src, 1, 1, 7, 5);
  EXPECT_EQ(box.x0, 1);
  EXPECT_EQ(box.y0, 1);
  EXPECT_EQ(box.x1, 6);
  EXPECT_EQ(box.y1, 5);

  constexpr int kSide = 23;
  std::vector<uint32_t> background(kSide * kSide);
  // Multiplying by a large constant with 32-bit wrap scatters the colours. The OR keeps every
  // destination alpha at 0x30 or more.
  for (int i = 0; i < kSide * kSide; ++i) background[i] = static_cast<uint32_t>(i * 2654435761u) | 0x30000000u;
  struct Place {
    double centreX, centreY, w, h;
  } places[] = {{11.3, 11.7, 7, 5}, {11.5, 11.5, 17.25, 9.6}, {1.2, 20.8, 14, 10}, {12.6, 10.1, 3.3, 2.1}};
  const double angles[] = {0.0, 0.3, 1.5707963267948966, 2.5, -1.1, 3.14159};
  const plat::SoftBlend blends[] = {plat::SoftBlend::kNone, plat::SoftBlend::kBlend, plat::SoftBlend::kAdd};
  struct Modulation {
    uint8_t alpha, r, g, b;
  } modulations[] = {{255, 255, 255, 255}, {128, 255, 255, 255}, {255, 255, 128, 128}, {200, 30, 255, 90}};
  // The loops run 4 x 6 x 4 x 3 x 4 = 1152 draws.
  for (const auto& place : places)
    for (double angle : angles)
      for (int flips = 0; flips < 4; ++flips)
        for (auto blend : blends)
          for (const auto& m : modulations) {
            plat::SoftDraw d{1,
                             1,
                             7,
                             5,
                             place.centreX,
                             place.centreY,
                             place.w,
                             place.h,
                             angle,
                             (flips & 1) != 0,
                             (flips & 2) != 0,
                             blend,
                             m.alpha,
                             m.r,
                             m.g,
                             m.b};
            // referenceDraw never reads visible, so the result must match as if the whole cell
            // were drawn.
            d.visible = box;
            std::vector<uint32_t> got = background, want = background;
            plat::Pixels gotPixels{got.data(), kSide, kSide, kSide}, wantPixels{want.data(), kSide, kSide, kSide};
            plat::softDraw(src, gotPixels, d);
            referenceDraw(src, wantPixels, d);
            // ASSERT stops at the first differing pixel, so one bad draw reports once.
            for (int i = 0; i < kSide * kSide; ++i)
              ASSERT_EQ(got[i], want[i]) << "pixel " << i % kSide << "," << i / kSide << " angle " << angle << " flips "
                                         << flips << " blend " << static_cast<int>(blend) << " alpha " << int{m.alpha}
                                         << " size " << place.w;
          }
}

}  // namespace

namespace {

TEST(SoftBlit, HugeOrDegenerateDrawsStayOnTheCanvas) {
  std::array<uint32_t, 4> src{A, B, C, D};
  struct Case {
    double centreX, centreY, size, angle;
    bool covers;  // every canvas pixel drawn, or none
  } cases[] = {
      {4, 4, 1e300, 0.3, true}, {1e300, 4, 2, 0, false}, {-1e300, -1e300, 2, 1, false}, {4, 4, 1e-12, 0, false}};
  // A giant size must still cover the whole canvas. A far-off centre, either way, or a size near
  // zero must draw nothing.
  for (const auto& c : cases) {
    std::vector<uint32_t> canvas(64, kBack);
    plat::Pixels s{src.data(), 2, 2, 2}, d{canvas.data(), 8, 8, 8};
    plat::softDraw(s, d,
                   {0, 0, 2, 2, c.centreX, c.centreY, c.size, c.size, c.angle, false, false, plat::SoftBlend::kBlend,
                    255, 255, 255, 255});
    for (uint32_t p : canvas) EXPECT_EQ(p != kBack, c.covers) << c.centreX << " " << c.size;
  }
}

}  // namespace

namespace {

// plainCopy gives SDL's own bytes: every source alpha and colour over every
// destination colour (and alpha), for each blend with and without
// modulation. One slice per source alpha; a width of 259 leaves a tail after
// the four-pixel steps in every row.
TEST(PlainCopy, GivesSdlsBytesForEveryAlphaAndColour) {
  // A height of 256 lets y, used as a colour byte, take every value.
  constexpr int kW = 259, kH = 256;
  struct Case {
    plat::SoftBlend blend;
    SDL_BlendMode sdl;
    uint8_t alpha, r, g, b;
  } cases[] = {
      {plat::SoftBlend::kNone, SDL_BLENDMODE_NONE, 255, 255, 255, 255},
      {plat::SoftBlend::kNone, SDL_BLENDMODE_NONE, 255, 10, 250, 128},
      {plat::SoftBlend::kBlend, SDL_BLENDMODE_BLEND, 255, 255, 255, 255},
      {plat::SoftBlend::kBlend, SDL_BLENDMODE_BLEND, 100, 255, 255, 255},
      {plat::SoftBlend::kBlend, SDL_BLENDMODE_BLEND, 255, 255, 128, 128},
      {plat::SoftBlend::kBlend, SDL_BLENDMODE_BLEND, 77, 200, 100, 30},
      {plat::SoftBlend::kAdd, SDL_BLENDMODE_ADD, 255, 255, 255, 255},
      {plat::SoftBlend::kAdd, SDL_BLENDMODE_ADD, 90, 255, 255, 255},
      {plat::SoftBlend::kAdd, SDL_BLENDMODE_ADD, 255, 10, 250, 128},
  };
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(src && dst);
  auto* s = static_cast<uint32_t*>(src->pixels);
  auto* d = static_cast<uint32_t*>(dst->pixels);
  // The pitch is counted in pixels. The destination surface is made alike and is indexed with the
  // same pitch.
  const int pitch = src->pitch / 4;
  std::vector<uint32_t> back(kW * kH), mine(kW * kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      // The background varies alpha and every colour byte across x and y.
      const uint32_t c = x % 256;
      back[y * kW + x] = ((c * 5 + y) % 256) << 24 | uint32_t(y) << 16 | c << 8 | (c ^ uint32_t(y));
    }
  for (const auto& k : cases) {
    // SDL's blend, alpha and colour modulation are set to match the case before each blit.
    SDL_SetSurfaceBlendMode(src, k.sdl);
    SDL_SetSurfaceAlphaMod(src, k.alpha);
    SDL_SetSurfaceColorMod(src, k.r, k.g, k.b);
    for (uint32_t a = 0; a < 256; ++a) {
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
          const uint32_t c = x % 256;
          // Each slice gives every source pixel alpha a, with colours varying across the surface.
          s[y * pitch + x] = a << 24 | c << 16 | uint32_t(y) << 8 | ((c * 7 + uint32_t(y)) % 256);
          // SDL's destination and the plainCopy buffer start from identical bytes in every slice.
          d[y * pitch + x] = mine[y * kW + x] = back[y * kW + x];
        }
      // SDL's result in dst is the expected output for this slice.
      ASSERT_EQ(SDL_BlitSurface(src, nullptr, dst, nullptr), 0);
      plat::Pixels from{s, kW, kH, pitch}, to{mine.data(), kW, kH, kW};
      // The copy spans the whole source at (0, 0) with the case's blend and modulation. The last
      // argument is the clip, here the whole canvas.
      plat::plainCopy(from, to, {0, 0, kW, kH, 0, 0, k.blend, k.alpha, k.r, k.g, k.b}, {0, 0, kW, kH});
      for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
          ASSERT_EQ(mine[y * kW + x], d[y * pitch + x])
              << std::hex << s[y * pitch + x] << " over " << back[y * kW + x] << " blend " << static_cast<int>(k.blend)
              << std::dec << " modulation " << int{k.alpha} << " " << int{k.r} << " " << int{k.g} << " " << int{k.b}
              << " at " << x << "," << y;
    }
  }
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}

// Tracing the cases: at (3, 3) on an 8-wide canvas, A lands at 27, B at 28, C at 35 and D at 36.
// At (-1, -1) only D lands, at 0. At (7, 7) only A fits, even with a clip of 99. A clip from x 4
// keeps only B. A visible box of column 1, row 0 also keeps only B.
TEST(PlainCopy, ClipsToTheClipAndTheCanvasAndKeepsToTheVisibleBox) {
  std::array<uint32_t, 4> src{A, B, C, D};
  struct Case {
    int dstX, dstY;
    plat::PixelBox clip, visible;
    std::array<int, 4> drawn;  // canvas index of A, B, C, D, or -1
  } cases[] = {
      {3, 3, {0, 0, 8, 8}, {0, 0, 2, 2}, {27, 28, 35, 36}},   {-1, -1, {0, 0, 8, 8}, {0, 0, 2, 2}, {-1, -1, -1, 0}},
      {7, 7, {0, 0, 99, 99}, {0, 0, 2, 2}, {63, -1, -1, -1}}, {3, 3, {4, 0, 8, 4}, {0, 0, 2, 2}, {-1, 28, -1, -1}},
      {3, 3, {0, 0, 8, 8}, {1, 0, 2, 1}, {-1, 28, -1, -1}},
  };
  for (const auto& c : cases) {
    std::vector<uint32_t> canvas(64, kBack);
    plat::Pixels s{src.data(), 2, 2, 2}, d{canvas.data(), 8, 8, 8};
    // The visible box is in source coordinates; the clip passed below is in canvas coordinates.
    plat::PlainCopy copy{0, 0, 2, 2, c.dstX, c.dstY, plat::SoftBlend::kBlend, 255, 255, 255, 255, c.visible};
    plat::plainCopy(s, d, copy, c.clip);
    std::vector<uint32_t> want(64, kBack);
    // The expected canvas puts each listed source pixel at its index and leaves kBack elsewhere.
    for (int k = 0; k < 4; ++k)
      if (c.drawn[k] >= 0) want[c.drawn[k]] = src[k];
    EXPECT_EQ(canvas, want) << c.dstX << "," << c.dstY;
  }
}

}  // namespace
