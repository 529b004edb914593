// The string literals of the game's own code, for checking the names that it uses.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

using Names = std::set<std::string, std::less<>>;

class Source {
 public:
  Source(std::string file, std::string_view text);

  const std::string& file() const { return file_; }
  const std::vector<std::string>& literals() const { return literals_; }

  // The literals of the argument or initialiser that follows each such piece of code, which is
  // given without blanks. Those inside a further call are left out.
  std::vector<std::string> literalsAfter(std::string_view lead) const;

 private:
  std::string file_;
  std::string code_;  // Without blanks and comments, and with one quote in place of each literal.
  std::vector<std::string> literals_;
};

// Every file but the engine's, named from the root of src/.
std::vector<Source> readGameSources();
Names allLiterals(const std::vector<Source>& sources);
