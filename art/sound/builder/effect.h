// Turns a recipe, a short list of layered tones, noises and notes, into a mono sound effect.
#pragma once

#include <filesystem>

#include "audio.h"

namespace sound {

Audio renderEffect(const std::filesystem::path& recipe, const std::filesystem::path& soundBank);

}  // namespace sound
