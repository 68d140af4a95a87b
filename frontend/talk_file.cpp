/*
 * Reads the talk files into talk records: each non-empty line is cut into fields, five clamped
 * numbers and then the text, with tabs and CR LF pairs cleaned from each field. load_talk_table
 * picks the file for a character, reads it and fills that character's table, which it empties
 * first.
 */
#include "frontend/talk_file.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/fixed_labels.h"
#include "frontend/text.h"
#include "frontend/text_file.h"
#include "platform/platform.h"
#include "platform/sjis.h"

namespace {

// A decimal field as strtol reads it, kept within 32 bits.
int32_t number(const std::string& field) {
  errno = 0;
  // Out-of-range values are clamped rather than wrapped: "3000000000" reads as INT32_MAX.
  const long long v = std::strtoll(field.c_str(), nullptr, 10);
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

TalkRecord recordOf(const std::string& line) {
  std::string buffer = line;
  TalkRecord r;
  int32_t* numbers[] = {&r.talk_id, &r.speaker_row, &r.speaker_column, &r.speaker_shift, &r.side};
  // Fields are taken in this order, each cut from the front of the buffer, so the text is whatever
  // follows the fifth separator up to the next one.
  for (int32_t* n : numbers) *n = number(clean_text(take_field(buffer)));
  r.talk_text = clean_text(take_field(buffer));
  return r;
}

// Any character other than 1 gets the first file; load_talk_table only calls it for valid
// characters.
const char* talkFileName(int c) { return c == 1 ? "text_talk_tukuyu.txt" : "text_talk_nokundhi.txt"; }

}  // namespace

std::vector<TalkRecord> parseTalkTable(std::string_view bytes) {
  std::vector<TalkRecord> records;
  readTextLines(bufferLines(bytes), EmptyLines::kSkip, [&records](const std::string& line) {
    records.push_back(recordOf(line));
    return records.size() < kTalkRecords;
  });
  return records;
}

void load_talk_table(int c) {
  if (c < 0 || c >= kTalkTables) return;
  // Cleared first, so a file that cannot be read leaves the table empty rather than stale.
  talkTables[c].clear();
  const std::string path = langPath(talkFileName(c));
  std::vector<uint8_t> bytes;
  if (!plat::readFile(path.c_str(), bytes)) {
    plat::messageBox(path.c_str(), fixedLabel(labels::kCannotRead).c_str());
    return;
  }
  talkTables[c] = parseTalkTable(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
