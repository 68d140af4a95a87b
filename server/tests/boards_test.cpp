// The boards the server keeps and serves: order, ties, the 100-line cap,
// hostile texts, concurrent clients, and a restart of the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "server/board_pages.h"
#include "server/tests/server_fixture.h"
#include "tests/support/scored_process.h"

namespace {

using scored_test::uploadTarget;

// Splits the text at newlines. A final newline adds no empty line, and empty text gives no lines.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// Splits a line at commas. getline drops a trailing empty field, so it is added back: "a,b," gives
// "a", "b" and "". An empty line gives no fields.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) out.push_back(field);
  if (!line.empty() && line.back() == ',') out.emplace_back();
  return out;
}

using Boards = scored_test::ServerTest;

TEST_F(Boards, BestFirstAndEqualScoresByEarlierUpload) {
  // All five go to board 1. B, C and E share 500 and were uploaded in that order, so they must
  // stay in that order below A (900) and D (700).
  const std::pair<int, const char*> uploads[] = {{500, "B"}, {900, "A"}, {500, "C"}, {700, "D"}, {500, "E"}};
  for (const auto& [score, name] : uploads) ASSERT_EQ(status(uploadTarget(score, name, 1, 3, 60)), 200);
  // An upload to another board shows that the boards do not mix: board 0 stays empty and board 2
  // has one line.
  ASSERT_EQ(status(uploadTarget(800, "OTHER", 2)), 200);

  const std::vector<std::string> log = lines(body("/velkaro4_t_01.log"));
  ASSERT_EQ(log.size(), 5u);
  const char* expected[][2] = {{"900", "A"}, {"700", "D"}, {"500", "B"}, {"500", "C"}, {"500", "E"}};
  for (size_t i = 0; i < log.size(); ++i) {
    const std::vector<std::string> f = fields(log[i]);
    ASSERT_EQ(f.size(), 6u) << log[i];
    EXPECT_EQ(f[0], expected[i][0]);
    EXPECT_EQ(f[1], expected[i][1]);
    EXPECT_EQ(f[2], "3");
    EXPECT_EQ(f[3], "60");
    // No date was passed, so this is the date uploadTarget sends when none is given.
    EXPECT_EQ(f[4], "2024/05/01");
  }
  EXPECT_EQ(body("/velkaro4_t_00.log"), "");
  EXPECT_EQ(lines(body("/velkaro4_t_02.log")).size(), 1u);

  const std::string json = body("/boards/1.json");
  // rfind at position 0 checks that the JSON starts with this prefix.
  EXPECT_EQ(json.rfind("{\"board\":1,\"title\":\"Normal\",\"entries\":[{\"rank\":1,\"name\":\"A\",\"score\":900,", 0),
            0u)
      << json;
  EXPECT_LT(json.find("\"name\":\"B\""), json.find("\"name\":\"C\""));
  EXPECT_LT(json.find("\"name\":\"C\""), json.find("\"name\":\"E\""));
  EXPECT_NE(json.find("\"characterName\":\"マリディ\""), std::string::npos);

  // A board past 2, a name without the board digit, a board that is not a number, and an unknown
  // path all give 404.
  for (const char* missing : {"/velkaro4_t_03.log", "/velkaro4_t_0.log", "/boards/3.json", "/boards/x.json", "/nope"})
    EXPECT_EQ(status(missing), 404) << missing;
}

TEST_F(Boards, HostileTextsAreStoredAndServedLiterally) {
  // Each fits the 8-byte name field.
  const std::string names[] = {
      "a,b\r\nc", "x');DROP", "<script>", std::string("n\0l\x7F", 4), "\x83\x65\x83\x58\x83\x67" /* テスト */,
      "&amp;\"'",
  };
  // Scores fall by one per name, so the board order matches the array order and stored[i] can be
  // compared with names[i]. The NUL name needs an explicit length of 4 to keep its embedded zero
  // byte.
  int score = 100;
  for (const std::string& name : names) ASSERT_EQ(status(uploadTarget(score--, name, 0, 1, 60, "1,2\n3")), 200);

  // Stored byte for byte; the quote-and-keyword name did nothing to the table.
  const std::vector<scored::Entry> stored = store->board(0);
  ASSERT_EQ(stored.size(), std::size(names));
  for (size_t i = 0; i < stored.size(); ++i) {
    EXPECT_EQ(stored[i].name, names[i]);
    EXPECT_EQ(stored[i].date, "1,2\n3");
  }

  // The game's list: one line of six fields per entry, separators and control
  // bytes turned into spaces, Shift-JIS bytes as uploaded.
  const std::vector<std::string> log = lines(body("/velkaro4_t_00.log"));
  ASSERT_EQ(log.size(), std::size(names));
  // Each separator or control byte becomes one space. "a,b\r\nc" gives "a b  c", because the CR
  // and LF make two spaces, and the NUL and DEL name gives "n l ".
  const char* expectedNames[] = {"a b  c", "x');DROP", "<script>", "n l ", "\x83\x65\x83\x58\x83\x67", "&amp;\"'"};
  for (size_t i = 0; i < log.size(); ++i) {
    const std::vector<std::string> f = fields(log[i]);
    ASSERT_EQ(f.size(), 6u) << log[i];
    EXPECT_EQ(f[1], expectedNames[i]);
    EXPECT_EQ(f[4], "1 2 3");
    EXPECT_TRUE(
        std::none_of(log[i].begin(), log[i].end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }));
  }

  // JSON: the texts exactly, as escapes where JSON needs them.
  const std::string json = body("/boards/0.json");
  for (const char* piece : {"\"name\":\"a,b\\r\\nc\"", "\"name\":\"x');DROP\"", "\"name\":\"\\u003cscript\\u003e\"",
                            "\"name\":\"n\\u0000l\\u007f\"", "\"name\":\"テスト\"", "\"name\":\"\\u0026amp;\\\"'\"",
                            "\"date\":\"1,2\\n3\""})
    EXPECT_NE(json.find(piece), std::string::npos) << piece << "\n" << json;

  // HTML: escaped, never markup.
  const std::string page = body("/");
  // Apostrophes become &#39;, and the ampersand of a name that already reads "&amp;" is escaped
  // again.
  for (const char* piece : {"&lt;script&gt;", "x&#39;);DROP", "テスト", "&amp;amp;&quot;&#39;"})
    EXPECT_NE(page.find(piece), std::string::npos) << piece;
  EXPECT_EQ(page.find("<script"), std::string::npos);
  auto result = get("/");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->get_header_value("Content-Type"), "text/html; charset=utf-8");
}

