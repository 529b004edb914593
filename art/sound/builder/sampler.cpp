/*
 * Renders the notes of one instrument offline through a FluidSynth synth that lives for a single
 * call. Notes become a sorted list of key events, and the synth is then run in stretches: audio up
 * to an event, the event, audio up to the next. After the last event it runs on for the ring-out,
 * and a high-pass cleans the result. Names of instruments and drums are resolved through fixed
 * tables, so an unknown one throws.
 */
#include "sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "source.h"

namespace sound {
namespace {

// The SoundFont convention keeps percussion in bank 128, where the key picks the drum rather than
// a pitch.
constexpr int DRUM_BANK = 128;
constexpr int CHANNEL = 0;
constexpr int PAN_CONTROLLER = 10;
constexpr int CONTROLLER_MAX = 127;
// SoundFont reverb send is counted in tenths of a percent, so 1000 is the whole signal.
constexpr float FULL_REVERB_SEND = 1000;
constexpr double RING_OUT_TIME = 8;

// Some of the bank's samples carry an offset or a rumble.
constexpr double RUMBLE_HERTZ = 30;

const std::map<std::string, Instrument> INSTRUMENTS = {
    {"electric_piano", {0, 4}}, {"celesta", {0, 8}},      {"glockenspiel", {0, 9}},
    {"music_box", {0, 10}},     {"vibraphone", {0, 11}},  {"marimba", {0, 12}},
    {"xylophone", {0, 13}},     {"guitar", {0, 24}},      {"upright_bass", {0, 32}},
    {"finger_bass", {0, 33}},   {"synth_bass", {0, 38}},  {"pizzicato", {0, 45}},
    {"harp", {0, 46}},          {"timpani", {0, 47}},     {"strings", {0, 48}},
    {"slow_strings", {0, 49}},  {"horn", {0, 60}},        {"brass", {0, 61}},
    {"bassoon", {0, 70}},       {"clarinet", {0, 71}},    {"flute", {0, 73}},
    {"ocarina", {0, 79}},       {"square_lead", {0, 80}}, {"saw_lead", {0, 81}},
    {"warm_pad", {0, 89}},      {"kalimba", {0, 108}},    {"drums", {DRUM_BANK, 0}},
};

const std::map<std::string, int> DRUMS = {
    {"kick", 36}, {"rim", 37},  {"snare", 38},    {"hat", 42},  {"tom3", 43},
    {"open", 46}, {"tom2", 47}, {"crash", 49},    {"tom1", 50}, {"shake", 70},
    {"tick", 76}, {"tock", 77}, {"triangle", 81},
};

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

// A key going down or, with no velocity, up.
struct KeyEvent {
  // The order of the fields is the sort order: frame first, then velocity, which puts a release,
  // with its 0, ahead of any strike on the same frame.
  size_t frame;
  int velocity;
  int key;

  auto operator<=>(const KeyEvent&) const = default;
};

// Must be complete before the synth is created, since settings such as the sample rate are read at
// that point.
Settings makeSettings() {
  Settings settings(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
  // The bank is compressed: unpacking only the instrument in use saves seconds on every file.
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.7);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
  fluid_settings_setnum(settings.get(), "synth.reverb.width", 1);
  fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
  return settings;
}

void setUp(fluid_synth_t* synth, const Performance& performance,
           const std::filesystem::path& soundBank) {
  const int font = fluid_synth_sfload(synth, soundBank.c_str(), /*reset_presets=*/0);
  const auto [bank, program] = performance.instrument;
  // The load is tested first, so a failed font id never reaches the program selection.
  if (font == FLUID_FAILED ||
      fluid_synth_program_select(synth, CHANNEL, font, bank, program) == FLUID_FAILED) {
    throw std::runtime_error("cannot load the instrument from " + soundBank.string());
  }
  // Maps -1 to 0, 0 to 63.5, which rounds to the MIDI centre 64, and 1 to 127.
  const auto pan = static_cast<int>(std::lround((performance.pan + 1) / 2 * CONTROLLER_MAX));
  fluid_synth_cc(synth, CHANNEL, PAN_CONTROLLER, pan);
  fluid_synth_set_gen(synth, CHANNEL, GEN_REVERBSEND,
                      static_cast<float>(performance.reverb) * FULL_REVERB_SEND);
  fluid_synth_set_interp_method(synth, CHANNEL, FLUID_INTERP_HIGHEST);
}

// In order of time, releases first, so that a repeated note is not cut off by the one before it.
std::vector<KeyEvent> keyEvents(const std::vector<Note>& notes) {
  // The renderer takes its length from the last event, so an empty list must stop here.
  if (notes.empty()) throw std::runtime_error("an instrument has no notes to play");
  std::vector<KeyEvent> events;
  for (const Note& note : notes) {
    events.push_back({toFrames(note.start), note.velocity, note.key});
    events.push_back({toFrames(note.start + note.length), 0, note.key});
  }
  std::ranges::sort(events);
  return events;
}

}  // namespace

Instrument Instrument::named(const std::string& name) {
  return lookUp(INSTRUMENTS, name, "instrument");
}

bool Instrument::isDrumKit() const { return bank == DRUM_BANK; }

int drumKey(const std::string& name) { return lookUp(DRUMS, name, "drum"); }

Audio perform(const Performance& performance, const std::filesystem::path& soundBank) {
  // Declared before the synth and therefore destroyed after it, as FluidSynth needs the settings
  // to outlive the synth that uses them.
  const Settings settings = makeSettings();
  const Synth synth(new_fluid_synth(settings.get()), delete_fluid_synth);
  setUp(synth.get(), performance, soundBank);

  const std::vector<KeyEvent> events = keyEvents(performance.notes);
  // The events are sorted, so the last one marks the latest frame at which a key changes.
  Audio audio(2, Samples(events.back().frame + toFrames(RING_OUT_TIME)));
  size_t position = 0;
  // The synth's clock moves only when it writes audio, so everything before an event has to be
  // rendered before the event is sent. Events that share a frame ask for a stretch of zero frames
  // in between.
  const auto renderUpTo = [&](size_t frame) {
    // Offset 0 and step 1 on each side keep left and right in separate buffers instead of
    // interleaving them.
    fluid_synth_write_float(synth.get(), static_cast<int>(frame - position), &audio[0][position], 0,
                            1, &audio[1][position], 0, 1);
    position = frame;
  };
  for (const KeyEvent& event : events) {
    renderUpTo(event.frame);
    // In MIDI a note-on with velocity 0 is a release, so one call serves both kinds of event.
    fluid_synth_noteon(synth.get(), CHANNEL, event.key, event.velocity);
  }
  // No key changes any more; this fills the ring-out with decaying notes and reverb.
  renderUpTo(audio[0].size());
  highPass(audio, RUMBLE_HERTZ);
  return audio;
}

}  // namespace sound
