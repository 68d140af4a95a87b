// The menus as a new player meets them, played from the title through the
// real game from scripted input: the score reset asks first, Esc leads back
// one level from every screen, the English texts of the ranking menu, and
// screens whose texts stay readable. Pictures are kept in
// <build>/shots/first_hour/ for a reviewer to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "records/key_config.h"
#include "records/ranking.h"
#include "records/save_data.h"
#include "tests/datagen/sprites_bmp.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;
using harness::GameFolder;
using harness::traceOf;

constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8, kOk = 16, kCancel = 32, kEsc = 4096;
// Rows of the title: Start, Shop, Replay, Config, Game data, Ranking, Manual, Quit.
constexpr int kTitleShop = 1, kTitleReplay = 2, kTitleConfig = 3, kTitleGameData = 4, kTitleRanking = 5,
              kTitleManual = 6;
// The configuration's key configuration row with no unlock flags set (rows
// 0, 2, 3, 4, 10, 11, 14, 15 are listed).
constexpr int kConfigKeyConfig = 5;
// The ranking menu's rows.
constexpr int kRankingReset = 1, kRankingWorld = 2, kRankingUpload = 3;
const char* const kTopic = "first_hour";

using Script = harness::TapScript;
using harness::PlayedFolder;

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

harness::RunResult play(const GameFolder& g, const Script& s, int extraFrames,
                        const std::vector<std::pair<int, std::string>>& pictures = {}) {
  std::vector<std::string> args{"--frames", std::to_string(s.now() + extraFrames)};
  for (const std::string& a : harness::shotArgs(kTopic, pictures)) args.push_back(a);
  auto r = harness::runGame(g, args, s.text());
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  const auto title = traceOf(r, "menuTitle");
  EXPECT_TRUE(!title.empty() && harness::frameOf(title[0]) < harness::kPlayedTitleReady)
      << "the title came too late for the script";
  return r;
}

// The scene lines of the trace (music and talk left out) from frame `from`
// on, as "NAME" each.
std::vector<std::string> scenesFrom(const harness::RunResult& r, int from) {
  std::vector<std::string> out;
  for (const std::string& line : r.trace) {
    std::istringstream in(line);
    std::string first, second;
    if (!(in >> first >> second) || first == "exit" || second == "music" || second == "talk") continue;
    if (std::stoi(first) >= from) out.push_back(second);
  }
  return out;
}

bool shotTaken(const std::string& name) { return fs::exists(harness::shotFolder(kTopic) / (name + ".bmp")); }

// A table with first places on Easy, Normal and Hard whose breakdown fills
// every stage's block with wide numbers (the detail's densest picture).
std::string rankingWithEntries() {
  auto table = std::make_unique<RankTable>();
  int32_t breakdown[8][kRankCategories] = {};
  for (int s = 1; s <= 6; ++s)
    for (int c = 0; c < kRankCategories; ++c) breakdown[s][c] = 123456789 / (c + 1) / s;
  for (int board = 0; board < 3; ++board) {
    const RankEntry entry{.score = 987654 - board,
                          .character = board,
                          .fps = 60,
                          .playerName = "ACE",
                          .date = "2026/05/01",
                          .magicCount = 12,
                          .missCount = 3,
                          .magicBonusCount = 4,
                          .crabMedalCount = 99,
                          .stageBreakdown = breakdown};
    placeRankEntry(*table, board, entry);
    sortRankBoard(*table, board);
  }
  const auto bytes = encodeRanking(*table);
  return {bytes.begin(), bytes.end()};
}

fs::path rankingFile(const GameFolder& g) { return g.save() / "rank_list_v0120.dat"; }

// The runs of pixel rows y0..y1 that hold text (three or more near-white
// pixels between x0 and x1) in a 24-bit picture the game saved, as
// (first, last) rows; empty when the picture cannot be read.
std::vector<std::pair<int, int>> textLines(const fs::path& picture, int x0, int x1, int y0, int y1) {
  const std::string b = harness::readFile(picture);
  const auto u32 = [&](size_t o) {
    return uint32_t(uint8_t(b[o])) | uint32_t(uint8_t(b[o + 1])) << 8 | uint32_t(uint8_t(b[o + 2])) << 16 |
           uint32_t(uint8_t(b[o + 3])) << 24;
  };
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || (uint8_t(b[28]) | uint8_t(b[29]) << 8) != 24) return {};
  const size_t offset = u32(10);
  const int w = int(u32(18)), h = int(u32(22));  // rows stored bottom first
  const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
  if (w <= 0 || h <= 0 || offset + stride * h > b.size() || x1 > w || y1 >= h) return {};
  std::vector<std::pair<int, int>> lines;
  bool inLine = false;
  for (int y = y0; y <= y1; ++y) {
    int ink = 0;
    for (int x = x0; x < x1; ++x) {
      const size_t o = offset + stride * size_t(h - 1 - y) + 3 * size_t(x);
      if (uint8_t(b[o]) > 180 && uint8_t(b[o + 1]) > 180 && uint8_t(b[o + 2]) > 180) ++ink;
    }
    if (ink >= 3 && !inLine) lines.push_back({y, y});
    if (ink >= 3) lines.back().second = y;
    inLine = ink >= 3;
  }
  return lines;
}

