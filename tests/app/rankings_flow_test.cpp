// The rankings through the real game from scripted input: a finished run
// entering the local board by the name entry, the board and an entry's
// detail, the score upload and a world board against the reference score
// server, and servers that misbehave. Pictures are kept in
// <build>/shots/rankings/ for a reviewer to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "records/ranking.h"
#include "records/score_upload.h"
#include "tests/support/harness.h"
#include "tests/support/scored_process.h"
#include "tests/support/test_http_server.h"

namespace {

namespace fs = std::filesystem;
using harness::Script;
using harness::traceOf;
using test_support::ServerBehaviour;

constexpr int kDown = 1, kLeft = 2, kRight = 4, kUp = 8, kOk = 16, kCancel = 32, kRapid = 64;

fs::path shotFolder() {
  const fs::path folder = fs::path(VELKARO_GAME_BIN).parent_path().parent_path() / "shots" / "rankings";
  fs::create_directories(folder);
  return folder;
}

fs::path shotPath(const std::string& name) { return shotFolder() / (name + ".bmp"); }

// --shot arguments for the pictures `frame -> name`, kept in the shot folder.
std::vector<std::string> shotArgs(const std::vector<std::pair<int, std::string>>& pictures) {
  std::vector<std::string> args;
  for (const auto& [frame, name] : pictures) {
    fs::remove(shotPath(name));
    args.insert(args.end(), {"--shot", std::to_string(frame) + ":" + shotPath(name).string()});
  }
  return args;
}

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::string readBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

int frameOf(const std::string& traceLine) { return std::stoi(traceLine); }

// The scene names of the trace in order, the music lines left out.
std::vector<std::string> scenes(const harness::RunResult& r) {
  std::vector<std::string> out;
  for (const std::string& line : r.trace) {
    std::istringstream in(line);
    std::string frame, scene;
    in >> frame >> scene;
    if (frame == "exit") scene = "exit";
    if (scene != "music") out.push_back(scene);
  }
  return out;
}

bool contains(const std::vector<std::string>& all, const std::vector<std::string>& part) {
  return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

void setEntry(RankTable& table, int row, int board, int32_t score, const char* name, int32_t character, int32_t fps,
              const char* date) {
  RankRow& r = table.rows[row];
  r.score[board] = score;
  std::strncpy(r.playerName[board], name, kRankNameBytes - 1);
  r.character[board] = character;
  r.fps[board] = fps;
  std::strncpy(r.date[board], date, kRankTextBytes - 1);
}

std::unique_ptr<RankTable> readTable(const harness::GameFolder& g) {
  const std::string bytes = readBytes(g.save() / "rank_list_v0120.dat");
  auto table = std::make_unique<RankTable>();
  EXPECT_TRUE(decodeRanking(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), *table));
  return table;
}

// A ranking file with the first places of Easy and Hard (Normal empty), and a
// name file, so that start-up shows no notices: the title is ready sooner.
std::string writeSaves(const harness::GameFolder& g) {
  auto table = std::make_unique<RankTable>();
  setEntry(*table, 0, 0, 123456, "ACE", 2, 61, "2026/05/01");
  setEntry(*table, 0, 2, 98765, "H_R", 5, 58, "2026/06/30");
  const auto bytes = encodeRanking(*table);
  const std::string file(bytes.begin(), bytes.end());
  writeBytes(g.save() / "rank_list_v0120.dat", file);
  writeBytes(g.save() / "name.dat", "PILOT");
  return file;
}

// In a game folder prepared by writeSaves the title opens at frame end 210.
// The online script: the ranking menu (the title's sixth row) at 280; SCORE
// UPLOAD chosen at 340 (that frame shows the connecting notice, the next the
// result); WORLD RANK of Easy chosen at 460 (the connecting notice, then the
// list one frame later than a local list would open), closed at 520;
// then LOCAL RANK of Easy chosen at 560 and closed at 620; the menu is left
// at 640, and at 670 the title (its cursor still on the row) opens it again.
constexpr int kTitle = 210, kMenu = 280, kUpload = 340, kWorld = 460, kLocal = 560, kEnd = 700;
constexpr int kListShown = 40;  // frames after a list opens when its picture is taken

std::string onlineScript() {
  Script s;
  s.presses(kTitle + 10, kDown, 5).press(kMenu, kOk);
  s.presses(kMenu + 20, kDown, 3).press(kUpload, kOk);
  s.press(kWorld - 20, kUp).press(kWorld - 10, kLeft).press(kWorld, kOk).press(kWorld + 60, kCancel);
  s.presses(kLocal - 20, kUp, 2).press(kLocal, kOk).press(kLocal + 60, kCancel).press(kLocal + 80, kCancel);
  return s.press(kEnd - 30, kOk).text();
}

// Sets the game's request time-out for the runs of a test.
struct ShortTimeout {
  explicit ShortTimeout(const char* ms) { setenv("VELKARO_HTTP_TIMEOUT_MS", ms, 1); }
  ~ShortTimeout() { unsetenv("VELKARO_HTTP_TIMEOUT_MS"); }
};

struct OnlineRun {
  harness::RunResult result;
  std::string rankingBefore, rankingAfter;
};

// Plays the online script against the server at `url` with pictures
// `prefix`_upload (the frame after the upload), `prefix`_world (the world list
// or its notice) and `prefix`_local (the local list of Easy).
OnlineRun playOnline(const std::string& name, const std::string& url, const std::string& prefix) {
  harness::GameFolder g(name);
  OnlineRun run;
  run.rankingBefore = writeSaves(g);
  writeBytes(g.save() / "url.txt", url + "\r\n");
  const auto args = shotArgs({{kUpload, prefix + "_0_connecting"},
                              {kUpload + 1, prefix + "_1_upload"},
                              {kWorld + 1 + kListShown, prefix + "_2_world"},
                              {kLocal + kListShown, prefix + "_3_local"}});
  run.result = harness::runGame(g, with({"--frames", std::to_string(kEnd)}, args), onlineScript());
  run.rankingAfter = readBytes(g.save() / "rank_list_v0120.dat");
  return run;
}

const std::vector<std::string> kOnlineScenes = {"menuTitle",          "menu_ranking", "menu_ranking_local",
                                                "menu_ranking_local", "menu_ranking", "exit"};

}  // namespace

