// Reads the line format that recipes and scores share: a keyword, then words and `name=value`
// options, with `#` opening a comment. Every error names its file and line.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sound {

using Words = std::vector<std::string>;

// One line of a source file. Options are taken out as they are read, so that one left over is
// known to be misspelt.
struct Line {
  std::string keyword;
  Words words;
  std::map<std::string, std::string> options;

  const std::string& word(size_t index) const;
  std::optional<std::string> takeOptional(const std::string& name);
  std::string take(const std::string& name);
  double takeNumber(const std::string& name, double fallback);
};

void readLines(const std::filesystem::path& file, const std::function<void(Line&)>& handle);

// The pieces of `text` between separators, without the empty ones.
Words split(const std::string& text, char separator);

double parseNumber(const std::string& text);

// Finds `name` in a table of names; `what` tells the author which kind of name was wrong.
template <typename Table>
auto& lookUp(Table& table, const std::string& name, const std::string& what) {
  const auto entry = table.find(name);
  if (entry == table.end()) throw std::runtime_error("unknown " + what + " '" + name + "'");
  return entry->second;
}

}  // namespace sound
