// Replay uploads: what is taken as a replay, the answers of the routes, the
// limits against abuse, and the verifier's verdicts read from its output.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include "server/replay_upload.h"
#include "server/tests/server_fixture.h"
#include "server/verifier.h"

namespace {

using scored_test::attractDemo;
using scored_test::renamedDemo;

// Builds a one-part multipart body holding a file named replay_01.dat under `field`, closed by the
// final boundary. The content goes in unchanged.
std::string multipart(const std::string& boundary, const std::string& field, const std::string& content) {
  return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + field +
         "\"; filename=\"replay_01.dat\"\r\nContent-Type: application/octet-stream\r\n\r\n" + content + "\r\n--" +
         boundary + "--\r\n";
}

TEST(ReplayBody, RawBodiesAndFormFields) {
  const std::string type = "multipart/form-data; boundary=XyZ";
  const std::string other = "--XyZ\r\nContent-Disposition: form-data; name=\"note\"\r\n\r\nhello\r\n";
  struct Case {
    const char* what;
    std::string contentType, body;
    std::optional<std::string> replay;
  };
  // A body without a multipart type is taken whole. In a form, only the part named exactly
  // "replay" is taken. The boundary may be quoted, and the type and parameter names match in any
  // case. The "form" content holds "-XyZ" and "--XyZ" with no CRLF before them, and these must not
  // end the part.
  const Case cases[] = {
      {"raw", "application/octet-stream", "ABC", "ABC"},
      {"no type", "", "ABC", "ABC"},
      {"form", type, multipart("XyZ", "replay", "A\r\n-XyZ\r\nB--XyZ"), "A\r\n-XyZ\r\nB--XyZ"},
      {"quoted boundary", "multipart/form-data; boundary=\"XyZ\"", multipart("XyZ", "replay", "R"), "R"},
      {"case of the type", "Multipart/Form-Data; Boundary=XyZ", multipart("XyZ", "replay", "R"), "R"},
      {"after another field", type, other + multipart("XyZ", "replay", "R"), "R"},
      {"other field only", type, multipart("XyZ", "note", "R"), std::nullopt},
      {"field name prefix", type, multipart("XyZ", "replays", "R"), std::nullopt},
      {"no boundary", "multipart/form-data", multipart("XyZ", "replay", "R"), std::nullopt},
      {"unclosed", type, "--XyZ\r\nContent-Disposition: form-data; name=\"replay\"\r\n\r\nR", std::nullopt},
      {"no headers end", type, "--XyZ\r\nContent-Disposition: form-data; name=\"replay\"", std::nullopt},
      {"empty", type, "", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto found = scored::replayInBody(c.contentType, c.body);
    // A case with no expected replay must give nullopt; every other case must give exactly the
    // content bytes.
    if (!c.replay) {
      EXPECT_FALSE(found) << c.what;
    } else {
      ASSERT_TRUE(found) << c.what;
      EXPECT_EQ(*found, *c.replay) << c.what;
    }
  }
}

TEST(ReplayHeader, ReadsTheDemoAndRefusesOtherFiles) {
  const std::string demo = attractDemo();
  // The demo has exactly kReplayBytes, so the files one byte shorter or longer below are refused
  // on length.
  ASSERT_EQ(demo.size(), scored::kReplayBytes);
  const auto header = scored::readReplayHeader(demo);
  ASSERT_TRUE(header);
  EXPECT_EQ(header->mode, 1);
  EXPECT_GT(header->score, 0);
  EXPECT_FALSE(header->name.empty());

  std::string badTag = demo, badMode = demo, mode8 = demo;
  // Changing the single byte at offset 12 must be enough for the file to be refused.
  badTag[12] = '1';
  // badMode and mode8 differ from the demo only in the integer at offset 32, so these cases fix
  // the top of the accepted range at 8.
  scored_test::setReplayInt(badMode, 32, 9);
  scored_test::setReplayInt(mode8, 32, 8);
  const std::pair<std::string, bool> files[] = {
      {demo.substr(0, demo.size() - 1), false},
      {demo + '\0', false},
      {badTag, false},
      {badMode, false},
      {mode8, true},
      {"", false},
  };
  for (const auto& [file, taken] : files) {
    std::string why;
    EXPECT_EQ(scored::readReplayHeader(file, &why).has_value(), taken) << file.size() << " " << why;
    // Every refused file must come with a non-empty reason in `why`.
    if (!taken) {
      EXPECT_FALSE(why.empty());
    }
  }
}

TEST(VerifierOutput, VerdictsAndReasons) {
  // Builds the wait status of a normal exit as Linux encodes it, with the code in bits 8 to 15. A
  // bare signal number, as in the crash cases, reads as a death by that signal.
  auto exited = [](int code) { return code << 8; };
  struct Case {
    const char* what;
    int status;
    bool timedOut;
    std::string output;
    bool verified;
    int32_t score;
    std::string reason;
  };
  // The reason drops the file-path prefix from each line and joins the lines with "; ". In the 16
  // bytes of hostile output, the escape byte, 0xFF and NUL each become '?'; the explicit length
  // keeps the NUL in the string.
  const Case cases[] = {
      {"same score", exited(0), false, "save\\replay.dat: recorded 500, replayed 500, 6044 frames\n", true, 500, ""},
      {"desync", exited(1), false,
       "save\\replay.dat: recorded 1500, replayed 500, 6044 frames\nsave\\replay.dat: desync at the end of stage 1\n",
       false, 500, "recorded 1500, replayed 500, 6044 frames; desync at the end of stage 1"},
      {"damaged", exited(2), false, "save\\replay.dat: has a wrong checksum (it was changed after it was saved)\n",
       false, 0, "has a wrong checksum (it was changed after it was saved)"},
      {"hostile output", exited(2), false, std::string("<script>\x1b[31m\xff\0x", 16), false, 0, "<script>?[31m??x"},
      {"silent", exited(1), false, "", false, 0, "the replayed score differs from the recorded one"},
      {"exit 0 without scores", exited(0), false, "nothing\n", false, 0, "the verifier failed on this replay (exit 0)"},
      {"crash", SIGSEGV, false, "", false, 0, "the verifier failed on this replay (signal 11)"},
      {"processor time", SIGXCPU, false, "", false, 0, "the replay took longer to verify than allowed"},
      {"killed for time", SIGKILL, true, "", false, 0, "the replay took longer to verify than allowed"},
  };
  for (const Case& c : cases) {
    // An exit of 0 alone does not verify: the output must also hold the scores. SIGXCPU and a
    // timed-out SIGKILL both give the time reason. The score is compared only for verified cases.
    const scored::Verdict v = scored::readVerdict(c.status, c.timedOut, c.output);
    EXPECT_EQ(v.verified, c.verified) << c.what;
    if (c.verified) {
      EXPECT_EQ(v.score, c.score) << c.what;
    }
    EXPECT_EQ(v.reason, c.reason) << c.what;
  }
  // A flood of output becomes one short line.
  EXPECT_LE(scored::readVerdict(exited(2), false, std::string(100000, 'x')).reason.size(), 200u);
}

// The verifier's process, seen from inside by a stand-in script: its limits,
// its environment, its input and its folder; and its end when it takes too long.
TEST(VerifierSandbox, LimitsEnvironmentInputAndFolder) {
  const std::filesystem::path dir = scored_test::makeTempDir();
  // Writes a shell script into the temporary folder, makes it executable by its owner only, and
  // returns its path.
  auto script = [&](const char* name, const std::string& text) {
    const std::filesystem::path path = dir / name;
    std::ofstream(path) << "#!/bin/sh\n" << text << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path.string();
  };
  scored::VerifierSettings settings;
  settings.gameDir = VELKARO_GAME_DIR;
  settings.memoryMegabytes = 512;
  settings.cpuSeconds = 7;
  settings.openFiles = 48;
  // The probe prints its limits, the byte count of its input, its save folder and its environment.
  // It then exits 2, so the verdict fails and its output becomes the reason.
  settings.program = script("probe.sh",
                            "echo \"n=$(ulimit -n) t=$(ulimit -t) v=$(ulimit -v) f=$(ulimit -f) in=$(cat | wc -c) "
                            "save=$(ls save | tr '\\n' ,) env=$(env | tr '\\n' ' ')\"; exit 2");
  const scored::Verdict probe = scored::verifyReplayBytes(settings, attractDemo());
  EXPECT_FALSE(probe.verified);
  // 512 MB of address space in KB, 1 MB of file in 512-byte blocks; only the
  // shell's own PWD in the environment, the temporary folder's.
  EXPECT_EQ(probe.reason.rfind("n=48 t=7 v=524288 f=2048 in=0 save=lang.ini,replay.dat, env=PWD=/", 0), 0u)
      << probe.reason;
  // The working directory is a fresh temporary folder whose path contains this name.
  EXPECT_NE(probe.reason.find("/velkaro-verify-"), std::string::npos) << probe.reason;

  settings.program = script("hang.sh", "exec sleep 30");
  // The one-second limit is set after the probe has run, so only the hang meets it.
  settings.timeLimitSeconds = 1;
  // The time limit cuts the 30-second hang (the reason says so).
  const scored::Verdict hang = scored::verifyReplayBytes(settings, attractDemo());
  EXPECT_FALSE(hang.verified);
  EXPECT_EQ(hang.reason, "the replay took longer to verify than allowed");

  // A program that does not exist ends with exit 127, which is reported as a failure.
  settings.program = (dir / "missing").string();
  EXPECT_EQ(scored::verifyReplayBytes(settings, attractDemo()).reason, "the verifier failed on this replay (exit 127)");
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

// A server whose replays are never verified (no verifier), with small limits.
class ReplayRoutes : public scored_test::ServerTest {
 protected:
  // With queueLimit 3, a fourth new pending replay is refused.
  scored::ServerSettings settings() override {
    scored::ServerSettings s;
    s.uploadsPerMinute = 0;
    s.queueLimit = 3;
    return s;
  }
};

TEST_F(ReplayRoutes, AnswersOfTheUploadAndOfTheReplay) {
  const std::string demo = attractDemo();
  // An empty body, a body that is not a replay, and a truncated replay get 400. One byte over the
  // replay size, or a body far larger, gets 413.
  const std::pair<std::string, int> refused[] = {
      {"", 400},
      {"hello", 400},
      {demo.substr(0, 1000), 400},
      {demo + "x", 413},
      {std::string(300 * 1024, 'x'), 413},  // past the engine's body cap
  };
  for (const auto& [payload, code] : refused) {
    auto result = post("/replays", payload);
    ASSERT_TRUE(result) << payload.size();
    EXPECT_EQ(result->status, code) << payload.size();
  }
  // The form's part is named "file" instead of "replay", so it carries no replay and gets 400.
  auto form = post("/replays", multipart("b0und", "file", demo), "multipart/form-data; boundary=b0und");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->status, 400);

  auto first = post("/replays", demo);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 202);
  EXPECT_EQ(first->body, "{\"id\":1,\"status\":\"pending\"}\n");
  EXPECT_EQ(first->get_header_value("Content-Type"), "application/json; charset=utf-8");
  // The same bytes again, raw or through a form: the first id.
  auto again = post("/replays", multipart("b0und", "replay", demo), "multipart/form-data; boundary=b0und");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 202);
  // The duplicate is found by its bytes, so the form upload of the same file gets id 1 again.
  EXPECT_EQ(again->body, first->body);

