// Reading what the score server says of an uploaded replay (--upload-replay).
#include <gtest/gtest.h>

#include "records/replay/replay_verdict.h"

namespace {

TEST(ServerReplayState, ReadsTheMembersItNeeds) {
  struct Case {
    const char* json;
    bool read;
    int64_t id;
    const char* status;
    int32_t score;
    const char* reason;
  };
  const Case cases[] = {
      {R"({"id":1,"status":"pending"})", true, 1, "pending", 0, ""},
      {R"({"id":12,"status":"verified","mode":1,"character":0,"name":"DEMO","score":275494,"frames":6044,"reason":""})",
       true, 12, "verified", 275494, ""},
      {R"({"reason":"recorded 5, replayed 4","score":5,"status":"rejected","id":3})", true, 3, "rejected", 5,
       "recorded 5, replayed 4"},
      {"{ \"id\" : 7 , \"status\" : \"rejected\", \"reason\":\"a \\\"b\\\" \\u003c\\n\xE3\x81\x82\" }", true, 7,
       "rejected", 0, "a \"b\" ?????"},
      {R"({"status":"pending"})", false, 0, "", 0, ""},
      {R"({"id":0,"status":"pending"})", false, 0, "", 0, ""},
      {R"({"id":-4,"status":"pending"})", false, 0, "", 0, ""},
      {R"({"id":1,"status":"pend)", false, 0, "", 0, ""},
      {R"({"id":1})", false, 0, "", 0, ""},
      {"refused: too many uploads", false, 0, "", 0, ""},
      {"", false, 0, "", 0, ""},
  };
  for (const Case& c : cases) {
    const auto state = readServerReplayState(c.json);
    ASSERT_EQ(state.has_value(), c.read) << c.json;
    // A refused reply has no members to compare, and dereferencing the empty optional would be
    // undefined.
    if (!state) continue;
    EXPECT_EQ(state->id, c.id) << c.json;
    EXPECT_EQ(state->status, c.status) << c.json;
    EXPECT_EQ(state->score, c.score) << c.json;
    EXPECT_EQ(state->reason, c.reason) << c.json;
  }
  // A long reason is cut.
  const std::string longReason = "{\"id\":1,\"status\":\"rejected\",\"reason\":\"" + std::string(5000, 'x') + "\"}";
  // A 5000-byte reason comes back as exactly 300 bytes.
  EXPECT_EQ(readServerReplayState(longReason)->reason.size(), 300u);
}

}  // namespace
