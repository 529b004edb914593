// Performs a score and mixes its voices into one seamless stereo loop.
#pragma once

#include <filesystem>

#include "audio.h"

namespace sound {

Audio renderTune(const std::filesystem::path& scoreFile, const std::filesystem::path& soundBank);

}  // namespace sound
