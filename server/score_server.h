// The HTTP side of velkaro-scored: routes over a ScoreStore.
//   GET  /save_velkaro4_t.cgi?Q    store an upload (400 when malformed)
//   GET  /velkaro4_t_0N.log        the game's list of board N (0..2)
//   GET  /                         the boards and the verified runs as an HTML page
//   GET  /boards/N.json            board N as JSON
//   POST /replays                  a replay file to verify (the body, or the form
//                                  field "replay"): 202 {"id":N,"status":"pending"};
//                                  400 not a replay, 413 too large, 429 too many
//                                  uploads from the address, 503 queue full
//   GET  /replays/N.json           what became of replay N
//   GET  /replays/N.dat            replay N's file, once verified
//   GET  /verified/M.json          the verified runs of mode M (0..8), best first
#pragma once

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/http_engine.h"
#include "server/score_store.h"
#include "server/verifier.h"

namespace scored {

struct ServerSettings {
  EngineSettings engine;
  VerifierSettings verifier;       // no program: replays wait unverified
  unsigned uploadsPerMinute = 10;  // replay uploads per client address; 0: no limit
  unsigned queueLimit = 1000;      // pending replays at most
};

// At most `perMinute` events per key in any 60 seconds.
class RateLimit {
 public:
  explicit RateLimit(unsigned perMinute) : perMinute_(perMinute) {}
  bool allow(const std::string& key, std::chrono::steady_clock::time_point now);

 private:
  unsigned perMinute_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::deque<std::chrono::steady_clock::time_point>> recent_;
};

class ScoreServer {
 public:
  explicit ScoreServer(ScoreStore& store, ServerSettings settings = {});
  ~ScoreServer();

  // Binds to host:port (port 0: any free port). The port bound, or -1.
  int bind(const std::string& host, int port);
  // Serves until stop(); false if it could not.
  bool serve();
  // Ends serve() from any thread, also one that is only about to run serve().
  void stop();

 private:
  Reply route(const Request& request);
  Reply handleUpload(const Request& request);
  Reply handleReplayUpload(const Request& request);
  Reply handleReplay(const std::string& path);

  ScoreStore& store_;
  ServerSettings settings_;
  RateLimit uploads_;
  std::unique_ptr<VerifyQueue> queue_;
  HttpEngine http_;
};

}  // namespace scored
