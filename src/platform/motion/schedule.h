// What timers and tweens share: telling when a moment has come, and a list that can be changed
// from inside the callbacks of its own entries.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// A step of 1/60 s is no exact number of milliseconds, so six of them may fall a hair short of 100.
// Without this allowance whatever waits for that moment would be a whole step late.
inline constexpr double CLOCK_TOLERANCE = 1e-4;

constexpr bool hasReached(double time, double moment) { return time + CLOCK_TOLERANCE >= moment; }

// Entries in the order of their making. Each has an `id` and an `isOver` flag; one that is over
// stays in its place, unseen by `find` and `count`, until the next `sweep`.
template <class Entry>
class Schedule {
 public:
  std::uint64_t add(std::unique_ptr<Entry> entry) {
    entry->id = ++lastId_;
    entries_.push_back(std::move(entry));
    return lastId_;
  }

  Entry* find(std::uint64_t id) const {
    const auto place = std::ranges::lower_bound(entries_, id, {}, &Entry::id);
    const bool isFound = place != entries_.end() && (*place)->id == id && !(*place)->isOver;
    return isFound ? place->get() : nullptr;
  }

  // Visits the live entries, leaving out any that the visitor adds.
  template <class Visitor>
  void forEach(Visitor visit) {
    const std::size_t size = entries_.size();
    for (std::size_t index = 0; index < size; ++index) {
      if (Entry& entry = *entries_[index]; !entry.isOver) visit(entry);
    }
  }

  int count() const {
    return static_cast<int>(std::ranges::count(entries_, false, &Entry::isOver));
  }

  // Entries that are over must hold nothing whose destructor comes back to the schedule.
  void sweep() {
    std::erase_if(entries_, [](const auto& entry) { return entry->isOver; });
  }

 private:
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t lastId_ = 0;
};
