// The save files end with a check value written as signed decimal ASCII right
// after the binary part, with no separator and nothing after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Appends value in its shortest form, with "-" when negative.
void appendCheckText(std::vector<uint8_t>& out, int32_t value);

// Parses text that is exactly an optional "-" and 1..10 digits within the
// int32 range.
bool parseCheckText(std::span<const uint8_t> text, int32_t& value);

// Splits a file image into its binary part of bodySize bytes and the check
// value after it. False when the file is shorter, or when the rest is not
// exactly an optional "-" and 1..10 digits within the int32 range.
bool splitCheckedFile(std::span<const uint8_t> file, size_t bodySize, std::span<const uint8_t>& body,
                      int32_t& storedCheck);
