#pragma once

#include <vector>

// A list whose entries are numbered from 1, as levels, sectors and ranks are everywhere else.
template <class T>
struct NumberedList {
  std::vector<T> entries;

  int size() const { return static_cast<int>(entries.size()); }
  bool contains(int number) const { return number >= 1 && number <= size(); }

  T& operator[](int number) { return entries.at(static_cast<std::size_t>(number) - 1); }
  const T& operator[](int number) const { return entries.at(static_cast<std::size_t>(number) - 1); }

  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
};