// "SCORE RESET" asks first, the cursor on "No": Esc and "No" each leave the
// ranking file byte for byte as it was; "Yes" then empties every board and
// says so.
TEST(FirstHourMenus, ScoreResetAsksFirstAndOnlyYesClearsTheBoards) {
  PlayedFolder g("fh-reset");
  const std::string before = rankingWithEntries();
  writeBytes(rankingFile(g), before);

  Script no;
  no.choose(kTitleRanking).wait(10).tap(kDown, kRankingReset);
  const int question = no.now();
  no.tap(kOk);
  no.wait(30).esc().wait(10).tap(kOk).wait(30).tap(kOk).wait(10).esc();
  auto r = play(g, no, 20, {{question + 24, "reset_question_cursor_on_no"}});
  EXPECT_EQ(traceOf(r, "select_ync").size(), 2u);
  EXPECT_EQ(scenesFrom(r, question), (std::vector<std::string>{"select_ync", "select_ync"}));
  EXPECT_TRUE(harness::readFile(rankingFile(g)) == before) << "Esc or No changed the ranking file";
  EXPECT_TRUE(shotTaken("reset_question_cursor_on_no"));

  Script yes;
  yes.choose(kTitleRanking).wait(10).choose(kRankingReset).wait(20).tap(kUp).tap(kOk);
  const int told = yes.now() + 10;
  yes.wait(80).esc();
  r = play(g, yes, 20, {{told, "reset_done_notice"}});
  EXPECT_EQ(traceOf(r, "select_ync").size(), 1u);
  const std::string after = harness::readFile(rankingFile(g));
  auto table = std::make_unique<RankTable>();
  ASSERT_TRUE(decodeRanking(std::span(reinterpret_cast<const uint8_t*>(after.data()), after.size()), *table));
  for (int row = 0; row < kRankRows; ++row)
    for (int board = 0; board < 9; ++board) ASSERT_EQ(table->rows[row].score[board], 0) << row << " " << board;
  EXPECT_TRUE(shotTaken("reset_done_notice"));
}

// One screen Esc leaves: how the title reaches it, the scene the trace names
// on the way back (none when the screen below was waiting under it), the
// frames the screen takes to go, and the press that opens it again from
// there (the screen below keeps its cursor on the screen's row).
struct BackCase {
  const char* screen;
  std::function<void(Script&)> open;
  const char* backTo = nullptr;
  int leaving = 10;
  int reopen = kOk;
};

