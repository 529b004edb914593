#pragma once

#include <algorithm>
#include <vector>

// The objects that want a call every step. It does not own them: each takes itself off before it
// is destroyed. Members may join and leave during a walk; one that joins waits for the next.
template <class T>
class Roster {
 public:
  void add(T* member) { members_.push_back(member); }

  void remove(T* member) {
    const auto place = std::ranges::find(members_, member);
    if (place != members_.end()) *place = nullptr;
  }

  template <class Visitor>
  void forEach(Visitor visit) {
    const std::size_t count = members_.size();
    for (std::size_t index = 0; index < count; ++index) {
      if (T* member = members_[index]) visit(*member);
    }
    std::erase(members_, nullptr);
  }

 private:
  std::vector<T*> members_;
};
