/*
 * Parses the edition and language files from bytes that were already read, with no file access of
 * its own.
 */
#include "app/startup_files.h"

#include "platform/platform.h"

std::string firstLineOf(std::span<const uint8_t> bytes) {
  char buf[16] = {};
  size_t pos = 0;
  if (plat::readLineAt(bytes, pos, buf, sizeof buf) < 0) buf[0] = '\0';
  return buf;
}

bool namesThisEdition(const std::string& firstLine) { return firstLine.find("v4trial") != std::string::npos; }
