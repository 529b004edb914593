/*
 * Builds each file's bytes completely in memory, then passes them to a single helper that touches
 * the disk, so an encoder failure throws before the output file is opened. The WAV route packs the
 * header and samples by hand from nested chunks. The MP3 route leaves the format to LAME, and
 * sends each LAME result that is a count or an error through one check.
 */
#include "encoding.h"

#include <lame/lame.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace sound {
namespace {

constexpr float MP3_QUALITY = 3;  // From 0, the best, to 9.

// The flush comes before the test because an error met while the destructor empties the buffer
// would go unreported.
void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  // A bare file name has an empty parent path; making it absolute first gives a real directory.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  std::ofstream stream(file, std::ios::binary);
  stream << bytes << std::flush;
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

// The type of the argument decides how many bytes come out, so callers must pass the exact width
// of the field: a uint16_t of 0x0102 gives 02 01.
template <typename Integer>
std::string littleEndian(Integer value) {
  std::string bytes;
  for (size_t byte = 0; byte < sizeof value; ++byte) bytes += static_cast<char>(value >> 8 * byte);
  return bytes;
}

// RIFF wants a pad byte after a body of odd size. None is needed here, as the format takes 16
// bytes and each sample 2.
std::string chunk(const std::string& tag, const std::string& body) {
  return tag + littleEndian(static_cast<uint32_t>(body.size())) + body;
}

int checked(int lameResult) {
  if (lameResult < 0) throw std::runtime_error("LAME failed: " + std::to_string(lameResult));
  return lameResult;
}

}  // namespace

void writeWav(const std::filesystem::path& file, const Audio& mono) {
  constexpr uint16_t PCM = 1, CHANNELS = 1, FRAME_BYTES = 2, BITS = 16;
  const std::string format = littleEndian(PCM) + littleEndian(CHANNELS) +
                             littleEndian<uint32_t>(SAMPLE_RATE) +
                             littleEndian<uint32_t>(SAMPLE_RATE * FRAME_BYTES) +
                             littleEndian(FRAME_BYTES) + littleEndian(BITS);
  std::string data;
  for (const float sample : mono[0]) {
    // Full scale maps 1 to 32767 and -1 to -32767. Nothing clamps here, so samples must already
    // lie in that range.
    data += littleEndian(static_cast<int16_t>(std::lround(sample * INT16_MAX)));
  }
  writeFile(file, chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data)));
}

void writeMp3(const std::filesystem::path& file, const Audio& stereo) {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
  lame_t lame = encoder.get();
  lame_set_in_samplerate(lame, SAMPLE_RATE);
  lame_set_out_samplerate(lame, SAMPLE_RATE);
  lame_set_VBR(lame, vbr_default);
  lame_set_VBR_quality(lame, MP3_QUALITY);
  // LAME takes its settings into account here, so they must be complete by now, and encoding may
  // only start afterwards.
  checked(lame_init_params(lame));

  const auto frames = static_cast<int>(stereo[0].size());
  const int capacity = frames + frames / 4 + LAME_MAXMP3BUFFER;  // LAME's own worst case.
  std::vector<unsigned char> bytes(capacity);
  int size = checked(lame_encode_buffer_ieee_float(lame, stereo[0].data(), stereo[1].data(), frames,
                                                   bytes.data(), capacity));
  // LAME holds back samples until it can fill a frame; flushing appends that remainder behind the
  // bytes already written.
  size += checked(lame_encode_flush(lame, &bytes[size], capacity - size));
  // The first frame was left blank for the header, which is only known now.
  lame_get_lametag_frame(lame, bytes.data(), size);
  writeFile(file, {bytes.begin(), bytes.begin() + size});
}

}  // namespace sound
