// The language folder of the game's texts, "lang\" + languageFolder + "\",
// chosen at start-up by the first line of "save\lang.ini".
#pragma once

#include <string>

extern std::string languageFolder;  // at most 15 bytes
