/*
 * Serves a loopback port chosen by the kernel on a background thread that accepts one connection
 * at a time. For each connection it reads the request head, records the request line and
 * User-Agent under the mutex, then answers according to the behaviour fixed at construction. The
 * setters and getters share body_, delayMs_ and the request lists with that thread through mutex_.
 * stopping_ is checked every 50 ms, so the destructor can join the thread promptly. Connections
 * are handled in turn, so a slow answer holds back the next accept.
 */
#include "tests/support/test_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <random>

namespace test_support {

namespace {

constexpr size_t kNoiseBytes = 10 * 1024 * 1024;

// Reads until the end of the request head, for at most 2 s.
std::string readHead(int connection) {
  std::string head;
  // Stops at the blank line ending the head, at 64 KiB, after 2 s with nothing to read, or when
  // the peer closes.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    pollfd p{connection, POLLIN, 0};
    if (poll(&p, 1, 2000) <= 0) break;
    char buffer[4096];
    const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    head.append(buffer, static_cast<size_t>(n));
  }
  return head;
}

std::string headerValue(const std::string& head, const std::string& name) {
  const size_t at = head.find("\r\n" + name + ": ");
  if (at == std::string::npos) return {};
  // Skips the "\r\n" before the name and the ": " after it: for "\r\nUser-Agent: x", start lands
  // on x.
  const size_t start = at + name.size() + 4;
  return head.substr(start, head.find("\r\n", start) - start);
}

// Sends until done or the peer goes away.
void sendAll(int connection, const std::string& bytes) {
  for (size_t sent = 0; sent < bytes.size();) {
    // MSG_NOSIGNAL makes a vanished peer an error return instead of a SIGPIPE that would end the
    // test process.
    const ssize_t n = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

std::string noise() {
  // A fixed seed gives the same bytes in every run.
  std::mt19937 random(12345);
  std::string bytes(kNoiseBytes, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

}  // namespace

TestHttpServer::TestHttpServer(ServerBehaviour behaviour) : behaviour_(behaviour) {
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof address;
  // On any failure port_ stays -1 and no thread is started.
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 16) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return;
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { serve(); });
}

TestHttpServer::~TestHttpServer() {
  // Set before the join, so serve leaves its loop within one 50 ms poll.
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  // Silent connections are closed only here, so the client sees no end until the server is
  // destroyed.
  for (int connection : held_) close(connection);
  if (listener_ >= 0) close(listener_);
}

std::string TestHttpServer::url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

void TestHttpServer::setBody(std::string body) {
  std::lock_guard lock(mutex_);
  body_ = std::move(body);
}

void TestHttpServer::setDelayMs(int milliseconds) {
  std::lock_guard lock(mutex_);
  delayMs_ = milliseconds;
}

std::vector<std::string> TestHttpServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::string> TestHttpServer::agents() const {
  std::lock_guard lock(mutex_);
  return agents_;
}

void TestHttpServer::serve() {
  while (!stopping_) {
    pollfd p{listener_, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0) handle(connection);
  }
}

void TestHttpServer::handle(int connection) {
  const std::string head = readHead(connection);
  std::string body;
  int delayMs = 0;
  {
    std::lock_guard lock(mutex_);
    // Both lists get one entry per connection, "" when the head or header is missing, so their
    // indices stay aligned.
    requests_.push_back(head.substr(0, head.find("\r\n")));
    agents_.push_back(headerValue(head, "User-Agent"));
    // Copies are taken under the lock, so a setBody call during an answer cannot change it
    // halfway.
    body = body_;
    delayMs = delayMs_;
  }
  switch (behaviour_) {
    case ServerBehaviour::answerLate: {
      // Waited in slices, and given up once the client has hung up (the
      // connection becomes readable), so that the next request is taken at once.
      const auto answerAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs);
      bool hungUp = false;
      while (!stopping_ && !hungUp && std::chrono::steady_clock::now() < answerAt) {
        pollfd p{connection, POLLIN, 0};
        hungUp = poll(&p, 1, 5) > 0;
      }
      // The connection becomes readable when the client hangs up; then nothing is sent and it is
      // simply closed.
      if (hungUp) break;
    }
      [[fallthrough]];
    case ServerBehaviour::answerOk:
      sendAll(connection, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                              std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
      break;
    // Returns before the close below, keeping the connection open.
    case ServerBehaviour::neverAnswer: held_.push_back(connection); return;
    case ServerBehaviour::reset: {
      // A zero linger time makes the close below send a reset.
      linger hard{1, 0};  // close with a reset instead of a goodbye
      setsockopt(connection, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
      break;
    }
    case ServerBehaviour::noise: sendAll(connection, noise()); break;
    case ServerBehaviour::hugeBody:
      // There is no Content-Length, so the body ends only when the connection closes.
      sendAll(connection, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" + noise());
      break;
    case ServerBehaviour::status500:
      sendAll(connection,
              "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 6\r\nConnection: close\r\n\r\nerror\n");
      break;
    case ServerBehaviour::redirect:
      sendAll(connection, "HTTP/1.1 302 Found\r\nLocation: http://localhost:" + std::to_string(port_) +
                              "/elsewhere\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      break;
  }
  close(connection);
}

}  // namespace test_support
