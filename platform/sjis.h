// Shift-JIS (CP932) <-> UTF-8. The game's texts are CP932 bytes; the host
// (file names, window title, TrueType drawing) wants UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace plat {

// UTF-8 source text to CP932 bytes (for literals written in the code).
std::string sjis(std::string_view utf8);
// CP932 bytes to UTF-8. Invalid bytes become U+FFFD; never fails.
std::string utf8FromSjis(std::string_view cp932);

// True if b starts a two-byte CP932 character.
constexpr bool isSjisLead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

}  // namespace plat
