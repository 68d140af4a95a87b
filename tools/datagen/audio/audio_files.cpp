/*
 * Turns float sample buffers into file bytes and writes them to disk. encodeWav builds the 44-byte
 * RIFF header by hand with the little-endian put helpers, then appends each sample as a clamped
 * 16-bit value. encodeVorbis feeds two channels through libvorbis in 4096-frame chunks and gathers
 * every Ogg page it emits into one vector. Both only return bytes, so writeFile is the separate
 * last step.
 */
#include "tools/datagen/audio/audio_files.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace gen::audio {

namespace {

void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
void putTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// Scales by 32767 after clamping, so -1 gives -32767 and -32768 is never produced; 0.5 gives
// lround(16383.5) = 16384.
int16_t toPcm(float v) {
  const float c = std::clamp(v, -1.0f, 1.0f);
  return static_cast<int16_t>(std::lround(c * 32767.0f));
}

void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<uint8_t> encodeWav(const Samples& mono, int rate) {
  const uint32_t dataBytes = static_cast<uint32_t>(mono.size() * 2);
  std::vector<uint8_t> b;
  b.reserve(44 + dataBytes);
  putTag(b, "RIFF");
  // The RIFF size counts everything after its own field: for 1000 samples dataBytes is 2000, this
  // writes 2036, and the file is 2044 bytes.
  put32(b, 36 + dataBytes);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, rate);
  put32(b, rate * 2);  // bytes per second
  put16(b, 2);         // block align
  put16(b, 16);        // bits per sample
  putTag(b, "data");
  put32(b, dataBytes);
  // The int16 to uint16 cast keeps the two's-complement bits, so put16 writes negative samples
  // correctly in little-endian order.
  for (float v : mono) put16(b, static_cast<uint16_t>(toPcm(v)));
  return b;
}

std::vector<uint8_t> encodeVorbis(const Samples& left, const Samples& right, int rate, float quality, int serial) {
  // Checked before any libvorbis state exists, so this throw needs no cleanup.
  if (left.size() != right.size()) throw std::logic_error("vorbis: channel lengths differ");
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, rate, quality) != 0) {
    vorbis_info_clear(&vi);
    throw std::runtime_error("vorbis: unsupported encoder settings");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_dsp_state vd;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block vb;
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, serial);

  std::vector<uint8_t> out;
  ogg_page page;
  ogg_packet op;
  {
    ogg_packet id, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &id, &comment, &code);
    ogg_stream_packetin(&os, &id);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    // The headers end on their own page so audio starts on a fresh one.
    while (ogg_stream_flush(&os, &page) != 0) appendPage(out, page);
  }

  // Moves every block libvorbis has ready through analysis and bitrate management into the Ogg
  // stream; pageout emits only full pages and leaves the rest for later calls.
  auto drain = [&] {
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &page) != 0) appendPage(out, page);
      }
    }
  };

  constexpr size_t kChunk = 4096;
  for (size_t pos = 0; pos < left.size(); pos += kChunk) {
    const size_t n = std::min(kChunk, left.size() - pos);
    float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
    std::copy_n(left.begin() + pos, n, buf[0]);
    std::copy_n(right.begin() + pos, n, buf[1]);
    vorbis_analysis_wrote(&vd, static_cast<int>(n));
    drain();
  }
  // Writing zero frames marks the end of the stream; the drain and flush after it emit the last
  // partial page. With empty channels the loop above is skipped and only this end marker is
  // encoded.
  vorbis_analysis_wrote(&vd, 0);  // end of stream
  drain();
  while (ogg_stream_flush(&os, &page) != 0) appendPage(out, page);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Checked after the write, so failing to open or failing to write both end up here.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gen::audio
