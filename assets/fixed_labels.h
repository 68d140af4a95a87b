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

namespace labels {
// The title menu, in item-id order.
inline constexpr const char* kTitle[] = {"ｽﾀｰﾄ", "ｼｮｯﾌﾟ", "ﾘﾌﾟﾚｲ", "ｺﾝﾌｨｸﾞ", "ｹﾞｰﾑﾃﾞｰﾀ", "ﾗﾝｷﾝｸﾞ", "ﾗﾝｷﾝｸﾞ",
                                         "ﾏﾆｭｱﾙ", "ｵｼﾏｲ",  "Story",  "Secret",   "Credit", "ETC 04"};
// The game modes, in mode order.
inline constexpr const char* kGameModes[] = {"ｶﾝﾀﾝ", "ﾌﾂｳ", "ﾑｽﾞｶｼｲ", "ｽｺｱｱﾀｯｸ"};
// The characters, in character-number order.
inline constexpr const char* kCharacters[] = {"ﾉｰｸﾝﾃﾞｨ", "ﾂｸﾕ", "ｺﾛｽｹ", "ﾏﾘﾃﾞｨ", "ﾘｸﾞﾘｸﾞ", "ﾏﾋﾅ"};
// The local ranking's boards.
inline constexpr const char* kRankingBoards[] = {
    "ｶﾝﾀﾝ",         "ﾌﾂｳ",          "ﾑｽﾞｶｼｲ",       "ｽｺｱｱﾀｯｸ 1ﾒﾝ", "ｽｺｱｱﾀｯｸ 2ﾒﾝ",
    "ｽｺｱｱﾀｯｸ 3ﾒﾝ", "ｽｺｱｱﾀｯｸ 4ﾒﾝ", "ｽｺｱｱﾀｯｸ 5ﾒﾝ", "ｽｺｱｱﾀｯｸ 6ﾒﾝ"};
// The game data menu's rows.
inline constexpr const char* kGameData[] = {"ｼｰｸﾚｯﾄ", "CGｶｲﾄｳﾊﾟｽﾜｰﾄﾞ", "ｻｳﾝﾄﾞﾓｰﾄﾞ", "ｹﾞｰﾑﾃﾞｰﾀﾘｾｯﾄ", "ﾓﾄﾞﾙ"};
// The configuration menu's rows, in row order.
inline constexpr const char* kConfig[] = {
    "ｽﾄｰﾘｰ",      "ｾﾞﾝﾈﾝﾚｲ ﾓｰﾄﾞ", "ｺｳｶｵﾝﾉﾎﾞﾘｭｰﾑ", "BGMﾉﾎﾞﾘｭｰﾑ",  "ｴﾌｪｸﾄ",       "ﾃｷﾉﾄｸﾃﾝ",
    "ﾃｷﾉﾀｲﾘｮｸｹﾞｰｼﾞ", "ｽｸﾘｰﾝｼｮｯﾄ", "ﾄｸﾃﾝﾋｮｳ",      "ｽﾃｰｼﾞｾﾚｸﾄ",   "ｳｨﾝﾄﾞｳｻｲｽﾞ", "ｷｰｺﾝﾌｨｸﾞ",
    "ｳｨﾝﾄﾞｳ ﾓｰﾄﾞ", "ﾌﾙｽｸﾘｰﾝﾓｰﾄﾞ",  "ｺﾝﾌｨｸﾞｼｮｷｾｯﾃｲ", "ﾓﾄﾞﾙ"};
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
inline constexpr const char* kHeadings[] = {kSoundMode, kHighScores, kNameEntry,  kKeyConfig,  kGameDataReset,
                                            kGameOver,  kAllClear,   kCannotOpen, kDamaged,    kCreatingNew};

// Every table above, for the label file's check.
inline constexpr std::span<const char* const> kAll[] = {kTitle,  kGameModes,   kCharacters, kRankingBoards,
                                                        kGameData, kConfig, kHeadings};
}  // namespace labels

constexpr int kMaxLabelBytes = 63;     // a longer line side is not a label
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
