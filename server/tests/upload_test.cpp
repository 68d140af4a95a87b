// Reading an upload's query: what is taken, and every way a query is refused
// (400, nothing stored).
#include <gtest/gtest.h>

#include "server/tests/server_fixture.h"
#include "server/upload.h"

namespace {

using scored::parseUpload;
using scored::percentDecode;

TEST(UploadQuery, TakesTheEightValues) {
  struct Case {
    std::string query;
    int32_t score;
    std::string name;
    int32_t character, fps;
    std::string date;
    int board;
  };
  const Case cases[] = {
      {"123456&ACE&2&61&2024/05/01&1&v0120&0", 123456, "ACE", 2, 61, "2024/05/01", 1},
      // An empty board as the game sends it.
      {"0&&0&0&&2&v0120&0", 0, "", 0, 0, "", 2},
      // Eight bytes of Shift-JIS (four characters) and the signs the game leaves unencoded.
      {"2147483647&%83e%83X%83g%82%A0&6&1&2024%2F12%2F31&0&v0120&0", 2147483647,
       "\x83"
       "e\x83X\x83g\x82\xA0",
       6, 1, "2024/12/31", 0},
      {"007&@:;<=>?_&0&60&x&0&v0120&0", 7, "@:;<=>?_", 0, 60, "x", 0},
      // '+' is a plus sign; '%26' an ampersand inside a value.
      {"5&A+B%26C&1&2&&1&v0120&0", 5, "A+B&C", 1, 2, "", 1},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto upload = parseUpload(c.query, &why);
    ASSERT_TRUE(upload) << c.query << ": " << why;
    EXPECT_EQ(upload->score, c.score) << c.query;
    EXPECT_EQ(upload->name, c.name) << c.query;
    EXPECT_EQ(upload->character, c.character) << c.query;
    EXPECT_EQ(upload->fps, c.fps) << c.query;
    EXPECT_EQ(upload->date, c.date) << c.query;
    EXPECT_EQ(upload->board, c.board) << c.query;
    EXPECT_EQ(upload->version, "v0120") << c.query;
  }
}

// Each is refused over HTTP too; see MalformedUploadsAreRefusedAndNotStored.
const char* const kMalformed[] = {
    "",
    "1&A&0&60&d&0&v0120",             // seven values
    "1&A&0&60&d&0&v0120&0&",          // nine
    "1&A&0&60&d&0&v0120&0&x",         // nine
    "abc&A&0&60&d&0&v0120&0",         // score not a number
    "-5&A&0&60&d&0&v0120&0",          // negative score
    "+5&A&0&60&d&0&v0120&0",          // signed
    "1e3&A&0&60&d&0&v0120&0",         //
    "&A&0&60&d&0&v0120&0",            // empty score
    "2147483648&A&0&60&d&0&v0120&0",  // past 32 bits
    "99999999999999999999&A&0&60&d&0&v0120&0",
    "1&A&x&60&d&0&v0120&0",                            // character not a number
    "1&A&-1&60&d&0&v0120&0",                           //
    "1&A&0&&d&0&v0120&0",                              // empty fps
    "1&ABCDEFGHI&0&60&d&0&v0120&0",                    // nine-byte name
    "1&%41%42%43%44%45%46%47%48%49&0&60&d&0&v0120&0",  // nine bytes once decoded
    "1&%82%A0%82%A0%82%A0%82%A0%82&0&60&d&0&v0120&0",  // nine bytes of Shift-JIS
    "1&A%2&0&60&d&0&v0120&0",                          // cut escape
    "1&A%G1&0&60&d&0&v0120&0",                         // not hex
    "1&A&0&60&d%&0&v0120&0",                           //
    "1&A&0&60&2024/05/01/xx&0&v0120&0",                // twelve-byte date
    "1&A&0&60&d&3&v0120&0",                            // board 3
    "1&A&0&60&d&-1&v0120&0",                           //
    "1&A&0&60&d&01&v0120&0",                           //
    "1&A&0&60&d&&v0120&0",                             //
    "1&A&0&60&d&a&v0120&0",                            //
    "1&A&0&60&d&0&v0121&0",                            // unknown version
    "1&A&0&60&d&0&V0120&0",                            //
    "1&A&0&60&d&0&&0",                                 //
    "1&A&0&60&d&0&v0120&1",                            // last value not 0
    "1&A&0&60&d&0&v0120&",                             //
};

TEST(UploadQuery, RefusesMalformedQueries) {
  for (const char* query : kMalformed) {
    std::string why;
    EXPECT_FALSE(parseUpload(query, &why)) << query;
    EXPECT_FALSE(why.empty()) << query;
  }
}

TEST(UploadQuery, PercentDecoding) {
  EXPECT_EQ(percentDecode("a%20b%2c%2C%00z"), std::string("a b,,\0z", 7));
  EXPECT_EQ(percentDecode("%E3%81%82+"), "\xE3\x81\x82+");
  for (const char* bad : {"%", "%4", "a%zz", "%%41"}) EXPECT_FALSE(percentDecode(bad)) << bad;
}

using UploadRoute = scored_test::ServerTest;

TEST_F(UploadRoute, MalformedUploadsAreRefusedAndNotStored) {
  for (const char* query : kMalformed) EXPECT_EQ(status(std::string("/save_velkaro4_t.cgi?") + query), 400) << query;
  EXPECT_EQ(status("/save_velkaro4_t.cgi"), 400);
  EXPECT_EQ(store->count(), 0);
  // A good one goes through the same route.
  EXPECT_EQ(status(scored_test::uploadTarget(10, "OK", 0)), 200);
  EXPECT_EQ(store->count(), 1);
}

TEST_F(UploadRoute, AnEmptyBoardIsAcknowledgedButNotKept) {
  EXPECT_EQ(status("/save_velkaro4_t.cgi?0&&0&0&&1&v0120&0"), 200);
  EXPECT_EQ(store->count(), 0);
  EXPECT_EQ(body("/velkaro4_t_01.log"), "");
}

}  // namespace
