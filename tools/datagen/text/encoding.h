// Conversions between the UTF-8 of our readable sources and the CP932
// (Shift-JIS) with CR LF line ends that the game reads.
#pragma once

#include <string>
#include <string_view>

namespace gen {

// UTF-8 to CP932. Throws std::runtime_error naming `what` when a character
// has no CP932 form, so a stray symbol in a source fails the generation.
std::string utf8ToCp932(std::string_view utf8, std::string_view what);

// LF and CR LF line ends both become CR LF; a lone CR is dropped.
std::string toCrLf(std::string_view text);

}  // namespace gen
