// The score upload and the world boards: the requests the game builds, the
// replies it reads, and what happens against the reference server and against
// servers that misbehave.
#include "records/score_upload.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/http.h"
#include "records/player_name.h"
#include "records/ranking.h"
#include "tests/platform/temp_game_folder.h"
#include "tests/support/scored_process.h"
#include "tests/support/test_http_server.h"

namespace {

using test_support::ServerBehaviour;

// Fills one board's cell in a row; the texts are zeroed and copied with strncpy at most size - 1
// bytes, so they always end with a zero byte and longer texts are cut.
void setEntry(RankTable& table, int row, int board, int32_t score, const char* name, int32_t character, int32_t fps,
              const char* date) {
  RankRow& r = table.rows[row];
  r.score[board] = score;
  std::memset(r.playerName[board], 0, kRankNameBytes);
  std::strncpy(r.playerName[board], name, kRankNameBytes - 1);
  r.character[board] = character;
  r.fps[board] = fps;
  std::memset(r.date[board], 0, kRankTextBytes);
  std::strncpy(r.date[board], date, kRankTextBytes - 1);
}

std::string nameOf(const RankTable& table, int row, int board) {
  // rankText reads the name field with kRankNameBytes as its bound.
  return std::string(rankText(table.rows[row].playerName[board], kRankNameBytes));
}

TEST(ScoreUpload, ToDecimal) {
  const std::pair<int32_t, const char*> cases[] = {
      {0, "0"}, {7, "7"}, {10, "10"}, {1234567, "1234567"}, {2147483647, "2147483647"}, {-5, "0"}, {INT32_MIN, "0"}};
  // Negative values, INT32_MIN included, become "0"; non-negative values print in full.
  for (const auto& [value, text] : cases) EXPECT_EQ(toDecimal(value), text) << value;
}

TEST(ScoreUpload, QueryOfTheFirstPlace) {
  auto table = std::make_unique<RankTable>();
  setEntry(*table, 0, 0, 123456, "ACE", 2, 61, "2024/05/01");
  setEntry(*table, 1, 0, 999, "SECOND", 1, 60, "2024/05/02");  // only row 0 is sent
  // A name edited into the files: every separator is encoded.
  setEntry(*table, 0, 2, 77, "A&B=C %", 6, 1, "2024/12/31");
  // Board 3: a score of 0 with text left over, board 4 a negative score.
  setEntry(*table, 0, 3, 0, "OLD", 3, 59, "2020/01/01");
  setEntry(*table, 0, 4, -8, "NEG", 1, 60, "2020/01/01");
  table->rows[0].playerName[5][0] = '\x83';  // Shift-JIS bytes
  table->rows[0].playerName[5][1] = '\x65';
  table->rows[0].score[5] = 5;
  // The query is score, name, character, fps, date, board, the version text and 0, joined by '&'.
  // A score of 0 or below sends 0 with the name and date blanked, but keeps character and fps.
  // '&', space and '%' in a name are percent-encoded while '=' is not, and the byte 0x83 goes as
  // %83 while 0x65 goes as 'e'. Boards 10 and -1 give an empty query.
  const std::pair<int, const char*> cases[] = {
      {0, "123456&ACE&2&61&2024/05/01&0&v0120&0"},
      {1, "0&&0&0&&1&v0120&0"},
      {2, "77&A%26B=C%20%25&6&1&2024/12/31&2&v0120&0"},
      {3, "0&&3&59&&3&v0120&0"},
      {4, "0&&1&60&&4&v0120&0"},
      {5, "5&%83e&0&0&&5&v0120&0"},
      {10, ""},
      {-1, ""},
  };
  for (const auto& [board, query] : cases) EXPECT_EQ(scoreQuery(*table, board), query) << board;
}

TEST(ScoreUpload, WorldBoardReplies) {
  struct Case {
    const char* what;
    std::string reply;
    // Rows 0..2 of the column: score, name, character, fps, date, note.
    struct Row {
      int32_t score;
      const char* name;
      int32_t character, fps;
      const char* date;
      const char* note;
    } rows[3];
  };
  // One line whose name, date and note are 20 bytes each: the name keeps 8 of them, the date and
  // note 11.
  const std::string longLine = "1," + std::string(20, 'N') + ",2,3," + std::string(20, 'D') + "," +
                               std::string(20, 'X') + "\n";
  // Each reply line is score, name, character, fps, date and note, written into rows 0 upward of
  // one board's column. A line that stops early leaves its later fields zero or empty, numbers
  // take their leading digits after spaces, saturating at INT32_MAX, a zero byte ends the whole
  // reply, and a CR before LF stays in the note.
  const Case cases[] = {
      {"three lines",
       "900,ACE,2,61,2024/05/01,17\n800,BEE,1,60,2024/05/02,18\n700,CAT,0,59,2024/05/03,19\n",
       {{900, "ACE", 2, 61, "2024/05/01", "17"},
        {800, "BEE", 1, 60, "2024/05/02", "18"},
        {700, "CAT", 0, 59, "2024/05/03", "19"}}},
      {"runs out mid-line",
       "900,ACE,2,61,2024/05/01,17\n800,BEE,1",
       {{900, "ACE", 2, 61, "2024/05/01", "17"}, {800, "BEE", 1, 0, "", ""}, {0, "", 0, 0, "", ""}}},
      {"numbers take their leading digits",
       "12ab,N,x,  42z,d,n\n-5,M,1,1,d,n\nabc,L,1,1,d,n\n",
       {{12, "N", 0, 42, "d", "n"}, {-5, "M", 1, 1, "d", "n"}, {0, "L", 1, 1, "d", "n"}}},
      {"texts cut to their fields",
       longLine,
       {{1, "NNNNNNNN", 2, 3, "DDDDDDDDDDD", "XXXXXXXXXXX"}, {0, "", 0, 0, "", ""}, {0, "", 0, 0, "", ""}}},
      {"a zero byte ends the text",
       std::string("5,A,1,1,d,n\n6,B\0,1,1,d,n\n", 25),
       {{5, "A", 1, 1, "d", "n"}, {6, "B", 0, 0, "", ""}, {0, "", 0, 0, "", ""}}},
      {"CR LF lines keep the CR in the note",
       "5,A,1,1,d,n\r\n6,B,1,1,d,n\r\n",
       {{5, "A", 1, 1, "d", "n\r"}, {6, "B", 1, 1, "d", "n\r"}, {0, "", 0, 0, "", ""}}},
      {"huge numbers saturate",
       "99999999999,A,1,1,d,n\n",
       {{2147483647, "A", 1, 1, "d", "n"}, {0, "", 0, 0, "", ""}, {0, "", 0, 0, "", ""}}},
  };
  for (const Case& c : cases) {
    auto table = std::make_unique<RankTable>();
    setEntry(*table, 0, 0, 4242, "KEEP", 1, 1, "other");  // another board's column stays
    parseWorldBoard(c.reply, *table, 1);
    for (int r = 0; r < 3; ++r) {
      const auto& want = c.rows[r];
      const RankRow& row = table->rows[r];
      EXPECT_EQ(row.score[1], want.score) << c.what << " row " << r;
      EXPECT_EQ(nameOf(*table, r, 1), want.name) << c.what << " row " << r;
      EXPECT_EQ(row.character[1], want.character) << c.what << " row " << r;
      EXPECT_EQ(row.fps[1], want.fps) << c.what << " row " << r;
      EXPECT_EQ(rankText(row.date[1], kRankTextBytes), want.date) << c.what << " row " << r;
      EXPECT_EQ(rankText(row.note[1], kRankTextBytes), want.note) << c.what << " row " << r;
    }
    // Row 99 stays zero, so the rows hold nothing beyond the reply's lines.
    EXPECT_EQ(table->rows[99].score[1], 0) << c.what;
    // Board 0's column, set before parsing, is untouched by a reply for board 1.
    EXPECT_EQ(nameOf(*table, 0, 0), "KEEP") << c.what;
  }
}

TEST(ScoreUpload, OnlyTheFirst8191BytesOfAReplyAreRead) {
  // 100 lines of 99 bytes: the last ones lie past byte 8191.
  std::string reply;
  for (int i = 0; i < 100; ++i) {
    std::string line = std::to_string(1000 - i) + ",P" + std::to_string(i) + ",1,60,2024/05/01,";
    line += std::string(98 - line.size(), 'x') + "\n";
    reply += line;
  }
  // 98 characters plus the newline make 99 bytes a line, 9900 in all.
  ASSERT_EQ(reply.size(), 9900u);
  auto table = std::make_unique<RankTable>();
  parseWorldBoard(reply, *table, 0);
  EXPECT_EQ(table->rows[81].score[0], 1000 - 81);  // bytes 8019..8117
  // Row 82 spans bytes 8118 to 8216, so the cut at byte 8191 leaves its score and cuts only its
  // note.
  EXPECT_EQ(table->rows[82].score[0], 1000 - 82);  // starts at byte 8118, cut inside its note
  // Row 83 would start at byte 8217, past what is read, so it stays empty.
  EXPECT_EQ(table->rows[83].score[0], 0);
}

TEST(ScoreUpload, BoardTextOrBinary) {
  // Tab, CR, LF and bytes above 0x7F count as text, and so does an empty reply.
  EXPECT_TRUE(isBoardText("1,A,1,1,d,n\r\n\t\xB1\x83\x65"));
  EXPECT_TRUE(isBoardText(""));
  for (const std::string& binary :
       {std::string("1,A\0", 4), std::string("\x01"), std::string("a\x7F"), std::string("\x1B[m")})
    EXPECT_FALSE(isBoardText(binary));
}

TEST(ScoreUpload, Notices) {
  EXPECT_STREQ(uploadNotice(NetStatus::ok).text, kUploadDoneText);
  EXPECT_EQ(uploadNotice(NetStatus::ok).frames, 60);
  EXPECT_STREQ(uploadNotice(NetStatus::sessionFailed).text, kConnectFailedText);
  EXPECT_EQ(uploadNotice(NetStatus::sessionFailed).frames, 60);
  EXPECT_STREQ(uploadNotice(NetStatus::requestFailed).text, kOpenFailedText);
  // A failed request shows the open-failure text for 30 frames on upload, but on download it shows
  // the connect-failure text for 60.
  EXPECT_EQ(uploadNotice(NetStatus::requestFailed).frames, 30);
  // A good download shows no notice.
  EXPECT_EQ(downloadNotice(NetStatus::ok).text, nullptr);
  EXPECT_STREQ(downloadNotice(NetStatus::requestFailed).text, kConnectFailedText);
  EXPECT_EQ(downloadNotice(NetStatus::requestFailed).frames, 60);
}

// A headless game folder with a ranking file whose first places are set.
class OnlineTest : public platform_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // rankTable is a global, so it is reset before the rows are set.
    rankTable = RankTable{};
    setEntry(rankTable, 0, 0, 123456, "ACE", 2, 61, "2024/05/01");
    setEntry(rankTable, 1, 0, 100, "LOW", 1, 60, "2024/05/02");
    setEntry(rankTable, 0, 2, 9876543, "H_R@D", 5, 58, "2024/06/30");
    writeRanking();
    rankingFile = folder.read("save/rank_list_v0120.dat");
    ASSERT_FALSE(rankingFile.empty());
    saved = std::make_unique<RankTable>(rankTable);
  }
  void TearDown() override {
    serverUrl.clear();
    // Clears the global address and the wait hook so the next test starts with neither.
    plat::resetHttpWaitHook();
    HeadlessTest::TearDown();
  }
  // Nothing local changed: the table in memory and the file.
  void expectNothingLocalChanged(const std::string& what) {
    EXPECT_EQ(std::memcmp(&rankTable, saved.get(), sizeof(RankTable)), 0) << what;
    EXPECT_EQ(folder.read("save/rank_list_v0120.dat"), rankingFile) << what;
  }

  std::string rankingFile;
  std::unique_ptr<RankTable> saved;
};

