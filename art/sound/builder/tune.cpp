#include "tune.h"

#include "mastering.h"
#include "score.h"

namespace sound {

Audio renderTune(const std::filesystem::path& scoreFile, const std::filesystem::path& soundBank) {
  const Score score = readScore(scoreFile);
  Audio mix;
  // Each voice is measured on its own, so the balance holds whichever instrument plays it.
  for (const auto& [name, voice] : score.voices) {
    Audio track = perform(voice.performance, soundBank);
    amplify(track, voice.level - sustainedLoudness(track));
    mixInto(mix, track);
  }
  amplify(mix, score.loudness - sustainedLoudness(mix));
  return master(std::move(mix), score.length);
}

}  // namespace sound
