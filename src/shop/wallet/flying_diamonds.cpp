// A reward bursts out of its source as a swarm of diamonds, and each pays its share as it lands in
// the wallet.

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/support/animation.h"
#include "gameplay/sound.h"
#include "platform/display/display.h"
#include "platform/host/random.h"
#include "platform/motion/timer.h"
#include "shop/megastore.h"
#include "shop/wallet/wallet.h"
#include "sprites/sprite_definitions.h"
#include "state/game_values.h"

namespace megastore {
namespace {

constexpr double SMALLEST_SHARE = 2;
constexpr double LARGEST_SWARM = 32;
// Multiples of a power of two add up without rounding, however many rewards overlap.
constexpr double SHARE_GRAIN = 0x1p-24;
constexpr int START_FRAMES = 16;

constexpr double START_SCALE = 0.25;
constexpr double BURST_TIME = 400;
constexpr double BURST_REACH = 75;
constexpr double FLIGHT_TIME = 500;
constexpr double ARRIVAL_SCALE = 0.6;

struct State {
  double inFlight = 0;  // The part of `diamondsToAdd` that some swarm already carries.
};
constinit ModuleState<State> self;

double toGrain(double diamonds) { return std::floor(diamonds / SHARE_GRAIN) * SHARE_GRAIN; }

// Pays out in equal shares, and the last of them settles the exact sum.
class Reward {
 public:
  Reward(double amount, int count) : amount_(amount), count_(count) { self->inFlight += amount; }

  void payShare() {
    const double due = ++arrived_ == count_ ? amount_ : toGrain(amount_ * arrived_ / count_);
    const double share = due - std::exchange(paid_, due);
    self->inFlight -= share;

    // Leaving the screen banks whatever is pending, and that is not paid a second time.
    const double moved = std::min(share, gameValues.diamondsToAdd);
    gameValues.diamonds += moved;
    gameValues.diamondsToAdd -= moved;
    updateValidProductButtons();
  }

 private:
  double amount_;
  int count_;
  int arrived_ = 0;
  double paid_ = 0;
};

void flyToWallet(const Ref<Node>& diamond, const std::shared_ptr<Reward>& reward) {
  const Point target = walletEmblemPosition();
  support::animateThenHide(diamond, {.x = target.x,
                                     .y = target.y,
                                     .scale = ARRIVAL_SCALE,
                                     .time = FLIGHT_TIME,
                                     .easing = easing::inOutCirc,
                                     .onComplete = [reward] { reward->payShare(); }});
}

Ref<Sprite> launchDiamond(Point from, const std::shared_ptr<Reward>& reward) {
  auto diamond = sprites::newAnimation(bonuses_SS, "diamond");
  diamond->setFrame(rng::between(1, START_FRAMES));
  diamond->setPosition(from);
  diamond->setScale(START_SCALE);
  diamond->alpha = 0;
  support::animate(diamond, {.x = from.x + rng::between(-BURST_REACH, BURST_REACH),
                             .y = from.y + rng::between(-BURST_REACH, BURST_REACH),
                             .scale = 1,
                             .alpha = 1,
                             .time = BURST_TIME * (1 + rng::uniform()),
                             .easing = easing::outExpo,
                             .onComplete = [diamond, reward] { flyToWallet(diamond, reward); }});
  return diamond;
}

}  // namespace

void addDiamondsToAddWithEffect(Point from, std::optional<Point> walletPosition,
                                std::optional<double> amount) {
  const double sum = amount.value_or(gameValues.diamondsToAdd - self->inFlight);
  if (sum <= 0) return;
  const int count = static_cast<int>(std::min(std::ceil(sum / SMALLEST_SHARE), LARGEST_SWARM));
  const auto reward = std::make_shared<Reward>(sum, count);

  gameSupport::playSound(sounds.add_diamonds);
  presentWalletForReward(walletPosition);
  const auto swarm = display::newGroup();
  for (int i = 0; i < count; ++i) swarm->insert(launchDiamond(from, reward));
  timer::performWithDelay(REWARD_TIME, [swarm] { swarm->removeSelf(); });
}

}  // namespace megastore
