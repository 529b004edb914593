/*
 * Reads a score from top to bottom in one pass, keeping the tempo, phrases and current section as
 * state that later lines build on. Text is first cut into bars, then laid out as events timed in
 * bars, and only then turned into seconds, velocities and keys. A voice or phrase must therefore
 * be defined above its first use, and a section opened before any part. Each section starts where
 * the one before it ended.
 */
#include "score.h"

#include <cctype>
#include <cmath>
#include <random>

#include "harmony.h"
#include "source.h"

namespace sound {
namespace {

constexpr double DEFAULT_GATE = 0.95;
constexpr int VELOCITY = 84;
constexpr int ON_BEAT_STRESS = 6;
// Taken together the velocities stay within MIDI's 1 to 127: at most 84 + 6 + 20 = 110, at least
// 84 - 20 - 8 = 56.
constexpr int ACCENT = 20;

// No player strikes twice with the same force.
constexpr unsigned VELOCITY_SPREAD = 9;

// Each bar is shared equally among its steps.
using Bars = std::vector<Words>;

// A step together with the ties that follow it, timed in bars from the start of its section.
struct Event {
  std::string text;
  double start;
  double end;
};

// Lays `bars` out over `barCount` bars, repeating them as often as they fit.
std::vector<Event> layOut(const Bars& bars, size_t barCount) {
  // A count of zero means that no section is open yet. `bars` is never empty, since the reader of
  // bars refuses that, so the modulo is sound.
  if (barCount == 0 || barCount % bars.size() != 0) {
    throw std::runtime_error(std::to_string(bars.size()) + " bars do not fit the section's " +
                             std::to_string(barCount) + " bars of chords");
  }
  std::vector<Event> events;
  for (size_t bar = 0; bar < barCount; ++bar) {
    const Words& steps = bars[bar % bars.size()];
    const auto timeOf = [&](size_t step) {
      return static_cast<double>(bar) +
             static_cast<double>(step) / static_cast<double>(steps.size());
    };
    for (size_t step = 0; step < steps.size(); ++step) {
      // In the bar "C4 - . E4" the tie stretches C4 from 0 to 0.5, the rest takes 0.5 to 0.75 and
      // E4 the remainder. A tie may also open a bar and so carry a note across the bar line.
      if (steps[step] != "-") events.push_back({steps[step], timeOf(step)});
      if (events.empty()) throw std::runtime_error("a tie needs a note before it");
      events.back().end = timeOf(step + 1);
    }
  }
  // Rests are dropped only now: while they are in the list, a tie after a rest lengthens the rest
  // and not the note before it.
  std::erase_if(events, [](const Event& event) { return event.text == "."; });
  return events;
}

// Removes the accent mark from the end of a step; returns what it adds to the velocity.
int takeAccent(std::string& text) {
  const int accent = text.ends_with('!') ? ACCENT : text.ends_with('?') ? -ACCENT : 0;
  if (accent != 0) text.pop_back();
  return accent;
}

// Builds a score line by line.
class ScoreReader {
 public:
  void read(Line& line) {
    if (line.keyword == "tempo") {
      readTempo(line);
    } else if (line.keyword == "loudness") {
      score_.loudness = parseNumber(line.word(0));
    } else if (line.keyword == "voice") {
      readVoice(line);
    } else if (line.keyword == "phrase") {
      readPhrase(line);
    } else if (line.keyword == "section") {
      startSection(readBars(line.words));
    } else {
      // Any other keyword must be the name of a voice declared earlier.
      addPart(lookUp(score_.voices, line.keyword, "voice"), readBars(line.words));
    }
  }

  const Score& score() const { return score_; }

 private:
  void readTempo(Line& line) {
    // Beats per minute become seconds per beat: 120 gives 0.5. A tempo line belongs ahead of the
    // section it governs, because the section's length is fixed when it opens while its parts use
    // the tempo in force when they are read.
    beatTime_ = 60 / parseNumber(line.word(0));
    beatsPerBar_ = line.takeNumber("beats", beatsPerBar_);
    swing_ = line.takeNumber("swing", swing_);
  }

  void readVoice(Line& line) {
    // Declaring a voice again keeps its notes, pan and reverb unless the line changes them, but
    // level, gate, low and octave go back to their defaults.
    Voice& voice = score_.voices[line.word(0)];
    voice.performance.instrument = Instrument::named(line.word(1));
    voice.performance.pan = line.takeNumber("pan", voice.performance.pan);
    voice.performance.reverb = line.takeNumber("reverb", voice.performance.reverb);
    voice.level = line.takeNumber("level", 0);
    voice.gate = line.takeNumber("gate", DEFAULT_GATE);
    voice.low = parseKey(line.takeOptional("low").value_or("C3"));
    voice.transposition = static_cast<int>(line.takeNumber("octave", 0)) * OCTAVE;
  }

