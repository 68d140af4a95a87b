// The manual, "list_manual.txt" in the language folder: an XML document whose
// element "root" holds one "data" element per entry, in order, each with a
// "title" (the entry's label) and a "comment" (its text; every line feed
// becomes a "#r" break for the window wrapper). The file is outside input:
// whatever it holds, the reader keeps what it can and never fails.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ManualEntry {
  std::string label;
  std::string description;
};

constexpr int kManualEntries = 64;

// The entries of a document: the "data" children of "root" in document
// order, at most 64. A document that is not well-formed XML, or has no
// "root", has none; other elements are passed over; a "data" without a
// "title" or "comment" has an empty label or text.
std::vector<ManualEntry> parseManual(std::string_view xml);

// Reads the manual of the language folder; a missing file gives no entries.
std::vector<ManualEntry> readManual();
