#pragma once

#include <concepts>
#include <initializer_list>
#include <utility>
#include <vector>

// One value, or one for each of the states that a button can show.
template <class T>
class Variants {
 public:
  Variants() = default;
  template <std::convertible_to<T> U>
  Variants(U value) : values_{T(std::move(value))} {}
  Variants(std::initializer_list<T> values) : values_(values) {}

  bool empty() const { return values_.empty(); }
  // A single value stands for every state.
  const T& pick(int index) const {
    return values_.at(values_.size() == 1 ? 0 : static_cast<std::size_t>(index));
  }

 private:
  std::vector<T> values_;
};
