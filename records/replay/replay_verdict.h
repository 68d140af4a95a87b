// Asking the score server to verify a replay: the file goes up with
// POST serverUrl + "replays", which answers {"id":N,"status":"pending"}; then
// serverUrl + "replays/N.json" is asked every half second until its "status"
// is "verified" or "rejected" (with the score the server replayed, or the
// reason), for at most a minute. Every request has the HTTP layer's bounds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What the server said of one replay, read from its JSON.
struct ServerReplayState {
  int64_t id = 0;
  std::string status;  // "pending", "verified", "rejected"
  int32_t score = 0;
  std::string reason;  // printable ASCII only (other bytes become '?')
};

// Reads {"id":N,"status":"...","score":N,"reason":"..."} (other members and
// their order do not matter). nullopt without a positive id and a status.
std::optional<ServerReplayState> readServerReplayState(std::string_view json);

enum class UploadOutcome { verified, rejected, noAnswer };

struct ReplayUploadResult {
  UploadOutcome outcome = UploadOutcome::noAnswer;
  ServerReplayState state;  // the last state the server gave
  std::string why;          // for noAnswer: what went wrong
};

constexpr int kVerdictWaitMs = 60000;
constexpr int kVerdictPollMs = 500;

// Uploads the file's bytes and waits for the verdict. `sleepMs` waits
// between the questions (the tests pass one that does not sleep).
ReplayUploadResult uploadReplayForVerdict(std::string_view bytes, const std::function<void(int)>& sleepMs);
