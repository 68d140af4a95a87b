/*
 * Plays one uploaded replay through the game in a separate, limited process and turns its exit and
 * output into a Verdict, with worker threads doing this for each pending replay in the store.
 * verifyReplayBytes builds a Workspace holding the replay and starts the child with startVerifier.
 * It reads the child's combined output through a pipe until end of file, the deadline or
 * cancellation, kills its process group if needed, reaps it and hands status and output to
 * readVerdict. VerifyQueue's workers share mutex_, which guards stopping_, inFlight_ and the
 * choice of the next replay; verification itself runs with the lock released.
 */
#include "server/verifier.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "server/score_store.h"

namespace scored {

namespace fs = std::filesystem;

namespace {

// Output past this is still read but dropped, so a chatty child never blocks on a full pipe and
// memory stays bounded.
constexpr size_t kOutputCap = 8 * 1024;  // what is kept of the verifier's output
constexpr size_t kReasonCap = 200;
constexpr rlim_t kWrittenFileCap = 1 << 20;  // it writes nothing; a megabyte at most

// One line of printable ASCII: other bytes become '?', runs of blanks one
// space, cut to the cap.
std::string printable(std::string_view text) {
  // The cap is checked before each byte, so the result never exceeds kReasonCap characters; "a
  // \t\nb " gives "a b".
  std::string out;
  for (char c : text) {
    if (out.size() >= kReasonCap) break;
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += (byte > 0x20 && byte < 0x7F) ? c : '?';
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The verifier names the file it read at the start of each line ("save\x: ");
// the name is ours, so it goes.
std::string withoutFileNames(std::string_view output) {
  constexpr std::string_view kPrefix = "save\\replay.dat: ";
  std::string out;
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string_view::npos) end = output.size();
    std::string_view line = output.substr(start, end - start);
    // Lines are joined with "; " and empty ones dropped, so "save\replay.dat: bad\n\nend" becomes
    // "bad; end".
    if (line.substr(0, kPrefix.size()) == kPrefix) line.remove_prefix(kPrefix.size());
    if (!line.empty()) {
      if (!out.empty()) out += "; ";
      out += line;
    }
    start = end + 1;
  }
  return out;
}

// "recorded A, replayed B, F frames" in the verifier's report.
bool readScores(std::string_view output, int32_t& replayed, int32_t& frames) {
  const size_t at = output.find("replayed ");
  if (at == std::string_view::npos) return false;
  long long score = 0, count = 0;
  // At most 64 characters from "replayed " on; both numbers must parse, or the scores are left as
  // they were.
  const std::string rest(output.substr(at, 64));
  if (std::sscanf(rest.c_str(), "replayed %lld, %lld frames", &score, &count) != 2) return false;
  replayed = static_cast<int32_t>(score);
  frames = static_cast<int32_t>(count);
  return true;
}

// A temporary game folder for one verification: links to every entry of the
// game folder but `save`, and a save folder of its own with the language
// setting and the replay. Removed with everything in it (links, not their
// targets) when it goes.
class Workspace {
 public:
  Workspace(const std::string& gameDir, std::string_view replay) {
    std::string pattern = (fs::temp_directory_path() / "velkaro-verify-XXXXXX").string();
    // On failure root_ stays empty, so ok() is false and the destructor removes nothing.
    if (!mkdtemp(pattern.data())) return;
    root_ = pattern;
    std::error_code ec;
    // Errors while linking or copying are swallowed through ec; only writing the replay decides
    // ok().
    for (const fs::directory_entry& entry : fs::directory_iterator(gameDir, ec)) {
      const fs::path name = entry.path().filename();
      if (name == "save") continue;
      fs::create_directory_symlink(fs::absolute(entry.path()), root_ / name, ec);
    }
    fs::create_directory(root_ / "save", ec);
    fs::copy_file(fs::path(gameDir) / "save" / "lang.ini", root_ / "save" / "lang.ini", ec);
    std::ofstream out(root_ / "save" / "replay.dat", std::ios::binary);
    out.write(replay.data(), static_cast<std::streamsize>(replay.size()));
    ok_ = static_cast<bool>(out);
  }
  ~Workspace() {
    std::error_code ec;
    if (!root_.empty()) fs::remove_all(root_, ec);
  }
  bool ok() const { return ok_; }
  const fs::path& root() const { return root_; }

