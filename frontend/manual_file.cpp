/*
 * Parses the manual's XML with tinyxml2 into label and description pairs, capped at
 * kManualEntries, and reads that XML from the language folder. readManual loads the raw bytes and
 * hands them to parseManual. textOf and withLineBreaks turn each data element's title and comment
 * children into strings. A string is empty when its element or its text is absent.
 */
#include "frontend/manual_file.h"

#include <tinyxml2.h>

#include <cstdint>

#include "frontend/text_file.h"
#include "platform/platform.h"

namespace {

std::string textOf(const tinyxml2::XMLElement* parent, const char* name) {
  const tinyxml2::XMLElement* element = parent->FirstChildElement(name);
  const char* text = element ? element->GetText() : nullptr;
  return text ? text : "";
}

// Every line feed becomes "#r". The parser has already turned CR LF into LF.
std::string withLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') {
      out += "#r";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::vector<ManualEntry> parseManual(std::string_view xml) {
  std::vector<ManualEntry> entries;
  tinyxml2::XMLDocument document;
  // Parse is given the length explicitly, so the view need not end in a terminating zero.
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return entries;
  const tinyxml2::XMLElement* root = document.FirstChildElement("root");
  if (!root) return entries;
  for (const tinyxml2::XMLElement* data = root->FirstChildElement("data");
       data && static_cast<int>(entries.size()) < kManualEntries; data = data->NextSiblingElement("data")) {
    entries.push_back({textOf(data, "title"), withLineBreaks(textOf(data, "comment"))});
  }
  return entries;
}

std::vector<ManualEntry> readManual() {
  std::vector<uint8_t> file;
  if (!plat::readFile(langPath("list_manual.txt").c_str(), file)) return {};
  return parseManual(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()));
}