// Sets the network deadline for as long as it lives.
struct NetworkDeadline {
  // setenv with overwrite 1 replaces any earlier value, and the destructor removes the variable,
  // so the deadline ends with the scope of the object.
  explicit NetworkDeadline(long ms) { setenv("VELKARO_HTTP_TIMEOUT_MS", std::to_string(ms).c_str(), 1); }
  ~NetworkDeadline() { unsetenv("VELKARO_HTTP_TIMEOUT_MS"); }
};

TEST_F(OnlineTest, UploadSendsThreeRequestsWithEmptyBoardsAsZero) {
  test_support::TestHttpServer server(ServerBehaviour::answerOk);
  serverUrl = server.url();
  EXPECT_EQ(uploadScores(), NetStatus::ok);
  const std::vector<std::string> expected = {
      "GET /save_velkaro4_t.cgi?123456&ACE&2&61&2024/05/01&0&v0120&0 HTTP/1.1",
      "GET /save_velkaro4_t.cgi?0&&0&0&&1&v0120&0 HTTP/1.1",
      "GET /save_velkaro4_t.cgi?9876543&H_R@D&5&58&2024/06/30&2&v0120&0 HTTP/1.1",
  };
  // Boards 0, 1 and 2 go in order, one request each, and board 1, which has no entry, goes as
  // zeros.
  EXPECT_EQ(server.requests(), expected);
  // Each of the three requests carries kUploadAgent as its agent.
  EXPECT_EQ(server.agents(), std::vector<std::string>(3, kUploadAgent));
  expectNothingLocalChanged("upload");
}

