// The fixed labels the screens draw (menu items, mode and character names,
// headings, notices), written here in the game's own text, and their
// translations read from the language folder's label file "labels.txt".
// A screen asks `fixedLabel` for the text to draw: the translation when the
// file gives one, otherwise the built-in text.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "assets/bitmap_font.h"

namespace labels {
// The title menu, in item-id order.
inline constexpr const char* kTitle[] = {"ｽﾀｰﾄ",  "ｼｮｯﾌﾟ", "ﾘﾌﾟﾚｲ", "ｺﾝﾌｨｸﾞ", "ｹﾞｰﾑﾃﾞｰﾀ", "ﾗﾝｷﾝｸﾞ", "ﾗﾝｷﾝｸﾞ",
                                         "ﾏﾆｭｱﾙ", "ｵｼﾏｲ",  "Story", "Secret", "Credit",   "ETC 04"};
// The game modes, in mode order.
inline constexpr const char* kGameModes[] = {"ｶﾝﾀﾝ", "ﾌﾂｳ", "ﾑｽﾞｶｼｲ", "ｽｺｱｱﾀｯｸ"};
// The characters, in character-number order.
inline constexpr const char* kCharacters[] = {"ﾉｰｸﾝﾃﾞｨ", "ﾂｸﾕ", "ｺﾛｽｹ", "ﾏﾘﾃﾞｨ", "ﾘｸﾞﾘｸﾞ", "ﾏﾋﾅ"};
// The local ranking's boards.
inline constexpr const char* kRankingBoards[] = {
    "ｶﾝﾀﾝ", "ﾌﾂｳ", "ﾑｽﾞｶｼｲ", "ｽｺｱｱﾀｯｸ 1ﾒﾝ", "ｽｺｱｱﾀｯｸ 2ﾒﾝ", "ｽｺｱｱﾀｯｸ 3ﾒﾝ", "ｽｺｱｱﾀｯｸ 4ﾒﾝ", "ｽｺｱｱﾀｯｸ 5ﾒﾝ", "ｽｺｱｱﾀｯｸ 6ﾒﾝ"};
// The game data menu's rows.
inline constexpr const char* kGameData[] = {"ｼｰｸﾚｯﾄ", "CGｶｲﾄｳﾊﾟｽﾜｰﾄﾞ", "ｻｳﾝﾄﾞﾓｰﾄﾞ", "ｹﾞｰﾑﾃﾞｰﾀﾘｾｯﾄ", "ﾓﾄﾞﾙ"};
// The configuration menu's rows, in row order.
inline constexpr const char* kConfig[] = {
    "ｽﾄｰﾘｰ",   "ｾﾞﾝﾈﾝﾚｲ ﾓｰﾄﾞ", "ｺｳｶｵﾝﾉﾎﾞﾘｭｰﾑ", "BGMﾉﾎﾞﾘｭｰﾑ", "ｴﾌｪｸﾄ",       "ﾃｷﾉﾄｸﾃﾝ",     "ﾃｷﾉﾀｲﾘｮｸｹﾞｰｼﾞ", "ｽｸﾘｰﾝｼｮｯﾄ",
    "ﾄｸﾃﾝﾋｮｳ", "ｽﾃｰｼﾞｾﾚｸﾄ",    "ｳｨﾝﾄﾞｳｻｲｽﾞ",   "ｷｰｺﾝﾌｨｸﾞ",   "ｳｨﾝﾄﾞｳ ﾓｰﾄﾞ", "ﾌﾙｽｸﾘｰﾝﾓｰﾄﾞ", "ｺﾝﾌｨｸﾞｼｮｷｾｯﾃｲ", "ﾓﾄﾞﾙ"};
// Screen headings and notices.
inline constexpr const char* kSoundMode = "ｻｳﾝﾄﾞﾓｰﾄﾞ";
inline constexpr const char* kHighScores = "ﾊｲｽｺｱ ﾗﾝｷﾝｸﾞ";
inline constexpr const char* kNameEntry = "ﾅﾏｴﾄｳﾛｸ";
inline constexpr const char* kKeyConfig = "ｷｰｺﾝﾌｨｸﾞ";
inline constexpr const char* kGameDataReset = "ｹﾞｰﾑﾃﾞｰﾀｼｮｷｶ";
inline constexpr const char* kGameOver = "ｹﾞｰﾑｵｰﾊﾞｰ";
inline constexpr const char* kAllClear = "ｾﾞﾝﾒﾝｸﾘｱｰﾀﾞｯ";
inline constexpr const char* kCannotOpen = "ﾖﾐｺﾐｼｯﾊﾟｲ";
inline constexpr const char* kDamaged = "ﾃﾞｰﾀｶﾞｺﾜﾚﾃｲﾏｽ";
inline constexpr const char* kCreatingNew = "ｼﾝｷｻｸｾｲｼﾏｽ";
// The heading of the question before the ranking's scores are reset.
inline constexpr const char* kScoreReset = "ｽｺｱﾃﾞｰﾀｼｮｷｶ";
inline constexpr const char* kHeadings[] = {kSoundMode,     kHighScores,  kNameEntry, kKeyConfig,
                                            kGameDataReset, kGameOver,    kAllClear,  kCannotOpen,
                                            kDamaged,       kCreatingNew, kScoreReset};
// The ranking menu's notices on a black screen: the score server's (the
// records of the score upload name them) and what the score reset did.
inline constexpr const char* kConnecting = "ｾﾂｿﾞｸﾁｭｳ...";
inline constexpr const char* kConnectFailed = "ｾﾂｿﾞｸｼｯﾊﾟｲ";
inline constexpr const char* kOpenFailed = "ﾌｧｲﾙｵｰﾌﾟﾝｼｯﾊﾟｲ";
inline constexpr const char* kUploadDone = "ｱｯﾌﾟﾛｰﾄﾞｶﾝﾘｮｳ!!";
inline constexpr const char* kScoresErased = "ｽｺｱｦｼｮｷｶｼﾏｼﾀ";
inline constexpr const char* kScoresNotWritten = "ｽｺｱｦｶｷｺﾒﾏｾﾝ";
inline constexpr const char* kRankingNotices[] = {kConnecting, kConnectFailed, kOpenFailed,
                                                  kUploadDone, kScoresErased,  kScoresNotWritten};
// The window's title (the trial edition's line).
inline constexpr const char* kWindowTitle = "Velkaro４ 体験版 ver 1.21t";

// The game-over summary's word on a run that is not offered for saving as a
// replay because the player gave up (the input log cannot play a give-up).
inline constexpr const char* kGaveUpNoReplay = "ｷﾞﾌﾞｱｯﾌﾟｼﾀ ﾌﾟﾚｲﾊ ﾘﾌﾟﾚｲﾆ ﾃﾞｷﾏｾﾝ";
inline constexpr const char* kSummaryNotices[] = {kGaveUpNoReplay};

// The captions of the message boxes for a file that cannot be read (a list,
// script, talk or product file; a picture the game cannot go on without).
inline constexpr const char* kCannotRead = "読み込めません";
inline constexpr const char* kFileReadError = "ファイル読み込みエラー";
inline constexpr const char* kMessageCaptions[] = {kCannotRead, kFileReadError};

// Every table above, for the label file's check.
inline constexpr std::span<const char* const> kAll[] = {
    kTitle,    kGameModes,      kCharacters,     kRankingBoards,   kGameData,         kConfig,
    kHeadings, kRankingNotices, kSummaryNotices, kMessageCaptions, {&kWindowTitle, 1}};

// Where a screen draws a table of labels: the font, the smaller font the
// screen takes for the whole table when one of its labels is wider than its
// room in the font (-1: none), and that room, from a label's x to where the
// next thing drawn on its line begins, less a gap that keeps them apart.
struct Place {
  std::span<const char* const> labels;
  int font;
  int smallerFont;
  int width;
};
constexpr int kPictureWidth = 640;
constexpr int kGap = 8;
// The room of a label that has the rest of its line to the picture's edge.
constexpr int roomToEdge(int x) { return kPictureWidth - x - kGap; }

// The title's rows stand at x 32; the logo's left edge is at x 384.
inline constexpr Place kTitlePlace{kTitle, font::kLarge, -1, 384 - 32 - kGap};
// The mode and character selects' names stand in a row 96 pixels apart.
inline constexpr Place kGameModePlace{kGameModes, font::kMedium, font::kSmall, 96 - kGap};
inline constexpr Place kCharacterPlace{kCharacters, font::kMedium, font::kSmall, 96 - kGap};
// The local ranking: a character in columns 24..33 (12 pixels each) before
// the frame rate; the board's name from x 194 after the heading at x 12.
inline constexpr Place kRankingCharacterPlace{kCharacters, font::kMedium, -1, 10 * 12 - kGap};
inline constexpr Place kRankingBoardPlace{kRankingBoards, font::kMedium, -1, roomToEdge(194)};
inline constexpr Place kHighScoresPlace{{&kHighScores, 1}, font::kMedium, -1, 194 - 12 - kGap};
// The configuration's debug panel: unlock flags at x 532, their values at x 592.
inline constexpr Place kDebugFlagPlace{kCharacters, font::kTiny, -1, 592 - 532 - kGap};
// Menu rows stand at x 132 with their values from x 292.
inline constexpr Place kGameDataPlace{kGameData, font::kMedium, -1, 292 - 132 - kGap};
inline constexpr Place kConfigPlace{kConfig, font::kMedium, -1, 292 - 132 - kGap};
// Headings and notices, each with the rest of its line.
inline constexpr Place kSoundModePlace{{&kSoundMode, 1}, font::kLarge, -1, roomToEdge(146)};
inline constexpr Place kNameEntryPlace{{&kNameEntry, 1}, font::kLarge, -1, roomToEdge(64)};
inline constexpr Place kKeyConfigPlace{{&kKeyConfig, 1}, font::kLarge, -1, roomToEdge(32)};
inline constexpr Place kGameDataResetPlace{{&kGameDataReset, 1}, font::kLarge, -1, roomToEdge(132)};
inline constexpr Place kScoreResetPlace{{&kScoreReset, 1}, font::kLarge, -1, roomToEdge(132)};
inline constexpr Place kRankingNoticePlace{kRankingNotices, font::kLarge, -1, roomToEdge(16)};
inline constexpr Place kGameOverPlace{{&kGameOver, 1}, font::kLarge, -1, roomToEdge(152)};
inline constexpr Place kAllClearPlace{{&kAllClear, 1}, font::kLarge, -1, roomToEdge(152)};
inline constexpr const char* kNotices[] = {kCannotOpen, kDamaged, kCreatingNew};
inline constexpr Place kNoticePlace{kNotices, font::kMedium, -1, roomToEdge(16)};
// The summary's notice stands at x 142, between the side panels (the right
// one begins at x 520).
inline constexpr Place kSummaryNoticePlace{kSummaryNotices, font::kSmall, -1, 520 - 142 - kGap};

// Every place a label is drawn, for the check that each fits.
inline constexpr Place kPlaces[] = {
    kTitlePlace,      kGameModePlace,   kCharacterPlace,     kRankingCharacterPlace, kRankingBoardPlace,
    kHighScoresPlace, kDebugFlagPlace,  kGameDataPlace,      kConfigPlace,           kSoundModePlace,
    kNameEntryPlace,  kKeyConfigPlace,  kGameDataResetPlace, kGameOverPlace,         kAllClearPlace,
    kNoticePlace,     kScoreResetPlace, kRankingNoticePlace, kSummaryNoticePlace};
}  // namespace labels

constexpr int kMaxLabelBytes = 63;  // a longer line side is not a label
constexpr int kMaxLabelFileBytes = 64 * 1024;

// Reads a label file: CP932 lines "built-in|translation" (CR LF or LF);
// "//" lines, blank lines and lines without both sides are skipped, as are
// sides longer than kMaxLabelBytes. The first line for a built-in text wins.
// Input past kMaxLabelFileBytes is ignored.
std::map<std::string, std::string> parseLabelFile(std::span<const uint8_t> bytes);

// Loads the language folder's "labels.txt" in place of the labels held;
// without the file there are none, and every label is its built-in text.
void loadFixedLabels();
// Replaces the labels held (for the tests).
void setFixedLabels(std::map<std::string, std::string> table);

// The CP932 text to draw for the built-in label `utf8`: its translation, or
// the built-in text itself. Trailing spaces (column padding) are kept.
std::string fixedLabel(std::string_view utf8);

// The font a place's labels are drawn in: its own font when every label of
// the table, as `fixedLabel` gives it, fits its room; otherwise the smaller
// font, for the whole table so that a row of names stays alike.
int placeFont(const labels::Place& place);
