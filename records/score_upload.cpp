/*
 * Builds the score server's upload queries and sends them as GETs, and downloads and parses one
 * world board into a column of a ranking table. Uploads go through sendScore one board at a time
 * under one shared deadline; each HTTP result is reduced to a NetStatus, which picks the notice to
 * show. A download reaches the table only when the request succeeded and the reply passes
 * isBoardText.
 */
#include "records/score_upload.h"

#include <algorithm>
#include <iterator>

#include "platform/http.h"
#include "records/decimal_text.h"
#include "records/player_name.h"

namespace {

constexpr int kBoardFields = 6;

plat::HttpResult get(const std::string& url, const char* agent, std::string& body,
                     const plat::HttpDeadline* deadline = nullptr) {
  plat::HttpRequest request;
  request.url = url;
  request.userAgent = agent;
  request.deadline = deadline;
  return plat::httpGet(request, body);
}

// Any result not listed, like failed, becomes requestFailed.
NetStatus statusOf(plat::HttpResult result) {
  switch (result) {
    case plat::HttpResult::ok: return NetStatus::ok;
    case plat::HttpResult::noSession: return NetStatus::sessionFailed;
    case plat::HttpResult::failed: break;
  }
  return NetStatus::requestFailed;
}

// Takes the text up to the next `end` (or all that is left) and removes it
// together with `end`.
std::string_view takeField(std::string_view& text, char end) {
  // With no `end` left, substr(0, npos) takes the whole rest and the text becomes empty, so later
  // calls return empty fields.
  const size_t pos = text.find(end);
  std::string_view field = text.substr(0, pos);
  text = pos == std::string_view::npos ? std::string_view() : text.substr(pos + 1);
  return field;
}

template <size_t N>
void storeText(char (&field)[N], std::string_view text) {
  // The zero fill and the copy of at most N - 1 bytes keep the last byte '\0', so the field is
  // always terminated.
  std::fill(field, field + N, '\0');
  std::copy_n(text.data(), std::min(text.size(), N - 1), field);
}

}  // namespace

NetNotice uploadNotice(NetStatus status) {
  switch (status) {
    case NetStatus::ok: return {kUploadDoneText, 60};
    case NetStatus::sessionFailed: return {kConnectFailedText, 60};
    case NetStatus::requestFailed: break;
  }
  // requestFailed, and any other status, shows the open-failure text for 30 frames.
  return {kOpenFailedText, 30};
}

NetNotice downloadNotice(NetStatus status) {
  if (status == NetStatus::ok) return {};
  return {kConnectFailedText, 60};
}

std::string toDecimal(int32_t value) {
  if (value <= 0) return "0";
  std::string digits;
  // Digits are put in front one at a time: 305 gives "5", "05", "305".
  for (; value > 0; value /= 10) digits.insert(digits.begin(), static_cast<char>('0' + value % 10));
  return digits;
}

std::string scoreQuery(const RankTable& table, int board) {
  if (board < 0 || board >= kRankBoards) return {};
  const RankRow& first = table.rows[0];
  // An empty entry still sends the row's character and fps; only name and date are blanked, and
  // the score prints as "0".
  const bool empty = first.score[board] <= 0;
  const std::string_view name = empty ? std::string_view() : rankText(first.playerName[board], kRankNameBytes);
  const std::string_view date = empty ? std::string_view() : rankText(first.date[board], kRankTextBytes);
  const std::string values[] = {
      toDecimal(first.score[board]),
      plat::urlEncode(name),
      toDecimal(first.character[board]),
      toDecimal(first.fps[board]),
      plat::urlEncode(date),
      toDecimal(board),
      versionText,
      "0",
  };
  // Example: score 1200, character 2, fps 61, board 1 gives "1200&NAME&2&61&DATE&1&v0120&0", name
  // and date percent-encoded.
  std::string query = values[0];
  for (size_t i = 1; i < std::size(values); ++i) query += '&' + values[i];
  return query;
}

int sendScore(std::string_view query, NetStatus* why, const plat::HttpDeadline* deadline) {
  std::string url = serverUrl;
  url += scriptName;
  url += query;
  std::string reply;
  const NetStatus status = statusOf(get(url, kUploadAgent, reply, deadline));
  if (why) *why = status;
  return status == NetStatus::ok ? 0 : -1;
}

NetStatus uploadScores() {
  // The three requests share one deadline: the player waits for the upload,
  // not for each request in turn.
  const plat::HttpDeadline deadline;
  for (int board = 0; board < kUploadBoards; ++board) {
    NetStatus status = NetStatus::ok;
    // A failed board returns at once, so later boards are not sent after a failure.
    if (sendScore(scoreQuery(rankTable, board), &status, &deadline) != 0) return status;
  }
  return NetStatus::ok;
}

std::string worldBoardFile(int board) {
  if (board < 0 || board >= kUploadBoards) return {};
  return "velkaro4_t_0" + std::to_string(board) + ".log";
}

bool isBoardText(std::string_view reply) {
  return std::none_of(reply.begin(), reply.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes 0x80 and above pass, so names in a multibyte encoding are accepted.
    return (byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n') || byte == 0x7F;
  });
}

void parseWorldBoard(std::string_view reply, RankTable& table, int board) {
  if (board < 0 || board >= kRankBoards) return;
  std::string_view text = reply.substr(0, kWorldReplyBytes);
  // Anything after a zero byte is ignored.
  text = text.substr(0, text.find('\0'));
  for (RankRow& row : table.rows) {
    std::string_view fields[kBoardFields];
    // Commas are searched across line ends, so each row's fields come from wherever the previous
    // row's sixth field ended.
    for (int f = 0; f < kBoardFields - 1; ++f) fields[f] = takeField(text, ',');
    fields[kBoardFields - 1] = takeField(text, '\n');
    row.score[board] = leadingDecimal(fields[0]);
    storeText(row.playerName[board], fields[1]);
    row.character[board] = leadingDecimal(fields[2]);
    row.fps[board] = leadingDecimal(fields[3]);
    storeText(row.date[board], fields[4]);
    storeText(row.note[board], fields[5]);
  }
}

int downloadWorldBoard(RankTable& table, int board) {
  const std::string file = worldBoardFile(board);
  if (file.empty()) return -1;
  std::string reply;
  // The board index was checked by worldBoardFile, so parseWorldBoard only sees 0..2; on any
  // failure the table is left as it was.
  if (get(serverUrl + file, kDownloadAgent, reply) != plat::HttpResult::ok || !isBoardText(reply)) return -1;
  parseWorldBoard(reply, table, board);
  return 0;
}