TEST_F(OnlineTest, UploadAndWorldBoardsAgainstTheReferenceServer) {
  const std::string db = folder.path("scores.sqlite");
  test_support::ScoredProcess server(VELKARO_SCORED_BIN, db);
  ASSERT_GT(server.port(), 0);
  serverUrl = server.url();
  ASSERT_EQ(uploadScores(), NetStatus::ok);
  // A second player's better score on Easy.
  auto other = std::make_unique<RankTable>();
  setEntry(*other, 0, 0, 200000, "RIVAL", 3, 60, "2024/05/03");
  // sendScore returns 0 on success; this puts a better board-0 score under another name on the
  // server.
  ASSERT_EQ(sendScore(scoreQuery(*other, 0)), 0);

  auto world = std::make_unique<RankTable>();
  ASSERT_EQ(downloadWorldBoard(*world, 0), 0);
  EXPECT_EQ(world->rows[0].score[0], 200000);
  EXPECT_EQ(nameOf(*world, 0, 0), "RIVAL");
  // The uploaded ACE entry comes second, below RIVAL's better score, with character, fps and date
  // as sent.
  EXPECT_EQ(world->rows[1].score[0], 123456);
  EXPECT_EQ(nameOf(*world, 1, 0), "ACE");
  EXPECT_EQ(world->rows[1].character[0], 2);
  EXPECT_EQ(world->rows[1].fps[0], 61);
  EXPECT_EQ(rankText(world->rows[1].date[0], kRankTextBytes), "2024/05/01");
  EXPECT_EQ(world->rows[2].score[0], 0);  // hidden in the list

  ASSERT_EQ(downloadWorldBoard(*world, 1), 0);  // the empty board was sent but holds nothing
  for (const RankRow& row : world->rows) EXPECT_LE(row.score[1], 0);
  ASSERT_EQ(downloadWorldBoard(*world, 2), 0);
  // Board 2's first place comes back with its '@' and '_' intact.
  EXPECT_EQ(world->rows[0].score[2], 9876543);
  EXPECT_EQ(nameOf(*world, 0, 2), "H_R@D");
  expectNothingLocalChanged("reference server");
}

