// lang\<folder>\demo_*.txt: a story scene's script, its picture lines and its
// pages.
#include <string_view>

#include "frontend/story_script.h"
#include "fuzz/fuzz_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> lines = readStoryScript(std::string_view(reinterpret_cast<const char*>(data), size));
  // Counts picture lines, building a path for each.
  int shown = 0;
  for (const std::string& line : lines)
    if (auto picture = parsePictureLine(line)) {
      (void)storyPicturePath(picture->name);
      ++shown;
    }
  // Capped at 64 pages, and it stops at an ending or at a page whose next does not move forward,
  // so the loop always ends.
  for (int start = 0, pages = 0; start < static_cast<int>(lines.size()) && pages < 64; ++pages) {
    // The shown count is clamped to story::kMaxShown.
    const StoryPage page = buildStoryPage(lines, start, 0, shown < story::kMaxShown ? shown : story::kMaxShown);
    if (page.ending || page.next <= start) break;
    start = page.next;
  }
  return 0;
}
