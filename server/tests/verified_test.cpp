// The verified boards against the real programs: the game uploads replays
// with --upload-replay and the server verifies them with the game; hostile
// uploads, a kill with replays pending, and a load of idle and slow sockets.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <random>
#include <thread>

#include "server/tests/server_fixture.h"
#include "tests/support/scored_process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using scored_test::attractDemo;

// Stays at exitCode -1 when the pipe or spawn fails, or when the child ended by a signal,
// including the kill at the 90-second deadline.
struct ProgramRun {
  int exitCode = -1;
  std::string output;  // standard output and error
};

// Runs a program (no shell) and collects its output; killed after 90 s.
ProgramRun runProgram(std::vector<std::string> args) {
  ProgramRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output and error share one pipe, so their text is interleaved in the order the child
  // writes it.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  // The child drops its copy of the read end, so only the parent reads the pipe.
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // argv[0] is used as a path with no PATH search, and the child inherits this process's
  // environment.
  const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its write end, or read never sees end of file and the loop only ends at
  // the deadline.
  close(out[1]);
  const auto deadline = Clock::now() + std::chrono::seconds(90);
  while (started && Clock::now() < deadline) {
    pollfd p{out[0], POLLIN, 0};
    // The 100 ms poll keeps the deadline checked even while the child prints nothing.
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[1024];
    const ssize_t n = read(out[0], buffer, sizeof buffer);
    // A return of 0 means every writer has closed the pipe; an error also ends the reading.
    if (n <= 0) break;
    run.output.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  if (!started) return run;
  // A child still running at the deadline is killed first, so waitpid cannot block forever;
  // WIFEXITED is then false and exitCode stays -1.
  if (Clock::now() >= deadline) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A player's game folder: the generated data linked in, a save folder of its
// own naming the server.
fs::path playerFolder(const fs::path& at, const std::string& serverUrl) {
  // The data folders are symlinked rather than copied, while save is this player's own, so uploads
  // and url.txt never touch the shared game folder.
  fs::create_directories(at / "save");
  for (const char* folder : {"data", "lang", "sound", "up_data02"})
    fs::create_directory_symlink(fs::path(VELKARO_GAME_DIR) / folder, at / folder);
  fs::copy_file(fs::path(VELKARO_GAME_DIR) / "save" / "lang.ini", at / "save" / "lang.ini");
  std::ofstream(at / "save" / "url.txt") << serverUrl << "\r\n";
  return at;
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The command-line form of what gameVerifier sets for the in-process fixture, without the worker
// count; callers add --verifiers when they want one.
std::vector<std::string> verifierOptions() {
  return {"--verifier",     VELKARO_GAME_BIN,  "--game-dir",
          VELKARO_GAME_DIR, "--verify-memory", std::to_string(VELKARO_VERIFY_MEMORY)};
}

// A GET, given up after `timeoutMs` to connect and as long again to read.
std::string fetch(int port, const std::string& target, int timeoutMs = 10000) {
  // The result is "status body" or "no answer", so callers compare prefixes such as "200 " or the
  // first four characters.
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(std::chrono::milliseconds(timeoutMs));
  client.set_read_timeout(std::chrono::milliseconds(timeoutMs));
  auto result = client.Get(target);
  return result ? std::to_string(result->status) + " " + result->body : std::string("no answer");
}

class VerifiedRuns : public ::testing::Test {
 protected:
  // Each test gets its own folder; TearDown removes it and ignores errors through the error_code.
  void SetUp() override { dir = scored_test::makeTempDir(); }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

TEST_F(VerifiedRuns, TheGameUploadsItsAttractDemoAndAnEditedScoreIsRejected) {
  test_support::ScoredProcess server(VELKARO_SCORED_BIN, (dir / "scores.sqlite").string(), verifierOptions());
  ASSERT_GT(server.port(), 0);
  const fs::path game = playerFolder(dir / "player", server.url());
  const std::string demo = attractDemo();
  // Offset 24 holds the recorded score, the first value fixReplayCheck folds in.
  const int32_t recorded = scored_test::replayInt(demo, 24);
  writeBytes(game / "save" / "replay_00.dat", demo);
  std::string edited = demo;
  scored_test::setReplayInt(edited, 24, recorded + 5000);
  // With the check value recomputed, the edited file passes the check and only replaying shows the
  // score is wrong.
  scored_test::fixReplayCheck(edited);
  writeBytes(game / "save" / "edited.dat", edited);

  // This upload names the file with a backslash and the later ones with a slash, so the test
  // covers both separators.
  const ProgramRun verified = runProgram(
      {VELKARO_GAME_BIN, "--root", game.string(), "--upload-replay", "save\\replay_00.dat"});
  EXPECT_EQ(verified.exitCode, 0) << verified.output;
  // The database is fresh, so this first upload gets id 1.
  EXPECT_NE(verified.output.find("verified, score " + std::to_string(recorded) + " (replay 1)"), std::string::npos)
      << verified.output;
  const std::string board = fetch(server.port(), "/verified/1.json");
  // rfind at position 0 tests for a prefix: only the start of the first run is fixed, and the demo
  // is a mode 1 (Normal) run named DEMO.
  EXPECT_EQ(
      board.rfind("200 {\"mode\":1,\"title\":\"Normal\",\"runs\":[{\"rank\":1,\"id\":1,\"name\":\"DEMO\",\"score\":" +
                      std::to_string(recorded) + ",",
                  0),
      0u)
      << board;
  // A verified replay is served back byte for byte.
  EXPECT_EQ(fetch(server.port(), "/replays/1.dat"), "200 " + demo);
  EXPECT_EQ(fetch(server.port(), "/verified/0.json"), "200 {\"mode\":0,\"title\":\"Easy\",\"runs\":[]}\n");

  const ProgramRun rejected = runProgram(
      {VELKARO_GAME_BIN, "--root", game.string(), "--upload-replay", "save/edited.dat"});
  // The game's exit codes as this test uses them: 0 verified, 1 rejected, 2 server unreachable.
  EXPECT_EQ(rejected.exitCode, 1) << rejected.output;
  EXPECT_NE(rejected.output.find("rejected: recorded " + std::to_string(recorded + 5000) + ", replayed " +
                                 std::to_string(recorded)),
            std::string::npos)
      << rejected.output;
  const std::string json = fetch(server.port(), "/replays/2.json");
  EXPECT_NE(json.find("\"status\":\"rejected\""), std::string::npos) << json;
  EXPECT_NE(json.find("desync"), std::string::npos) << json;
  // A rejected replay's bytes are not served, and the run does not reach the board.
  EXPECT_EQ(fetch(server.port(), "/replays/2.dat").substr(0, 4), "404 ");
  EXPECT_EQ(fetch(server.port(), "/verified/1.json").find("\"id\":2"), std::string::npos);

  // No server to ask: exit 2.
  std::ofstream(game / "save" / "url.txt") << "http://127.0.0.1:1/\r\n";
  // Nothing listens on loopback port 1, so the connection is refused.
  const ProgramRun noServer = runProgram(
      {VELKARO_GAME_BIN, "--root", game.string(), "--upload-replay", "save/edited.dat"});
  EXPECT_EQ(noServer.exitCode, 2) << noServer.output;
  EXPECT_NE(noServer.output.find("could not ask the server"), std::string::npos) << noServer.output;
}

TEST_F(VerifiedRuns, PendingReplaysAreVerifiedAfterTheServerIsKilled) {
  const std::string db = (dir / "scores.sqlite").string();
  std::vector<std::string> uploaded;
  {
    // Without a verifier every upload stays pending until the kill.
    test_support::ScoredProcess server(VELKARO_SCORED_BIN, db, {"--uploads-per-minute", "0"});
    ASSERT_GT(server.port(), 0);
    httplib::Client client("127.0.0.1", server.port());
    for (int i = 0; i < 20; ++i) {
      // Only the name bytes change, and they are outside the check value, so each upload is the
      // same valid run; upload i gets id i + 1 and name RUNi.
      uploaded.push_back(scored_test::renamedDemo("RUN" + std::to_string(i)));
      auto result = client.Post("/replays", uploaded.back(), "application/octet-stream");
      ASSERT_TRUE(result);
      ASSERT_EQ(result->status, 202);
      EXPECT_EQ(result->body, "{\"id\":" + std::to_string(i + 1) + ",\"status\":\"pending\"}\n");
    }
    // The server process ends with all 20 replays still pending; the scope then ends its
    // ScoredProcess.
    server.killNow();
  }
  std::vector<std::string> options = verifierOptions();
  options.insert(options.end(), {"--verifiers", "2"});
  // A new server on the same database must take up the pending replays left by the first one.
  test_support::ScoredProcess server(VELKARO_SCORED_BIN, db, options);
  ASSERT_GT(server.port(), 0);
  // One deadline covers all 20 ids: 120 s in total, not per id.
  const auto deadline = Clock::now() + std::chrono::seconds(120);
  for (int id = 1; id <= 20; ++id) {
    std::string json;
    do {
      json = fetch(server.port(), "/replays/" + std::to_string(id) + ".json");
      // Any other answer ends the wait, "no answer" included, which then fails the check below.
      if (json.find("\"pending\"") == std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (Clock::now() < deadline);
    EXPECT_NE(json.find("\"status\":\"verified\""), std::string::npos) << id << " " << json;
    EXPECT_NE(json.find("\"name\":\"RUN" + std::to_string(id - 1) + "\""), std::string::npos) << json;
  }
  // The last upload's bytes came through the kill unchanged.
  EXPECT_EQ(fetch(server.port(), "/replays/20.dat"), "200 " + uploaded[19]);
  const std::string board = fetch(server.port(), "/verified/1.json");
  for (int i = 0; i < 20; ++i)
    EXPECT_NE(board.find("\"name\":\"RUN" + std::to_string(i) + "\""), std::string::npos) << i;
}

// Random byte strings and damaged replays: each refused (400, 413) or
// accepted and then rejected by the verifier; the server answers throughout.
class HostileReplays : public scored_test::ServerTest {
 protected:
  // The game itself, with two workers, verifies every accepted upload in this suite.
  scored::ServerSettings settings() override {
    scored::ServerSettings s;
    s.verifier = scored_test::gameVerifier(2);
    s.uploadsPerMinute = 0;
    return s;
  }
};

TEST_F(HostileReplays, AreRefusedOrRejectedAndTheServerKeepsAnswering) {
  const std::string demo = attractDemo();
  // A fixed seed gives the same 600 uploads on every run, so a failure can be reproduced.
  std::mt19937 random(20241214);
  auto bytes = [&](size_t n) {
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(random() & 0xFF);
    return out;
  };
  std::vector<std::string> uploads;
  for (int i = 0; i < 300; ++i) {
    switch (i % 3) {
      // Lengths of 0 to 299,999 bytes, some shorter and some longer than a replay.
      case 0: uploads.push_back(bytes(random() % 300000)); break;  // any length
      case 1: uploads.push_back(bytes(scored::kReplayBytes)); break;
      default: {  // the tag and a mode of the game, the rest random
        std::string file = bytes(scored::kReplayBytes);
        file.replace(0, 16, demo.substr(0, 16));
        // Offset 32 is the mode; a value from 0 to 8 is written there.
        scored_test::setReplayInt(file, 32, static_cast<int32_t>(random() % 9));
        uploads.push_back(file);
      }
    }
  }
  for (int i = 0; i < 300; ++i) {
    std::string file = demo;
    if (i % 3 == 0) {
      // resize pads with zero bytes when the new length is longer.
      file.resize(random() % (2 * scored::kReplayBytes));  // cut short or run long
    } else {
      // One byte of what the check value covers: the score or the input.
      const size_t at = i % 3 == 1 ? 24 + random() % 2 : 104 + random() % 216000;
      file[at] = static_cast<char>(file[at] ^ (1 + random() % 255));
    }
    uploads.push_back(file);
  }

  std::vector<long long> accepted;
  for (size_t i = 0; i < uploads.size(); ++i) {
    auto result = post("/replays", uploads[i]);
    ASSERT_TRUE(result) << i;
    ASSERT_TRUE(result->status == 202 || result->status == 400 || result->status == 413)
        << i << ": " << result->status << " " << result->body;
    // The body starts with {"id":, six characters, and stoll stops at the comma; for
    // {"id":17,"status":"pending"} this yields 17.
    if (result->status == 202) accepted.push_back(std::stoll(result->body.substr(6)));
    // After uploads 49, 99 and so on, the page and a score upload must still answer 200.
    if (i % 50 == 49) {
      EXPECT_EQ(status("/"), 200) << i;
      EXPECT_EQ(status(scored_test::uploadTarget(static_cast<long long>(i), "ALIVE", 1)), 200) << i;
    }
  }
  // More than 250 of the 600 must reach the verifier, so the test exercises verification and not
  // only refusal at upload.
  EXPECT_GT(accepted.size(), 250u);
  for (long long id : accepted) {
    const std::string json = verdict(id);
    EXPECT_NE(json.find("\"status\":\"rejected\""), std::string::npos) << json;
    // Every rejection must carry a reason that is not empty.
    EXPECT_EQ(json.find("\"reason\":\"\""), std::string::npos) << json;
  }
  for (int mode = 0; mode < scored::kReplayModes; ++mode) EXPECT_TRUE(store->verifiedRuns(mode).empty()) << mode;
  EXPECT_EQ(status("/"), 200);
}

// Sockets for the load test: each bound to its own loopback source address,
// so that the per-address cap leaves them in.
int connectFrom(const std::string& source, int port) {
  // The source port is left at 0, so the kernel picks one; only the source address is chosen.
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_in from{};
  from.sin_family = AF_INET;
  inet_pton(AF_INET, source.c_str(), &from.sin_addr);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  // A failure to bind or to connect closes the socket and returns -1, which the test counts.
  if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// True once the server has closed the connection (within `wait`).
bool closedByServer(int fd, std::chrono::milliseconds wait) {
  // A poll time-out means the socket is still open.
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
  char buffer[512];
  // Readable counts as closed only when recv sees end of file or an error, or poll reported
  // hang-up or error; a socket that only has data waiting returns false.
  return recv(fd, buffer, sizeof buffer, MSG_DONTWAIT) <= 0 || (p.revents & (POLLHUP | POLLERR));
}

TEST(ServerUnderLoad, IdleAndSlowConnectionsDoNotStallUploadsOrThePage) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  // The soft limit is raised to the hard limit; the test is skipped if even that is below 2000
  // descriptors.
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  if (files.rlim_cur < 2000) GTEST_SKIP() << "needs 2000 open files, the limit is " << files.rlim_cur;

  const fs::path dir = scored_test::makeTempDir();
  test_support::ScoredProcess server(VELKARO_SCORED_BIN, (dir / "scores.sqlite").string(),
                                     {"--request-deadline", "6", "--connections-per-address", "64"});
  ASSERT_GT(server.port(), 0);
  const int port = server.port();

  // 1,000 idle connections from 20 addresses, 200 that send a header byte a
  // second from 10 more.
  const auto opened = Clock::now();
  std::vector<int> idle, slow;
  for (int i = 0; i < 1000; ++i) idle.push_back(connectFrom("127.0.1." + std::to_string(1 + i % 20), port));
  for (int i = 0; i < 200; ++i) {
    // 20 per address; each sends a request line but never ends its headers.
    slow.push_back(connectFrom("127.0.2." + std::to_string(1 + i % 10), port));
    if (slow.back() >= 0) send(slow.back(), "GET / HTTP/1.1\r\n", 16, MSG_NOSIGNAL);
  }
  EXPECT_EQ(std::count(idle.begin(), idle.end(), -1), 0);
  EXPECT_EQ(std::count(slow.begin(), slow.end(), -1), 0);
  // Cleared by the main thread to end the trickle early; the 100 ms sleeps let the thread notice
  // within about a tenth of a second.
  std::atomic<bool> trickling{true};
  std::thread trickle([&] {
    // Up to 15 seconds of one byte a second, well past the 6-second deadline, so the deadline must
    // hold even for requests that keep making progress.
    for (int second = 0; second < 15 && trickling; ++second) {
      for (int fd : slow)
        if (fd >= 0) send(fd, "X", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
      for (int k = 0; k < 10 && trickling; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  // Gives the server time to accept every connection and the trickle time to start before the
  // timed fetches.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));

  // A score upload and the page, each on a new connection, each answered
  // within the client's time-out of a second.
  for (int attempt = 0; attempt < 3; ++attempt)
    for (const std::string& target : {scored_test::uploadTarget(1000 + attempt, "LOAD", 1), std::string("/")})
      EXPECT_EQ(fetch(port, target, 1000).substr(0, 4), "200 ") << target;

  // The cap per address: 50 are open from 127.0.1.1, so of 20 more at most 14
  // stay.
  std::vector<int> extra;
  for (int i = 0; i < 20; ++i) extra.push_back(connectFrom("127.0.1.1", port));
  int refused = 0;
  for (int fd : extra) refused += fd < 0 || closedByServer(fd, std::chrono::milliseconds(200));
  EXPECT_GE(refused, 6);

  // Past the deadline every idle and slow request has been cut, although the
  // slow ones never stopped sending.
  const auto cutBy = opened + std::chrono::seconds(6 + 4);
  auto allClosed = [&](const std::vector<int>& fds) {
    int open = 0;
    for (int fd : fds) {
      // Each socket waits only for the time left until cutBy, at least 1 ms, so the whole check
      // ends near cutBy instead of adding up per socket.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(cutBy - Clock::now());
      if (fd >= 0 && !closedByServer(fd, std::max(left, std::chrono::milliseconds(1)))) ++open;
    }
    return open;
  };
  EXPECT_EQ(allClosed(slow), 0);
  EXPECT_EQ(allClosed(idle), 0);
  // The trickle stops before the sockets close, so it never sends on a closed descriptor.
  trickling = false;
  trickle.join();
  for (const auto* fds : {&idle, &slow, &extra})
    for (int fd : *fds)
      if (fd >= 0) close(fd);
  // Board 1 holds the LOAD uploads made during the load; its log is still served afterwards.
  EXPECT_EQ(fetch(port, "/velkaro4_t_01.log").substr(0, 4), "200 ");
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
