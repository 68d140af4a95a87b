// The two one-line files start-up reads before anything else: the edition
// file (data\v4_taiken.dat) and the language choice (save\lang.ini). Pure
// functions over a file's bytes, so that the fuzz targets run the very code
// start-up runs.
#pragma once

#include <cstdint>
#include <span>
#include <string>

// The first line of a file as start-up reads it: at most 15 bytes, the line
// end left out; empty for an empty file.
std::string firstLineOf(std::span<const uint8_t> bytes);
// Whether an edition file's first line names this edition (holds "v4trial").
bool namesThisEdition(const std::string& firstLine);
