// The short messages that rise over the play field and remove themselves.
#pragma once

#include <optional>

#include "platform/base/geometry.h"

namespace bonusText {

enum Name {
  NAME_CHAIN = 1,
  NAME_SPIN,
  NAME_BIG_JUMP,
  NAME_SAVED,
  NAME_EXTRA_TIME,
  NAME_OBJECTIVE_COMPLETED,
  NAME_BIG_CHAIN,
};

struct Params {
  Name name = NAME_CHAIN;
  double count = 0;               // Shown as a multiplier when above 1.
  std::optional<Point> position;  // The middle of the bottom edge by default.
  double score = 0;               // Points to count up beneath the message.
};

void show(const Params& params);

}  // namespace bonusText
