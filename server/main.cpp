// velkaro-scored: the reference score server of the game's online boards and
// of the verified boards, whose runs it plays back with the game itself.
//   velkaro-scored [--port N] [--db FILE] [--host ADDRESS]
//                  [--verifier PATH --game-dir DIR] [settings, see usage()]
// Defaults: port 8080, database "scores.sqlite" in the working folder, all
// addresses. Port 0 takes any free port. The first line on standard output
// names the address served. SIGINT or SIGTERM ends it cleanly.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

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

// Everything the command line can set. These defaults hold when an option is absent, and `server`
// carries the verifier, upload and connection settings on to ScoreServer.
struct Settings {
  int port = 8080;
  std::string db = "scores.sqlite";
  std::string host = "0.0.0.0";
  scored::ServerSettings server;
};

// Goes to standard error after a failed parse and to standard output for --help. Its text must be
// kept in step with the option table in parse().
void usage(FILE* to) {
  std::fputs(
      "usage: velkaro-scored [--port N] [--db FILE] [--host ADDRESS] [--verifier PATH --game-dir DIR] [...]\n"
      "  --port N        TCP port, 0 for any free one (default 8080)\n"
      "  --db FILE       SQLite database, created if missing (default scores.sqlite)\n"
      "  --host ADDRESS  address to listen on (default 0.0.0.0, all)\n"
      "Verified boards (uploaded replays are played back by the game itself):\n"
      "  --verifier PATH         the game executable, run as PATH --verify-replay FILE --root DIR\n"
      "                          (without it, uploaded replays wait unverified)\n"
      "  --game-dir DIR          the game folder with its data (only read)\n"
      "  --verifiers N           verifications at once (default: the number of cores)\n"
      "  --verify-seconds N      time one verification may take before it is killed (default 60)\n"
      "  --verify-cpu-seconds N  processor time of one verification (default 30)\n"
      "  --verify-memory MB      address space of one verification, 0 no limit (default 1024)\n"
      "  --uploads-per-minute N  replay uploads per client address, 0 no limit (default 10)\n"
      "  --queue-limit N         replays waiting for verification at most (default 1000)\n"
      "Connections:\n"
      "  --request-deadline S    seconds for a whole request, headers and body (default 10)\n"
      "  --connections-per-address N  open connections per client address (default 64)\n"
      "  --max-connections N     open connections in all (default 4096)\n"
      "  --threads N             event threads (default 2)\n",
      to);
}

// Accepts only a whole decimal string within [low, high]. "12" passes, while "12x", "" and "-"
// fail because from_chars must read every character without error. A leading '-' is accepted by
// from_chars, so `low` alone decides whether negatives pass.
bool parseNumber(const std::string& text, long long low, long long high, long long& out) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= low && out <= high;
}

// False (and a message) on anything it does not understand.
bool parse(int argc, char** argv, Settings& settings, bool& help) {
  scored::ServerSettings& server = settings.server;
  // hardware_concurrency may return 0 when the count is unknown, and then two verifiers are used.
  // This is set before the loop so --verifiers can override it.
  const unsigned cores = std::thread::hardware_concurrency();
  server.verifier.workers = cores > 0 ? cores : 2;
  struct Number {
    const char* name;
    long long low, high;
    unsigned* value;
  };
  // Each value is checked against its range before it is written as unsigned, so the cast below
  // never sees a negative or oversized number. For example, "--verify-memory 2048" stores 2048,
  // while "--threads 0" is refused.
  const Number numbers[] = {
      {"--verifiers", 1, 256, &server.verifier.workers},
      {"--verify-seconds", 1, 3600, &server.verifier.timeLimitSeconds},
      {"--verify-cpu-seconds", 1, 3600, &server.verifier.cpuSeconds},
      {"--verify-memory", 0, 1 << 20, &server.verifier.memoryMegabytes},
      {"--uploads-per-minute", 0, 1000000, &server.uploadsPerMinute},
      {"--queue-limit", 1, 10000000, &server.queueLimit},
      {"--request-deadline", 1, 3600, &server.engine.deadlineSeconds},
      {"--connections-per-address", 0, 1000000, &server.engine.connectionsPerAddress},
      {"--max-connections", 1, 1000000, &server.engine.maxConnections},
      {"--threads", 1, 256, &server.engine.threads},
  };
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    // Returns at once, so any options after --help go unchecked, and so does the verifier/game-dir
    // pairing below.
    if (option == "--help" || option == "-h") {
      help = true;
      return true;
    }
    // Every other option takes exactly one value, the next argument. An option at the very end has
    // none and fails.
    if (i + 1 >= argc) {
      std::fprintf(stderr, "velkaro-scored: %s needs a value\n", option.c_str());
      return false;
    }
    const std::string value = argv[++i];
    long long number = 0;
    const Number* numeric = nullptr;
    // The names are distinct, so at most one entry matches.
    for (const Number& n : numbers)
      if (option == n.name) numeric = &n;
    if (numeric) {
      if (!parseNumber(value, numeric->low, numeric->high, number)) {
        std::fprintf(stderr, "velkaro-scored: %s needs a number from %lld to %lld\n", option.c_str(), numeric->low,
                     numeric->high);
        return false;
      }
      *numeric->value = static_cast<unsigned>(number);
    } else if (option == "--port") {
      if (!parseNumber(value, 0, 65535, number)) {
        std::fprintf(stderr, "velkaro-scored: bad port '%s'\n", value.c_str());
        return false;
      }
      settings.port = static_cast<int>(number);
    } else if (option == "--db") {
      settings.db = value;
    } else if (option == "--host") {
      settings.host = value;
    } else if (option == "--verifier") {
      server.verifier.program = value;
    } else if (option == "--game-dir") {
      server.verifier.gameDir = value;
    } else {
      std::fprintf(stderr, "velkaro-scored: unknown option %s\n", option.c_str());
      return false;
    }
  }
  // The two options are taken both or neither. Giving only one of them fails the parse.
  if (server.verifier.program.empty() != server.verifier.gameDir.empty()) {
    std::fprintf(stderr, "velkaro-scored: --verifier and --game-dir go together\n");
    return false;
  }
  return true;
}

