/*
 * Takes a command line apart from left to right by shortening a view of what is left. The readers
 * for numbers and counts build on word, which skips blanks and stops before the next one, while
 * text takes the whole rest. Input that does not fit ends in a CommandError.
 */
#include "drive/arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace drive {
namespace {

constexpr std::string_view BLANKS = " \t";

template <class Number>
bool parse(const std::string& text, Number& value) {
  // The whole word has to be used up, so "12x" is refused although it starts with a number.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string Arguments::word(std::string_view what) {
  // This check also ensures that the search in the next line finds something.
  if (isAtEnd()) throw CommandError(fmt::format("{} is missing", what));
  rest_.remove_prefix(rest_.find_first_not_of(BLANKS));
  std::string found(rest_.substr(0, rest_.find_first_of(BLANKS)));
  rest_.remove_prefix(found.size());
  return found;
}

double Arguments::number(std::string_view what) {
  const std::string found = word(what);
  double value = 0;
  // from_chars accepts "inf" and "nan", which are ruled out here.
  if (parse(found, value) && std::isfinite(value)) return value;
  throw CommandError(fmt::format("{} must be a number, not '{}'", what, found));
}

int Arguments::count(std::string_view what) {
  const std::string found = word(what);
  int value = 0;
  if (parse(found, value) && value >= 0) return value;
  throw CommandError(fmt::format("{} must be a whole number from 0, not '{}'", what, found));
}

// Braces evaluate from left to right, so X is read before Y.
Point Arguments::point() { return {number("X"), number("Y")}; }

std::string Arguments::text(std::string_view what) {
  // The blank that ended the previous word is still there, so a length of 1 means no text.
  if (rest_.size() <= 1) throw CommandError(fmt::format("{} is missing", what));
  return std::string(std::exchange(rest_, {}).substr(1));
}

bool Arguments::isAtEnd() const { return rest_.find_first_not_of(BLANKS) == std::string::npos; }

void Arguments::expectEnd() const {
  if (!isAtEnd()) throw CommandError(fmt::format("too many arguments:{}", rest_));
}

}  // namespace drive
