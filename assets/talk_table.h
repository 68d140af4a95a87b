// The talk tables: each talking character's lines, read from the language
// folder at start-up (frontend/talk_file.*) and shown in the talk balloon
// (enemies/talk_balloon.*).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int kTalkRecords = 64;  // lines per character
constexpr int kTalkTables = 2;    // characters 0 and 1 have talk lines

struct TalkRecord {
  int32_t talk_id = 0;      // the number a behaviour asks for
  int32_t speaker_row = 0;  // speaker picture: bossMessageImages[row][column]
  int32_t speaker_column = 0;
  int32_t speaker_shift = 0;  // moves the picture 128 pixels left and 120 down per unit
  int32_t side = 0;           // 1 from above, otherwise from below
  std::string talk_text;      // CP932, "#r" breaks
};

// At most kTalkRecords each; table k is character type k's.
extern std::array<std::vector<TalkRecord>, kTalkTables> talkTables;

// Draws a balloon's text at (x, y): the window wrapper (assets/text_wrap.h)
// at width 19, lines 20 apart, in the talk font.
void drawTalkText(int x, int y, std::string_view text);