TEST_F(OnlineTest, MisbehavingServersFailInTimeAndChangeNothing) {
  struct Case {
    const char* what;
    ServerBehaviour behaviour;
    std::string body;
  };
  const Case cases[] = {
      {"never answers", ServerBehaviour::neverAnswer, ""},
      {"resets", ServerBehaviour::reset, ""},
      {"10 MB of noise", ServerBehaviour::noise, ""},
      {"200 with a 10 MB body", ServerBehaviour::hugeBody, ""},
      {"500", ServerBehaviour::status500, ""},
      {"redirect to another host", ServerBehaviour::redirect, ""},
      {"binary board", ServerBehaviour::answerOk, std::string("900,ACE,1,60,d,n\n\0\x01\x02", 20)},
  };
  const NetworkDeadline deadline(1000);  // the silent server is given up on after it
  for (const Case& c : cases) {
    test_support::TestHttpServer server(c.behaviour);
    if (!c.body.empty()) server.setBody(c.body);
    serverUrl = server.url();

    // The binary reply is a fine answer to an upload, which never reads it.
    if (c.body.empty()) {
      EXPECT_EQ(uploadScores(), NetStatus::requestFailed) << c.what;
      // A failing upload stops after its first request.
      EXPECT_EQ(server.requests().size(), 1u) << c.what << ": the upload stops at the first failure";
    }

    auto world = std::make_unique<RankTable>();
    // A marked cell in the column being downloaded shows whether a failed download wrote into the
    // table.
    setEntry(*world, 5, 1, 31337, "MARK", 1, 1, "x");
    const auto before = std::make_unique<RankTable>(*world);
    EXPECT_EQ(downloadWorldBoard(*world, 1), -1) << c.what;
    // A download that returns -1 leaves the table byte for byte as it was, the binary board
    // included.
    EXPECT_EQ(std::memcmp(world.get(), before.get(), sizeof(RankTable)), 0) << c.what;
    expectNothingLocalChanged(c.what);
  }
}

