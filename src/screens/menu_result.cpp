/*
 * Presents the end of a run and leads on from it. The run is faded out, the home planet is shown
 * with the character landing on it, and after a delay the panel of the current mode shows the
 * result. When the panel reports that it has finished, a rating request or a share offer may
 * follow, and the input lock is opened. Restart, map and main menu all leave through one common
 * step. The outcome, the new-level flag and the share offer are kept between these steps, because
 * they run from timers and callbacks.
 */
#include "screens/menu_result.h"

#include "core/config.h"
#include "core/support/environment.h"
#include "gameplay/game.h"
#include "gameplay/hud.h"
#include "gameplay/hud/objective_line.h"
#include "gameplay/hud/progress_bar.h"
#include "gameplay/menu_clouds.h"
#include "gameplay/scene_fades.h"
#include "gameplay/sound.h"
#include "online/social_post.h"
#include "platform/host/random.h"
#include "platform/motion/timer.h"
#include "screens/menu.h"
#include "screens/menu_map.h"
#include "screens/options/options.h"
#include "screens/panels/infinity_panel.h"
#include "screens/panels/level_panel.h"
#include "screens/share_offer.h"
#include "shop/megastore.h"
#include "world/level_definitions.h"

namespace menu_result {
namespace {

constexpr double NEXT_STEP = 1;
constexpr double GAME_FADE_TIME = 250;
constexpr double HOME_SCENE_DELAY = 50;
constexpr double LEVEL_PANEL_DELAY = 1500;
constexpr double RESTART_DELAY = 200;
constexpr double HOME_OBJECT_TIME = 3500;  // To admire a finished sector's gift.

// Nobody is asked for a favour before they have had time to like the game.
constexpr int FIRST_SHARE_LEVEL = 4;
// Only even levels are asked, so with this minimum the first one is 6.
constexpr int FIRST_STORY_RATING_LEVEL = 5;
constexpr double STORY_RATING_CHANCE = 0.5;
constexpr int FIRST_INFINITY_RATING_LEVEL = 3;
constexpr int NEW_BESTS_BEFORE_RATING = 10;

struct State {
  bool isSuccess = false;
  bool isNewLevel = false;  // A level is unlocked that the map has not shown yet.
  Ref<ShareOffer> shareOffer;
};

constinit ModuleState<State> self;

void dismissShareOffer() {
  // The field is emptied first, so a second call finds nothing to dismiss.
  if (const auto offer = std::exchange(self->shareOffer, nullptr)) offer->dismiss();
}

// --- Arriving ---

void hideRun() {
  megastore::hideStoreButton(0, GAME_FADE_TIME);
  G_optionsClass->hide();
  G_progressBar->hide();
  G_objectiveState->hide();
  gameSupport::showHideGame(0, GAME_FADE_TIME);
}

void showHomeScene() {
  menu::setupHomePlanet();
  objectiveClass::showClouds();
  objectiveClass::slideinFullClouds();
  game::moveCamera(menu::planetDistance());
  menu::showMenuGroup(HOME_SCENE_DELAY);
  menu::showHomePlanet();
  gameSupport::playSound(sounds.window_slide);
  menu::landJumper();
}

void getStarBonusDiamonds(int star) {
  megastore::addDiamondsToAddWithEffect(G_comLevelInfo->getStarContentPosition(star), std::nullopt,
                                        gameParams.starDiamonds.at(star - 1));
}

// In the story this needs a newly unlocked level and then passes about half of the time. In the
// endless mode it needs a success and enough earlier ones, with no chance involved.
bool isMomentForRating() {
  const int level = gameValues.level;
  if (isStoryMode()) {
    return self->isNewLevel && level >= FIRST_STORY_RATING_LEVEL && level % 2 == 0 &&
           rng::uniform() < STORY_RATING_CHANCE;
  }
  return self->isSuccess && gameValues.infinityHighScoreReached >= NEW_BESTS_BEFORE_RATING &&
         level >= FIRST_INFINITY_RATING_LEVEL;
}

bool isWorthSharing() {
  return isFreeVersion && self->isSuccess && self->isNewLevel &&
         gameValues.level >= FIRST_SHARE_LEVEL;
}

// The panel has finished presenting the result.
void showDeadMenu_step3() {
  // Counted before the rating test, so the tenth success already qualifies.
  if (!isStoryMode() && self->isSuccess) ++gameValues.infinityHighScoreReached;
  if (isMomentForRating()) support::rateThis();
  gameSupport::hideEmptiness();

  if (self->shareOffer && isWorthSharing()) {
    // The picture is taken before the offer goes up, so the offer is not in it.
    socialPost::captureScreen();
    self->shareOffer->show();
  }
  menu::menu_set_active();
  menu::startMenuListeners();
}

// --- Leaving ---

void event_common_hide(double panelDelay = NEXT_STEP) {
  // Closes the lock for whatever the caller starts next. The panels go later, from a timer, after
  // the delay that the caller chose.
  menu::menu_set_inactive();
  dismissShareOffer();
  socialPost::destroyResultSshot();
  timer::performWithDelay(panelDelay, [] {
    G_comLevelInfo->hide();
    G_comInfinityInfo->hide();
  });
}

void event_restart() {
  // The panels and the clouds both go after 200, while the new run is started at once.
  event_common_hide(RESTART_DELAY);
  timer::performWithDelay(RESTART_DELAY, objectiveClass::hideClouds);
  menu::event_play();
}

void event_gotomap() {
  event_common_hide();
  // Finishing a sector for the first time puts its object on the home planet and holds the map
  // back for 3500. This must be asked before menu_map::show, which raises the current level.
  if (self->isNewLevel && levelParams.isLastLevelInSector()) {
    menu::addObjectToHomePlanet(levelParams.getLevelPlanetObjectName());
    timer::performWithDelay(HOME_OBJECT_TIME, menu_map::show);
  } else {
    menu_map::show();
  }
}

}  // namespace

void init() {
  // Plain pointers are enough for this loop, as the globals go on owning the panels. Both panels
  // must exist by now.
  for (Panel* panel : std::array<Panel*, 2>{G_comLevelInfo.get(), G_comInfinityInfo.get()}) {
    panel->restartCallback = event_restart;
    panel->mapCallback = event_gotomap;
    panel->showResultCompleteCallback = showDeadMenu_step3;
  }
  G_comLevelInfo->starBonusCallback = getStarBonusDiamonds;
}

void showDeadMenu(bool success, int prevStars) {
  setScreen(MenuStatus::DeadMenu);
  self->isSuccess = success;
  // Recorded now because menu_map::show later raises level to levelUnlocked, and the comparison
  // would then be false.
  self->isNewLevel = gameValues.levelUnlocked > gameValues.level;

  physics::pause();
  menu::menu_set_inactive();
  menu::startMenuListeners();
  // An offer left from an earlier result is dismissed before a new one takes its place.
  dismissShareOffer();
  self->shareOffer = makeRef<ShareOffer>();
  hideRun();
  showHomeScene();

  if (!isStoryMode()) {
    // The outcome is captured by value, since the timer fires after this function has returned.
    // The story panels wait 1500, the endless one only 1.
    timer::performWithDelay(NEXT_STEP, [success] { G_comInfinityInfo->show(success); });
  } else if (success) {
    timer::performWithDelay(LEVEL_PANEL_DELAY,
                            [prevStars] { G_comLevelInfo->showSuccess(prevStars); });
  } else {
    timer::performWithDelay(LEVEL_PANEL_DELAY, [] { G_comLevelInfo->showFailure(); });
  }
}

void event_mainmenu() {
  event_common_hide();
  menu::showMainMenu();
}

// Null once the offer has been dismissed or before the first result, so callers must check.
Ref<Group> getShareMotivationGroup() {
  return self->shareOffer ? self->shareOffer->motivationGroup() : nullptr;
}

void hideShareMotivationGroup() {
  if (self->shareOffer) self->shareOffer->hideMotivationGroup();
}

}  // namespace menu_result