// A run is played to its end (rapid fire, then the ship gives up and the
// continue is refused). The name entry starts from the stored "Nanasi":
// cancel six times empties it, then M, N and O are typed and the end cell
// chosen. No replay save follows a run given up; from the title the ranking menu opens
// the local Normal board, whose first row is the run, and its detail; three
// cancels lead back to the title, where OK opens the menu again.
TEST(Rankings, AFinishedRunEntersTheLocalBoardWithItsDetail) {
  harness::GameFolder g("rank-entry");
  harness::switchStoryOff(g);
  constexpr int kNameEntry = 1600, kMenuOpen = 1960, kList = 2000, kDetail = 2060;
  Script s;
  s.press(600, kOk).press(700, kOk).hold(800, kOk).hold(801, kRapid).hold(1200, kRapid | kUp);
  s.press(1300, kRapid, "G").press(1500, kDown).press(1510, kOk).press(kNameEntry, kOk);
  int f = kNameEntry + 40;
  for (int k = 0; k < 6; ++k, f += 12) s.press(f, kCancel);
  for (int word : {kUp, kOk, kRight, kOk, kRight, kOk, kDown, kOk}) {
    s.press(f, word);
    f += 12;
  }
  s.presses(1900, kDown, 5).press(kMenuOpen, kOk);
  s.press(kList, kOk).press(kDetail, kOk).presses(kDetail + 60, kCancel, 3).press(kDetail + 110, kOk);
  const auto args = shotArgs({{kNameEntry + 190, "1_name_entry"},
                              {kList + kListShown, "2_local_board_normal"},
                              {kDetail + kListShown, "3_detail"}});
  const auto r = harness::runGame(g, with({"--frames", std::to_string(kDetail + 140)}, args), s.text());
  EXPECT_EQ(r.exitCode, 0) << r.stderrText;
  const auto all = scenes(r);
  EXPECT_TRUE(contains(all, {"gameOver", "nameEntry", "menuTitle", "menu_ranking", "menu_ranking_local",
                             "menu_ranking_detail", "menu_ranking", "exit"}))
      << ::testing::PrintToString(all);
  ASSERT_EQ(traceOf(r, "nameEntry").size(), 1u);
  EXPECT_EQ(frameOf(traceOf(r, "nameEntry")[0]), kNameEntry);
  ASSERT_EQ(traceOf(r, "menu_ranking_detail").size(), 1u);
  EXPECT_EQ(frameOf(traceOf(r, "menu_ranking_detail")[0]), kDetail);
  const harness::StageEnd end = harness::onlyStageEnd(r);
  ASSERT_GT(end.score, 0);

  EXPECT_EQ(readBytes(g.save() / "name.dat"), "MNO");
  const auto table = readTable(g);
  const RankRow& first = table->rows[0];
  EXPECT_EQ(first.score[1], end.score);
  EXPECT_EQ(rankText(first.playerName[1], kRankNameBytes), "MNO");
  EXPECT_EQ(first.character[1], 0);
  EXPECT_GE(first.fps[1], 1);
  const std::string date(rankText(first.date[1], kRankTextBytes));
  EXPECT_TRUE(date.size() == 10 && date[4] == '/' && date[7] == '/') << date;
  int32_t breakdown = 0;
  for (int c = 0; c < kRankCategories; ++c) breakdown += first.stageBreakdown[1][1][c];
  EXPECT_EQ(breakdown, end.score) << "the stage 1 row of the breakdown adds up to the run's score";
  EXPECT_EQ(table->rows[1].score[1], 0);
  for (int board : {0, 2, 3, 8}) EXPECT_EQ(first.score[board], 0) << board;
}

