/*
 * Sends a replay to the verification server and waits for its verdict, with a small scanner for
 * the flat JSON the server returns. uploadReplayForVerdict posts the bytes and needs status 202
 * with a JSON that holds a positive id and a status. It then polls that replay's JSON until it
 * reads verified or rejected or the deadline passes. readServerReplayState parses each answer
 * through valueAt, numberMember and textMember.
 */
#include "records/replay/replay_verdict.h"

#include <chrono>
#include <cstdlib>

#include "platform/http.h"
#include "records/player_name.h"

namespace {

constexpr const char* kReplayAgent = "velkaro_04_110";

// Where the value of "key": begins in a flat JSON object; npos when absent.
size_t valueAt(std::string_view json, std::string_view key) {
  const std::string quoted = "\"" + std::string(key) + "\"";
  size_t at = json.find(quoted);
  if (at == std::string_view::npos) return at;
  at += quoted.size();
  while (at < json.size() && (json[at] == ' ' || json[at] == ':')) ++at;
  return at < json.size() ? at : std::string_view::npos;
}

std::optional<int64_t> numberMember(std::string_view json, std::string_view key) {
  size_t at = valueAt(json, key);
  if (at == std::string_view::npos) return std::nullopt;
  const bool negative = json[at] == '-';
  if (negative) ++at;
  int64_t value = 0;
  size_t digits = 0;
  // At most 12 digits are read, so the value stays far below the int64 limit; further digits, a
  // fraction or an exponent are left unread. A lone minus sign gives nullopt.
  for (; at < json.size() && json[at] >= '0' && json[at] <= '9' && digits < 12; ++at, ++digits)
    value = value * 10 + (json[at] - '0');
  if (digits == 0) return std::nullopt;
  return negative ? -value : value;
}

// A string member; escapes other than \" and \\ and characters outside
// printable ASCII come out as '?'. At most 300 characters are kept.
std::optional<std::string> textMember(std::string_view json, std::string_view key) {
  size_t at = valueAt(json, key);
  if (at == std::string_view::npos || json[at] != '"') return std::nullopt;
  std::string out;
  for (++at; at < json.size(); ++at) {
    char c = json[at];
    if (c == '"') return out;
    if (c == '\\') {
      if (++at >= json.size()) break;
      c = json[at];
      if (c == 'u') at = std::min(at + 4, json.size() - 1);
      if (c != '"' && c != '\\') c = '?';
    } else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
      c = '?';
    }
    // Past 300 characters the scan still runs on to the closing quote, so a long value is cut
    // rather than rejected.
    if (out.size() < 300) out += c;
  }
  return std::nullopt;  // no closing quote
}

}  // namespace

std::optional<ServerReplayState> readServerReplayState(std::string_view json) {
  const std::optional<int64_t> id = numberMember(json, "id");
  std::optional<std::string> status = textMember(json, "status");
  // An id of 0 or below, or no status string, makes the whole answer unusable.
  if (!id || *id <= 0 || !status) return std::nullopt;
  ServerReplayState state;
  state.id = *id;
  state.status = std::move(*status);
  // A missing score is 0; a larger number is narrowed to int32.
  state.score = static_cast<int32_t>(numberMember(json, "score").value_or(0));
  state.reason = textMember(json, "reason").value_or("");
  return state;
}

ReplayUploadResult uploadReplayForVerdict(std::string_view bytes, const std::function<void(int)>& sleepMs) {
  ReplayUploadResult result;
  if (serverUrl.empty()) {
    result.why = "no server address (save\\url.txt)";
    return result;
  }
  plat::HttpRequest post;
  post.url = serverUrl + "replays";
  post.userAgent = kReplayAgent;
  std::string reply;
  long status = 0;
  plat::httpPost(post, "application/octet-stream", bytes, reply, &status);
  // Any status other than 202, or a 202 whose reply lacks a usable id and status, counts as not
  // accepted.
  const std::optional<ServerReplayState> accepted = status == 202 ? readServerReplayState(reply) : std::nullopt;
  if (!accepted) {
    // A 400 or 413 means the file itself was refused and is reported as rejected. Every other
    // failure sets only why.
    if (status == 400 || status == 413) {
      result.outcome = UploadOutcome::rejected;
      result.state.reason = "the server refused the file";
    } else {
      result.why = status == 0     ? "no answer from " + post.url
                   : status == 429 ? std::string("the server takes no more uploads from here for now")
                   : status == 503 ? std::string("the server is busy")
                                   : "the server answered " + std::to_string(status);
    }
    return result;
  }
  result.state = *accepted;
  // Forced to pending so that only a verdict read back from the replay's own JSON can end the
  // loop.
  result.state.status = "pending";
  plat::HttpRequest ask;
  ask.url = serverUrl + "replays/" + std::to_string(accepted->id) + ".json";
  ask.userAgent = kReplayAgent;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kVerdictWaitMs);
  // The upload's answer gives the id alone (a replay sent before may already
  // have its verdict): the score and reason come from the replay's own JSON.
  for (bool first = true;; first = false) {
    // The first GET goes out at once; each later one waits kVerdictPollMs through the caller's
    // sleepMs.
    if (!first) sleepMs(kVerdictPollMs);
    // A failed GET or an unparsable reply keeps the last state, so one lost poll does not end the
    // wait.
    if (plat::httpGet(ask, reply) == plat::HttpResult::ok) {
      if (const std::optional<ServerReplayState> state = readServerReplayState(reply)) result.state = *state;
    }
    if (result.state.status == "verified") {
      result.outcome = UploadOutcome::verified;
      return result;
    }
    if (result.state.status == "rejected") {
      result.outcome = UploadOutcome::rejected;
      return result;
    }
    // Checked after each poll, so at least one GET is made even if the deadline has already
    // passed.
    if (std::chrono::steady_clock::now() >= deadline) {
      result.why = "no verdict within a minute (replay " + std::to_string(accepted->id) + ")";
      return result;
    }
  }
}