 private:
  fs::path root_;
  bool ok_ = false;
};

void limit(int resource, rlim_t value) {
  // Soft and hard limits are set to the same value, so the child cannot raise them again; passing
  // the CPU-time limit sends SIGXCPU.
  const rlimit r{value, value};
  setrlimit(resource, &r);
}

struct Child {
  pid_t pid = -1;
  int output = -1;
};

// Starts the verifier. Everything the child needs is prepared before the
// fork; after it only async-signal-safe calls run.
Child startVerifier(const VerifierSettings& settings, const fs::path& root) {
  std::string program = settings.program;
  std::string option = "--verify-replay", file = "save\\replay.dat", rootOption = "--root", rootText = root.string();
  char* argv[] = {program.data(), option.data(), file.data(), rootOption.data(), rootText.data(), nullptr};
  // An empty environment: none of the server's variables reach the game.
  char* envp[] = {nullptr};
  int pipeFds[2];
  // Close-on-exec keeps both pipe ends out of the executed program except as the dup2 copies on
  // stdout and stderr, which do not carry the flag.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
  const int devNull = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);                     // its own group, so a kill takes anything it started
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // it does not outlive the server
    // If the server died before prctl took effect, the child is already reparented and would never
    // get the signal, so it quits at once.
    if (getppid() != parent) _exit(127);
    if (devNull < 0 || dup2(devNull, STDIN_FILENO) < 0 || dup2(pipeFds[1], STDOUT_FILENO) < 0 ||
        dup2(pipeFds[1], STDERR_FILENO) < 0 || chdir(rootText.c_str()) != 0)
      _exit(127);
    // Nothing of the server's (database, sockets) stays open in it.
    close_range(3, ~0U, 0);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    limit(RLIMIT_CPU, settings.cpuSeconds);
    if (settings.memoryMegabytes > 0) limit(RLIMIT_AS, static_cast<rlim_t>(settings.memoryMegabytes) << 20);
    limit(RLIMIT_NOFILE, settings.openFiles);
    limit(RLIMIT_FSIZE, kWrittenFileCap);
    limit(RLIMIT_CORE, 0);
    execve(argv[0], argv, envp);
    _exit(127);
  }
  // The parent must drop its write end, or read would never see end of file after the child exits.
  close(pipeFds[1]);
  if (devNull >= 0) close(devNull);
  if (pid < 0) {
    close(pipeFds[0]);
    return {};
  }
  return {pid, pipeFds[0]};
}

}  // namespace

Verdict readVerdict(int status, bool timedOut, std::string_view output) {
  Verdict verdict;
  if (timedOut) {
    verdict.reason = "the replay took longer to verify than allowed";
    return verdict;
  }
  if (WIFSIGNALED(status)) {
    // SIGXCPU comes from the CPU-time limit and SIGKILL from the wall-clock kill, so both count as
    // running out of time.
    verdict.reason = WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL
                         ? "the replay took longer to verify than allowed"
                         : "the verifier failed on this replay (signal " + std::to_string(WTERMSIG(status)) + ")";
    return verdict;
  }
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const std::string said = printable(withoutFileNames(output));
  // Verification needs both exit 0 and a parsable "replayed" line; exit 0 without it falls through
  // to the exit-code message.
  if (code == 0 && readScores(output, verdict.score, verdict.frames)) {
    verdict.verified = true;
    return verdict;
  }
  // Scores are still filled in when present, so a mismatch report carries the replayed score and
  // frame count.
  readScores(output, verdict.score, verdict.frames);
  if (code == 1) {
    verdict.reason = said.empty() ? "the replayed score differs from the recorded one" : said;
  } else if (code == 2) {
    verdict.reason = said.empty() ? "the replay cannot be played" : said;
  } else {
    verdict.reason = "the verifier failed on this replay (exit " + std::to_string(code) + ")";
  }
  return verdict;
}

