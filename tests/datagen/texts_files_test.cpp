// The generated text files of the game folder: present, CP932 with CR LF,
// "EOF" where the readers stop, and every description, talk line, manual
// entry and story page small enough for the window or screen that shows it.
#include <gtest/gtest.h>
#include <iconv.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/tables/ui_cuts.h"
#include "frontend/text.h"
#include "frontend/text_file.h"
#include "records/product_list.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRoot = VELKARO_GAME_DIR;

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lines without their CR LF.
std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The folder save/lang.ini chooses, and every language folder the game
// ships: each must read and fit as well as the chosen one.
std::string chosenLanguage() {
  const auto lines = linesOf(readAll(kRoot / "save" / "lang.ini"));
  return lines.empty() ? std::string() : lines[0];
}
const char* const kLanguages[] = {"jp", "en"};

fs::path langDir(const std::string& language) { return kRoot / "lang" / language; }

// The kept lines of a language file under the reading conventions.
std::vector<std::string> keptLines(const std::string& language, const std::string& name, EmptyLines empty) {
  const auto lines = linesOf(readAll(langDir(language) / name));
  size_t next = 0;
  std::vector<std::string> kept;
  readTextLines(
      [&](char* buffer, int size) -> int {
        if (next >= lines.size()) return -1;
        const std::string& l = lines[next++];
        const size_t n = std::min(l.size(), static_cast<size_t>(size - 1));
        std::copy_n(l.data(), n, buffer);
        buffer[n] = '\0';
        return static_cast<int>(n);
      },
      empty,
      [&](const std::string& line) {
        kept.push_back(line);
        return true;
      });
  return kept;
}

int wrappedLines(const std::string& text, int width) {
  std::vector<std::string> lines;
  return break_lines(clean_text(text), width, lines) + 1;
}

// The wrapper cuts lines at a byte count, which splits an English word in
// two; English texts place their own "#r" breaks so that it never has to.
bool breaksOnlyWhereWritten(const std::string& language, const std::string& text, int width) {
  if (language != "en") return true;
  size_t segments = 1;
  for (size_t at = 0; (at = text.find("#r", at)) != std::string::npos; at += 2) ++segments;
  return static_cast<size_t>(wrappedLines(text, width)) == segments;
}

bool validCp932(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  std::string in = bytes, out(bytes.size() * 3 + 4, '\0');
  char* src = in.data();
  char* dst = out.data();
  size_t srcLeft = in.size(), dstLeft = out.size();
  const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  return rc != static_cast<size_t>(-1) && srcLeft == 0;
}

const char* const kLangFiles[] = {
    "list_title.txt",       "list_config.txt",          "list_chara.txt",      "list_game_mode.txt",
    "list_game_data.txt",   "list_game_data_reset.txt", "list_secret.txt",     "list_sound_mode.txt",
    "list_pause.txt",       "list_rank_menu.txt",       "list_key_config.txt", "list_shop_message.txt",
    "list_shop_item.txt",   "comment_equip.txt",        "list_manual.txt",     "text_talk_nokundhi.txt",
    "text_talk_tukuyu.txt", "demo_01_01.txt",           "demo_02_01.txt",      "demo_02_02.txt",
    "demo_03_01.txt",       "demo_03_02.txt",
};

TEST(TextFiles, StartUpFilesNameTheEditionAndTheLanguageFolder) {
  const auto version = linesOf(readAll(kRoot / "data" / "v4_taiken.dat"));
  ASSERT_FALSE(version.empty());
  // The game reads at most 15 characters of the first line.
  EXPECT_NE(version[0].substr(0, 15).find("v4trial"), std::string::npos);
  const auto lang = linesOf(readAll(kRoot / "save" / "lang.ini"));
  ASSERT_FALSE(lang.empty());
  EXPECT_LE(lang[0].size(), 15u);
  EXPECT_TRUE(fs::is_directory(langDir(chosenLanguage()))) << chosenLanguage();
}

TEST(TextFiles, EveryFileIsCp932WithCrLfAndEndsWhereItsReaderStops) {
  std::vector<fs::path> files{kRoot / "data" / "v4_taiken.dat", kRoot / "save" / "lang.ini",
                              kRoot / "up_data02" / "商品リスト.csv"};
  for (const char* language : kLanguages)
    for (const char* name : kLangFiles) files.push_back(langDir(language) / name);
  for (const fs::path& path : files) {
    SCOPED_TRACE(path.string());
    ASSERT_TRUE(fs::is_regular_file(path));
    const std::string bytes = readAll(path);
    ASSERT_FALSE(bytes.empty());
    EXPECT_TRUE(validCp932(bytes));
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n') {
        EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "lone LF at byte " << i;
      }
      if (bytes[i] == '\r') {
        EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "lone CR at byte " << i;
      }
    }
    EXPECT_TRUE(bytes.ends_with("\r\n"));
    const auto lines = linesOf(bytes);
    for (const std::string& line : lines) EXPECT_LT(line.size(), 1024u) << "longer than the line buffer";
    const bool readUntilEof = path.extension() == ".csv" || (path.parent_path().parent_path() == kRoot / "lang" &&
                                                             path.filename() != "list_manual.txt");
    if (readUntilEof) {
      EXPECT_EQ(lines.back(), "EOF");
    }
  }
}