// Esc leaves each option screen one level back, to the screen that opened
// it: the trace shows the screen opened again from there by the next press.
// The key configuration, left with Esc on an action's row, keeps its buttons.
// In play Esc stays the pause key, and leads from the pause menu back to play.
TEST(FirstHourMenus, EscLeadsBackOneLevelFromEveryScreen) {
  SaveData data = PlayedFolder::storyOffSaveData();
  // The game data menu lists the secret screen, the password and the sound test.
  for (int flag : {9, 11, 12}) data.unlockFlags[flag] = 1;
  data.stageSelectSetting = 1;  // the stage select comes after the character select
  PlayedFolder g("fh-esc", data);
  writeBytes(rankingFile(g), rankingWithEntries());
  const std::string keysBefore = harness::readFile(g.save() / "key.dat");
  ASSERT_EQ(keysBefore.size(), static_cast<size_t>(kKeyConfigBytes));

  const auto title = [](int row) { return [row](Script& s) { s.choose(row); }; };
  const BackCase cases[] = {
      {"menu_config", title(kTitleConfig)},
      {"menu_key_config",
       [](Script& s) { s.choose(kTitleConfig).wait(10).choose(kConfigKeyConfig).wait(10).tap(kDown); }},
      {"menu_game_data", title(kTitleGameData)},
      {"menu_secret", [](Script& s) { s.choose(kTitleGameData).wait(10).tap(kOk); }},
      {"menu_pass", [](Script& s) { s.choose(kTitleGameData).wait(10).choose(1); }},
      {"menu_sound_mode", [](Script& s) { s.choose(kTitleGameData).wait(10).choose(2); }},
      {"menu_manual", title(kTitleManual)},
      {"menu_ranking", title(kTitleRanking)},
      {"menu_ranking_local", [](Script& s) { s.choose(kTitleRanking).wait(10).tap(kOk); }},
      {"menu_ranking_detail", [](Script& s) { s.choose(kTitleRanking).wait(10).tap(kOk).wait(10).tap(kOk); }},
      {"menu_replay_load", title(kTitleReplay)},
      // The shop says goodbye for a second before it closes.
      {"shopLoop", title(kTitleShop), nullptr, 70},
      // The title is made anew after the mode select.
      {"select_game_mode", [](Script& s) { s.tap(kOk); }, "menuTitle"},
      {"select_chara", [](Script& s) { s.tap(kOk).wait(10).tap(kOk); }, "select_game_mode"},
      {"menu_stage_select", [](Script& s) { s.tap(kOk).wait(10).tap(kOk).wait(10).tap(kOk); }, "select_chara", 10, kOk},
      // Esc pauses; the pause menu's Esc resumes, and Esc pauses again
      // once the half second after a pause has passed.
      {"menu_pause", [](Script& s) { s.tap(kOk).wait(10).tap(kOk).wait(10).tap(kOk).wait(10).tap(kOk).wait(60).esc(); },
       nullptr, 40, kEsc},
  };
  for (const BackCase& c : cases) {
    Script s;
    c.open(s);
    s.wait(20);
    const int back = s.now();
    s.esc().wait(c.leaving);
    const int reopen = s.now();
    if (c.reopen == kEsc) {
      s.esc();
    } else {
      s.tap(c.reopen);
    }
    s.wait(20);
    const auto r = play(g, s, 10);
    const auto entries = traceOf(r, c.screen);
    ASSERT_EQ(entries.size(), 2u) << c.screen << ": Esc did not lead back to the screen that opened it";
    const int again = harness::frameOf(entries[1]);
    EXPECT_TRUE(again >= reopen && again < reopen + 4) << c.screen << " opened again at " << again;
    std::vector<std::string> expected;
    if (c.backTo) expected.push_back(c.backTo);
    expected.push_back(c.screen);
    EXPECT_EQ(scenesFrom(r, back), expected) << c.screen;
  }
  EXPECT_TRUE(harness::readFile(g.save() / "key.dat") == keysBefore)
      << "Esc in the key configuration assigned a button";
}

// The title has no way back: Esc alone does nothing there (OK then starts a
// game as before), while Esc with the left Shift still quits at once, also
// on the title the mode select's Esc leads back to.
TEST(FirstHourMenus, TheTitleKeepsEscForQuittingWithShift) {
  PlayedFolder g("fh-title-esc");
  Script s;
  s.esc().wait(10);
  const int start = s.now();
  s.tap(kOk).wait(20).esc().wait(20);
  const int quit = s.now();
  s.tap(0, 1, "ESC LSHIFT");
  const auto r = play(g, s, 200);
  const auto mode = traceOf(r, "select_game_mode");
  ASSERT_EQ(mode.size(), 1u);
  EXPECT_TRUE(harness::frameOf(mode[0]) >= start && harness::frameOf(mode[0]) < start + 4) << "Esc moved the title";
  EXPECT_EQ(traceOf(r, "menuTitle").size(), 2u) << "Esc on the mode select leads back to the title";
  ASSERT_FALSE(r.trace.empty());
  std::istringstream last(r.trace.back());
  std::string word;
  int frame = 0;
  last >> word >> frame;
  EXPECT_EQ(word, "exit");
  EXPECT_TRUE(frame >= quit && frame < quit + 4) << "quit at " << frame;
}

