// The server's HTTP engine over libmicrohttpd: a few event-driven threads
// hold every connection, so idle or slow clients take no worker.
//   - A deadline for each whole request: its headers and body must have
//     arrived within `deadlineSeconds` of the connection's start (or of the
//     previous answer on a kept-alive connection), however slowly they trickle
//     in; past it the connection is closed.
//   - A cap on connections per client address and one on all connections.
//   - Bodies above `maxBodyBytes` are refused with 413.
// Every answer carries the headers that keep it from being framed or sniffed.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace scored {

struct EngineSettings {
  unsigned threads = 2;                 // event threads
  unsigned deadlineSeconds = 10;        // whole request, headers and body
  unsigned connectionsPerAddress = 64;  // 0: no cap
  unsigned maxConnections = 4096;
  size_t maxBodyBytes = 256 * 1024;
};

struct Request {
  std::string method;
  std::string target;  // path and query as sent, nothing decoded
  std::string path;    // the target up to '?'
  std::string contentType;
  std::string body;
  std::string address;  // the client's address, as text
};

struct Reply {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
};

Reply textReply(int status, std::string text);

// Content-Security-Policy of the HTML page (no script, no loads, no framing)
// and of every other answer.
constexpr const char* kPageSecurityPolicy =
    "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'";
constexpr const char* kSecurityPolicy = "default-src 'none'; frame-ancestors 'none'";

using Handler = std::function<Reply(const Request&)>;

class HttpEngine {
 public:
  HttpEngine(EngineSettings settings, Handler handler);
  ~HttpEngine();
  HttpEngine(const HttpEngine&) = delete;
  HttpEngine& operator=(const HttpEngine&) = delete;

  // Binds to host:port (port 0: any free port). The port bound, or -1.
  int bind(const std::string& host, int port);
  // Serves until stop(); false if it could not start.
  bool serve();
  // Ends serve() from any thread, also one that is only about to run serve().
  void stop();

  struct Connections;  // the open connections and their request start times

 private:
  EngineSettings settings_;
  Handler handler_;
  int listenFd_ = -1;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopRequested_ = false;
  std::unique_ptr<Connections> connections_;
};

}  // namespace scored
