// The talk files of the language folder, one per talking character:
// "text_talk_nokundhi.txt" (character 0) and "text_talk_tukuyu.txt"
// (character 1). Each kept line is one talk record, six fields separated by
// "|" or ";": key, speaker row, speaker column, speaker shift, side, text.
#pragma once

#include <string_view>
#include <vector>

#include "assets/talk_table.h"

// The records of a talk file's bytes, at most kTalkRecords, in file order.
// A number field that does not start with a decimal number reads as 0 (as
// strtol does); whatever the bytes hold, the reader never fails.
std::vector<TalkRecord> parseTalkTable(std::string_view bytes);

// Start-up: reads character c's (0 or 1) talk file into talkTables[c]. A
// file that cannot be opened shows its message box and leaves the table empty.
void load_talk_table(int c);
