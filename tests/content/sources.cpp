/*
 * Reduces C++ text to blank-free code plus a list of its string literals, so that tests can ask
 * which literals follow a given piece of code. The constructor leaves one quote in the code for
 * each string literal, and literalsAfter relies on that: the number of quotes before a place is
 * the index of the next literal. readGameSources builds one Source for each .cpp or .h file
 * outside platform/, and allLiterals merges their literals into a set.
 */
#include "content/sources.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::size_t closingQuote(std::string_view text, std::size_t opening) {
  // A backslash takes the character after it along, so an escaped quote does not end the literal.
  std::size_t at = opening + 1;
  while (text.at(at) != text[opening]) at += text[at] == '\\' ? 2 : 1;
  return at;
}

bool isLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

}  // namespace

Source::Source(std::string file, std::string_view text) : file_(std::move(file)) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("//") || rest.starts_with("#include")) {
      // Stops on the line break, which the loop's own step then passes.
      at += std::min(rest.find('\n'), rest.size());
    } else if (rest[0] == '"') {
      const std::size_t end = closingQuote(text, at);
      literals_.emplace_back(rest.substr(1, end - at - 1));
      code_ += '"';
      at = end;
    } else if (rest[0] == '\'' && !isLetterOrDigit(text.at(at - 1))) {  // Not as in 1'000.
      at = closingQuote(text, at);
    } else if (rest[0] != ' ' && rest[0] != '\n') {
      code_ += rest[0];
    }
  }
}

std::vector<std::string> Source::literalsAfter(std::string_view lead) const {
  std::vector<std::string> found;
  const std::string_view code = code_;
  for (std::size_t at = 0; (at = code.find(lead, at)) != std::string_view::npos;) {
    at += lead.size();
    auto literal = literals_.begin() + std::ranges::count(code.substr(0, at), '"');
    int calls = 0;
    int braces = 0;
    for (const char c : code.substr(at)) {
      calls += static_cast<int>(c == '(') - static_cast<int>(c == ')');
      braces += static_cast<int>(c == '{') - static_cast<int>(c == '}');
      if (calls < 0 || braces < 0 || c == ';' || (c == ',' && calls + braces == 0)) break;
      // A literal inside a further call is skipped but still counted below: {"a",g("b"),"c"}
      // yields a and c.
      if (c == '"' && calls == 0) found.push_back(*literal);
      if (c == '"') ++literal;
    }
  }
  return found;
}

std::vector<Source> readGameSources() {
  std::vector<Source> sources;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER)) {
    const std::string file = entry.path().lexically_relative(SOURCE_FOLDER);
    if (file.starts_with("platform/") || !(file.ends_with(".cpp") || file.ends_with(".h")))
      continue;
    std::ostringstream text;
    text << std::ifstream(entry.path()).rdbuf();
    sources.emplace_back(file, text.view());
  }
  return sources;
}

Names allLiterals(const std::vector<Source>& sources) {
  Names literals;
  for (const Source& source : sources) {
    literals.insert(source.literals().begin(), source.literals().end());
  }
  return literals;
}