// Every connection is a file: take all the open files the system allows.
void raiseOpenFileLimit() {
  rlimit files{};
  // Runs only when the soft limit is below the hard one. The result of setrlimit is not checked,
  // so on failure the old limit simply stays.
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
}

}  // namespace

// Exit codes: 2 for bad arguments, 0 after --help or a stop by signal, 1 when the database, the
// verifier, the listener or serving fails.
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
  // Blocked before any other thread exists, so every later thread inherits the mask and sigwait in
  // the waiter is the only receiver.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Writing to a peer that has closed its connection then fails with EPIPE instead of ending the
  // process.
  signal(SIGPIPE, SIG_IGN);

  std::string error;
  std::unique_ptr<scored::ScoreStore> store = scored::ScoreStore::open(settings.db, &error);
  if (!store) {
    std::fprintf(stderr, "velkaro-scored: cannot open %s: %s\n", settings.db.c_str(), error.c_str());
    return 1;
  }
  // Checked before binding, so a verifier path that cannot be executed stops the start instead of
  // failing on each replay later.
  if (!settings.server.verifier.program.empty() && access(settings.server.verifier.program.c_str(), X_OK) != 0) {
    std::fprintf(stderr, "velkaro-scored: the verifier %s cannot be run\n", settings.server.verifier.program.c_str());
    return 1;
  }
  // Raised before the server is built, so its connections get the larger limit.
  raiseOpenFileLimit();
  scored::ScoreServer server(*store, settings.server);
  // Returns the port actually bound, which differs from settings.port when 0 was asked. That is
  // why the line below prints `port`.
  const int port = server.bind(settings.host, settings.port);
  if (port < 0) {
    std::fprintf(stderr, "velkaro-scored: cannot listen on %s:%d: %s\n", settings.host.c_str(), settings.port,
                 std::strerror(errno));
    return 1;
  }
  std::printf("velkaro-scored: listening on http://%s:%d/ (database %s)\n", settings.host.c_str(), port,
              settings.db.c_str());
  // Flushed because standard output is block-buffered when piped. A process reading that first
  // line would otherwise wait.
  std::fflush(stdout);

  // Tells main whether the waiter has already run, so it knows whether it must be woken.
  std::atomic<bool> signalled{false};
  std::thread waiter([&] {
    int signalNumber = 0;
    sigwait(&stopSignals, &signalNumber);
    signalled = true;
    // stop() works from any thread, even before serve() starts, so an early signal still ends
    // serving.
    server.stop();
  });
  const bool served = server.serve();
  // Without a signal, serve() ended because the listener failed: wake the waiter.
  if (!signalled) pthread_kill(waiter.native_handle(), SIGTERM);
  waiter.join();
  // serve() returns false only when it could not serve. A stop by signal gives exit code 0.
  return served ? 0 : 1;
}
