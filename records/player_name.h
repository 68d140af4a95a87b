// The stored player name ("save\name.dat", one word of at most 8 characters)
// and the score server's address prefix ("save\url.txt", its first word).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

constexpr int kPlayerNameChars = 8;
constexpr int kNameAlphabetCells = 46;
constexpr const char* kDefaultPlayerName = "Nanasi";
constexpr const char* scriptName = "save_velkaro4_t.cgi?";

// Character codes of the name entry by cell: '0'..'Z' (48..90), '_', then the
// delete (128) and end (129) marks.
extern int32_t nameAlphabet[kNameAlphabetCells];
// Empty when "save\url.txt" is missing.
extern std::string serverUrl;
// Zero-terminated, at most 8 characters.
extern char playerName[kPlayerNameChars + 1];

// Fills nameAlphabet (done by loadOnlineSettings).
void fillNameAlphabet();

// The first whitespace-delimited word of a text (blanks, tabs and line ends
// before it skipped), at most maxChars bytes of it.
std::string firstWord(std::span<const uint8_t> text, size_t maxChars);

// The name a finished name entry stores: an empty name, or one that is exactly
// one of the refused words, becomes the default name.
std::string acceptedPlayerName(std::string_view typed);

// Copies a name into playerName, cut to 8 characters.
void setPlayerName(std::string_view name);

// Start-up: fills nameAlphabet, reads serverUrl and the stored name; a missing
// or empty name file gives the default name, which is then written.
void loadOnlineSettings();
// Writes playerName to "save\name.dat" crash-safely; a failed write is silent.
void writePlayerName();