// A list file's descriptions: enough lines for the items the screen shows,
// no more than it has items (the rest would be silently dropped), each short
// enough for its window.
struct ListCase {
  const char* file;
  size_t needed, items;
  int width, maxLines;  // window width in two-byte characters, lines it shows
};

TEST(TextFiles, ListFilesFillTheirMenusAndFitTheirWindows) {
  const ListCase cases[] = {
      {"list_title.txt", 13, 16, 32, 3},    {"list_config.txt", 16, 32, 32, 4},
      {"list_chara.txt", 6, 8, 16, 16},     {"list_game_mode.txt", 5, 8, 31, 6},
      {"list_game_data.txt", 5, 32, 32, 4}, {"list_game_data_reset.txt", 4, 4, 32, 8},
      {"list_secret.txt", 14, 16, 36, 1},   {"list_sound_mode.txt", 17, 17, 20, 1},
      {"list_pause.txt", 4, 4, 40, 1},      {"list_rank_menu.txt", 6, 6, 31, 6},
      {"list_key_config.txt", 8, 8, 31, 6}, {"list_shop_message.txt", 5, 8, 10, 3},
      {"comment_equip.txt", 1, 2, 31, 1},
  };
  for (const char* language : kLanguages) {
    for (const ListCase& c : cases) {
      SCOPED_TRACE(std::string(language) + "/" + c.file);
      const auto kept = keptLines(language, c.file, EmptyLines::kSkip);
      EXPECT_GE(kept.size(), c.needed);
      EXPECT_LE(kept.size(), c.items);
      for (const std::string& line : kept) {
        EXPECT_LE(wrappedLines(line, c.width), c.maxLines) << line;
        EXPECT_TRUE(breaksOnlyWhereWritten(language, line, c.width)) << line;
      }
    }
    // The ranking menu's caption sits on a single line above the description.
    EXPECT_EQ(wrappedLines(keptLines(language, "list_rank_menu.txt", EmptyLines::kSkip).at(5), 31), 1);
  }
}

TEST(TextFiles, ProductListAndItsTextsDescribeTheProductsOnSale) {
  const auto lines = linesOf(readAll(kRoot / "up_data02" / "商品リスト.csv"));
  for (const std::string& line : lines) EXPECT_LE(line.size(), static_cast<size_t>(kProductLineBytes)) << line;
  const auto products = parseProductList(lines);
  // A full shop: products 0..6 are put on sale, the eighth is the list's last.
  ASSERT_EQ(products.size(), static_cast<size_t>(kMaxProducts));
  for (size_t i = 0; i < products.size(); ++i) {
    const ProductRecord& p = products[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(p.number, static_cast<int32_t>(i));
    EXPECT_FALSE(p.name.empty());
    EXPECT_FALSE(p.description.empty());
    EXPECT_GT(p.basePrice, 0);
    EXPECT_GE(p.priceStep, 0);
    EXPECT_GT(p.maxLevel, 0);
    EXPECT_GT(p.rateCost, 0);
    // Icon 2 shares its pixels with the equipment screen's level pips.
    EXPECT_TRUE(p.icon >= 0 && p.icon < 16 && p.icon != 2) << p.icon;
  }
  // One "name;description" text per product, the description fitting the
  // shop's description window.
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    const auto texts = keptLines(language, "list_shop_item.txt", EmptyLines::kSkip);
    ASSERT_EQ(texts.size(), products.size());
    for (std::string line : texts) {
      const std::string name = take_field(line);
      EXPECT_FALSE(name.empty());
      EXPECT_NE(line, name) << "no description after the name";
      const std::string description = take_field(line);
      EXPECT_LE(wrappedLines(description, 28), 2);
      EXPECT_TRUE(breaksOnlyWhereWritten(language, description, 28)) << description;
    }
  }
}

void checkManual(const std::string& language) {
  tinyxml2::XMLDocument doc;
  ASSERT_EQ(doc.LoadFile((langDir(language) / "list_manual.txt").c_str()), tinyxml2::XML_SUCCESS);
  const tinyxml2::XMLElement* root = doc.FirstChildElement("root");
  ASSERT_NE(root, nullptr);
  int entries = 0;
  for (auto* data = root->FirstChildElement("data"); data; data = data->NextSiblingElement("data")) {
    ++entries;
    const auto* title = data->FirstChildElement("title");
    const auto* comment = data->FirstChildElement("comment");
    ASSERT_TRUE(title && title->GetText() && comment && comment->GetText()) << "entry " << entries;
    std::string body = comment->GetText();
    // The manual screen turns line feeds into forced breaks.
    for (size_t at; (at = body.find('\n')) != std::string::npos;) body.replace(at, 1, "#r");
    EXPECT_LE(wrappedLines(title->GetText(), 8), 4) << "entry " << entries;
    EXPECT_LE(wrappedLines(body, 25), 18) << "entry " << entries;
    EXPECT_TRUE(breaksOnlyWhereWritten(language, title->GetText(), 8)) << "entry " << entries;
    EXPECT_TRUE(breaksOnlyWhereWritten(language, body, 25)) << "entry " << entries;
    EXPECT_EQ(body.find_first_not_of(" \t"), 0u) << "comment text starts with blanks";
  }
  EXPECT_GE(entries, 5);  // the screen lists five titles at once
  EXPECT_LE(entries, 64);
}

