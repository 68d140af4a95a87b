// A score server in the test's own process, on a free loopback port and a
// throw-away database, and helpers to talk to it.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "server/score_server.h"
#include "server/score_store.h"

namespace scored_test {

// Percent-encodes every byte but ASCII letters and digits.
inline std::string encode(const std::string& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : value) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The target of an upload of these values, as the game builds it.
inline std::string uploadTarget(long long score, const std::string& name, int board, int character = 1, int fps = 61,
                                const std::string& date = "2024/05/01") {
  return "/save_velkaro4_t.cgi?" + std::to_string(score) + "&" + encode(name) + "&" + std::to_string(character) + "&" +
         std::to_string(fps) + "&" + encode(date) + "&" + std::to_string(board) + "&v0120&0";
}

inline std::filesystem::path makeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velkaro-scored-XXXXXX").string();
  return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

inline std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The attract demo the generator writes into the game folder: a real run of
// mode 1 (Normal), verified by the game.
inline std::string attractDemo() {
  return readBytes(std::filesystem::path(VELKARO_GAME_DIR) / "save" / "replay_00.dat");
}

inline int32_t replayInt(const std::string& replay, size_t offset) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(replay[offset + i]);
  return static_cast<int32_t>(value);
}
inline void setReplayInt(std::string& replay, size_t offset, int32_t value) {
  for (int i = 0; i < 4; ++i) replay[offset + i] = static_cast<char>((static_cast<uint32_t>(value) >> (8 * i)) & 0xFF);
}
// The replay's check value, recomputed as the game does: over score,
// character, mode, takeover count, the ten equipment levels and every input
// byte as a signed value, each step (c + v) mod 1,000,000 with C's sign.
inline void fixReplayCheck(std::string& replay) {
  int32_t c = 0;
  auto add = [&c](int32_t v) { c = static_cast<int32_t>((static_cast<int64_t>(c) + v) % 1000000); };
  for (size_t offset : {24, 28, 32, 60}) add(replayInt(replay, offset));
  for (size_t level = 0; level < 10; ++level) add(replayInt(replay, 64 + 4 * level));
  for (size_t i = 104; i < replay.size(); ++i) add(static_cast<signed char>(replay[i]));
  setReplayInt(replay, 56, c);
}
// The same run under another name: the name is outside the check value.
inline std::string renamedDemo(const std::string& name) {
  std::string replay = attractDemo();
  for (size_t i = 0; i < 8; ++i) replay[16 + i] = i < name.size() ? name[i] : '\0';
  return replay;
}

// The game as verifier, on its generated data.
inline scored::VerifierSettings gameVerifier(unsigned workers = 2) {
  scored::VerifierSettings verifier;
  verifier.program = VELKARO_GAME_BIN;
  verifier.gameDir = VELKARO_GAME_DIR;
  verifier.workers = workers;
  verifier.memoryMegabytes = VELKARO_VERIFY_MEMORY;
  return verifier;
}

class ServerTest : public ::testing::Test {
 protected:
  // What the server under test is started with.
  virtual scored::ServerSettings settings() { return {}; }

  void SetUp() override {
    dir = makeTempDir();
    ASSERT_FALSE(dir.empty());
    std::string error;
    store = scored::ScoreStore::open((dir / "scores.sqlite").string(), &error);
    ASSERT_TRUE(store) << error;
    server = std::make_unique<scored::ScoreServer>(*store, settings());
    port = server->bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    serving = std::thread([this] { server->serve(); });
  }
  void TearDown() override {
    if (server) server->stop();
    if (serving.joinable()) serving.join();
    server.reset();
    store.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // One GET on a fresh connection, the target sent exactly as given.
  httplib::Result get(const std::string& target) const {
    httplib::Client client("127.0.0.1", port);
    client.set_url_encode(false);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    return client.Get(target);
  }
  int status(const std::string& target) const {
    auto result = get(target);
    return result ? result->status : -1;
  }
  std::string body(const std::string& target) const {
    auto result = get(target);
    return result && result->status == 200 ? result->body : std::string("<no answer>");
  }

  // One POST on a fresh connection.
  httplib::Result post(const std::string& target, const std::string& payload,
                       const std::string& type = "application/octet-stream") const {
    httplib::Client client("127.0.0.1", port);
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    client.set_write_timeout(10);
    return client.Post(target, payload, type);
  }
  // The status of replay `id` once it is no longer pending (waits up to 60 s);
  // its JSON.
  std::string verdict(long long id) const {
    const std::string target = "/replays/" + std::to_string(id) + ".json";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string json;
    do {
      json = body(target);
      if (json.find("\"status\":\"pending\"") == std::string::npos) return json;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } while (std::chrono::steady_clock::now() < deadline);
    return json;
  }

  std::filesystem::path dir;
  std::unique_ptr<scored::ScoreStore> store;
  std::unique_ptr<scored::ScoreServer> server;
  int port = -1;
  std::thread serving;
};

}  // namespace scored_test
