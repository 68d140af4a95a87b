// Uploads per second of velkaro-scored on this machine: over HTTP with a new
// connection per upload (as the game sends them), over one kept-alive
// connection, and the database alone; replay uploads per second; and
// verifications per second, one at a time and through the server's queue
// (as many at once as there are cores), each by the real game.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "server/score_server.h"
#include "server/score_store.h"

namespace {

namespace fs = std::filesystem;

// Runs a score server on a free loopback port in a fresh temporary directory, serving from its own
// thread. Whatever settings are passed, uploadsPerMinute is set to 0 and queueLimit to 100000000.
class BenchServer {
 public:
  explicit BenchServer(scored::ServerSettings settings = {}) {
    std::string pattern = (fs::temp_directory_path() / "velkaro-scored-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern then names the new directory.
    dir_ = mkdtemp(pattern.data()) ? pattern : fs::temp_directory_path().string();
    store_ = scored::ScoreStore::open((fs::path(dir_) / "scores.sqlite").string());
    settings.uploadsPerMinute = 0;
    settings.queueLimit = 100000000;
    server_ = std::make_unique<scored::ScoreServer>(*store_, settings);
    // Port 0 lets the system choose; bind returns the port actually taken.
    port_ = server_->bind("127.0.0.1", 0);
    thread_ = std::thread([this] { server_->serve(); });
  }
  ~BenchServer() {
    // Stopping and joining first ends serve() before the server is destroyed, and the server goes
    // before the store it holds; remove_all takes an error code so it does not throw.
    server_->stop();
    thread_.join();
    server_.reset();
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  int port() const { return port_; }
  scored::ScoreStore& store() { return *store_; }

 private:
  std::string dir_;
  std::unique_ptr<scored::ScoreStore> store_;
  std::unique_ptr<scored::ScoreServer> server_;
  int port_ = -1;
  std::thread thread_;
};

BenchServer& server() {
  // Built on first use and shared by every HTTP and store benchmark; destroyed at program exit.
  static BenchServer instance;
  return instance;
}

// Example: i = 1234567 sends score 234568, name BENCH67 and board 1. The date is already
// percent-encoded, so the clients switch URL encoding off.
std::string target(int64_t i) {
  return "/save_velkaro4_t.cgi?" + std::to_string(1 + i % 1000000) + "&BENCH" + std::to_string(i % 100) +
         "&2&61&2024%2F05%2F01&" + std::to_string(i % 3) + "&v0120&0";
}

void BM_UploadNewConnection(benchmark::State& state) {
  const int port = server().port();
  int64_t i = 0;
  for (auto _ : state) {
    // A new client per iteration, so each upload opens its own connection.
    httplib::Client client("127.0.0.1", port);
    client.set_url_encode(false);
    auto result = client.Get(target(i++));
    if (!result || result->status != 200) state.SkipWithError("upload refused");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UploadNewConnection)->UseRealTime();

void BM_UploadKeepAlive(benchmark::State& state) {
  httplib::Client client("127.0.0.1", server().port());
  client.set_url_encode(false);
  client.set_keep_alive(true);
  int64_t i = 0;
  for (auto _ : state) {
    auto result = client.Get(target(i++));
    if (!result || result->status != 200) state.SkipWithError("upload refused");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UploadKeepAlive)->UseRealTime();

void BM_StoreAdd(benchmark::State& state) {
  scored::Upload upload;
  upload.name = "BENCH";
  upload.character = 2;
  upload.fps = 61;
  upload.date = "2024/05/01";
  upload.version = "v0120";
  int64_t i = 0;
  for (auto _ : state) {
    upload.score = static_cast<int32_t>(1 + i % 1000000);
    upload.board = static_cast<int>(i++ % 3);
    // Goes straight to the store, leaving HTTP out of the measurement.
    if (!server().store().add(upload, 0)) state.SkipWithError("not stored");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StoreAdd)->UseRealTime();

void BM_BoardLog(benchmark::State& state) {
  httplib::Client client("127.0.0.1", server().port());
  client.set_keep_alive(true);
  for (auto _ : state) {
    auto result = client.Get("/velkaro4_t_01.log");
    if (!result || result->status != 200) state.SkipWithError("no board");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BoardLog)->UseRealTime();

std::string attractDemo() {
  // An empty string when the file cannot be opened.
  std::ifstream in(fs::path(VELKARO_GAME_DIR) / "save" / "replay_00.dat", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The demo with another date: the same run in a file of its own.
std::string distinctDemo(const std::string& demo, int64_t i) {
  // Writes i little-endian into bytes 44..51 so each upload is a different file; the demo must be
  // at least 52 bytes long.
  std::string replay = demo;
  for (int b = 0; b < 8; ++b) replay[44 + b] = static_cast<char>((static_cast<uint64_t>(i) >> (8 * b)) & 0xFF);
  return replay;
}

scored::VerifierSettings gameVerifier() {
  scored::VerifierSettings verifier;
  verifier.program = VELKARO_GAME_BIN;
  verifier.gameDir = VELKARO_GAME_DIR;
  // hardware_concurrency may return 0, hence at least one worker.
  verifier.workers = std::max(1u, std::thread::hardware_concurrency());
  return verifier;
}

// Replay files stored as pending (no verifier), one kept-alive connection.
void BM_ReplayUpload(benchmark::State& state) {
  // A separate server with default settings, kept across repetitions; the static counter keeps
  // every posted file distinct across them too.
  static BenchServer replayServer;
  const std::string demo = attractDemo();
  httplib::Client client("127.0.0.1", replayServer.port());
  client.set_keep_alive(true);
  static int64_t i = 0;
  for (auto _ : state) {
    auto result = client.Post("/replays", distinctDemo(demo, ++i), "application/octet-stream");
    if (!result || result->status != 202) state.SkipWithError("replay refused");
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReplayUpload)->UseRealTime();

// One verification by the game, start to verdict.
void BM_VerifyOne(benchmark::State& state) {
  const std::string demo = attractDemo();
  const scored::VerifierSettings verifier = gameVerifier();
  // User plus system time of finished, waited-for children, in milliseconds: 1 s and 250000 us
  // give 1000 + 250 = 1250.
  auto childCpu = [] {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  };
  const double cpuBefore = childCpu();
  for (auto _ : state) {
    if (!scored::verifyReplayBytes(verifier, demo).verified) state.SkipWithError("not verified");
  }
  state.SetItemsProcessed(state.iterations());
  // The game's own processor time per verification (the benchmark's CPU
  // column is the server's alone).
  state.counters["verifier_cpu_ms"] = (childCpu() - cpuBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VerifyOne)->UseRealTime()->Unit(benchmark::kMillisecond);

// Through the server: 16 uploads, then waiting until all are verified.
void BM_VerifyQueue(benchmark::State& state) {
  scored::ServerSettings settings;
  settings.verifier = gameVerifier();
  static BenchServer verifyServer(settings);
  const std::string demo = attractDemo();
  httplib::Client client("127.0.0.1", verifyServer.port());
  client.set_keep_alive(true);
  static int64_t i = 1000000;
  constexpr int kBatch = 16;
  for (auto _ : state) {
    std::vector<std::string> ids;
    for (int k = 0; k < kBatch; ++k) {
      auto result = client.Post("/replays", distinctDemo(demo, ++i), "application/octet-stream");
      if (!result || result->status != 202) state.SkipWithError("replay refused");
      // The body starts {"id":, six characters: for {"id":42,"status":"pending"} the comma is at 8
      // and the id is "42".
      if (result) ids.push_back(result->body.substr(6, result->body.find(',') - 6));
    }
    for (const std::string& id : ids) {
      for (;;) {
        auto result = client.Get("/replays/" + id + ".json");
        // Polling stops on a failed request or once the status is no longer pending.
        if (!result) break;
        if (result->body.find("\"pending\"") == std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
    }
  }
  // Each iteration posts kBatch replays.
  state.SetItemsProcessed(state.iterations() * kBatch);
}
// A fixed four iterations.
BENCHMARK(BM_VerifyQueue)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace
