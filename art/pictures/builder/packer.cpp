/*
 * Keeps a list of the rectangles taken so far, which reserve and pack both check through isFree
 * and then add to.
 */
#include "builder/packer.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace art {

void Packer::reserve(const Rect& rect) {
  if (!isFree(rect, 0)) throw std::runtime_error("overlaps another frame or the sheet's edge");
  taken_.push_back(rect);
}

Rect Packer::pack(int width, int height) {
  // Only the sheet's edges and the lines one gap beyond a taken rectangle are tried, top row first
  // and from the left.
  std::set<int> lefts{0}, tops{0};
  for (const Rect& other : taken_) {
    lefts.insert(other.right() + gap_);
    tops.insert(other.bottom() + gap_);
  }
  for (const int y : tops) {
    for (const int x : lefts) {
      const Rect rect{x, y, width, height};
      if (isFree(rect, gap_)) return taken_.emplace_back(rect);
    }
  }
  // The lowest row tried is clear of everything taken, so only the width can be at fault.
  throw std::runtime_error("is wider than the sheet");
}

int Packer::usedHeight() const {
  int height = 0;
  for (const Rect& rect : taken_) height = std::max(height, rect.bottom());
  return height;
}

bool Packer::isFree(const Rect& rect, int gap) const {
  return rect.right() <= width_ && std::ranges::none_of(taken_, [&](const Rect& other) {
           return rect.x < other.right() + gap && other.x < rect.right() + gap &&
                  rect.y < other.bottom() + gap && other.y < rect.bottom() + gap;
         });
}

}  // namespace art
