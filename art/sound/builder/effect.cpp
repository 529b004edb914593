/*
 * Renders a sound effect from a recipe, one line at a time. A line either sets the loudness or the
 * loop length, or describes a layer, which is rendered, shaped, levelled, given echoes and added
 * to the shared mix. Levelling and mastering the whole wait for finish, so the settings may stand
 * anywhere in the recipe. finish changes the mix in place and belongs after the last line.
 */
#include "effect.h"

#include "harmony.h"
#include "mastering.h"
#include "sampler.h"
#include "source.h"
#include "synthesiser.h"

namespace sound {
namespace {

constexpr double DEFAULT_LOUDNESS = -16;
constexpr double DEFAULT_ATTACK = 0.004;
// A share of the layer's length: a layer of 0.5 seconds fades over its last 0.15 unless the line
// says otherwise.
constexpr double DEFAULT_RELEASE_SHARE = 0.3;
constexpr double DEFAULT_FALL = 24;
constexpr double DEFAULT_WOBBLE_RATE = 12;
constexpr double DEFAULT_CLANG_RATIO = 3.5;
constexpr double DEFAULT_STEP = 0.07;
constexpr int VELOCITY = 90;
constexpr int ECHO_COUNT = 3;
constexpr double ECHO_LOSS = -11;

// Sampled bells have piercing overtones, which tire the ear in a sound heard again and again.
constexpr double MELLOW_HERTZ = 5000;

// Mixes the layers of a recipe as its lines are read.
class EffectMixer {
 public:
  explicit EffectMixer(std::filesystem::path soundBank) : soundBank_(std::move(soundBank)) {}

  void read(Line& line) {
    if (line.keyword == "loudness") {
      loudness_ = parseNumber(line.word(0));
    } else if (line.keyword == "loop") {
      loopLength_ = parseNumber(line.word(0));
    } else {
      addLayer(line);
    }
  }

  Audio finish() {
    // Must come before the loudness is measured, which reads the first channel.
    if (mix_.empty()) throw std::runtime_error("has no layers");
    // The gain is the target less the measured level: a mix at -22 with a target of -16 is raised
    // by 6 dB.
    amplify(mix_, loudness_ - momentaryLoudness(mix_));
    return master(mix_, loopLength_);
  }

 private:
  void addLayer(Line& line) {
    const double length = parseNumber(line.take("length"));
    Audio layer = {renderSource(line, length)};
    // A sampled instrument brings its own decay.
    const double fall = line.keyword == "play" ? 0 : DEFAULT_FALL;
    shape(layer[0], {.attack = line.takeNumber("attack", DEFAULT_ATTACK),
                     .fall = line.takeNumber("fall", fall),
                     .release = line.takeNumber("release", length * DEFAULT_RELEASE_SHARE),
                     .tremolo = line.takeNumber("tremolo", 0),
                     .tremoloRate = line.takeNumber("tremolo_rate", DEFAULT_WOBBLE_RATE)});
    // Brings the layer to `level` however loud its source was, so levels compare directly between
    // layers. Echoes come later and do not count towards it.
    amplify(layer, line.takeNumber("level", 0) - momentaryLoudness(layer));
    if (const auto delay = line.takeOptional("echo")) addEchoes(layer, parseNumber(*delay));
    // One rendering is added at each listed time, so the repeats are identical, even those of
    // noise.
    for (const std::string& start : split(line.takeOptional("at").value_or("0"), ',')) {
      mixInto(mix_, layer, parseNumber(start));
    }
  }

  Samples renderSource(Line& line, double length) {
    if (line.keyword == "tone") return synthesise(readTone(line), length);
    // Noise lines count up their own seeds from 1, so two alike lines differ from each other but a
    // recipe renders with the same seeds each time.
    if (line.keyword == "noise") return synthesise(readNoise(line), length, ++noiseSeed_);
    if (line.keyword == "play") return playNotes(line, length);
    throw std::runtime_error("unknown keyword '" + line.keyword + "'");
  }

  static Tone readTone(Line& line) {
    return {.wave = waveNamed(line.word(0)),
            .pitch = Glide(line.word(1)),
            .vibrato = line.takeNumber("vibrato", 0),
            .vibratoRate = line.takeNumber("vibrato_rate", DEFAULT_WOBBLE_RATE),
            .clang = line.takeNumber("clang", 0),
            .clangRatio = line.takeNumber("clang_ratio", DEFAULT_CLANG_RATIO)};
  }

  static Noise readNoise(Line& line) {
    return {.band = Glide(line.word(0)),
            .resonance = line.takeNumber("resonance", 1),
            .grains = line.takeNumber("grains", 0)};
  }

  Samples playNotes(Line& line, double length) const {
    Performance performance{.instrument = Instrument::named(line.word(0))};
    const double step = line.takeNumber("step", DEFAULT_STEP);
    const double hold = line.takeNumber("hold", length);
    // Word 0 names the instrument, so word 1 starts at 0 and, at the default step, word 3 at 0.14
    // seconds. A dot plays nothing but still takes up its step, and a plus joins notes that start
    // together.
    for (size_t index = 1; index < line.words.size(); ++index) {
      if (line.words[index] == ".") continue;
      const double start = static_cast<double>(index - 1) * step;
      for (const std::string& name : split(line.words[index], '+')) {
        performance.notes.push_back({start, hold, parseKey(name), VELOCITY});
      }
    }
    // The instrument stands in the centre, so either channel holds all of it.
    Samples samples = perform(performance, soundBank_)[0];
    // Notes that start late may be held past the layer's end. Here they are cut, or a shorter
    // performance is padded with silence.
    samples.resize(toFrames(length));
    Filter mellow(MELLOW_HERTZ);
    for (float& sample : samples) sample = static_cast<float>(mellow.process(sample).low);
    return samples;
  }

  // The echo is a copy, since the layer itself grows with every pass and would feed echoes back
  // into echoes. The loss adds up: a delay of 0.1 gives copies at 0.1, 0.2 and 0.3 seconds, at
  // -11, -22 and -33 dB.
  static void addEchoes(Audio& layer, double delay) {
    Audio echo = layer;
    for (int count = 1; count <= ECHO_COUNT; ++count) {
      amplify(echo, ECHO_LOSS);
      mixInto(layer, echo, count * delay);
    }
  }

  std::filesystem::path soundBank_;
  double loudness_ = DEFAULT_LOUDNESS;
  // Stays empty unless the recipe has a loop line, and is handed to master as it is.
  std::optional<double> loopLength_;
  unsigned noiseSeed_ = 0;
  Audio mix_;
};

}  // namespace

Audio renderEffect(const std::filesystem::path& recipe, const std::filesystem::path& soundBank) {
  EffectMixer mixer(soundBank);
  readLines(recipe, [&mixer](Line& line) { mixer.read(line); });
  return mixer.finish();
}

}  // namespace sound
