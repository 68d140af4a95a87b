// Uploads per second of velkaro-scored on this machine: over HTTP with a new
// connection per upload (as the game sends them), over one kept-alive
// connection, and the database alone.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "server/score_server.h"
#include "server/score_store.h"

namespace {

namespace fs = std::filesystem;

class BenchServer {
 public:
  BenchServer() {
    std::string pattern = (fs::temp_directory_path() / "velkaro-scored-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data()) ? pattern : fs::temp_directory_path().string();
    store_ = scored::ScoreStore::open((fs::path(dir_) / "scores.sqlite").string());
    server_ = std::make_unique<scored::ScoreServer>(*store_);
    port_ = server_->bind("127.0.0.1", 0);
    thread_ = std::thread([this] { server_->serve(); });
  }
  ~BenchServer() {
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
  static BenchServer instance;
  return instance;
}

std::string target(int64_t i) {
  return "/save_velkaro4_t.cgi?" + std::to_string(1 + i % 1000000) + "&BENCH" + std::to_string(i % 100) +
         "&2&61&2024%2F05%2F01&" + std::to_string(i % 3) + "&v0120&0";
}

void BM_UploadNewConnection(benchmark::State& state) {
  const int port = server().port();
  int64_t i = 0;
  for (auto _ : state) {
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

}  // namespace
