#include "assets/talk_table.h"

std::array<std::vector<TalkRecord>, kTalkTables> talkTables;
