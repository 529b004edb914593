// Writes finished sound in the two formats that the game loads.
#pragma once

#include <filesystem>

#include "audio.h"

namespace sound {

// Mono, 16 bits.
void writeWav(const std::filesystem::path& file, const Audio& mono);

// With the header that tells a decoder how much padding to drop, so that a loop has no gap.
void writeMp3(const std::filesystem::path& file, const Audio& stereo);

}  // namespace sound