  const std::string json = body("/replays/1.json");
  for (const char* piece : {"\"id\":1", "\"status\":\"pending\"", "\"mode\":1", "\"name\":\"", "\"reason\":\"\""})
    EXPECT_NE(json.find(piece), std::string::npos) << piece << "\n" << json;
  EXPECT_EQ(status("/replays/1.dat"), 404);  // not before it is verified
  // An unknown id, id 0, a leading zero, another extension, a non-number, a number too big for an
  // id, and a mode past 8 all give 404.
  for (const char* missing : {"/replays/2.json", "/replays/0.json", "/replays/01.json", "/replays/1.txt",
                              "/replays/x.json", "/replays/99999999999999999999.json", "/verified/9.json"})
    EXPECT_EQ(status(missing), 404) << missing;
  // A mode with no verified runs still answers with its title and an empty list.
  EXPECT_EQ(body("/verified/1.json"), "{\"mode\":1,\"title\":\"Normal\",\"runs\":[]}\n");
  EXPECT_EQ(body("/verified/8.json"), "{\"mode\":8,\"title\":\"Stage 6\",\"runs\":[]}\n");
}

TEST_F(ReplayRoutes, TheQueueIsBounded) {
  // renamedDemo gives files with different bytes, so each one becomes a new pending replay.
  for (const char* name : {"A", "B", "C"}) {
    auto result = post("/replays", renamedDemo(name));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 202) << name;
  }
  // With three replays pending, a fourth new file gets 503 with a one-minute Retry-After, and the
  // pending count stays at 3.
  auto full = post("/replays", renamedDemo("D"));
  ASSERT_TRUE(full);
  EXPECT_EQ(full->status, 503);
  EXPECT_EQ(full->get_header_value("Retry-After"), "60");
  EXPECT_EQ(store->pendingCount(), 3);
  // One already queued still answers with its id.
  auto known = post("/replays", renamedDemo("B"));
  ASSERT_TRUE(known);
  EXPECT_EQ(known->status, 202);
  // B was the second upload, so it has id 2; a duplicate is answered even while the queue is full.
  EXPECT_EQ(known->body, "{\"id\":2,\"status\":\"pending\"}\n");
}

