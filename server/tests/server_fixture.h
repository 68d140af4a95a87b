// A score server in the test's own process, on a free loopback port and a
// throw-away database, and helpers to talk to it.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>

#include <filesystem>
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
inline std::string uploadTarget(long long score, const std::string& name, int board, int character = 1,
                                int fps = 61, const std::string& date = "2024/05/01") {
  return "/save_velkaro4_t.cgi?" + std::to_string(score) + "&" + encode(name) + "&" + std::to_string(character) +
         "&" + std::to_string(fps) + "&" + encode(date) + "&" + std::to_string(board) + "&v0120&0";
}

inline std::filesystem::path makeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velkaro-scored-XXXXXX").string();
  return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = makeTempDir();
    ASSERT_FALSE(dir.empty());
    std::string error;
    store = scored::ScoreStore::open((dir / "scores.sqlite").string(), &error);
    ASSERT_TRUE(store) << error;
    server = std::make_unique<scored::ScoreServer>(*store);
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

  std::filesystem::path dir;
  std::unique_ptr<scored::ScoreStore> store;
  std::unique_ptr<scored::ScoreServer> server;
  int port = -1;
  std::thread serving;
};

}  // namespace scored_test
