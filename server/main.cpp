// velkaro-scored: the reference score server of the game's online boards.
//   velkaro-scored [--port N] [--db FILE] [--host ADDRESS]
// Defaults: port 8080, database "scores.sqlite" in the working folder, all
// addresses. Port 0 takes any free port. The first line on standard output
// names the address served. SIGINT or SIGTERM ends it cleanly.
#include <signal.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "server/score_server.h"
#include "server/score_store.h"

namespace {

struct Settings {
  int port = 8080;
  std::string db = "scores.sqlite";
  std::string host = "0.0.0.0";
};

void usage(FILE* to) {
  std::fputs(
      "usage: velkaro-scored [--port N] [--db FILE] [--host ADDRESS]\n"
      "  --port N        TCP port, 0 for any free one (default 8080)\n"
      "  --db FILE       SQLite database, created if missing (default scores.sqlite)\n"
      "  --host ADDRESS  address to listen on (default 0.0.0.0, all)\n",
      to);
}

// False (and a message) on anything it does not understand.
bool parse(int argc, char** argv, Settings& settings, bool& help) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--help" || option == "-h") {
      help = true;
      return true;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "velkaro-scored: %s needs a value\n", option.c_str());
      return false;
    }
    const std::string value = argv[++i];
    if (option == "--port") {
      int port = -1;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
      if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
        std::fprintf(stderr, "velkaro-scored: bad port '%s'\n", value.c_str());
        return false;
      }
      settings.port = port;
    } else if (option == "--db") {
      settings.db = value;
    } else if (option == "--host") {
      settings.host = value;
    } else {
      std::fprintf(stderr, "velkaro-scored: unknown option %s\n", option.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  bool help = false;
  if (!parse(argc, argv, settings, help)) {
    usage(stderr);
    return 2;
  }
  if (help) {
    usage(stdout);
    return 0;
  }

  // The signals go to one waiting thread, never into a worker mid-request.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  std::string error;
  std::unique_ptr<scored::ScoreStore> store = scored::ScoreStore::open(settings.db, &error);
  if (!store) {
    std::fprintf(stderr, "velkaro-scored: cannot open %s: %s\n", settings.db.c_str(), error.c_str());
    return 1;
  }
  scored::ScoreServer server(*store);
  const int port = server.bind(settings.host, settings.port);
  if (port < 0) {
    std::fprintf(stderr, "velkaro-scored: cannot listen on %s:%d: %s\n", settings.host.c_str(), settings.port,
                 std::strerror(errno));
    return 1;
  }
  std::printf("velkaro-scored: listening on http://%s:%d/ (database %s)\n", settings.host.c_str(), port,
              settings.db.c_str());
  std::fflush(stdout);

  std::atomic<bool> signalled{false};
  std::thread waiter([&] {
    int signalNumber = 0;
    sigwait(&stopSignals, &signalNumber);
    signalled = true;
    server.stop();
  });
  const bool served = server.serve();
  // Without a signal, serve() ended because the listener failed: wake the waiter.
  if (!signalled) pthread_kill(waiter.native_handle(), SIGTERM);
  waiter.join();
  return served ? 0 : 1;
}