TEST_F(ReplayRoutes, EveryReplyCarriesTheFramingAndSniffingHeaders) {
  const std::pair<std::string, std::string> requests[] = {
      {"GET", "/"},
      {"GET", "/boards/1.json"},
      {"GET", "/velkaro4_t_00.log"},
      {"GET", "/nope"},
      {"GET", "/verified/0.json"},
      {"POST", "/replays"},
      {"POST", "/boards/1.json"},
  };
  // The headers are checked on the page, on JSON, on the game's log, on a 404, on an upload and on
  // a 405.
  for (const auto& [method, target] : requests) {
    auto result = method == "GET" ? get(target) : post(target, "x");
    ASSERT_TRUE(result) << target;
    EXPECT_EQ(result->get_header_value("X-Frame-Options"), "DENY") << target;
    EXPECT_EQ(result->get_header_value("X-Content-Type-Options"), "nosniff") << target;
    EXPECT_NE(result->get_header_value("Content-Security-Policy").find("frame-ancestors 'none'"), std::string::npos)
        << target;
  }
  // A POST to a read-only route gets 405.
  EXPECT_EQ(post("/boards/1.json", "x")->status, 405);
}

class UploadLimit : public scored_test::ServerTest {
 protected:
  scored::ServerSettings settings() override {
    scored::ServerSettings s;
    s.uploadsPerMinute = 3;
    return s;
  }
};