// The upload against a server that records the requests: the first places of
// Easy, Normal (empty: score 0, no name, no date) and Hard, one GET each.
TEST(Rankings, TheUploadSendsTheThreeFirstPlaces) {
  test_support::TestHttpServer server(ServerBehaviour::answerOk);
  const OnlineRun run = playOnline("rank-upload", server.url(), "upload_recorded");
  EXPECT_EQ(run.result.exitCode, 0) << run.result.stderrText;
  const std::vector<std::string> expected = {
      "GET /save_velkaro4_t.cgi?123456&ACE&2&61&2026/05/01&0&v0120&0 HTTP/1.1",
      "GET /save_velkaro4_t.cgi?0&&0&0&&1&v0120&0 HTTP/1.1",
      "GET /save_velkaro4_t.cgi?98765&H_R&5&58&2026/06/30&2&v0120&0 HTTP/1.1",
      "GET /velkaro4_t_00.log HTTP/1.1",
  };
  EXPECT_EQ(server.requests(), expected);
  EXPECT_EQ(server.agents(), (std::vector<std::string>{kUploadAgent, kUploadAgent, kUploadAgent, kDownloadAgent}));
  EXPECT_EQ(run.rankingAfter, run.rankingBefore);
}

// Against the reference server: the upload completes, and the world board of
// Easy then holds the one first place sent, so its list shows exactly what
// the local Easy board shows.
TEST(Rankings, TheWorldBoardShowsWhatTheReferenceServerHolds) {
  harness::GameFolder dbFolder("rank-scored-db");
  test_support::ScoredProcess server(VELKARO_SCORED_BIN, (dbFolder.root / "scores.sqlite").string());
  ASSERT_GT(server.port(), 0);
  const OnlineRun run = playOnline("rank-world", server.url(), "reference_server");
  EXPECT_EQ(run.result.exitCode, 0) << run.result.stderrText;
  EXPECT_TRUE(contains(scenes(run.result), kOnlineScenes));
  EXPECT_EQ(readBytes(shotPath("reference_server_2_world")), readBytes(shotPath("reference_server_3_local")));
  EXPECT_NE(readBytes(shotPath("reference_server_0_connecting")), readBytes(shotPath("reference_server_1_upload")));
  EXPECT_EQ(run.rankingAfter, run.rankingBefore);
}

// Servers that never answer, reset the connection, send 10 MB of noise or
// answer 500: the upload and the world board show their failure notices
// (the same for every server), the world list closes, the game goes on as
// before and the ranking file stays as it was.
TEST(Rankings, MisbehavingServersShowTheFailureAndChangeNothing) {
  const ShortTimeout timeout("400");
  const std::pair<const char*, ServerBehaviour> cases[] = {
      {"never_answers", ServerBehaviour::neverAnswer},
      {"resets", ServerBehaviour::reset},
      {"noise", ServerBehaviour::noise},
      {"status_500", ServerBehaviour::status500},
  };
  for (const auto& [what, behaviour] : cases) {
    test_support::TestHttpServer server(behaviour);
    const OnlineRun run = playOnline(std::string("rank-") + what, server.url(), std::string("failing_") + what);
    EXPECT_EQ(run.result.exitCode, 0) << what << run.result.stderrText;
    EXPECT_TRUE(contains(scenes(run.result), kOnlineScenes)) << what;
    EXPECT_EQ(server.requests().size(), 2u) << what << ": the upload stops at its first failure";
    EXPECT_EQ(run.rankingAfter, run.rankingBefore) << what;
    for (const char* picture : {"_1_upload", "_2_world", "_3_local"})
      EXPECT_EQ(readBytes(shotPath(std::string("failing_") + what + picture)),
                readBytes(shotPath(std::string("failing_never_answers") + picture)))
          << what << picture;
  }
  EXPECT_NE(readBytes(shotPath("failing_never_answers_1_upload")),
            readBytes(shotPath("failing_never_answers_2_world")));
}
