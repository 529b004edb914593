/*
 * Splits each line of a file into keyword, words and options, and hands it to a callback that
 * takes the options it knows. Whatever the callback leaves behind is reported as an error, so
 * handlers must remove options through the take methods rather than just look at them. Errors
 * thrown on the way gain their line number here.
 */
#include "source.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace sound {
namespace {

Line parseLine(const std::string& text) {
  Line line;
  std::istringstream stream(text);
  // A sharp sign inside a word belongs to a note.
  for (std::string word; stream >> word && !word.starts_with('#');) {
    const size_t equals = word.find('=');
    if (line.keyword.empty()) {
      line.keyword = word;
    } else if (equals == std::string::npos) {
      line.words.push_back(word);
    } else {
      // Cuts at the first equals sign, so a value may contain more of them; a repeated option
      // keeps its last value.
      line.options[word.substr(0, equals)] = word.substr(equals + 1);
    }
  }
  return line;
}

}  // namespace

const std::string& Line::word(size_t index) const {
  if (index >= words.size()) throw std::runtime_error("too few words after '" + keyword + "'");
  return words[index];
}

std::optional<std::string> Line::takeOptional(const std::string& name) {
  // Extracting the node both reads the option and removes it, which is what the leftover check
  // relies on.
  const auto option = options.extract(name);
  if (!option) return std::nullopt;
  return option.mapped();
}

std::string Line::take(const std::string& name) {
  if (const auto value = takeOptional(name)) return *value;
  throw std::runtime_error("'" + keyword + "' needs the option '" + name + "'");
}

double Line::takeNumber(const std::string& name, double fallback) {
  const auto value = takeOptional(name);
  return value ? parseNumber(*value) : fallback;
}

void readLines(const std::filesystem::path& file, const std::function<void(Line&)>& handle) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot be read");
  std::string text;
  // Blank and comment lines are skipped below but still counted, so numbers match the file as an
  // editor shows it.
  for (int number = 1; std::getline(stream, text); ++number) {
    Line line = parseLine(text);
    if (line.keyword.empty()) continue;
    try {
      handle(line);
      // Only meaningful once the handler has returned and taken what it knows.
      if (!line.options.empty()) {
        throw std::runtime_error("unknown option '" + line.options.begin()->first + "'");
      }
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
  }
}

Words split(const std::string& text, char separator) {
  Words pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

double parseNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Both tests are needed: the first catches text that does not start with a number, the second a
  // tail, as in "12x". Unlike stream input, from_chars ignores the locale, so the decimal sign is
  // always a point.
  if (result.ec != std::errc() || result.ptr != end) {
    throw std::runtime_error("'" + text + "' is not a number");
  }
  return value;
}

}  // namespace sound
