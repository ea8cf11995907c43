/*
 * Turns a mono signal into an Ogg Vorbis stream in memory and back into 16-bit samples. Encoding
 * writes the headers, then feeds the signal in chunks and drains finished pages after each, and at
 * the end marks the stream as complete and flushes the rest. Decoding lets vorbisfile pull bytes
 * from a span through a read callback and collects samples until the stream ends.
 */
#include "tools/sfx/lib/catalogue/OggVorbisFile.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace gb::sfx {
namespace {

// A fixed stream serial number keeps the bytes the same from build to build.
constexpr int kStreamSerial = 0x67624d75;
// Samples handed to libvorbis at a time; a signal of 10000 goes in as 4096, 4096 and 1808.
constexpr std::size_t kChunk = 4096;

// Copies the page at once, because its pointers lead into the stream's own buffers, which later
// libogg calls reuse.
void AppendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// libvorbis's state for one stream, released in one place whatever happens.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;

  // The order matters: the analysis state is built on info, and the block on the analysis state.
  // The quality scale is divided by ten for libvorbis, so 4 is passed as 0.4.
  explicit Encoder(float quality) {
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, kSampleRate, quality / 10.0f);
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "sfxgen");
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, kStreamSerial);
  }
  // Releases in reverse order, so info goes last, after the states that refer to it.
  ~Encoder() {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  // The structs own memory through raw pointers, so a copy would release it twice.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void WriteHeaders(std::vector<std::uint8_t>& out) {
    ogg_packet id, comments, codebooks;
    // The three packets must enter the stream in this order; a decoder needs them all before any
    // audio.
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    // The audio starts on a page of its own, as the format asks.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);
  }

  // Encodes what has been handed over so far into pages.
  void Drain(std::vector<std::uint8_t>& out) {
    ogg_packet packet;
    ogg_page page;
    // Blocks come out only once enough samples have been handed over, so a call may add no page at
    // all; the remainder waits for the next call.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // No packet is taken here because the bitrate layer hands packets out below.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) AppendPage(out, page);
      }
    }
  }

  void Finish(std::vector<std::uint8_t>& out) {
    // Zero samples means the end of the input. It lets libvorbis release the samples it still
    // holds back and mark the last packet, so it must come before the final drain.
    vorbis_analysis_wrote(&dsp, 0);
    Drain(out);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);
  }
};

// vorbisfile reads through these from a span in memory.
struct MemoryReader {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
};

// Works like fread: copies what is left at most and returns whole items. With 100 bytes left and
// 8500 asked for in items of 1, it returns 100, then 0 for the end.
std::size_t ReadMemory(void* into, std::size_t size, std::size_t count, void* source) {
  auto* reader = static_cast<MemoryReader*>(source);
  const std::size_t wanted = size * count;
  const std::size_t n = std::min(wanted, reader->bytes.size() - reader->at);
  std::memcpy(into, reader->bytes.data() + reader->at, n);
  reader->at += n;
  return size == 0 ? 0 : n / size;
}

std::optional<PcmClip> Fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return std::nullopt;
}

}  // namespace

std::vector<std::uint8_t> EncodeOggVorbis(const Signal& mono, float quality) {
  std::vector<std::uint8_t> out;
  Encoder encoder(quality);
  encoder.WriteHeaders(out);
  for (std::size_t from = 0; from < mono.size(); from += kChunk) {
    const std::size_t n = std::min(kChunk, mono.size() - from);
    float** buffer = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(n));
    // Samples beyond full scale are limited to -1..1 before they are encoded.
    for (std::size_t i = 0; i < n; ++i) buffer[0][i] = std::clamp(mono[from + i], -1.0f, 1.0f);
    vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(n));
    encoder.Drain(out);
  }
  encoder.Finish(out);
  return out;
}

std::optional<PcmClip> DecodeOggVorbis(std::span<const std::uint8_t> bytes, std::string* error) {
  MemoryReader reader{bytes};
  // Only reading is provided. Without a seek callback vorbisfile treats the source as a plain
  // forward stream, and without a close callback the span stays the caller's.
  const ov_callbacks callbacks{ReadMemory, nullptr, nullptr, nullptr};
  OggVorbis_File file;
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
    return Fail(error, "not an Ogg Vorbis stream");
  const vorbis_info* info = ov_info(&file, -1);
  PcmClip clip{static_cast<int>(info->rate), info->channels, 16, {}};
  char buffer[8192];
  int section = 0;
  for (;;) {
    // Asks for little-endian, 2-byte, signed samples. The result counts bytes, so 4096 means 2048
    // samples, counted over all channels.
    const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0) break;
    // A negative result is an error: the decoder is released and the samples gathered so far are
    // dropped.
    if (got < 0) {
      ov_clear(&file);
      return Fail(error, "damaged Ogg Vorbis stream");
    }
    const std::size_t samples = static_cast<std::size_t>(got) / 2;
    const std::size_t had = clip.samples.size();
    clip.samples.resize(had + samples);
    std::memcpy(clip.samples.data() + had, buffer, samples * 2);
  }
  ov_clear(&file);
  return clip;
}

}  // namespace gb::sfx