TEST_F(UploadLimit, AnAddressGetsSoManyUploadsAMinute) {
  for (int i = 0; i < 3; ++i) {
    // The second post is garbage and is refused as a file, but it still counts, so the fourth post
    // is the one over the limit.
    auto result = post("/replays", i == 1 ? "garbage" : renamedDemo("N" + std::to_string(i)));
    ASSERT_TRUE(result);
    EXPECT_NE(result->status, 429) << i;  // refused files count too
  }
  auto over = post("/replays", renamedDemo("LATE"));
  ASSERT_TRUE(over);
  EXPECT_EQ(over->status, 429);
  // The game's score upload and the pages are not limited.
  EXPECT_EQ(status(scored_test::uploadTarget(10, "OK", 0)), 200);
  EXPECT_EQ(status("/"), 200);

  // RateLimit(2) allows two calls per key in any minute. "a" is allowed at t0 and t0+10 and
  // refused at t0+59. "b" is counted apart from "a". At t0+61 the call made at t0 is more than a
  // minute old, so "a" has room again.
  scored::RateLimit limit(2);
  const auto t0 = std::chrono::steady_clock::now();
  EXPECT_TRUE(limit.allow("a", t0));
  EXPECT_TRUE(limit.allow("a", t0 + std::chrono::seconds(10)));
  EXPECT_FALSE(limit.allow("a", t0 + std::chrono::seconds(59)));
  EXPECT_TRUE(limit.allow("b", t0 + std::chrono::seconds(59)));
  EXPECT_TRUE(limit.allow("a", t0 + std::chrono::seconds(61)));  // the first one has left the minute
}

}  // namespace