Verdict verifyReplayBytes(const VerifierSettings& settings, std::string_view replay, const std::atomic<bool>* cancel) {
  Workspace workspace(settings.gameDir, replay);
  if (!workspace.ok()) return {false, 0, 0, "the server could not prepare the verification"};
  const Child child = startVerifier(settings, workspace.root());
  if (child.pid < 0) return {false, 0, 0, "the server could not start the verifier"};

  std::string output;
  bool timedOut = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(settings.timeLimitSeconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                            std::chrono::steady_clock::now());
    // Cancellation is handled like a time-out here so the child gets killed; the cancelled verdict
    // is chosen only after reaping.
    if (left.count() <= 0 || (cancel && *cancel)) {
      timedOut = true;
      break;
    }
    pollfd p{child.output, POLLIN, 0};
    // The wait is at most 100 ms, so cancel is noticed within about that time even when the child
    // is silent.
    if (poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 100))) <= 0) continue;
    char buffer[4096];
    const ssize_t n = read(child.output, buffer, sizeof buffer);
    // End of file, once every writer has closed, or a read error ends the loop.
    if (n <= 0) break;
    if (output.size() < kOutputCap) output.append(buffer, std::min(static_cast<size_t>(n), kOutputCap - output.size()));
  }
  // The negative pid targets the process group the child made for itself, so anything it started
  // dies too.
  if (timedOut) kill(-child.pid, SIGKILL);
  close(child.output);
  int status = 0;
  // The output ended; the exit follows at once (or the kill does its work).
  const auto exitDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Polls without blocking every 2 ms. After 5 seconds the group is killed, reaped with a blocking
  // wait, and the verdict becomes a time-out.
  while (waitpid(child.pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > exitDeadline) {
      kill(-child.pid, SIGKILL);
      waitpid(child.pid, &status, 0);
      timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (cancel && *cancel) return {false, 0, 0, "", true};
  return readVerdict(status, timedOut, output);
}

VerifyQueue::VerifyQueue(ScoreStore& store, VerifierSettings settings) : store_(store), settings_(std::move(settings)) {
  // With no program there are no workers and replays stay pending; a worker count of zero still
  // starts one.
  if (settings_.program.empty()) return;
  for (unsigned i = 0; i < std::max(1u, settings_.workers); ++i) workers_.emplace_back([this] { work(); });
}

VerifyQueue::~VerifyQueue() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so a worker between its stopping_ check and its wait cannot miss the
    // wake-up.
    stopping_ = true;
  }
  // Kills verifiers already running so join does not wait out their time limits.
  cancel_ = true;
  wake_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void VerifyQueue::notify() { wake_.notify_one(); }

void VerifyQueue::work() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // The oldest pending replay that no other worker has.
    std::optional<int64_t> next;
    // Asking for one more id than are in flight leaves room for one not taken by another worker,
    // for example three when two are being verified.
    for (int64_t id : store_.pendingReplays(static_cast<int>(inFlight_.size()) + 1)) {
      if (!inFlight_.count(id)) {
        next = id;
        break;
      }
    }
    if (!next) {
      // Waking each second also picks up replays added without notify.
      wake_.wait_for(lock, std::chrono::seconds(1));
      continue;
    }
    // Marked before unlocking so other workers skip it while this one verifies without the lock.
    inFlight_.insert(*next);
    lock.unlock();
    const std::optional<std::string> bytes = store_.replayBytes(*next);
    const Verdict verdict = bytes ? verifyReplayBytes(settings_, *bytes, &cancel_)
                                  : Verdict{false, 0, 0, "the replay is missing"};
    // A cancelled run stores nothing, leaving the replay pending for the next start.
    if (!verdict.cancelled) store_.setVerdict(*next, verdict.verified, verdict.score, verdict.frames, verdict.reason);
    lock.lock();
    inFlight_.erase(*next);
  }
}

}  // namespace scored
