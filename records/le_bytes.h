// Little-endian 32-bit integers in byte buffers: every save file stores its
// integers this way, whatever the host's byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

inline void putLe32(std::vector<uint8_t>& out, int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}

// The caller has checked that offset + 4 <= bytes.size().
inline int32_t getLe32(std::span<const uint8_t> bytes, size_t offset) {
  uint32_t bits = 0;
  for (int i = 3; i >= 0; --i) bits = (bits << 8) | bytes[offset + i];
  return static_cast<int32_t>(bits);
}

// Sequential reader over a buffer whose length the caller has checked.
class Le32Reader {
 public:
  explicit Le32Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  int32_t next() {
    const int32_t value = getLe32(bytes_, pos_);
    pos_ += 4;
    return value;
  }
  void copyBytes(void* dest, size_t count) {
    auto* out = static_cast<uint8_t*>(dest);
    for (size_t i = 0; i < count; ++i) out[i] = bytes_[pos_ + i];
    pos_ += count;
  }
  size_t position() const { return pos_; }

 private:
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};
