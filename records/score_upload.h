// The score server's two operations: the upload of the first places of the
// Easy, Normal and Hard boards, and the download of one world board.
//
// Upload: one GET per board of serverUrl + scriptName + Q, where Q is eight
// values joined by '&': score, name, character, fps, date, board, version,
// and the digit 0 (each value percent-encoded, plat::urlEncode).
// World board: a GET of serverUrl + "velkaro4_t_0B.log"; the reply is text of
// at most 8191 used bytes, up to 100 lines "score,name,character,fps,date,note\n",
// first place first.
//
// These calls block and draw nothing: the caller shows the "connecting" frame
// before and the notice that goes with the result after (the notices below).
// A failed call changes nothing local: neither the ranking table nor any file.
// While a request waits, plat's HTTP wait hook keeps the window answering.
// Each call (the whole upload, one board's download) ends within one network
// deadline, plat::httpDeadlineMs(); what is not done by then has failed.
//
//   "SCORE UPLOAD":  draw kConnectingText, end the frame;
//                    NetNotice n = uploadNotice(uploadScores());
//                    draw n.text for n.frames frames.
//   "WORLD RANK":    auto world = std::make_unique<RankTable>();
//                    if (downloadWorldBoard(*world, board) != 0) {
//                      draw downloadNotice(NetStatus::requestFailed) ...; close the list
//                    }
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "assets/fixed_labels.h"
#include "records/ranking.h"

namespace plat {
class HttpDeadline;
}

constexpr const char* versionText = "v0120";
constexpr const char* kUploadAgent = "data_up_down";
constexpr const char* kDownloadAgent = "velkaro_04_110";
constexpr int kUploadBoards = 3;           // Easy, Normal and Hard
constexpr size_t kWorldReplyBytes = 8191;  // what is read of a world board reply

// The notices of the network screens, for bitmap font 2 at (16, 16): fixed
// labels (built-in texts), which the screens draw through fixedLabel in the
// player's language.
constexpr const char* kConnectingText = labels::kConnecting;
constexpr const char* kConnectFailedText = labels::kConnectFailed;
constexpr const char* kOpenFailedText = labels::kOpenFailed;
constexpr const char* kUploadDoneText = labels::kUploadDone;

// Why a network call ended as it did.
enum class NetStatus {
  ok,
  sessionFailed,  // the network session could not be opened
  requestFailed,  // the request failed: no server, time-out, wrong answer ...
};

// A notice to show for `frames` frames; text (a fixed label) is nullptr when
// there is none.
struct NetNotice {
  const char* text = nullptr;
  int frames = 0;
};

// After uploadScores: completion for 60 frames, or the failure's notice.
NetNotice uploadNotice(NetStatus status);
// After downloadWorldBoard: nothing on success, the failure's notice otherwise.
NetNotice downloadNotice(NetStatus status);

// The digits of a value without sign or leading zeros, "0" for zero. Only
// non-negative values are ever sent; a negative one gives "0".
std::string toDecimal(int32_t value);

// Q for row 0 of a board (0..9; empty text outside) of the table. An empty
// entry (score 0 or less) is sent as score 0 with an empty name and date.
std::string scoreQuery(const RankTable& table, int board);

// GET serverUrl + scriptName + query; the reply is not read. 0 sent, -1 failed
// (why, if given, says which failure). The request keeps to `deadline`, or
// to a deadline of its own when none is given.
int sendScore(std::string_view query, NetStatus* why = nullptr, const plat::HttpDeadline* deadline = nullptr);

// Sends row 0 of boards 0, 1 and 2 of the local table in that order and stops
// at the first failure; the three requests share one deadline.
NetStatus uploadScores();

// The list file of a board ("velkaro4_t_00.log" ...); empty outside 0..2.
std::string worldBoardFile(int board);

// Whether a reply can be a board: text with no control bytes other than tab,
// carriage return and line feed.
bool isBoardText(std::string_view reply);

// Fills rows 0..99 of one board column (score, name, character, fps, date,
// note) from a reply: the first 8191 bytes up to any zero byte, each line five
// fields ended by ',' and a sixth ended by a line feed; what runs out leaves
// zeros and empty texts. Numbers take their leading decimal digits (anything
// else gives 0), texts are cut to their fields.
void parseWorldBoard(std::string_view reply, RankTable& table, int board);

// Downloads a world board into the board's column of `table` (which the caller
// starts empty). 0 filled, -1 failed: no request for a board outside 0..2, a
// failed request, or a reply that is not board text; the table is then
// unchanged.
int downloadWorldBoard(RankTable& table, int board);
