/*
 * Offers a reborn through a heart that rises from the bottom edge, pulses a set number of times
 * and sinks again if it is not taken. showRebornIngame builds the nodes with the input lock
 * closed, and onRisen opens it, makes touches elsewhere decline and starts the pulses. Running out
 * of pulses and declining both end in moveRebornButtonAndGotoMenu. Because withdraw empties `self`
 * before the nodes sink, an offer can be withdrawn only once.
 */
#include "shop/purchase/reborn_offer.h"

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/ui/modal.h"
#include "core/ui/press_feedback.h"
#include "gameplay/game.h"
#include "gameplay/items.h"
#include "platform/display/display.h"
#include "screens/menu.h"
#include "screens/options/options.h"
#include "shop/items/item_icon.h"
#include "shop/megastore.h"
#include "shop/purchase/purchase.h"
#include "state/records.h"
#include "world/level_definitions.h"

namespace megastore {
namespace {

constexpr double RISE_TIME = 175;
constexpr double SINK_TIME = 150;
constexpr double SKIP_LINE_SINK_TIME = 145;
constexpr double SKIP_LINE_LIFT = 15;
constexpr double SKIP_LINE_SCALE = 0.75;
constexpr double SKIP_LINE_WIDTH = 300;

// A pulse is two halves of 350, so an untouched offer lasts 4 * 700 = 2800 after it has risen.
constexpr int PULSES = 4;
constexpr int TUTORIAL_PULSES = 9999;
constexpr double PULSE_SCALE = 1.2;
constexpr double HALF_PULSE_TIME = 350;
constexpr double SETTLE_TIME = 100;

// The nodes are null while no offer stands.
struct State {
  Ref<Group> offer;  // Holds the other three.
  Ref<Rect> modalBg;
  Ref<Group> btn_reborn;  // Slides and pulses; a press scales the icon inside it.
  Ref<Node> reborn_skip_group;
  double height = 0;
  int pulsate = 0;  // The pulses left.
};
constinit ModuleState<State> self;

Product& reborn() { return iap_list::product(productKey::REBORN); }

// The offer waits until the player has tried the first of the tutorial's gifts.
bool isTutorialOffer() {
  // Holds only while the stock still equals the bonus; once a unit is used, the offer gives up
  // after the usual PULSES.
  return levelParams.selected().tutorial == TutorialKind::Reborn &&
         reborn().bought == gameParams.rebornTutorialBonus;
}

void countPulse() {
  // Runs at the end of each pulse: with 4 to go the count passes 3, 2 and 1, and the fourth pulse
  // withdraws the offer.
  if (--self->pulsate == 0) moveRebornButtonAndGotoMenu();
}

// Also runs when a finger slides off the heart. The count is not reset, so the offer goes on with
// the pulses it had left.
void rebornPulsate() {
  support::pulse(
      self->btn_reborn,
      {.scale = PULSE_SCALE, .time = HALF_PULSE_TIME, .easing = easing::inOutQuad},
      {.scale = 1, .time = HALF_PULSE_TIME, .easing = easing::inOutQuad, .onComplete = countPulse});
}

// Brings the heart back to its normal size while it is held. From the first press on, a touch
// beside it no longer declines the offer.
void onPress() {
  support::animate(self->btn_reborn, {.scale = 1, .time = SETTLE_TIME});
  support::letTouchesPass(self->modalBg);
}

void event_rebornIngame() {
  menu::menu_set_inactive();
  // A unit in stock is used without a question; otherwise the purchase popup asks, and a No there
  // comes back to decline this offer.
  reborn().bought > 0 ? gameSupport::IAP_reborn() : IAP_product_pressed_event(reborn());
}

// Returning true from both listeners keeps the touch from reaching what lies behind. The lock
// opens here as well, because the heart takes presses only while the menu is active.
void onRisen() {
  const auto decline = [](const auto& /*event*/) {
    moveRebornButtonAndGotoMenu();
    return true;
  };
  self->modalBg->setTouchListener(decline);
  self->modalBg->setTapListener(decline);
  menu::menu_set_active();
  rebornPulsate();
}

void addButton() {
  self->btn_reborn = self->offer->insert(display::newGroup());
  const auto icon = self->btn_reborn->insert(makeRef<ItemIcon>(reborn()));
  self->height = icon->height();
  // Starts one icon height below the edge and rises to one above it: an icon 60 high travels from
  // CONTENT_HEIGHT + 60 to CONTENT_HEIGHT - 60.
  self->btn_reborn->setPosition({CONTENT_WIDTH / 2, CONTENT_HEIGHT + self->height});

  // Swallows the tap that comes with a press, which would otherwise reach the background and
  // decline the offer.
  icon->setTapListener([](const TapEvent&) { return true; });
  support::makePressable(
      icon, {.name = "reborn",
             .isEnabled = [](const TouchEvent&) { return self->offer && menu::isMenuActive(); },
             .onPress = onPress,
             .onLeave = rebornPulsate,
             .onRelease = event_rebornIngame});
}

void addSkipLine() {
  self->reborn_skip_group = self->offer->insert(bmf_new::newString(
      {.textId = "iap_reborn_skip", .scale = SKIP_LINE_SCALE, .maxWidth = SKIP_LINE_WIDTH}));
  self->reborn_skip_group->setPosition({CONTENT_WIDTH / 2, CONTENT_HEIGHT - SKIP_LINE_LIFT});
}

void withdraw(Action onGone) {
  // `self` is emptied before anything moves, so further calls find no offer. The height has to be
  // read from `leaving` for the same reason.
  const State leaving = std::exchange(*self, {});
  const double below = CONTENT_HEIGHT + leaving.height;
  support::letTouchesPass(leaving.modalBg);
  // Slightly shorter than the heart's slide, 145 against 150, so the line is down before the whole
  // offer is removed.
  support::animate(leaving.reborn_skip_group,
                   {.y = below, .time = SKIP_LINE_SINK_TIME, .easing = easing::inOutQuad});
  support::animate(leaving.btn_reborn,
                   {.y = below,
                    .time = SINK_TIME,
                    .easing = easing::inOutQuad,
                    .onComplete = [offer = leaving.offer, onGone = std::move(onGone)] {
                      support::remove(offer);
                      invokeIfSet(onGone);
                    }});
}

}  // namespace

void showRebornIngame() {
  // Clears an offer that may still stand, so that two never overlap.
  support::remove(self->offer);
  self->offer = display::newGroup();
  self->modalBg = self->offer->insert(support::newTouchBlocker());
  support::letTouchesPass(self->modalBg);  // A last frantic tap must not decline the offer.
  addButton();
  addSkipLine();
  self->pulsate = isTutorialOffer() ? TUTORIAL_PULSES : PULSES;

  hideStoreButton();
  G_optionsClass->hide();
  menu::menu_set_inactive();
  support::animate(self->btn_reborn, {.y = CONTENT_HEIGHT - self->height,
                                      .time = RISE_TIME,
                                      .easing = easing::inOutQuad,
                                      .onComplete = onRisen});
}

void moveRebornButtonAndGotoMenu() {
  if (!self->offer) return;
  menu::menu_set_inactive();
  // The input lock stays closed while the heart sinks, and the run is settled only after that.
  withdraw(game::endGame3);
}

// Takes the offer away without settling the run.
void hideRebornButton() {
  if (self->offer) withdraw(nullptr);
}

}  // namespace megastore
