// The one palette of the stand-in art. Every sheet draws with these colours
// so ships, enemies, effects, menus and HUD read as one game: deep night
// blues for backgrounds, cool steel for machines, warm amber and crimson for
// enemy fire, teal and gold for the player's side.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace gen::pal {

struct Rgb {
  double r, g, b;
};

constexpr Rgb hex(std::uint32_t v) {
  return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
}

// Mixes a toward b by t (0 = a, 1 = b).
constexpr Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
constexpr Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
constexpr Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

// Outlines and deepest shadow.
inline constexpr Rgb kInk = hex(0x140C1C);
// Night sky and water, darkest to lightest.
inline constexpr Rgb kNight0 = hex(0x0B1026);
inline constexpr Rgb kNight1 = hex(0x1B2248);
inline constexpr Rgb kNight2 = hex(0x30346D);
inline constexpr Rgb kNight3 = hex(0x4A5A9A);
// Machines: steel, shadow to highlight.
inline constexpr Rgb kSteel0 = hex(0x2E3440);
inline constexpr Rgb kSteel1 = hex(0x4E5766);
inline constexpr Rgb kSteel2 = hex(0x7D8898);
inline constexpr Rgb kSteel3 = hex(0xB8C2CF);
// Land.
inline constexpr Rgb kMoss0 = hex(0x1F3A24);
inline constexpr Rgb kMoss1 = hex(0x346524);
inline constexpr Rgb kMoss2 = hex(0x6DAA2C);
inline constexpr Rgb kEarth0 = hex(0x3B2417);
inline constexpr Rgb kEarth1 = hex(0x854C30);
inline constexpr Rgb kEarth2 = hex(0xC28856);
inline constexpr Rgb kSand = hex(0xDAD45E);
inline constexpr Rgb kStone0 = hex(0x38343C);
inline constexpr Rgb kStone1 = hex(0x5F5A66);
inline constexpr Rgb kStone2 = hex(0x8E8896);
// Accents.
inline constexpr Rgb kCrimson = hex(0xD04648);
inline constexpr Rgb kRose = hex(0xF070A0);
inline constexpr Rgb kAmber = hex(0xF0A030);
inline constexpr Rgb kGold = hex(0xFFD860);
inline constexpr Rgb kLime = hex(0xA8F060);
inline constexpr Rgb kTeal = hex(0x30C8B0);
inline constexpr Rgb kCyan = hex(0x6DE2F0);
inline constexpr Rgb kAzure = hex(0x4A8CF0);
inline constexpr Rgb kViolet = hex(0x9A5AE8);
inline constexpr Rgb kMagenta = hex(0xD850D0);
inline constexpr Rgb kIce = hex(0xDEEED6);
inline constexpr Rgb kWhite = hex(0xFFFFFF);

inline void set(cairo_t* cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

}  // namespace gen::pal