// With English chosen the ranking menu speaks English: the score reset's
// question, the failed upload and the world board that cannot be reached (no
// server listens at the address). The same run in Japanese shows the
// Japanese texts: every picture differs between the two.
TEST(FirstHourMenus, TheRankingMenuInEachLanguage) {
  setenv("VELKARO_HTTP_TIMEOUT_MS", "400", 1);
  const char* const kPictures[] = {"reset_question", "network_upload_failed", "network_world_board_failed"};
  for (const char* language : {"jp", "en"}) {
    PlayedFolder g(std::string("fh-language-") + language, PlayedFolder::storyOffSaveData(), language);
    writeBytes(g.save() / "url.txt", "http://127.0.0.1:9/\r\n");
    Script s;
    s.choose(kTitleRanking).wait(10).choose(kRankingReset);
    const int question = s.now() + 20;
    s.wait(30).esc().wait(10).tap(kDown, kRankingUpload - kRankingReset).tap(kOk);
    const int upload = s.now();
    s.wait(60).tap(kUp).tap(kOk);
    const int world = s.now();
    s.wait(80).esc();
    const std::string suffix = std::string("_") + language;
    const auto r = play(
        g, s, 20,
        {{question, kPictures[0] + suffix}, {upload + 6, kPictures[1] + suffix}, {world + 20, kPictures[2] + suffix}});
    EXPECT_EQ(traceOf(r, "menu_ranking_local").size(), 1u) << language;
  }
  unsetenv("VELKARO_HTTP_TIMEOUT_MS");
  for (const char* picture : kPictures) {
    const fs::path folder = harness::shotFolder(kTopic);
    const std::string jp = harness::readFile(folder / (std::string(picture) + "_jp.bmp"));
    const std::string en = harness::readFile(folder / (std::string(picture) + "_en.bmp"));
    EXPECT_FALSE(jp.empty() || en.empty()) << picture;
    EXPECT_NE(jp, en) << picture << " is the same in both languages";
  }
}

// Pictures of the screens whose texts crowded: three shop pop-ups stacked
// (the welcome and two "not enough money"), the ranking detail and the
// character select's "PLAY" line.
TEST(FirstHourMenus, PicturesOfCrowdedScreens) {
  PlayedFolder g("fh-pictures");
  writeBytes(rankingFile(g), rankingWithEntries());
  Script s;
  s.choose(kTitleShop).wait(6).tap(kOk).wait(6).tap(kOk);
  const int shop = s.now() + 8;
  s.wait(20).esc().wait(80);
  s.choose(kTitleRanking - kTitleShop).wait(10).tap(kOk).wait(10).tap(kOk);
  const int detail = s.now() + 20;
  s.wait(30).esc().wait(10).esc().wait(10).esc().wait(10);
  s.tap(kUp, kTitleRanking).tap(kOk).wait(10).tap(kOk);
  const int chara = s.now() + 40;
  s.wait(50);
  const auto r = play(g, s, 0,
                      {{shop, "shop_three_popups"}, {detail, "ranking_detail"}, {chara, "character_select_play"}});
  EXPECT_EQ(traceOf(r, "shopLoop").size(), 1u);
  EXPECT_EQ(traceOf(r, "menu_ranking_detail").size(), 1u);
  EXPECT_EQ(traceOf(r, "select_chara").size(), 1u);
  for (const char* name : {"shop_three_popups", "ranking_detail", "character_select_play"})
    EXPECT_TRUE(shotTaken(name)) << name;
  // The detail's blocks of stages 1 and 3 (top and bottom of the left
  // column): eight lines each (the stage, six categories and the total),
  // apart from each other by clear rows, the last one wholly on the screen.
  for (const auto& [top, bottom] : {std::pair{0, 166}, std::pair{320, 479}}) {
    const auto lines = textLines(harness::shotFolder(kTopic) / "ranking_detail.bmp", 16, 140, top, bottom);
    ASSERT_EQ(lines.size(), 8u) << "block from y " << top;
    for (size_t k = 1; k < lines.size(); ++k)
      EXPECT_GE(lines[k].first - lines[k - 1].second, 3) << "lines " << k - 1 << " and " << k << " from y " << top;
    EXPECT_LT(lines.back().second, bottom) << "the block's last line is cut off";
  }
}

// The menu backdrop, behind the headings and rows of most screens, keeps its
// gold lines in the side margins (12 pixels at each edge), where no screen
// draws text: no gold runs through a text line at any height.
TEST(FirstHourMenus, TheMenuBackdropKeepsItsGoldOutOfTheTextAreas) {
  datagen_test::Image backdrop;
  ASSERT_TRUE(datagen_test::readBmp32(fs::path(VELKARO_GAME_DIR) / "up_data02" / "wall_back.bmp", backdrop));
  constexpr int kMargin = 12;
  int gold = 0;
  for (int y = 0; y < backdrop.h; ++y)
    for (int x = 0; x < backdrop.w; ++x) {
      const uint32_t p = backdrop.px[size_t(y) * backdrop.w + x];
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      if (r <= 100 || r - b <= 50 || g - b <= 30) continue;  // not a warm gold
      ++gold;
      EXPECT_TRUE(x < kMargin || x >= backdrop.w - kMargin) << "gold at " << x << ", " << y;
      if (::testing::Test::HasFailure()) return;
    }
  EXPECT_GT(gold, 0) << "the backdrop keeps its gold rails";
}

}  // namespace
