// The English language folder against the Japanese one: the same files, the
// same entries in the same order (a list file with a missing line would
// shift every later description onto the wrong menu row), the same talk
// keys and speakers, the same story pages; and the game running on it.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "frontend/text.h"
#include "records/save_data.h"
#include "tests/support/harness.h"

namespace fs = std::filesystem;

namespace {

const fs::path kLang = fs::path(VELKARO_GAME_DIR) / "lang";

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines a reader keeps: up to "EOF", without comments, and without empty
// lines unless `keepEmpty` (story scripts keep them).
std::vector<std::string> entries(const fs::path& path, bool keepEmpty) {
  const std::string bytes = readAll(path);
  std::vector<std::string> kept;
  for (size_t start = 0; start < bytes.size();) {
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    const std::string line = bytes.substr(start, end - start);
    start = end + 2;
    if (line == "EOF") break;
    if (line.starts_with("//") || (line.empty() && !keepEmpty)) continue;
    kept.push_back(line);
  }
  return kept;
}

std::set<std::string> filesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// A talk record without its text: key, speaker row, column, shift and side.
std::string talkFields(std::string line) {
  std::string fields;
  for (int i = 0; i < 5; ++i) fields += take_field(line) + "|";
  return fields;
}

// The script's commands (pictures, page turns, clears, end) in order: the
// same pictures on the same pages, whatever the number of text lines.
std::vector<std::string> storyCommands(const std::vector<std::string>& script) {
  std::vector<std::string> commands;
  for (const std::string& line : script)
    if (line.starts_with("#")) commands.push_back(line);
  return commands;
}

int manualEntries(const fs::path& path) {
  tinyxml2::XMLDocument doc;
  if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) return -1;
  const auto* root = doc.FirstChildElement("root");
  int count = 0;
  for (auto* d = root ? root->FirstChildElement("data") : nullptr; d; d = d->NextSiblingElement("data")) ++count;
  return count;
}

TEST(Languages, EnglishHoldsEveryJapaneseFileWithTheSameEntries) {
  const auto jpFiles = filesIn(kLang / "jp");
  ASSERT_FALSE(jpFiles.empty());
  EXPECT_EQ(filesIn(kLang / "en"), jpFiles);
  for (const std::string& name : jpFiles) {
    SCOPED_TRACE(name);
    const fs::path jp = kLang / "jp" / name, en = kLang / "en" / name;
    if (name == "list_manual.txt") {
      EXPECT_GT(manualEntries(jp), 0);
      EXPECT_EQ(manualEntries(en), manualEntries(jp));
      continue;
    }
    if (name == "labels.txt") {
      // The Japanese screens draw their built-in texts; the English file's
      // lines are built-in text (CP932) and a plain ASCII label.
      EXPECT_TRUE(entries(jp, false).empty());
      for (const std::string& line : entries(en, false)) {
        const std::string label = line.substr(line.find('|') + 1);
        for (char c : label) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << line;
      }
      continue;
    }
    const bool story = name.starts_with("demo_");
    const auto jpLines = entries(jp, story), enLines = entries(en, story);
    if (story) {
      EXPECT_EQ(storyCommands(enLines), storyCommands(jpLines));
    } else if (name.starts_with("text_talk_")) {
      ASSERT_EQ(enLines.size(), jpLines.size());
      for (size_t i = 0; i < jpLines.size(); ++i) EXPECT_EQ(talkFields(enLines[i]), talkFields(jpLines[i]));
    } else {
      EXPECT_EQ(enLines.size(), jpLines.size());
    }
    // Plain ASCII: the English text needs nothing of CP932 beyond it.
    for (char c : readAll(en)) ASSERT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
  }
}

TEST(Languages, GameRunsInEnglishFromTheTitleIntoStageOne) {
  harness::GameFolder g("english");
  // Every mode and character unlocked, so that the pictures show them all.
  SaveData data = defaultSaveData();
  data.storyEnabled = 0;
  for (int flag = 0; flag < 4; ++flag) data.unlockFlags[flag] = 1;
  harness::writeSaveData(g, data);
  std::ofstream(g.save() / "lang.ini", std::ios::binary | std::ios::trunc) << "en\r\n";
  // Decide on the title, the mode and the character, as a player does.
  const std::string& input = harness::kNewGameScript;
  // The title, the mode select and the character select in English, for a reviewer.
  const fs::path shots = fs::path(VELKARO_GAME_BIN).parent_path().parent_path() / "shots" / "content";
  fs::create_directories(shots);
  const fs::path title = shots / "title_in_english.bmp", mode = shots / "game_mode_select_in_english.bmp",
                 chara = shots / "character_select_in_english.bmp";
  for (const fs::path& shot : {title, mode, chara}) fs::remove(shot);
  auto r = harness::runGame(g,
                            {"--frames", "1100", "--shot", "590:" + title.string(), "--shot", "690:" + mode.string(),
                             "--shot", "790:" + chara.string()},
                            input);
  for (const fs::path& shot : {title, mode, chara}) EXPECT_TRUE(fs::exists(shot)) << shot;
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.stderrText, "");
  EXPECT_EQ(harness::traceOf(r, "menuTitle").size(), 1u);
  EXPECT_EQ(harness::traceOf(r, "select_chara").size(), 1u);
  EXPECT_EQ(harness::traceOf(r, "stage").size(), 1u);
}

}  // namespace
