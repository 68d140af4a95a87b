/*
 * Turns HTTP requests into ScoreStore calls. The engine passes each Request to route(), which
 * picks a handler by method and path and returns the Reply to send. The game's score uploads
 * arrive as a GET query and are stored directly. Replay uploads pass a per-address rate limit, the
 * header check and a cap on pending replays before the store keeps them and the verify queue is
 * woken to play them back. Reads of boards, verified runs and replays go straight to the store,
 * which locks each call. RateLimit locks its own table.
 */
#include "server/score_server.h"

#include <array>
#include <charconv>

#include "server/board_pages.h"

namespace scored {

namespace {

// Wall-clock seconds since the epoch, stored as received_at. The rate limit uses the steady clock
// instead.
int64_t secondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Reply jsonReply(int status, std::string json) {
  Reply reply;
  reply.status = status;
  reply.contentType = "application/json; charset=utf-8";
  reply.body = std::move(json);
  return reply;
}

// The digit of "PREFIX" D "SUFFIX" when `path` is exactly that, with D in
// 0..count-1; -1 otherwise.
int digitBetween(std::string_view path, std::string_view prefix, std::string_view suffix, int count) {
  // With prefix "/boards/", suffix ".json" and count 3, the path "/boards/2.json" gives 2.
  // "/boards/12.json" fails the length check, and "/boards/x.json" yields a digit outside 0..2, so
  // both give -1.
  if (path.size() != prefix.size() + 1 + suffix.size() || path.substr(0, prefix.size()) != prefix ||
      path.substr(prefix.size() + 1) != suffix)
    return -1;
  const int digit = path[prefix.size()] - '0';
  return digit >= 0 && digit < count ? digit : -1;
}

// The id of "/replays/ID.json" or "/replays/ID.dat" (decimal, no sign or
// leading zero), and which of the two; 0 when it is neither.
int64_t replayIdIn(std::string_view path, bool& file) {
  constexpr std::string_view kPrefix = "/replays/";
  if (path.substr(0, kPrefix.size()) != kPrefix) return 0;
  path.remove_prefix(kPrefix.size());
  const size_t dot = path.find('.');
  // At most 18 digits always fit an int64. A leading '0' is refused, so "/replays/0.json" and
  // "/replays/07.json" give 0. The extension is everything after the first dot, so "1.json.x" also
  // fails.
  if (dot == std::string_view::npos || dot == 0 || dot > 18 || path[0] == '0') return 0;
  const std::string_view extension = path.substr(dot);
  if (extension != ".json" && extension != ".dat") return 0;
  file = extension == ".dat";
  int64_t id = 0;
  const auto [end, ec] = std::from_chars(path.data(), path.data() + dot, id);
  // A non-digit before the dot, as in "1a.json", stops from_chars early and gives 0. A leading '-'
  // parses as a negative id, which handleReplay refuses with its id <= 0 check.
  return ec == std::errc() && end == path.data() + dot ? id : 0;
}

}  // namespace

// Keeps, for each key, the times of its events in the last minute, oldest first. With perMinute
// 10, the 11th call within 60 s is refused and not recorded, so refusals do not push the wait
// further out. Once the oldest time is a minute old it drops off, and a call is allowed again.
bool RateLimit::allow(const std::string& key, std::chrono::steady_clock::time_point now) {
  if (perMinute_ == 0) return true;
  const auto window = std::chrono::minutes(1);
  std::lock_guard lock(mutex_);
  // Addresses not seen for a minute are forgotten, so the table stays small.
  if (recent_.size() > 10000) {
    for (auto it = recent_.begin(); it != recent_.end();) {
      it = now - it->second.back() >= window ? recent_.erase(it) : std::next(it);
    }
  }
  auto& times = recent_[key];
  while (!times.empty() && now - times.front() >= window) times.pop_front();
  if (times.size() >= perMinute_) return false;
  times.push_back(now);
  return true;
}

// Members are built in declaration order: settings_ comes before uploads_ and queue_, which read
// it. http_ comes last because its handler calls route(), which uses all the others.
ScoreServer::ScoreServer(ScoreStore& store, ServerSettings settings)
    : store_(store), settings_(std::move(settings)), uploads_(settings_.uploadsPerMinute),
      queue_(std::make_unique<VerifyQueue>(store_, settings_.verifier)),
      http_(settings_.engine, [this](const Request& request) { return route(request); }) {}

ScoreServer::~ScoreServer() = default;

Reply ScoreServer::route(const Request& request) {
  const std::string& path = request.path;
  // Only /replays accepts POST. Every other path answers 405 to it.
  if (request.method == "POST") {
    if (path == "/replays") return handleReplayUpload(request);
    return textReply(405, "only GET here\n");
  }
  // HEAD takes the same routes as GET below.
  if (request.method != "GET" && request.method != "HEAD") return textReply(405, "GET or POST only\n");

  // The game sends its score uploads as GET, so this path is handled among the reads.
  if (path == "/save_velkaro4_t.cgi") return handleUpload(request);
  if (const int board = digitBetween(path, "/velkaro4_t_0", ".log", kBoards); board >= 0) {
    // Shift-JIS, as the game uploaded the texts.
    Reply reply = textReply(200, boardLog(store_.board(board)));
    reply.contentType = "text/plain; charset=Shift_JIS";
    return reply;
  }
  if (const int board = digitBetween(path, "/boards/", ".json", kBoards); board >= 0)
    return jsonReply(200, boardJson(board, store_.board(board)));
  if (const int mode = digitBetween(path, "/verified/", ".json", kReplayModes); mode >= 0)
    return jsonReply(200, verifiedJson(mode, store_.verifiedRuns(mode)));
  // Every path under /replays/ is settled by handleReplay, which answers 404 for ids it cannot
  // parse or find.
  if (path.rfind("/replays/", 0) == 0) return handleReplay(path);
  if (path == "/") {
    // Each board and each mode is read with its own store call under its own lock, so the page is
    // not one snapshot.
    std::array<std::vector<Entry>, kBoards> boards;
    for (int board = 0; board < kBoards; ++board) boards[board] = store_.board(board);
    VerifiedBoards verified;
    for (int mode = 0; mode < kReplayModes; ++mode) verified[mode] = store_.verifiedRuns(mode);
    Reply reply = textReply(200, boardsPage(boards, verified));
    reply.contentType = "text/html; charset=utf-8";
    // The page runs no script and loads nothing; say so to the browser too.
    reply.headers.emplace_back("Content-Security-Policy", kPageSecurityPolicy);
    return reply;
  }
  return textReply(404, "not found\n");
}

Reply ScoreServer::handleUpload(const Request& request) {
  // The raw query: the game's values are separated by '&' and percent-encoded
  // one by one, so they are split before anything is decoded.
  const size_t mark = request.target.find('?');
  if (mark == std::string::npos) return textReply(400, "refused: no query\n");
  std::string why;
  // Only the text after the '?' is passed, still percent-encoded.
  const std::optional<Upload> upload = parseUpload(std::string_view(request.target).substr(mark + 1), &why);
  if (!upload) return textReply(400, "refused: " + why + "\n");
  // The game uploads its empty boards as score 0: acknowledged, nothing to keep.
  if (upload->score > 0 && !store_.add(*upload, secondsNow())) return textReply(500, "not stored\n");
  return textReply(200, "OK\n");
}

Reply ScoreServer::handleReplayUpload(const Request& request) {
  // The rate limit is checked first, so every attempt counts against it, even one refused later as
  // malformed.
  if (!uploads_.allow(request.address, std::chrono::steady_clock::now()))
    return textReply(429, "refused: too many uploads from your address, try again in a minute\n");
  const std::optional<std::string_view> bytes = replayInBody(request.contentType, request.body);
  if (!bytes) return textReply(400, "refused: the form has no file field \"replay\"\n");
  // Files larger than a replay get 413 here. Smaller ones reach readReplayHeader's exact-length
  // check and get 400.
  if (bytes->size() > kReplayBytes) return textReply(413, "refused: a replay file is 216104 bytes\n");
  std::string why;
  const std::optional<ReplayHeader> header = readReplayHeader(*bytes, &why);
  if (!header) return textReply(400, "refused: " + why + "\n");
  // A file sent before keeps its id (and its verdict): it is verified once.
  if (store_.findReplay(*bytes) == 0 && store_.pendingCount() >= static_cast<int64_t>(settings_.queueLimit)) {
    Reply reply = textReply(503, "refused: too many replays are waiting, try again later\n");
    reply.headers.emplace_back("Retry-After", "60");
    return reply;
  }
  const ReplayAdded added = store_.addReplay(*bytes, *header, secondsNow());
  if (added.id == 0) return textReply(500, "not stored\n");
  // Only a new row wakes the verifier. A repeated file keeps its existing row and verdict.
  if (!added.existed) queue_->notify();
  const std::optional<StoredReplay> stored = store_.replay(added.id);
  constexpr const char* kStatus[] = {"pending", "verified", "rejected"};
  // The array is indexed by the stored status 0..2, so resending an already verified file answers
  // "verified". If the row cannot be read back, the answer is "pending".
  const char* status = stored ? kStatus[static_cast<int>(stored->status)] : "pending";
  Reply reply = jsonReply(202, "{\"id\":" + std::to_string(added.id) + ",\"status\":\"" + status + "\"}\n");
  reply.headers.emplace_back("Location", "/replays/" + std::to_string(added.id) + ".json");
  return reply;
}

Reply ScoreServer::handleReplay(const std::string& path) {
  bool file = false;
  const int64_t id = replayIdIn(path, file);
  if (id <= 0) return textReply(404, "not found\n");
  const std::optional<StoredReplay> stored = store_.replay(id);
  if (!stored) return textReply(404, "no such replay\n");
  if (!file) return jsonReply(200, replayJson(*stored));
  // JSON is served for a replay of any status, but the file itself only once it is verified.
  if (stored->status != ReplayStatus::verified) return textReply(404, "only verified replays are served\n");
  const std::optional<std::string> bytes = store_.replayBytes(id);
  if (!bytes) return textReply(404, "no such replay\n");
  Reply reply = textReply(200, *bytes);
  reply.contentType = "application/octet-stream";
  reply.headers.emplace_back("Content-Disposition",
                             "attachment; filename=\"velkaro-run-" + std::to_string(id) + ".dat\"");
  return reply;
}

int ScoreServer::bind(const std::string& host, int port) { return http_.bind(host, port); }

bool ScoreServer::serve() { return http_.serve(); }

void ScoreServer::stop() { http_.stop(); }

}  // namespace scored
