/*
 * Renders the stored scores in three forms: a comma-separated list file of the raw uploaded bytes,
 * one HTML page, and JSON for boards, verified runs and single replays. Stored text is Shift-JIS,
 * so every browser-facing path converts it to UTF-8 through a per-thread iconv converter before
 * escaping it for HTML or JSON. boardsPage appends the fixed head, one section per board, the
 * verified-runs intro with one subsection per mode, and the foot, in that order. All the helpers
 * append to the same output string.
 */
#include "server/board_pages.h"

#include <errno.h>
#include <iconv.h>

#include <cstdio>

namespace scored {

namespace {

// Appended for each byte that cannot be shown: invalid Shift-JIS, a control character in HTML, or
// a non-ASCII byte when there is no converter.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
// Indexed by board number; these ids are the targets of the #easy, #normal and #hard navigation
// links in kPageHead.
constexpr const char* kBoardIds[kBoards] = {"easy", "normal", "hard"};

// One CP932 to UTF-8 converter per thread, opened on first use.
class Converter {
 public:
  Converter() : cd_(iconv_open("UTF-8", "CP932")) {}
  ~Converter() {
    if (valid()) iconv_close(cd_);
  }
  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // The output of each iconv call is appended before its result is checked. E2BIG only means the
  // 256-byte buffer filled, so the loop calls iconv again. Any other failure (an invalid or
  // cut-off sequence) costs exactly one input byte: U+FFFD is appended, the byte is skipped and
  // the state is reset. Two single-byte characters followed by a lone lead byte therefore give
  // those two characters and one U+FFFD.
  std::string convert(std::string_view bytes) {
    std::string out;
    char* in = const_cast<char*>(bytes.data());  // iconv's signature; it does not write
    size_t inLeft = bytes.size();
    char buffer[256];
    // The thread's descriptor is reused across calls, so any state left by an earlier call that
    // stopped mid-sequence is cleared first.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    while (inLeft > 0) {
      char* outPos = buffer;
      size_t outLeft = sizeof buffer;
      const size_t rc = iconv(cd_, &in, &inLeft, &outPos, &outLeft);
      out.append(buffer, static_cast<size_t>(outPos - buffer));
      if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
      // An invalid or cut-off sequence: replace one byte and go on after it.
      out += kReplacement;
      ++in;
      --inLeft;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

// Inserts commas from the right end leftward, so each insertion leaves the positions still to
// visit unchanged; a leading minus is not counted as a digit. 1234567 gets commas at 4 and then at
// 1, giving "1,234,567". -1234 gets one at 2, giving "-1,234". 999 is unchanged.
std::string withThousands(int32_t value) {
  std::string digits = std::to_string(value);
  const size_t first = digits[0] == '-' ? 1 : 0;
  for (size_t i = digits.size(); i > first + 3; i -= 3) digits.insert(i - 3, ",");
  return digits;
}

// The text is converted before it is escaped because Shift-JIS trail bytes can fall in the ASCII
// range and the escaper works byte by byte.
void appendHtml(std::string& out, std::string_view bytes) { out += htmlEscape(sjisToUtf8(bytes)); }

// board must lie in 0..kBoards-1, as it indexes kBoardIds directly. Rank is the 1-based position
// in the vector; no sorting happens here. An empty list gives a closed section with a note and no
// table.
void appendBoardSection(std::string& out, int board, const std::vector<Entry>& entries) {
  out += "<section id=\"";
  out += kBoardIds[board];
  out += "\" class=\"board\">\n<h2>";
  out += boardTitle(board);
  out += "</h2>\n";
  if (entries.empty()) {
    out += "<p class=\"empty\">No scores yet.</p>\n</section>\n";
    return;
  }
  out +=
      "<table>\n<thead><tr><th class=\"rank\">#</th><th class=\"name\">Name</th><th class=\"score\">Score</th>"
      "<th class=\"chara\">Character</th><th class=\"fps\">FPS</th><th class=\"date\">Date</th></tr></thead>\n"
      "<tbody>\n";
  int rank = 0;
  for (const Entry& e : entries) {
    out += "<tr><td class=\"rank\">" + std::to_string(++rank) + "</td><td class=\"name\">";
    appendHtml(out, e.name);
    out += "</td><td class=\"score\">" + withThousands(e.score) + "</td><td class=\"chara\">";
    out += htmlEscape(characterName(e.character));
    out += "</td><td class=\"fps\">" + std::to_string(e.fps) + "</td><td class=\"date\">";
    appendHtml(out, e.date);
    out += "</td></tr>\n";
  }
  out += "</tbody>\n</table>\n</section>\n";
}

// The "Stage N" titles of modes from kBoards up get " score attack" appended. The date is escaped
// as stored, without Shift-JIS conversion. A replay link takes the place of the frame-rate column,
// using the same id for the URL and the suggested file name.
void appendVerifiedSection(std::string& out, int mode, const std::vector<StoredReplay>& runs) {
  out += "<section id=\"verified-" + std::to_string(mode) + "\" class=\"verified-mode\">\n<h3>";
  out += modeTitle(mode);
  out += mode >= kBoards ? " score attack</h3>\n" : "</h3>\n";
  if (runs.empty()) {
    out += "<p class=\"empty\">No verified runs yet.</p>\n</section>\n";
    return;
  }
  out +=
      "<table>\n<thead><tr><th class=\"rank\">#</th><th class=\"name\">Name</th><th class=\"score\">Score</th>"
      "<th class=\"chara\">Character</th><th class=\"date\">Date</th><th class=\"replay\">Replay</th></tr></thead>\n"
      "<tbody>\n";
  int rank = 0;
  for (const StoredReplay& r : runs) {
    const std::string id = std::to_string(r.id);
    out += "<tr><td class=\"rank\">" + std::to_string(++rank) + "</td><td class=\"name\">";
    appendHtml(out, r.name);
    out += "</td><td class=\"score\">" + withThousands(r.score) + "</td><td class=\"chara\">";
    out += htmlEscape(characterName(r.character));
    out += "</td><td class=\"date\">" + htmlEscape(r.date) + "</td><td class=\"replay\">";
    out += "<a href=\"/replays/" + id + ".dat\" download=\"velkaro-run-" + id + ".dat\">replay</a></td></tr>\n";
  }
  out += "</tbody>\n</table>\n</section>\n";
}

// Leaves main open for kPageFoot to close. The style rules key on the td and th class names
// written by the section builders, so a class renamed there needs its rule renamed here.
constexpr const char* kPageHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Velkaro４ Hollowfen · World ranking</title>
<style>
:root { color-scheme: dark; }
* { box-sizing: border-box; }
body { margin: 0; background: #0b1020; color: #e6e9f2;
  font: 16px/1.4 system-ui, -apple-system, "Segoe UI", "Noto Sans", "IPAGothic", sans-serif; }
header { padding: 20px 16px 8px; text-align: center;
  background: linear-gradient(180deg, #1c2550 0%, #0b1020 100%); }
h1 { margin: 0; font-size: clamp(1.4rem, 5vw, 2.2rem); letter-spacing: .04em; }
header p { margin: 4px 0 12px; color: #9fb0d9; }
nav { display: flex; justify-content: center; gap: 8px; flex-wrap: wrap; }
nav a { color: #0b1020; background: #ffcf4d; border-radius: 999px; padding: 6px 16px;
  text-decoration: none; font-weight: 600; }
main { max-width: 960px; margin: 0 auto; padding: 8px 12px 24px; }
h2 { margin: 24px 0 8px; font-size: 1.3rem; color: #ffcf4d; border-bottom: 2px solid #2a3668; padding-bottom: 4px; }
table { width: 100%; border-collapse: collapse; table-layout: fixed; font-variant-numeric: tabular-nums; }
th, td { padding: 6px 10px; text-align: left; white-space: nowrap; overflow: hidden; text-overflow: ellipsis; }
th { font-size: .8rem; text-transform: uppercase; letter-spacing: .06em; color: #9fb0d9; }
th.rank { width: 3.2rem; } th.name { width: 24%; } th.score { width: 18%; } th.fps { width: 4.5rem; } th.date { width: 8rem; }
tbody tr:nth-child(odd) { background: #131a33; }
tbody tr:nth-child(-n+3) td.rank { color: #ffcf4d; font-weight: 700; }
td.name { font-weight: 600; white-space: pre; }
.rank, .score, .fps { text-align: right; }
.empty { color: #9fb0d9; font-style: italic; }
h3 { margin: 18px 0 6px; font-size: 1.05rem; color: #e6e9f2; }
.note { color: #9fb0d9; }
code { background: #131a33; padding: 1px 5px; border-radius: 4px; }
form.upload { display: flex; gap: 10px; flex-wrap: wrap; align-items: center; margin: 10px 0;
  padding: 12px; background: #131a33; border-radius: 8px; }
form.upload button { background: #ffcf4d; color: #0b1020; border: 0; border-radius: 999px; padding: 6px 16px;
  font-weight: 600; }
td a { color: #ffcf4d; }
th.replay { width: 6rem; }
footer { text-align: center; color: #6d7aa3; font-size: .85rem; padding: 16px; }
footer a { color: #9fb0d9; }
/* Phones: each entry as two lines, name and score above, the rest below. */
@media (max-width: 600px) {
  thead { display: none; }
  table, tbody { display: block; }
  tr { display: grid; grid-template-columns: 2.2em 1fr auto auto; column-gap: 10px; padding: 6px 8px; }
  td { padding: 0; }
  td.rank { grid-column: 1; grid-row: 1 / span 2; align-self: center; font-size: 1.1em; }
  td.name { grid-column: 2 / span 2; grid-row: 1; font-size: 1.05em; }
  td.score { grid-column: 4; grid-row: 1; font-weight: 700; }
  td.chara, td.fps, td.date { grid-row: 2; font-size: .85em; color: #9fb0d9; }
  td.chara { grid-column: 2; }
  td.fps { grid-column: 3; }
  td.fps::after { content: " fps"; }
  td.date { grid-column: 4; text-align: right; }
}
</style>
</head>
<body>
<header>
<h1>Velkaro４ Hollowfen</h1>
<p>World ranking</p>
<nav><a href="#easy">Easy</a><a href="#normal">Normal</a><a href="#hard">Hard</a><a href="#verified">Verified runs</a></nav>
</header>
<main>
)";

// Leaves the verified section open; boardsPage closes it after the per-mode subsections.
constexpr const char* kVerifiedIntro = R"(<section id="verified" class="verified">
<h2>Verified runs</h2>
<p class="note">Every run listed here was played back by the server from its replay and reached the score it
claims. Download a replay, put it into the game's <code>save</code> folder and watch it with
<code>velkaro --replay save/FILE.dat</code>.</p>
<form class="upload" method="post" action="/replays" enctype="multipart/form-data">
<label>Replay file (<code>save/replay_NN.dat</code>): <input type="file" name="replay" accept=".dat" required></label>
<button type="submit">Upload for verification</button>
</form>
<p class="note">From the game's folder: <code>velkaro --upload-replay save/replay_01.dat</code> uploads a replay and
waits for the verdict.</p>
)";

constexpr const char* kPageFoot = R"(</main>
<footer>Also as JSON: <a href="/boards/0.json">Easy</a> · <a href="/boards/1.json">Normal</a> · <a href="/boards/2.json">Hard</a></footer>
</body>
</html>
)";

}  // namespace

// Each line holds score, name, character, fps, date and id, in that order. appendText turns
// commas, control bytes and DEL into spaces and copies every other byte, Shift-JIS included,
// unchanged. For example, score 1200, name "A,B", character 2, fps 60, date "d" and id 7 give
// "1200,A B,2,60,d,7\n". No entries give an empty string.
std::string boardLog(const std::vector<Entry>& entries) {
  auto appendText = [](std::string& out, std::string_view text) {
    for (char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      out += (byte < 0x20 || byte == 0x7F || c == ',') ? ' ' : c;
    }
  };
  std::string out;
  for (const Entry& e : entries) {
    out += std::to_string(e.score) + ',';
    appendText(out, e.name);
    out += ',' + std::to_string(e.character) + ',' + std::to_string(e.fps) + ',';
    appendText(out, e.date);
    out += ',' + std::to_string(e.id) + '\n';
  }
  return out;
}

// Being thread_local, the converter opens its own descriptor on each thread's first call and keeps
// it there, since the descriptor carries conversion state. Without a descriptor, ASCII bytes are
// copied and each byte from 0x80 up becomes one U+FFFD, so a two-byte character gives two.
std::string sjisToUtf8(std::string_view bytes) {
  thread_local Converter converter;
  if (converter.valid()) return converter.convert(bytes);
  std::string out;  // no converter: ASCII alone survives
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) < 0x80) {
      out += c;
    } else {
      out += kReplacement;
    }
  }
  return out;
}

// Bytes from 0x80 up pass through unchanged, which keeps multi-byte UTF-8 intact. Both quote kinds
// are escaped so the result fits either kind of attribute quoting. Newline and tab count as
// control bytes here and also become U+FFFD.
std::string htmlEscape(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          out += kReplacement;
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string jsonEscape(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F || c == '<' || c == '>' || c == '&') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

std::string_view boardTitle(int board) {
  constexpr std::string_view kTitles[kBoards] = {"Easy", "Normal", "Hard"};
  return board >= 0 && board < kBoards ? kTitles[board] : std::string_view();
}

// Any number outside the table gives an empty view, so the name cell or JSON field is left empty.
std::string_view characterName(int character) {
  constexpr std::string_view kNames[] = {"ノークンディ", "ツクユ", "コロスケ", "マリディ", "リグリグ", "マヒナ"};
  return character >= 0 && character < static_cast<int>(std::size(kNames)) ? kNames[character] : std::string_view();
}

// Board modes reuse the board titles, and the modes after them up to kReplayModes are stages
// counted from 1. With kBoards at 3, mode 3 is "Stage 1" and mode 5 is "Stage 3". Anything else
// gives an empty string.
std::string modeTitle(int mode) {
  if (mode >= 0 && mode < kBoards) return std::string(boardTitle(mode));
  if (mode >= kBoards && mode < kReplayModes) return "Stage " + std::to_string(mode - kBoards + 1);
  return {};
}

// The order matters: kPageHead opens main, and kVerifiedIntro opens a section that only the tag
// after the mode loop closes. With the default empty verified runs, each mode shows its empty
// note.
std::string boardsPage(const std::array<std::vector<Entry>, kBoards>& boards, const VerifiedBoards& verified) {
  std::string out = kPageHead;
  for (int board = 0; board < kBoards; ++board) appendBoardSection(out, board, boards[board]);
  out += kVerifiedIntro;
  for (int mode = 0; mode < kReplayModes; ++mode) appendVerifiedSection(out, mode, verified[mode]);
  out += "</section>\n";
  out += kPageFoot;
  return out;
}

// The rank counter doubles as the separator test, so a comma precedes every entry but the first.
// Text is converted before JSON escaping, since a raw Shift-JIS trail byte equal to a backslash
// would otherwise be escaped as one.
std::string boardJson(int board, const std::vector<Entry>& entries) {
  std::string out = "{\"board\":" + std::to_string(board) + ",\"title\":\"" + std::string(boardTitle(board)) +
                    "\",\"entries\":[";
  int rank = 0;
  for (const Entry& e : entries) {
    if (rank > 0) out += ',';
    out += "{\"rank\":" + std::to_string(++rank);
    out += ",\"name\":\"" + jsonEscape(sjisToUtf8(e.name));
    out += "\",\"score\":" + std::to_string(e.score);
    out += ",\"character\":" + std::to_string(e.character);
    out += ",\"characterName\":\"" + jsonEscape(characterName(e.character));
    out += "\",\"fps\":" + std::to_string(e.fps);
    out += ",\"date\":\"" + jsonEscape(sjisToUtf8(e.date)) + "\"}";
  }
  out += "]}\n";
  return out;
}

std::string verifiedJson(int mode, const std::vector<StoredReplay>& runs) {
  std::string out = "{\"mode\":" + std::to_string(mode) + ",\"title\":\"" + modeTitle(mode) + "\",\"runs\":[";
  int rank = 0;
  for (const StoredReplay& r : runs) {
    if (rank > 0) out += ',';
    out += "{\"rank\":" + std::to_string(++rank);
    out += ",\"id\":" + std::to_string(r.id);
    out += ",\"name\":\"" + jsonEscape(sjisToUtf8(r.name));
    out += "\",\"score\":" + std::to_string(r.score);
    out += ",\"character\":" + std::to_string(r.character);
    out += ",\"characterName\":\"" + jsonEscape(characterName(r.character));
    out += "\",\"date\":\"" + jsonEscape(r.date);
    out += "\",\"frames\":" + std::to_string(r.frames);
    out += ",\"replay\":\"/replays/" + std::to_string(r.id) + ".dat\"}";
  }
  out += "]}\n";
  return out;
}

// The status is mapped by its numeric value, and any value outside 0..2 is reported as "pending".
// The reason and date are escaped as stored.
std::string replayJson(const StoredReplay& r) {
  constexpr const char* kStatus[] = {"pending", "verified", "rejected"};
  const int status = static_cast<int>(r.status);
  std::string out = "{\"id\":" + std::to_string(r.id);
  out += ",\"status\":\"" + std::string(status >= 0 && status < 3 ? kStatus[status] : "pending");
  out += "\",\"mode\":" + std::to_string(r.mode);
  out += ",\"character\":" + std::to_string(r.character);
  out += ",\"name\":\"" + jsonEscape(sjisToUtf8(r.name));
  out += "\",\"score\":" + std::to_string(r.score);
  out += ",\"frames\":" + std::to_string(r.frames);
  out += ",\"date\":\"" + jsonEscape(r.date);
  out += "\",\"reason\":\"" + jsonEscape(r.reason) + "\"}\n";
  return out;
}

}  // namespace scored
