/*
 * Builds paths into the language folder and reads text lines from a LineSource, either an open
 * file or a byte buffer held in memory. readTextLines is the shared reader: it stops at the
 * source's end or at a line that is exactly "EOF", skips "//" lines, keeps or drops empty lines as
 * asked, and stops early once the sink returns false. readLangTextFile opens the file, runs that
 * reader over read_text_line and closes the file.
 */
#include "frontend/text_file.h"

#include <cstring>

#include "assets/fixed_labels.h"
#include "assets/language.h"
#include "frontend/text.h"
#include "platform/platform.h"
#include "platform/sjis.h"

std::string langPath(std::string_view name) { return "lang\\" + languageFolder + "\\" + std::string(name); }

int read_text_line(int file, char* buffer) { return plat::fileReadLine(file, buffer, text::kLineBuffer); }

LineSource bufferLines(std::string_view bytes) {
  // pos is captured by value in a mutable lambda, so each call goes on from where the last one
  // stopped.
  return [bytes, pos = size_t{0}](char* buffer, int size) mutable {
    return plat::readLineAt({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, pos, buffer, size);
  };
}

void readTextLines(const LineSource& source, EmptyLines empty, const LineSink& take) {
  char buffer[text::kLineBuffer];
  for (;;) {
    // Clearing the first byte makes a source that writes nothing count as an empty line.
    buffer[0] = '\0';
    const int got = source(buffer, text::kLineBuffer);
    if (got < 0) return;
    buffer[text::kLineBuffer - 1] = '\0';  // a misbehaving source cannot run past the buffer
    const std::string line(buffer, strnlen(buffer, text::kLineBuffer));
    if (line == "EOF") return;
    if (line.starts_with("//")) continue;
    if (line.empty() && empty == EmptyLines::kSkip) continue;
    if (!take(line)) return;
  }
}

bool readLangTextFile(std::string_view name, EmptyLines empty, const LineSink& take) {
  const std::string path = langPath(name);
  const int file = plat::fileOpen(path.c_str());
  if (file == 0) {
    plat::messageBox(path.c_str(), fixedLabel(labels::kCannotRead).c_str());
    return false;
  }
  // The size argument is ignored; read_text_line always reads with text::kLineBuffer.
  readTextLines([file](char* buffer, int) { return read_text_line(file, buffer); }, empty, take);
  plat::fileClose(file);
  return true;
}
