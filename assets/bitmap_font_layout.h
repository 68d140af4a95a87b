// Where each glyph of a bitmap text or number goes. Kept apart from the
// drawing so the layout rules can be checked without a screen.
#pragma once

#include <string_view>

namespace font {

struct Metrics {
  int advance, height;
};

// Pen advance and cell height by font type; unknown types use the small font's.
constexpr Metrics metricsOf(int type) {
  switch (type) {
    case 1: return {12, 16};
    case 2: return {24, 32};
    case 3: return {6, 8};
    default: return {8, 16};
  }
}

// The half-width voiced marks sit over the previous character without moving the pen.
constexpr bool isVoicedMark(unsigned char b) { return b == 0xDE || b == 0xDF; }

// How far the pen travels over a text: where a text drawn after it would start.
constexpr int textAdvance(int type, std::string_view text) {
  int x = 0;
  for (const char c : text) x += isVoicedMark(static_cast<unsigned char>(c)) ? 0 : metricsOf(type).advance;
  return x;
}

// Calls fn(centreX, centreY, byte) for each byte of a zero-terminated text.
// scale255 scales the pen advance (255 = 1.0).
template <typename Fn>
void forEachTextGlyph(int type, int x, int y, const char* text, int scale255, Fn fn) {
  const Metrics m = metricsOf(type);
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    int dx = 0, dy = 0, step = m.advance;
    if (isVoicedMark(*p)) {
      dx = -(m.advance / 4);
      dy = -4;
      step = 0;
    }
    fn(x + m.advance / 2 + dx, y + m.height / 2 + dy, *p);
    x += (step * scale255) / 255;
  }
}

// Calls fn(centreX, centreY, byte) for each glyph of a number drawn
// right-aligned so that it ends in cell lastCell; style = font type + 10 x pad
// flag. The minus sign goes to cell minusCell. Digits that do not fit are
// not drawn.
template <typename Fn>
void forEachNumberGlyph(int value, int x, int y, int lastCell, int style, int minusCell, Fn fn) {
  long long v = value;
  const bool negative = v < 0;
  if (negative) v = -v;
  const int type = style % 10;
  const bool pad = style / 10 != 0;
  const Metrics m = metricsOf(type);
  auto at = [&](int cell, unsigned char b) { fn(x + m.advance / 2 + cell * m.advance, y + m.height / 2, b); };
  if (negative) at(minusCell, '-');
  int digits = 0;
  for (long long t = v; t >= 10; t /= 10) ++digits;
  for (int j = 0; j <= lastCell; ++j) {
    if (j <= digits) {
      at(lastCell - j, static_cast<unsigned char>('0' + v % 10));
    } else if (pad) {
      at(lastCell - j, '0');
    }
    v /= 10;
  }
}

}  // namespace font
