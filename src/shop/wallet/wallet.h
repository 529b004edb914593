// What the flying diamonds need of the wallet button.
#pragma once

#include <optional>

#include "platform/base/geometry.h"

namespace megastore {

// How long a wallet that appears only for a reward stays.
inline constexpr double REWARD_TIME = 2250;

// Brings the wallet to the front. A hidden one appears, there or in its corner, and goes again.
void presentWalletForReward(std::optional<Point> position);
Point walletEmblemPosition();

}  // namespace megastore
