// The card that explains a feature at the start of a level. The run waits, frozen, behind it.

#include <algorithm>

#include "core/support/animation.h"
#include "core/ui/modal.h"
#include "gameplay/game.h"
#include "gameplay/scene_fades.h"
#include "gameplay/sound.h"
#include "platform/display/display.h"
#include "screens/menu.h"
#include "screens/options/options.h"
#include "screens/play_button.h"
#include "screens/tutorials.h"
#include "screens/tutorials/card_content.h"
#include "shop/iap_list.h"
#include "shop/megastore.h"

namespace tutorials {
namespace {

constexpr double DIMMED_ALPHA = 0.2;
constexpr double FADE_TIME = 250;
constexpr double BRIGHTEN_TIME = 200;
constexpr double EXIT_TIME = 350;
// Both drops are offsets from the card's resting y of 0: it rises by 50 as it enters, and sinks by
// 150 as it leaves.
constexpr double ENTRY_DROP = 50;
constexpr double EXIT_DROP = 150;

// Of their centres, above the bottom of the screen.
constexpr double BOX_LIFT = 135;
constexpr double BUTTON_LIFT = 42;

struct State {
  Ref<Rect> blocker;
  Ref<Group> card;
  Ref<Group> resumeButton;
  bool isOpen = false;  // Has slid in, and takes a dismissal.
};
constinit ModuleState<State> self;

void hideTutorial() {
  cleanObjectOrGroup(self->resumeButton);
  cleanObjectOrGroup(self->card);
  cleanObjectOrGroup(self->blocker);
  *self = {};

  // From here on the run gets back what show() held; the game turns active last, after physics,
  // listeners and the store button.
  physics::start();
  setScreen(MenuStatus::Playing);
  game::startGameListeners();
  megastore::showStoreButton(0, FADE_TIME);
  G_optionsClass->show();
  game::setGameActive();
}

void dismiss() {
  // Taps on the box and on the resume button both arrive here. isOpen is false until the card has
  // slid in, and is cleared at once below, so that a second tap cannot start the exit again.
  if (!self->isOpen || !menu::isMenuActive()) return;
  self->isOpen = false;
  menu::hideBottomMenuBackground();
  support::animate(self->resumeButton, {.alpha = 0, .time = FADE_TIME});
  // The exit takes 350 ms, longer than the button's fade of 250 and the brightening of 200, so
  // both have had their time when hideTutorial() runs.
  support::animate(self->card, {.y = EXIT_DROP,
                                .alpha = 0,
                                .time = EXIT_TIME,
                                .easing = easing::inOutQuad,
                                .onComplete = hideTutorial});
  gameSupport::showHideGame(1, BRIGHTEN_TIME);
  gameSupport::playSound(sounds.buttonClickSound);
}

bool onBoxTouch(const TouchEvent& event) {
  if (event.phase == TouchEvent::Phase::Ended) dismiss();
  return true;
}

// Two of the cards do more than explain.
void applyEffect(TutorialKind kind) {
  if (kind == TutorialKind::Store &&
      gameObjectives[ObjectiveKind::SpendDiamondsInStore].isActive()) {
    megastore::showWalletNotification(true);
  } else if (kind == TutorialKind::Reborn) {
    std::optional<int>& stock = iap_list::product(productKey::REBORN).bought;
    // Raises the stock to the bonus instead of adding to it, so that showing the card twice in a
    // row does not add up: with a bonus of 3, an unset stock becomes 3, and 5 stays 5.
    stock = std::max(stock.value_or(0), gameParams.rebornTutorialBonus);
    megastore::updateValidProductButtons();
  }
}

void buildCard() {
  self->card = display::newGroup();
  self->card->y = ENTRY_DROP;
  self->card->alpha = 0;

  const auto page = self->card->insert(display::newGroup());
  page->setPosition({CONTENT_WIDTH / 2, CONTENT_HEIGHT - BOX_LIFT});
  page->insert(support::newModalBox())->setTouchListener(onBoxTouch);
  // A level without a tutorial gets an empty box, which can still be dismissed.
  if (const auto kind = levelParams.levels[gameValues.tutorialShow].tutorial) {
    page->insert(newCardContent(*kind));
    applyEffect(*kind);
  }
}

// It fades in a group of its own, because a press cancels the tweens of the button itself.
void showResumeButton() {
  self->resumeButton = display::newGroup();
  self->resumeButton->alpha = 0;
  newButton({.name = "resume",
             .group = self->resumeButton,
             .x = CONTENT_WIDTH / 2,
             .y = CONTENT_HEIGHT - BUTTON_LIFT,
             .icon = "icon_resume",
             .iconScale = PLAY_ICON_SCALE,
             .eventOnRelease = dismiss});
  support::animate(self->resumeButton, {.alpha = 1, .time = FADE_TIME, .delay = FADE_TIME});
}

void onSlidIn() {
  // show() has kept the menu input locked until now; both this flag and the lock must open before
  // dismiss() acts.
  self->isOpen = true;
  menu::menu_set_active();
}

void show2() {
  menu::startMenuListeners();
  gameSupport::showHideGame(DIMMED_ALPHA, FADE_TIME);
  buildCard();
  // The order stacks the parts: the bottom menu comes over the card, and the resume button is made
  // last to lie on top.
  menu::bottomMenuToFront();
  menu::showBottomMenuBackground();
  showResumeButton();
  support::animate(
      self->card,
      {.y = 0, .alpha = 1, .time = FADE_TIME, .easing = easing::inOutQuad, .onComplete = onSlidIn});
  gameSupport::playSound(sounds.buttonClickSound);
}

}  // namespace

void show() {
  menu::menu_set_inactive();
  physics::pause();
  setScreen(MenuStatus::Tutorial);
  // A pause before the card has brought these two in early.
  G_optionsClass->hide();
  megastore::hideStoreButton();
  // The blocker goes up before the wait, so that it already covers the game during cameraMoveTime,
  // when there is no card yet.
  self->blocker = support::newTouchBlocker();
  timer::performWithDelay(cameraMoveTime, show2);
}

}  // namespace tutorials
