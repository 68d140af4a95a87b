// Folders supplied as encrypted zip archives "<folder>.dat".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The archives' password (a build setting).
std::string_view archivePassword();

// Reads the entry `name` (a path inside the folder, '/' separators) of the
// archive file at archivePath. false if the archive or the entry is missing
// or cannot be read (wrong password, damaged data, too large).
bool readArchiveEntry(const std::string& archivePath, const std::string& name, std::vector<uint8_t>& out);
bool archiveHasEntry(const std::string& archivePath, const std::string& name);
// Closes every archive opened so far.
void closeArchives();

}  // namespace plat
