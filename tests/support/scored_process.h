// Runs the real velkaro-scored as a child process on a free loopback port,
// for the tests of the server and of the game's network calls.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

class ScoredProcess {
 public:
  // Starts `binary --host 127.0.0.1 --port 0 --db dbPath [extra...]` and reads
  // the port from its first line; port() is -1 when that did not work within 10 s.
  ScoredProcess(const std::string& binary, const std::string& dbPath, std::vector<std::string> extra = {}) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::vector<std::string> args = {binary, "--host", "127.0.0.1", "--port", "0", "--db", dbPath};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, binary.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (pid_ > 0) port_ = readPort(out[0]);
    close(out[0]);
  }
  ~ScoredProcess() { stop(); }
  ScoredProcess(const ScoredProcess&) = delete;
  ScoredProcess& operator=(const ScoredProcess&) = delete;

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  // Kills the server at once (SIGKILL), as a crash or power cut would.
  void killNow() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  // Asks the server to end (SIGTERM) and waits; kills it after 10 s. The exit
  // status as waitpid gives it, or -1 when it was not running.
  int stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = -1;
    for (int waited = 0; waited < 1000; ++waited) {
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return status;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return -1;
  }

 private:
  static int readPort(int fd) {
    // "velkaro-scored: listening on http://127.0.0.1:PORT/ ..."
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buffer[256];
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      line.append(buffer, static_cast<size_t>(n));
    }
    const std::string marker = "127.0.0.1:";
    const size_t at = line.find(marker);
    if (at == std::string::npos) return -1;
    return std::atoi(line.c_str() + at + marker.size());
  }

  pid_t pid_ = -1;
  int port_ = -1;
};

}  // namespace test_support
