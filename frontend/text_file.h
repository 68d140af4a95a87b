// Reading the text files of the language folder ("lang\<folder>\<name>"):
// lines up to the end of the file or a line that is exactly "EOF", "//"
// comment lines skipped, and empty lines skipped or kept as the reader wants.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Reads one line into a buffer of `size` bytes (zero-terminated, line end not
// kept); returns the byte count or -1 at the end. plat::fileReadLine has this
// shape; tests feed lines from memory.
using LineSource = std::function<int(char* buffer, int size)>;
// Takes one kept line; returns false once the reader wants no more.
using LineSink = std::function<bool(const std::string& line)>;

enum class EmptyLines { kSkip, kKeep };

// The game path of a language file: "lang\" + languageFolder + "\" + name.
std::string langPath(std::string_view name);

// Reads one line of at most 1023 bytes from an open file; -1 at the end.
int read_text_line(int file, char* buffer);

// The lines of a whole file held in memory, read the way plat::fileReadLine
// reads an open file (LF or CR LF ends a line; a line longer than the buffer
// goes on in the next read). The source keeps a view of `bytes`.
LineSource bufferLines(std::string_view bytes);

// Applies the reading conventions to the lines of `source`.
void readTextLines(const LineSource& source, EmptyLines empty, const LineSink& take);

// Opens a language file, applies the conventions and closes it. A file that
// cannot be opened shows a message box (its path as text, "読み込めません"
// as caption) and returns false; the caller goes on without the text.
bool readLangTextFile(std::string_view name, EmptyLines empty, const LineSink& take);
