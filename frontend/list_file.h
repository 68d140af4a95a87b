// List files: one description per menu item, in item-id order.
#pragma once

#include <vector>

#include "frontend/game_menu.h"
#include "frontend/text_file.h"

// Gives each kept line of `source` to the next item as its description
// (comments, empty lines and everything after an "EOF" line skipped) until
// every item has one; items left over keep an empty description.
void fillDescriptions(std::vector<cMenu>& items, const LineSource& source);
