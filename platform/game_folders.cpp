/*
 * Picks the folder the game reads its data from and the folder holding the player's save folder,
 * by asking the filesystem whether data/ or data.dat exists. The per-user folder is built only
 * from the values passed in. Trailing slashes are trimmed, so later joins with "/" never double
 * them.
 */
#include "platform/game_folders.h"

#include <filesystem>

namespace plat {

namespace {

constexpr const char* kInstalledData = "/../share/velkaro";

// A folder holds the game's data when it has data/ or its archive data.dat.
bool holdsGameData(const std::string& folder) {
  std::error_code ec;
  // Errors land in ec and count as false, so an unreadable folder is treated as not holding the
  // data.
  return std::filesystem::is_directory(folder + "/data", ec) ||
         std::filesystem::is_regular_file(folder + "/data.dat", ec);
}

std::string withoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::string playerDataFolder(const char* xdgDataHome, const char* home) {
  // Only an absolute value is used; a relative or empty one falls through to the home folder.
  if (xdgDataHome && xdgDataHome[0] == '/') return withoutTrailingSlashes(xdgDataHome) + "/velkaro";
  std::string base = home && home[0] ? withoutTrailingSlashes(home) : std::string();
  // A home of "/" is cleared, which gives "/.local/..." rather than "//.local/...". A null or
  // empty home gives the same root-based path.
  if (base == "/") base.clear();
  return base + "/.local/share/velkaro";
}

GameFolders chooseGameFolders(const std::string& rootOption, const std::string& executableFolder,
                              const std::string& playerFolder) {
  if (!rootOption.empty()) {
    const std::string root = withoutTrailingSlashes(rootOption);
    return {root, root};
  }
  const std::string exe = withoutTrailingSlashes(executableFolder);
  if (holdsGameData(exe)) return {exe, exe};
  const std::string installed = exe + kInstalledData;
  if (holdsGameData(installed)) {
    std::error_code ec;
    // Removes the "/.." step from the path; if that fails, the unnormalised path is still used.
    const auto tidy = std::filesystem::weakly_canonical(installed, ec);
    return {ec ? installed : tidy.string(), withoutTrailingSlashes(playerFolder)};
  }
  return {exe, exe};
}

}  // namespace plat
