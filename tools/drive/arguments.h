// The words of one command line, read from left to right.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/geometry.h"

namespace drive {

// A command cannot be carried out. It becomes that command's answer, and the driver goes on.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Each reader is told what it is looking for, and throws a `CommandError` that names it.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest_(line) {}

  std::string word(std::string_view what);
  double number(std::string_view what);
  int count(std::string_view what);
  Point point();
  // All that is left after one blank, other blanks included.
  std::string text(std::string_view what);

  bool isAtEnd() const;
  // Call before acting, so that a line with too many words changes nothing.
  void expectEnd() const;

 private:
  std::string_view rest_;
};

}  // namespace drive
