// Where the game reads its data and where it keeps the player's save folder.
#pragma once

#include <string>

namespace plat {

struct GameFolders {
  std::string data;    // the game folder read: data/, up_data02/, sound/, lang/ and the shipped save/
  std::string player;  // the folder holding the player's save/ (the only place written)
};

// The player's folder of an installed game: $XDG_DATA_HOME/velkaro, or
// HOME/.local/share/velkaro when XDG_DATA_HOME is unset, empty or relative
// (relative ones are to be ignored). `xdgDataHome` and `home` may be null.
std::string playerDataFolder(const char* xdgDataHome, const char* home);

// Chooses the folders:
// - `rootOption` (--root) not empty: that folder for both;
// - the executable's folder holds the data (a build's game folder, an
//   unpacked copy): that folder for both, save/ beside the executable;
// - EXE/../share/velkaro holds the data (an installed game): read there, and
//   keep save/ in `playerFolder`, never under the installation;
// - neither: the executable's folder for both (its start-up then says what
//   is missing).
GameFolders chooseGameFolders(const std::string& rootOption, const std::string& executableFolder,
                              const std::string& playerFolder);

}  // namespace plat
