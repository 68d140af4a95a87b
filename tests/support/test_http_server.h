// A small raw HTTP server on a free loopback port for the tests of the game's
// network calls: it records the requests it gets and answers them in one of
// several ways, most of them hostile.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

enum class ServerBehaviour {
  answerOk,     // "200 OK" with the body set by setBody (default "OK\n")
  neverAnswer,  // reads the request and keeps silent
  reset,        // reads the request and resets the connection
  noise,        // 10 MB of random bytes, no HTTP at all
  hugeBody,     // "200 OK" with a 10 MB body of random bytes
  status500,    // "500 Internal Server Error"
  redirect,     // "302 Found" to this server under another host name
  answerLate,   // as answerOk, but only after the delay set by setDelayMs
};

class TestHttpServer {
 public:
  explicit TestHttpServer(ServerBehaviour behaviour);
  ~TestHttpServer();
  TestHttpServer(const TestHttpServer&) = delete;
  TestHttpServer& operator=(const TestHttpServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:PORT/"
  std::string url() const;
  void setBody(std::string body);
  // How long answerLate waits before it answers each request (default 0).
  void setDelayMs(int milliseconds);
  // Request lines ("GET /x HTTP/1.1") and User-Agent values, in arrival order.
  std::vector<std::string> requests() const;
  std::vector<std::string> agents() const;

 private:
  void serve();
  void handle(int connection);

  ServerBehaviour behaviour_;
  int listener_ = -1;
  int port_ = -1;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::string body_ = "OK\n";
  int delayMs_ = 0;
  std::vector<std::string> requests_;
  std::vector<std::string> agents_;
  std::vector<int> held_;  // silent connections, closed at the end
  std::thread thread_;
};

}  // namespace test_support
