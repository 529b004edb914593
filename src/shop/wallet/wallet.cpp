// The wallet button: it shows the balance and leads to the full store.

#include "shop/wallet/wallet.h"

#include <cmath>

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "core/ui/press_feedback.h"
#include "platform/display/display.h"
#include "screens/menu.h"
#include "shop/megastore.h"
#include "shop/store/full_store.h"
#include "shop/wallet/quick_store.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"

namespace megastore {
namespace {

// The negative x scale mirrors the picture as well as widening it by a quarter.
constexpr Point PICTURE_STRETCH{-1.25, 1.15};
constexpr double PICTURE_Y = -4;
constexpr double COUNT_Y = 4;
constexpr double COUNT_MAX_WIDTH = 52;
constexpr double LARGEST_FULL_COUNT = 99999;
constexpr double IN_RUN_SCALE = 0.65;

constexpr double EMBLEM_Y = -24;
constexpr double GLOW_SCALE = 0.3;
constexpr double DISC_SCALE = 0.75;
constexpr double BADGE_SCALE = 0.52;
constexpr Point BADGE_POSITION{11, -8};

constexpr double BOUNCE_HEIGHT = 2;
constexpr double BOUNCE_SCALE = 1.3;
constexpr double BOUNCE_TIME = 500;

constexpr double REWARD_START_SCALE = 1.5;
constexpr double REWARD_END_SCALE = 0.6;
constexpr double REWARD_FADE_TIME = 250;

struct State {
  Ref<Group> btn_store;
  Ref<Sprite> wallet_icon;
  Ref<GlyphString> diamondsCount;
  Ref<Group> notificationGroup;
  Ref<Sprite> statusIcon;
  bool isOnOffer = false;  // From the start of its way in to the start of its way out.
  // Set while the wallet is visible only because of a reward. showStoreButton() clears it to claim
  // the button, and from then on a reward no longer sends the wallet away.
  bool isOutForReward = false;
};
constinit ModuleState<State> self;

struct Placement {
  Point position;
  double scale = 1;
};

Point defaultPosition() {
  return {self->wallet_icon->width() / 2 + 1, CONTENT_HEIGHT - self->wallet_icon->height() / 2 + 4};
}

// The middle of the button lies a whole picture width and 5 more beyond the left edge. Half a
// width would not do, because the picture is stretched to 1.25 times its width.
Point hiddenPosition() { return {-self->wallet_icon->width() - 5, defaultPosition().y}; }

// Depends on the screen at the moment of the call, so the screen has to be set before
// showStoreButton(). With a picture 60 wide the button stands at x = 30 + 6 = 36, but in a run and
// its menus at 30 * 0.65 + 4 = 23.5. The width sets the distance from the bottom edge too.
Placement shownPlacement() {
  const double half = self->wallet_icon->width() / 2;
  if (isPlaying() || isInMenu(MenuStatus::IngameMenu) || isInMenu(MenuStatus::DeadMenu)) {
    const double smallHalf = half * IN_RUN_SCALE;
    return {{smallHalf + 4, CONTENT_HEIGHT - smallHalf + 1}, IN_RUN_SCALE};
  }
  return {{half + 6, CONTENT_HEIGHT - half + 4}};
}

// Leaves alpha and scale as they are, since both ways of bringing the button back take care of
// them.
void park() {
  self->btn_store->setPosition(hiddenPosition());
  self->btn_store->isVisible = false;
  self->isOutForReward = false;
}

Ref<Group> newEmblem() {
  auto emblem = display::newGroup();
  emblem->y = EMBLEM_Y;
  const auto glow = emblem->insert(sprites::newSprite(planets_SS, "planet_glow"));
  glow->setScale(GLOW_SCALE);
  glow->blendMode = BlendMode::Add;
  emblem->insert(sprites::newSprite(menu_SS, "icon_time_moon"))->setScale(DISC_SCALE);
  emblem->insert(sprites::newAnimation(bonuses_SS, "diamond"));

  self->statusIcon = emblem->insert(sprites::newSprite(menu_SS, "new"));
  self->statusIcon->setScale(BADGE_SCALE);
  self->statusIcon->setPosition(BADGE_POSITION);
  self->statusIcon->isVisible = false;
  return emblem;
}

// Shared by the second half of the pulse and by its cancelling, so that both end in the same pose.
TweenParams emblemAtRest() {
  return {.y = EMBLEM_Y, .scale = 1, .time = BOUNCE_TIME, .easing = easing::inQuad};
}

// isOnOffer keeps a wallet that is out for a reward, or already on its way out, from opening the
// store.
bool takesPresses(const TouchEvent& /*event*/) {
  return self->isOnOffer && menu::isMenuActive() && !isFullStoreOpen();
}

void showFullStore_event() {
  cancelWalletButtonNotification();
  menu::menu_set_inactive();
  showFullStore();
}

// Runs when the slide in has ended, so the quick store fans out beside a wallet at rest, and only
// if play is on by then.
void onWalletShown() {
  if (isPlaying()) show_ingame_store();
  showWalletNotification();
}

void fadeOutAfterReward() {
  support::animate(self->btn_store, {.scale = REWARD_END_SCALE,
                                     .alpha = 0,
                                     .time = REWARD_FADE_TIME,
                                     .easing = easing::inOutQuad,
                                     .onComplete = [] {
                                       park();
                                       // The next slide in starts from the current scale, so the
                                       // shrunken 0.6 must not remain. The alpha stays at 0 until
                                       // the next appearance raises it.
                                       self->btn_store->setScale(1);
                                     }});
}

}  // namespace

// A press scales the inner group, so it neither stops a slide nor depends on the screen's size.
void createWalletButton() {
  if (self->btn_store) return;
  self->btn_store = display::newGroup();
  const auto body = self->btn_store->insert(display::newGroup());

  self->wallet_icon = body->insert(sprites::newSprite(menu_SS, "icon_shop"));
  self->wallet_icon->xScale = PICTURE_STRETCH.x;
  self->wallet_icon->yScale = PICTURE_STRETCH.y;
  self->wallet_icon->y = PICTURE_Y;
  self->diamondsCount =
      body->insert(bmf_new::newString({.scale = fontScaleNormal, .maxWidth = COUNT_MAX_WIDTH}));
  self->diamondsCount->y = COUNT_Y;
  self->notificationGroup = body->insert(newEmblem());

  support::makePressable(
      body, {.name = "wallet", .isEnabled = takesPresses, .onRelease = showFullStore_event});
  park();
  // The string was made without a text, and this gives it the first one.
  updateMegastoreDiamondsCount();
}

void showStoreButton(double delay, double time) {
  if (gameValues.level <= 1 || !self->btn_store) return;
  const auto [position, scale] = shownPlacement();
  self->isOnOffer = true;
  self->isOutForReward = false;
  self->btn_store->isVisible = true;
  walletToFront();
  support::animate(self->btn_store, {.x = position.x,
                                     .y = position.y,
                                     .scale = scale,
                                     .alpha = 1,
                                     .time = time,
                                     .delay = delay,
                                     .easing = easing::inOutQuad,
                                     .onComplete = onWalletShown});
}

void hideStoreButton(double delay, double time) {
  hide_ingame_store();
  // Cleared before the delay and the slide, so presses are refused while the button is still in
  // sight.
  self->isOnOffer = false;
  if (!self->btn_store) return;
  support::animate(self->btn_store, {.x = hiddenPosition().x,
                                     .time = time,
                                     .delay = delay,
                                     .easing = easing::inOutQuad,
                                     .onComplete = [] {
                                       park();
                                       cancelWalletButtonNotification();
                                     }});
}

void walletToFront() {
  if (self->btn_store) self->btn_store->toFront();
}

void updateMegastoreDiamondsCount() {
  if (!self->btn_store) return;
  // The balance can hold a fraction, as rewards are paid in shares, and rounding down never shows
  // more than there is: 12.9 gives 12. From 100000 on only whole thousands are shown, so 123999
  // becomes 123 with a K.
  const double count = std::floor(gameValues.diamonds);
  self->diamondsCount->setText(
      count > LARGEST_FULL_COUNT ? numberText(std::floor(count / 1000)) + "K" : numberText(count));
}

void showWalletNotification(bool force) {
  // Due as long as the store's data is newer than the version last opened; `force` shows the badge
  // regardless.
  const bool isDue = gameValues.store_lastOpenVersion < gameValues.store_dataVersion;
  if (!self->btn_store || !(isDue || force)) return;
  self->statusIcon->isVisible = true;
  support::pulse(self->notificationGroup,
                 {.y = EMBLEM_Y - BOUNCE_HEIGHT,
                  .scale = BOUNCE_SCALE,
                  .time = BOUNCE_TIME,
                  .easing = easing::outQuad},
                 emblemAtRest());
}

void cancelWalletButtonNotification() {
  if (!self->btn_store) return;
  self->statusIcon->isVisible = false;
  // A pulse may have left the emblem raised and enlarged, so it is led back to rest from wherever
  // it is.
  support::animate(self->notificationGroup, emblemAtRest());
}

// A second reward keeps a wallet that is out for the first from leaving too early.
void presentWalletForReward(std::optional<Point> position) {
  const Ref<Group>& button = self->btn_store;
  walletToFront();
  // Only a parked button is moved to the given point, where it fades in while settling from scale
  // 1.5 to 1. createWalletButton() must have run before.
  if (!button->isVisible) {
    button->setPosition(position.value_or(defaultPosition()));
    button->setScale(REWARD_START_SCALE);
    button->alpha = 0;
    button->isVisible = self->isOutForReward = true;
  }
  // A wallet that showStoreButton() brought in is only moved to the front; its place and its
  // tweens are left alone.
  if (!self->isOutForReward) return;
  // This takes 2250 - 250 = 2000 and the fade the remaining 250, so the wallet leaves when
  // REWARD_TIME is over, which is also when the swarm is removed.
  support::animate(button, {.scale = 1,
                            .alpha = 1,
                            .time = REWARD_TIME - REWARD_FADE_TIME,
                            .easing = easing::outElastic,
                            .onComplete = fadeOutAfterReward});
}

// The emblem's offset is added to the button's position without regard to scale: at rest, a button
// at (40, 300) gives (40, 276). Each diamond asks once, as its flight begins, and does not follow
// a wallet that moves later.
Point walletEmblemPosition() {
  return self->btn_store->position() + self->notificationGroup->position();
}

}  // namespace megastore
