// Verification of uploaded replays by the game itself: each replay is played
// through by `VERIFIER --verify-replay save\replay.dat --root FOLDER` in a
// process of its own, never in the server's. The child gets no shell, an
// empty environment, /dev/null as standard input, a temporary game folder of
// its own (links to the game's data folders, a fresh save folder holding only
// the replay and the language setting) and limits on processor time, memory,
// open files and the size of any file it writes; it is killed once its time
// is up. Exit 0 means the replay played to its recorded score.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace scored {

class ScoreStore;

struct VerifierSettings {
  std::string program;             // the game executable; empty: no verification
  std::string gameDir;             // the game folder with its data
  unsigned workers = 2;            // verifications at once
  unsigned timeLimitSeconds = 60;  // wall clock, then killed
  unsigned cpuSeconds = 30;
  unsigned memoryMegabytes = 1024;  // address space; 0: no limit (sanitizer builds need that)
  unsigned openFiles = 64;
};

struct Verdict {
  bool verified = false;
  int32_t score = 0;  // the replayed score
  int32_t frames = 0;
  std::string reason;      // why not: one line of printable ASCII
  bool cancelled = false;  // the server is stopping: no verdict
};

// Reads the verifier's exit status and output into a verdict. `status` is as
// waitpid gives it; `timedOut` when it was killed for its time.
Verdict readVerdict(int status, bool timedOut, std::string_view output);

// Runs the verifier once over the replay's bytes. Once `cancel` is set the
// verifier is killed and the verdict is a cancelled one.
Verdict verifyReplayBytes(const VerifierSettings& settings, std::string_view replay,
                          const std::atomic<bool>* cancel = nullptr);

// The verification queue: worker threads take the oldest pending replays from
// the store, verify them and store the verdicts. Replays left pending by an
// earlier run of the server are taken up at start.
class VerifyQueue {
 public:
  VerifyQueue(ScoreStore& store, VerifierSettings settings);
  ~VerifyQueue();  // stops the workers; replays being verified stay pending
  VerifyQueue(const VerifyQueue&) = delete;
  VerifyQueue& operator=(const VerifyQueue&) = delete;

  // A replay was added: wakes a worker.
  void notify();

 private:
  void work();

  ScoreStore& store_;
  VerifierSettings settings_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::atomic<bool> cancel_{false};
  std::set<int64_t> inFlight_;
  std::vector<std::thread> workers_;
};

}  // namespace scored
