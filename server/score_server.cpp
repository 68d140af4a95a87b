#include "server/score_server.h"

#include <array>
#include <chrono>
#include <thread>

#include "server/board_pages.h"

namespace scored {

namespace {

// Uploads and board reads are tiny; a client that stalls is dropped.
constexpr time_t kIoTimeoutSeconds = 5;
constexpr size_t kMaxBodyBytes = 1024;
constexpr size_t kWorkerThreads = 16;

int64_t secondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void sendText(httplib::Response& response, int status, const std::string& text) {
  response.status = status;
  response.set_content(text, "text/plain; charset=utf-8");
}

int boardOf(const httplib::Request& request) { return request.matches[1].str()[0] - '0'; }

}  // namespace

ScoreServer::ScoreServer(ScoreStore& store) : store_(store) {
  http_.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  http_.set_read_timeout(kIoTimeoutSeconds, 0);
  http_.set_write_timeout(kIoTimeoutSeconds, 0);
  http_.set_payload_max_length(kMaxBodyBytes);
  // Answers go out at once, not after the peer's delayed acknowledgement.
  http_.set_tcp_nodelay(true);
  http_.set_default_headers({{"X-Content-Type-Options", "nosniff"}, {"Cache-Control", "no-store"}});

  http_.Get("/save_velkaro4_t.cgi", [this](const httplib::Request& request, httplib::Response& response) {
    handleUpload(request, response);
  });
  http_.Get(R"(/velkaro4_t_0([0-2])\.log)", [this](const httplib::Request& request, httplib::Response& response) {
    // Shift-JIS, as the game uploaded the texts.
    response.set_content(boardLog(store_.board(boardOf(request))), "text/plain; charset=Shift_JIS");
  });
  http_.Get(R"(/boards/([0-2])\.json)", [this](const httplib::Request& request, httplib::Response& response) {
    const int board = boardOf(request);
    response.set_content(boardJson(board, store_.board(board)), "application/json; charset=utf-8");
  });
  http_.Get("/", [this](const httplib::Request&, httplib::Response& response) {
    std::array<std::vector<Entry>, kBoards> boards;
    for (int board = 0; board < kBoards; ++board) boards[board] = store_.board(board);
    // The page runs no script and loads nothing; say so to the browser too.
    response.set_header("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'");
    response.set_content(boardsPage(boards), "text/html; charset=utf-8");
  });
}

void ScoreServer::handleUpload(const httplib::Request& request, httplib::Response& response) {
  // The raw query: the game's values are separated by '&' and percent-encoded
  // one by one, so they are split before anything is decoded.
  const size_t mark = request.target.find('?');
  if (mark == std::string::npos) return sendText(response, 400, "refused: no query\n");
  std::string why;
  const std::optional<Upload> upload = parseUpload(std::string_view(request.target).substr(mark + 1), &why);
  if (!upload) return sendText(response, 400, "refused: " + why + "\n");
  // The game uploads its empty boards as score 0: acknowledged, nothing to keep.
  if (upload->score > 0 && !store_.add(*upload, secondsNow())) return sendText(response, 500, "not stored\n");
  sendText(response, 200, "OK\n");
}

int ScoreServer::bind(const std::string& host, int port) {
  if (port == 0) return http_.bind_to_any_port(host);
  return http_.bind_to_port(host, port) ? port : -1;
}

bool ScoreServer::serve() {
  serving_ = true;
  const bool ok = stopRequested_ || http_.listen_after_bind();
  finished_ = true;
  return ok;
}

void ScoreServer::stop() {
  std::lock_guard lock(stopMutex_);
  if (stopRequested_.exchange(true)) return;
  // The listener can be stopped only once it runs; serve() may just be
  // starting it.
  while (serving_ && !finished_) {
    if (http_.is_running()) {
      http_.stop();
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace scored
