// The HTTP side of velkaro-scored: routes over a ScoreStore.
//   GET /save_velkaro4_t.cgi?Q    store an upload (400 when malformed)
//   GET /velkaro4_t_0N.log        the game's list of board N (0..2)
//   GET /                         the boards as an HTML page
//   GET /boards/N.json            board N as JSON
#pragma once

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <string>

#include "server/score_store.h"

namespace scored {

class ScoreServer {
 public:
  explicit ScoreServer(ScoreStore& store);

  // Binds to host:port (port 0: any free port). The port bound, or -1.
  int bind(const std::string& host, int port);
  // Serves until stop(); false if it could not.
  bool serve();
  // Ends serve() from any thread, also one that is only about to run serve().
  void stop();

 private:
  void handleUpload(const httplib::Request& request, httplib::Response& response);

  ScoreStore& store_;
  httplib::Server http_;
  std::mutex stopMutex_;
  std::atomic<bool> stopRequested_{false};
  std::atomic<bool> serving_{false};
  std::atomic<bool> finished_{false};
};

}  // namespace scored