TEST_F(Boards, AtMostOneHundredLinesAndEveryUploadKept) {
  // Scores run from 10 to 1300 on board 2. The top 100 run from 1300 down to 310, the score of the
  // 31st upload.
  for (int i = 1; i <= 130; ++i) ASSERT_EQ(status(uploadTarget(i * 10, "P" + std::to_string(i), 2)), 200);
  // The store keeps all 130 uploads; only the served list is cut.
  EXPECT_EQ(store->count(), 130);
  const std::vector<std::string> log = lines(body("/velkaro4_t_02.log"));
  ASSERT_EQ(log.size(), 100u);
  EXPECT_EQ(fields(log.front())[0], "1300");
  EXPECT_EQ(fields(log.back())[0], "310");
  // The longest possible reply fits what the game reads (8191 bytes).
  EXPECT_LT(body("/velkaro4_t_02.log").size(), 8191u);
}

TEST_F(Boards, ConcurrentClientsLoseNothing) {
  constexpr int kClients = 16;
  constexpr int kUploads = 300;
  std::atomic<int> refused{0};
  std::vector<std::thread> clients;
  for (int t = 0; t < kClients; ++t) {
    clients.emplace_back([&, t] {
      // Each client takes every k whose remainder mod 16 is its own number. The 300 uploads are
      // split with no overlap, and each has its own score, k+1.
      for (int k = t; k < kUploads; k += kClients) {
        // Reads of the boards between the writes, as players do.
        if (k % 7 == 0 && status("/velkaro4_t_0" + std::to_string(k % 3) + ".log") != 200) ++refused;
        // Board k mod 3 puts exactly 100 uploads on each board, the size of the cap, so every
        // score can still be seen below.
        if (status(uploadTarget(k + 1, "C" + std::to_string(k), k % 3)) != 200) ++refused;
      }
    });
  }
  for (auto& client : clients) client.join();
  EXPECT_EQ(refused, 0);
  EXPECT_EQ(store->count(), kUploads);
  std::set<int> seen;
  for (int board = 0; board < 3; ++board) {
    for (const std::string& line : lines(body("/velkaro4_t_0" + std::to_string(board) + ".log"))) {
      seen.insert(std::stoi(fields(line)[0]));
    }
  }
  EXPECT_EQ(seen.size(), static_cast<size_t>(kUploads));  // 100 per board: every upload is on a board
}

TEST(ScoredProgram, KeepsItsDataAcrossARestart) {
  const std::filesystem::path dir = scored_test::makeTempDir();
  const std::string db = (dir / "scores.sqlite").string();
  // Fetches a target and returns "status body", or "no answer". URL encoding is off, so the
  // target's bytes are sent as built.
  auto fetch = [](const test_support::ScoredProcess& server, const std::string& target) {
    httplib::Client client("127.0.0.1", server.port());
    client.set_url_encode(false);
    auto result = client.Get(target);
    return result ? std::to_string(result->status) + " " + result->body : std::string("no answer");
  };
  std::string before;
  {
    test_support::ScoredProcess server(VELKARO_SCORED_BIN, db);
    ASSERT_GT(server.port(), 0);
    EXPECT_EQ(fetch(server, uploadTarget(300, "FIRST", 1)), "200 OK\n");
    EXPECT_EQ(fetch(server, uploadTarget(200, "SECOND", 1)), "200 OK\n");
    before = fetch(server, "/velkaro4_t_01.log");
    // stop returns a wait status, and a clean shutdown is a normal exit with code 0.
    const int status = server.stop();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  {
    test_support::ScoredProcess server(VELKARO_SCORED_BIN, db);
    ASSERT_GT(server.port(), 0);
    // The second process, on the same database file, serves the same list.
    EXPECT_EQ(fetch(server, "/velkaro4_t_01.log"), before);
    // A later upload with an equal score ranks below the one from before.
    EXPECT_EQ(fetch(server, uploadTarget(300, "THIRD", 1)), "200 OK\n");
    // substr(4) drops the "200 " that fetch puts in front.
    const std::vector<std::string> log = lines(fetch(server, "/velkaro4_t_01.log").substr(4));
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(fields(log[0])[1], "FIRST");
    EXPECT_EQ(fields(log[1])[1], "THIRD");
    EXPECT_EQ(fields(log[2])[1], "SECOND");
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

TEST(BoardTexts, ShiftJisToUtf8) {
  EXPECT_EQ(scored::sjisToUtf8("AB\xB1\x83\x65"), "ABｱテ");
  EXPECT_EQ(scored::sjisToUtf8("\x83"), "\xEF\xBF\xBD");  // cut in half
  // The literal is split in two because in "\xFFb" the b would be read as part of the hex escape.
  EXPECT_EQ(scored::sjisToUtf8("a\xFF"
                               "b"),
            "a\xEF\xBF\xBD"
            "b");  // no such byte
}

}  // namespace
