/*
 * Merges the painters of the world and the character into one table and looks them up by name.
 */
#include "builder/painters.h"

#include <stdexcept>

#include "character/painters.h"
#include "world/painters.h"

namespace art {
namespace {

Painters gatherPainters() {
  Painters all;
  all.merge(world::bonusPainters());
  all.merge(world::effectPainters());
  all.merge(world::glowPainters());
  all.merge(world::planetPainters());
  all.merge(world::skyPainters());
  all.merge(character::painters());
  return all;
}

}  // namespace

const Painter& findPainter(const std::string& name) {
  // Built at the first call and kept, so the returned reference stays valid.
  static const Painters painters = gatherPainters();
  if (!painters.contains(name)) throw std::runtime_error("no painter is called " + name);
  return painters.at(name);
}

}  // namespace art
