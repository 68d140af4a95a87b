// Game paths ("data\\x.bmp", CP932) to paths below the game folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The UTF-8 path relative to the game folder, with '/' separators and no
// empty or "." parts, e.g. "data/x.bmp". Nothing when the path is empty,
// absolute, names a drive or would climb out of the folder with "..".
std::optional<std::string> relativeGamePath(std::string_view sjisPath);

// Splits a relative path into its first folder and the rest ("data", "x.bmp");
// folder is empty for a file directly in the game folder.
struct FolderAndRest {
  std::string folder, rest;
};
FolderAndRest splitFirstFolder(const std::string& relative);

}  // namespace plat
