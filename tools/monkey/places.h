// Where the monkey has been. A monkey that never reaches a place proves nothing about it.
#pragma once

#include <map>
#include <string_view>

namespace monkey {

class Places {
 public:
  // Notes each place that the game has entered since the last look.
  void look();
  // Every place, with how often it was entered.
  void print() const;

 private:
  struct Visits {
    int count = 0;
    bool isThere = false;
  };

  std::map<std::string_view, Visits> visits_;
};

}  // namespace monkey