TEST_F(OnlineTest, WithoutAServerAddressBothFail) {
  serverUrl.clear();
  // Without an address the upload fails and the download returns -1.
  EXPECT_EQ(uploadScores(), NetStatus::requestFailed);
  auto world = std::make_unique<RankTable>();
  EXPECT_EQ(downloadWorldBoard(*world, 0), -1);
  // Only http and https are ever fetched.
  for (const char* url : {"file:///etc/", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
    serverUrl = url;
    // Addresses with other schemes fail like a missing address.
    EXPECT_EQ(uploadScores(), NetStatus::requestFailed) << url;
  }
  expectNothingLocalChanged("no address");
}

TEST_F(OnlineTest, NoRequestForABoardWithoutAListFile) {
  test_support::TestHttpServer server(ServerBehaviour::answerOk);
  serverUrl = server.url();
  auto world = std::make_unique<RankTable>();
  // Boards -1, 3, 9 and 10 are refused before any request is made, so the server sees nothing.
  for (int board : {-1, 3, 9, 10}) EXPECT_EQ(downloadWorldBoard(*world, board), -1) << board;
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(OnlineTest, TheWaitHookRunsDuringARequestAndCanAbandonIt) {
  test_support::TestHttpServer server(ServerBehaviour::neverAnswer);
  serverUrl = server.url();
  int calls = 0;
  // The hook returns true to keep waiting; the tenth call returns false and the upload gives up.
  plat::setHttpWaitHook([&calls] { return ++calls < 10; });
  EXPECT_EQ(uploadScores(), NetStatus::requestFailed);
  EXPECT_EQ(calls, 10);
  // The upload was abandoned during its first request, so no second one was sent.
  EXPECT_EQ(server.requests().size(), 1u);
  expectNothingLocalChanged("abandoned");
}

// The upload's three requests share one deadline: against a server that
// answers each request after 1 s, an upload given 1.5 s sends the first
// board, waits for the second until the deadline and reports the failure
// without sending the third (each request on its own would have had time).
// A world board gets the deadline too.
TEST_F(OnlineTest, OneDeadlineForTheWholeUploadAndForEachBoard) {
  test_support::TestHttpServer server(ServerBehaviour::answerLate);
  server.setDelayMs(1000);
  serverUrl = server.url();
  {
    const NetworkDeadline deadline(1500);
    EXPECT_EQ(uploadScores(), NetStatus::requestFailed);
    // The first answer comes at about 1 s, and the second request is cut off at 1.5 s, so two
    // requests reached the server.
    EXPECT_EQ(server.requests().size(), 2u);
  }
  {
    const NetworkDeadline deadline(500);
    auto world = std::make_unique<RankTable>();
    EXPECT_EQ(downloadWorldBoard(*world, 0), -1);
    // One more request, three in all, abandoned at 0.5 s before its 1 s answer.
    EXPECT_EQ(server.requests().size(), 3u);
  }
  // A deadline already passed sends nothing.
  const plat::HttpDeadline passed(0);
  // A deadline of 0 has already passed when sendScore starts, so it returns -1 and nothing is
  // sent.
  EXPECT_EQ(sendScore(scoreQuery(rankTable, 0), nullptr, &passed), -1);
  EXPECT_EQ(server.requests().size(), 3u);
  expectNothingLocalChanged("late server");
}

}  // namespace
