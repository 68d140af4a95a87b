/*
 * Holds the talk tables, which are filled elsewhere, and draws balloon text through the shared
 * wrapper once the talk font is set.
 */
#include "assets/talk_table.h"

#include "assets/text_wrap.h"
#include "platform/platform.h"

namespace {
constexpr int kTalkWidth = 19, kTalkSpacing = 20, kTalkFontSize = 20;
}  // namespace

std::array<std::vector<TalkRecord>, kTalkTables> talkTables;

void drawTalkText(int x, int y, std::string_view text) {
  plat::setFontType(0);
  plat::setFontSize(kTalkFontSize);
  draw_wrapped_text(x, y, kTalkWidth, kTalkSpacing, text);
}