  void readPhrase(const Line& line) {
    // The key keeps its "$" so that it matches the word used in bars. Further lines for the same
    // phrase add to its end.
    Bars& phrase = phrases_["$" + line.word(0)];
    const Bars bars = readBars({line.words.begin() + 1, line.words.end()});
    phrase.insert(phrase.end(), bars.begin(), bars.end());
  }

  Bars readBars(const Words& words) const {
    // A bar is always open for the next word, and those left empty are erased at the end, so a
    // leading, trailing or doubled "|" adds nothing. A phrase always fills whole bars: "C4 $a D4"
    // gives a bar of C4, the bars of $a, then a bar of D4.
    Bars bars(1);
    for (const std::string& word : words) {
      if (word.starts_with('$')) {
        const Bars& phrase = lookUp(phrases_, word, "phrase");
        bars.insert(bars.end(), phrase.begin(), phrase.end());
        bars.emplace_back();
      } else if (word == "|") {
        bars.emplace_back();
      } else {
        bars.back().push_back(word);
      }
    }
    std::erase(bars, Words());
    if (bars.empty()) throw std::runtime_error("expected at least one bar");
    return bars;
  }

  void startSection(const Bars& chords) {
    barCount_ = chords.size();
    chords_.clear();
    for (const Event& event : layOut(chords, barCount_)) {
      chords_.emplace(event.start, Chord(event.text));
    }
    // The chord lookup steps back from the first later chord, so there must be one at 0 to step
    // back to.
    if (!chords_.contains(0)) throw std::runtime_error("a section must open with a chord");
    // The new start has to be stored first, because the conversion to seconds on the next line
    // adds it.
    sectionStart_ = score_.length;
    score_.length = secondsAt(static_cast<double>(barCount_));
  }

  void addPart(Voice& voice, const Bars& bars) {
    for (Event& event : layOut(bars, barCount_)) {
      // The accent must come off before the text is split into names. The velocity is drawn once
      // per step, so notes joined by "+" share it.
      const int velocity = velocityAt(event.start) + takeAccent(event.text);
      const double start = secondsAt(event.start);
      const double length = (secondsAt(event.end) - start) * voice.gate;
      for (const std::string& name : split(event.text, '+')) {
        for (const int key : keysOf(name, voice, event.start)) {
          voice.performance.notes.push_back({start, length, key, velocity});
        }
      }
    }
  }

  std::vector<int> keysOf(const std::string& name, const Voice& voice, double bar) const {
    if (voice.performance.instrument.isDrumKit()) return {drumKey(name)};
    // Transposition applies to notes written by name; chord patterns get their register from `low`
    // instead.
    if (std::isupper(name[0])) return {parseKey(name) + voice.transposition};
    // A step that starts exactly with a chord gets that chord, as upper_bound passes over equal
    // keys. Equal positions compare equal even from different divisions, since 1/3 and 2/6 round
    // to the same double.
    return std::prev(chords_.upper_bound(bar))->second.keys(name, voice.low);
  }

  int velocityAt(double bar) {
    // The tolerance absorbs rounding when a bar is divided into steps such as thirds.
    const bool isOnBeat = std::abs(std::remainder(bar * beatsPerBar_, 1)) < 1e-6;
    return VELOCITY + (isOnBeat ? ON_BEAT_STRESS : 0) -
           static_cast<int>(random_() % VELOCITY_SPREAD);
  }

  // Swing delays the middle of each beat most, and the beat itself not at all.
  double secondsAt(double bar) const {
    const double beat = bar * beatsPerBar_;
    // With a swing of 0.2, beat 1.25 is 0.25 from a whole beat and moves by 0.1, while beat 1.5
    // moves by the full 0.2. Swing has to stay below 0.5 for later steps to keep sounding later.
    const double delay = swing_ * 2 * std::abs(std::remainder(beat, 1));
    return sectionStart_ + (beat + delay) * beatTime_;
  }

  Score score_;
  std::map<std::string, Bars> phrases_;
  // Left at its default seed, so the same score yields the same velocities on every run.
  std::mt19937 random_;
  double beatTime_ = 0.5;
  double beatsPerBar_ = 4;
  double swing_ = 0;

  // The section being read; its chords are keyed by the bar at which they start.
  double sectionStart_ = 0;
  size_t barCount_ = 0;
  std::map<double, Chord> chords_;
};

}  // namespace

Score readScore(const std::filesystem::path& file) {
  ScoreReader reader;
  readLines(file, [&reader](Line& line) { reader.read(line); });
  if (reader.score().voices.empty()) throw std::runtime_error("has no voices");
  return reader.score();
}

}  // namespace sound
