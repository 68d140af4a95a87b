#include "platform/game_path.h"

#include "platform/sjis.h"

namespace plat {

std::optional<std::string> relativeGamePath(std::string_view sjisPath) {
  if (sjisPath.empty()) return std::nullopt;
  // Separators are found in the CP932 bytes: a trail byte may equal '\\'
  // (as in "表"), so walk characters, not bytes.
  std::string parts;
  std::string part;
  bool first = true;
  auto finishPart = [&]() -> bool {
    if (part.empty() || part == ".") {
      // An empty first part means a leading separator: an absolute path.
      if (first && part.empty()) return false;
    } else if (part == "..") {
      return false;
    } else {
      if (!parts.empty()) parts += '/';
      parts += utf8FromSjis(part);
    }
    first = false;
    part.clear();
    return true;
  };
  for (size_t i = 0; i < sjisPath.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(sjisPath[i]);
    if (c == 0 || c == ':') return std::nullopt;  // drive letters and streams
    if (isSjisLead(c) && i + 1 < sjisPath.size()) {
      part += sjisPath[i];
      part += sjisPath[++i];
    } else if (c == '\\' || c == '/') {
      if (!finishPart()) return std::nullopt;
    } else {
      part += static_cast<char>(c);
    }
  }
  if (!finishPart()) return std::nullopt;
  if (parts.empty()) return std::nullopt;
  return parts;
}

FolderAndRest splitFirstFolder(const std::string& relative) {
  auto slash = relative.find('/');
  if (slash == std::string::npos) return {"", relative};
  return {relative.substr(0, slash), relative.substr(slash + 1)};
}

}  // namespace plat
