/*
 * Fills menu item descriptions line by line, from a given line source or from a language text file
 * by name, through one shared sink.
 */
#include "frontend/list_file.h"

namespace {
LineSink descriptionSink(std::vector<cMenu>& items) {
  return [&items, next = size_t{0}](const std::string& line) mutable {
    if (next >= items.size()) return false;
    items[next++].description = line;
    // The sink answers false once the last item has its description, which ends the feed early.
    return next < items.size();
  };
}
}  // namespace

void fillDescriptions(std::vector<cMenu>& items, const LineSource& source) {
  readTextLines(source, EmptyLines::kSkip, descriptionSink(items));
}

void game_menu::load_item_texts(std::string_view fileName) {
  readLangTextFile(fileName, EmptyLines::kSkip, descriptionSink(items));
}