TEST(TextFiles, ManualParsesIntoEntriesThatFitTheManualScreen) {
  for (const char* language : kLanguages) {
    SCOPED_TRACE(language);
    checkManual(language);
  }
}
// True when the shared message sheet cuts a picture for talk picture (row,
// column) of rows 0..4 (rows 5..12 are the stage's own sheet).
bool sharedTalkPictureCut(int row, int column) {
  for (const uicuts::Run& run : uicuts::sheet(uicuts::Id::BossMessage).runs)
    if (run.slot == row && column >= run.index && column < run.index + run.count) return true;
  return false;
}

// Talk keys the enemy and boss behaviours ask for; keys shown "on the right"
// start below the screen and must rise (side -1), all others come down
// (side 1).
TEST(TextFiles, TalkTablesHoldEveryKeyOnTheSideItEntersFrom) {
  std::set<int> keys;
  for (int k = 0; k <= 12; ++k) keys.insert(k);
  for (int k = 16; k <= 22; ++k) keys.insert(k);
  for (int k = 24; k <= 56; ++k) keys.insert(k);
  const std::set<int> fromBelow{1, 17, 40, 42, 45, 48, 51, 52, 53};
  for (const char* language : kLanguages) {
    for (const char* file : {"text_talk_nokundhi.txt", "text_talk_tukuyu.txt"}) {
      SCOPED_TRACE(std::string(language) + "/" + file);
      const auto records = keptLines(language, file, EmptyLines::kSkip);
      EXPECT_LE(records.size(), 64u);
      std::set<int> seen;
      for (std::string line : records) {
        SCOPED_TRACE(line);
        int field[5];
        for (int& f : field) f = static_cast<int>(std::strtol(clean_text(take_field(line)).c_str(), nullptr, 10));
        const std::string text = clean_text(take_field(line));
        const auto [id, row, column, shift, side] = field;
        EXPECT_TRUE(seen.insert(id).second) << "key twice";
        EXPECT_EQ(side, fromBelow.count(id) ? -1 : 1);
        EXPECT_TRUE(row >= 0 && row <= 12 && column >= 0 && column < 8);
        if (row < 5) {
          EXPECT_TRUE(sharedTalkPictureCut(row, column)) << "a speaker without a picture";
        }
        EXPECT_TRUE(shift >= -1 && shift <= 1);
        EXPECT_FALSE(text.empty());
        EXPECT_LE(wrappedLines(text, 19), 4);
        EXPECT_TRUE(breaksOnlyWhereWritten(language, text, 19));
      }
      EXPECT_EQ(seen, keys);
    }
  }
}

// Story scripts: every picture exists in the art, every page fits the five
// lines the screen shows, and every script ends with "#e".
TEST(TextFiles, StoryScriptsShowKnownPicturesAndPagesThatFit) {
  std::set<std::string> pictures;
  for (const auto& s : uicuts::storyPictures()) pictures.insert(std::string(s.path));
  for (const char* language : kLanguages) {
    for (const char* file :
         {"demo_01_01.txt", "demo_02_01.txt", "demo_02_02.txt", "demo_03_01.txt", "demo_03_02.txt"}) {
      SCOPED_TRACE(std::string(language) + "/" + file);
      const auto script = keptLines(language, file, EmptyLines::kKeep);
      std::vector<std::string> display;
      wrap_script_lines(script, display);
      // English lines are written short enough that no word is cut in two.
      if (std::string(language) == "en") {
        EXPECT_EQ(display.size(), script.size());
      }
      int pageLines = 0;
      bool ended = false;
      for (const std::string& line : display) {
        if (line.starts_with("#g")) {
          EXPECT_LE(line.size(), 31u) << line;
          ASSERT_TRUE(line.ends_with(";")) << line;
          const size_t a = line.find(','), b = line.find(',', a + 1);
          ASSERT_NE(b, std::string::npos) << line;
          EXPECT_TRUE(pictures.count("up_data02\\" + line.substr(a + 1, b - a - 1) + ".bmp")) << line;
        } else if (line.starts_with("#w")) {
          EXPECT_GT(pageLines, 0) << "an empty page";
          pageLines = 0;
        } else if (line.starts_with("#e")) {
          EXPECT_EQ(pageLines, 0) << "lines before #e are never shown";
          ended = true;
          break;
        } else if (line.find('#') == std::string::npos) {
          EXPECT_LE(++pageLines, 5) << line;
        }
      }
      EXPECT_TRUE(ended);
    }
  }
}

}  // namespace
