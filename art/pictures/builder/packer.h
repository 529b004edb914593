// Finds room for rectangles on a sheet of a fixed width, each as near the top as it will go.
#pragma once

#include <vector>

#include "builder/bitmap.h"

namespace art {

class Packer {
 public:
  // `gap` is kept clear between a packed rectangle and every other.
  Packer(int width, int gap) : width_(width), gap_(gap) {}

  // Takes a rectangle whose place is already settled. Throws when it overlaps another.
  void reserve(const Rect& rect);

  Rect pack(int width, int height);

  int usedHeight() const;

 private:
  bool isFree(const Rect& rect, int gap) const;

  int width_, gap_;
  std::vector<Rect> taken_;
};

}  // namespace art
