// Reading "save\url.txt" and reading and writing "save\name.dat".
#include <cstring>

#include "records/player_name.h"
#include "records/save_file_io.h"

namespace {

constexpr const char* kUrlPath = "save\\url.txt";
constexpr const char* kNamePath = "save\\name.dat";
// Longest text looked at: a first word is at the start of a sane file.
constexpr size_t kTextFileBytes = 4096;
constexpr size_t kUrlMaxChars = 255;  // a request URL holds at most 255 characters

}  // namespace

void loadOnlineSettings() {
  fillNameAlphabet();
  std::vector<uint8_t> text;
  serverUrl = readSaveFile(kUrlPath, kTextFileBytes, text) ? firstWord(text, kUrlMaxChars) : std::string();
  std::string name;
  if (readSaveFile(kNamePath, kTextFileBytes, text)) name = firstWord(text, kPlayerNameChars);
  if (name.empty()) {
    setPlayerName(kDefaultPlayerName);
    writePlayerName();
  } else {
    setPlayerName(name);
  }
}

void writePlayerName() {
  const auto* begin = reinterpret_cast<const uint8_t*>(playerName);
  writeSaveFile(kNamePath, std::vector<uint8_t>(begin, begin + std::strlen(playerName)));
}
