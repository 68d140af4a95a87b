/*
 * Turns a story script's bytes into stored lines, checks picture lines and picture names, and cuts
 * the wrapped display lines into pages. None of it touches files or the screen; the scene reads
 * the script, wraps it, loads pictures by these rules and asks for one page at a time, passing
 * each page's next, first and shown into the following call.
 */
#include "frontend/story_script.h"

#include <cstdlib>

#include "frontend/text_file.h"
#include "platform/game_path.h"

namespace {

enum class LineKind { kText, kWait, kEnd, kPicture, kClear, kIgnored };

// The four prefixes are tested before the "#" check, so "#w" at the start wins over any other "#"
// in the line; a "#" anywhere else makes the line ignored.
LineKind kindOf(std::string_view line) {
  if (line.starts_with("#w")) return LineKind::kWait;
  if (line.starts_with("#e")) return LineKind::kEnd;
  if (line.starts_with("#g")) return LineKind::kPicture;
  if (line.starts_with("#c")) return LineKind::kClear;
  return line.find('#') == std::string_view::npos ? LineKind::kText : LineKind::kIgnored;
}

// atoi on a field that is not zero-terminated.
int atoiOf(std::string_view field) { return std::atoi(std::string(field).c_str()); }

}  // namespace

std::vector<std::string> readStoryScript(std::string_view bytes) {
  std::vector<std::string> lines;
  readTextLines(bufferLines(bytes), EmptyLines::kKeep, [&lines](const std::string& line) {
    lines.push_back(line);
    // Returning false stops the reader once 512 lines are stored.
    return lines.size() < story::kMaxScriptLines;
  });
  return lines;
}

std::optional<StoryPictureLine> parsePictureLine(std::string_view line) {
  const size_t end = line.find(';');
  // The length limit covers the whole line, even text after the first ";".
  if (line.size() > story::kMaxPictureLine || end == std::string_view::npos) return std::nullopt;
  std::vector<std::string_view> fields;
  std::string_view rest = line.substr(0, end);
  for (;;) {
    const size_t comma = rest.find(',');
    // Field 0 is the "#g" itself. Example: "#g,face,320,240;" gives fields "#g", "face", "320",
    // "240", so the name is face, x 320 and y 240; missing fields stay empty or 0.
    fields.push_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  StoryPictureLine p;
  if (fields.size() > 1) p.name = std::string(fields[1]);
  if (fields.size() > 2) p.x = atoiOf(fields[2]);
  if (fields.size() > 3) p.y = atoiOf(fields[3]);
  return p;
}

std::optional<std::string> storyPicturePath(std::string_view name) {
  if (name.empty() || name.size() > story::kMaxPictureName) return std::nullopt;
  if (name.front() == '\\' || name.front() == '/') return std::nullopt;
  std::string path = "up_data02\\" + std::string(name) + ".bmp";
  const auto relative = plat::relativeGamePath(path);
  // The prefix test refuses any name whose resolved path leaves up_data02, such as one that climbs
  // with "..".
  if (!relative || !relative->starts_with("up_data02/")) return std::nullopt;
  return path;
}

StoryPage buildStoryPage(const std::vector<std::string>& display, int start, int first, int shown) {
  StoryPage page;
  page.first = first;
  page.shown = shown;
  int at = start < 0 ? 0 : start;
  const int size = static_cast<int>(display.size());
  bool open = true;
  while (open && at < size) {
    const std::string& line = display[at++];
    switch (kindOf(line)) {
      case LineKind::kText:
        page.lines.push_back(line);
        // The page closes when it holds 16 text lines; the next page starts right after.
        open = static_cast<int>(page.lines.size()) < story::kPageLines;
        break;
      case LineKind::kWait: open = false; break;
      case LineKind::kEnd:
        page.ending = true;
        open = false;
        break;
      case LineKind::kPicture:
        if (page.shown < story::kMaxShown) page.shown += 1;
        break;
      // Setting first to shown hides every picture shown so far while later "#g" lines keep
      // counting on.
      case LineKind::kClear: page.first = page.shown; break;
      case LineKind::kIgnored: break;
    }
  }
  // A script that runs out without "#e" ends after its last gathered page.
  if (open && page.lines.empty()) page.ending = true;
  // The first line not consumed, where the next page begins.
  page.next = at;
  return page;
}
