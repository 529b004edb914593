/*
 * Puts the map together from its planets, path, black hole, badges and player icon, and runs its
 * appearance, its departure and the display of progress. state_ steers this: a New map jumps to
 * the player's level, one in the Background can return without a refresh, and a Hidden one is
 * refreshed. refresh either marks the frontier at once or starts an unlock animation, whose timer
 * calls finishUnlock. A tap goes through select, which closes the menu lock and hands the level to
 * the callback, so the callback must be set before the player can choose.
 */
#include "screens/map/level_map.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config.h"
#include "core/log.h"
#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "core/ui/press_feedback.h"
#include "gameplay/sound.h"
#include "online/facebook_connect.h"
#include "platform/display/display.h"
#include "platform/motion/timer.h"
#include "screens/menu.h"
#include "shop/iap_list.h"
#include "sprites/sprite_definitions.h"
#include "world/level_definitions.h"

namespace {

constexpr double FIRST_ZOOM = 0.8;
constexpr double BACKGROUND_FADE_TIME = 250;
constexpr double HINT_DROP = 60;
constexpr double HEAD_DISC_SIZE = 82;
constexpr double HEAD_SCALE = 1.25;

std::string wornHeadSequence() {
  return iap_list::product(gameValues.player_head).attachmentFrame();
}

}  // namespace

// --- Building ---

LevelMap::LevelMap()
    : layout_(loadMapLayout()),
      mapScale_(FIRST_ZOOM),
      infinityLevelGroup_(mapGroup->insert(makeRef<InfinityEntry>())),
      levelPath_(mapGroup->insert(makeRef<LevelPath>())),
      levelGroup_(mapGroup->insert(makeRef<GroupOf<LevelPlanet>>())),
      friendsGroup_(mapGroup->insert(makeRef<FriendBadges>())) {
  // The map starts transparent, hidden and zoomed out, so that the first show has something to
  // fade and zoom from.
  group->alpha = 0;
  group->isVisible = false;
  scaleRotationGroup->setScale(gameParams.hiddenMapScale);
  setMapSize(layout_.mapWidth, layout_.mapHeight);

  addLevelPlanets();
  addFirstLevelHint();
  makeSelectable(infinityLevelGroup_->button, infinityLevelGroup_, LEVEL_INFINITY);
  infinityLevelGroup_->placeInfinityEntry(gameValues.level, layout_);
  levelPath_->buildLevelPath(layout_.levels.entries);
  levelPath_->refreshPathColors();
  addPlayerIcon();

  if (isDebug) {
    // The editor changes layout_ itself, and the callback brings the drawn map back in line with
    // it.
    editor_ = makeRef<LayoutEditor>(*this, layout_,
                                    [this](bool isDragging) { followEditedLayout(isDragging); });
  }
}

void LevelMap::addLevelPlanets() {
  for (int level = 1; level <= layout_.levels.size(); ++level) {
    const auto planet = levelGroup_->insert(makeRef<LevelPlanet>(level));
    planet->setPosition(layout_.levels[level]);
    makeSelectable(planet->button, planet->icon, level);
  }
  // The last planet stays in the group though hidden, so planetOf still gives a position once the
  // story is over.
  planetOf(layout_.levels.size()).isVisible = false;
}

void LevelMap::addFirstLevelHint() {
  const auto text = bmf_new::newParsedString({.text = getTranslation("map_story_mode_info1"),
                                              .scale = fontScaleBig,
                                              .align = bmf_new::Align::Centre});
  // As a child of the first planet, the hint follows when that planet is moved.
  levelInfo_ = planetOf(1).insert(makeRef<MapHint>(text, MapIcon::radius));
  levelInfo_->y = HINT_DROP;
}

void LevelMap::addPlayerIcon() {
  playerIcon_ = mapGroup->insert(display::newGroup());
  playerIcon_->insert(
      support::newImageRectFromSprite(menu_SS, "icon_time_sun", HEAD_DISC_SIZE, HEAD_DISC_SIZE));
  head_ = playerIcon_->insert(sprites::newSprite(heads_SS, wornHeadSequence()));
  head_->setScale(HEAD_SCALE);
}

// Rebuilding the path yields new, unpainted lines. A drag leaves the draft like that; the refresh
// on release colours the finished path and moves the icon and the badges.
void LevelMap::followEditedLayout(bool isDragging) {
  levelGroup_->forEach(
      [this](LevelPlanet& planet) { planet.setPosition(layout_.levels[planet.level]); });
  levelPath_->buildLevelPath(layout_.levels.entries, isDragging);
  if (!isDragging) refresh();
}

// --- Choosing a level ---

void LevelMap::setAllLevelsSelectCallback(std::function<void(int level)> callback) {
  playCallback_ = std::move(callback);
}

void LevelMap::makeSelectable(const Ref<Node>& button, const Ref<Node>& shown, int level) {
  support::makePressable(
      button,
      {.name = level == LEVEL_INFINITY ? "infinity" : fmt::format("level.{}", level),
       .shown = shown,
       .isEnabled = [this](const TouchEvent&) { return menu::isMenuActive() && isEnabled(); },
       .passesTouchesWhenDisabled = true,
       .onRelease = [this, level] { select(level); }});
}

void LevelMap::select(int level) {
  // This has to return before the lock is closed: with no callback to take over, nothing here
  // would open it again.
  if (!playCallback_) {
    G_log->add(
        "ERROR: level button callback not set! Use 'setAllLevelsSelectCallback' method to set "
        "callbacks for all level buttons");
    return;
  }
  menu::menu_set_inactive();
  playCallback_(level);
}

// --- Coming and going ---

void LevelMap::show(std::optional<int> levelToUnlock, bool forceRefresh) {
  frameListener_ = events::onFrame([this] { enterFrame(); });
  enableInput();
  anchorAndZoom(mapScale_);

  if (state_ != State::Background || levelToUnlock || forceRefresh) {
    refresh(levelToUnlock);
  } else {
    updatePlayerHead();  // It may have been the store that stood in front.
  }
  // This comes after refresh, because centerOnLevel jumps rather than glides while the state is
  // New. It cannot wait for the fade to end either, since hide and toBackground start no fade on a
  // New map.
  if (state_ == State::New) state_ = State::Shown;

  infinityLevelGroup_->emitters().start();
  group->isVisible = true;
  const auto arrive = [this, openLock = menu::lateOpening()] {
    state_ = State::Shown;
    openLock();
  };
  support::animate(
      group, {.alpha = 1, .time = FADE_TIME, .easing = easing::inOutQuad, .onComplete = arrive});
}

void LevelMap::hide(double time) {
  if (state_ == State::New) return disableInput();
  // leave must come first: it stores the current zoom, which the zoom-out then changes. With a
  // hiddenMapScale of 0.5, a stored 0.8 would shrink to 0.4.
  leave(State::Hidden, time, &BlackholeFx::stop);
  anchorAndZoom(mapScale_ * gameParams.hiddenMapScale);
}

void LevelMap::toBackground() {
  if (state_ == State::New) return;
  leave(State::Background, BACKGROUND_FADE_TIME, &BlackholeFx::pause);
}

// haltEmitters lets hide stop the particles and toBackground merely pause them. It runs when the
// fade is over, as does the end of the frame listener, so the map keeps moving while it fades.
void LevelMap::leave(State next, double time, void (BlackholeFx::*haltEmitters)()) {
  disableInput();
  // A map still on its way back from Hidden or Background keeps its stored zoom, rather than one
  // caught halfway.
  if (state_ == State::Shown) mapScale_ = zoom();
  state_ = next;

  const auto rest = [this, haltEmitters] {
    (infinityLevelGroup_->emitters().*haltEmitters)();
    frameListener_.cancel();
  };
  support::animateThenHide(
      group, {.alpha = 0, .time = time, .easing = easing::inOutQuad, .onComplete = rest});
}

void LevelMap::enterFrame() {
  advance(state_ == State::Shown);
  levelGroup_->forEach([](LevelPlanet& planet) { planetClass::updateMapIcon(*planet.icon); });
  infinityLevelGroup_->turn();
}

// --- Showing progress ---

void LevelMap::refresh(std::optional<int> levelToUnlock) {
  markLevelsReached(gameValues.level);
  levelInfo_->isVisible = gameValues.levelUnlocked == 1;
  updatePlayerHead();
  // The icon starts at gameValues.level, so an unlock moves it only if that level still differs
  // from the one to unlock.
  playerIcon_->setPosition(planetOf(gameValues.level).position());
  if (G_facebookConnect) {
    friendsGroup_->addFacebookFriends(G_facebookConnect->getFriendsListForMap(), layout_, zoom());
  }
  if (state_ == State::New) centerOnLevel();

  if (levelToUnlock) {
    unlockLevel(*levelToUnlock);
  } else {
    markFrontier(gameValues.level);
  }
}

void LevelMap::centerOnLevel(int level) {
  const Point point = planetOf(level).position();
  state_ == State::New ? centreOn(point) : glideTo(point, CENTRE_TIME);
}

// A level that the layout leaves out is taken to be its last.
LevelPlanet& LevelMap::planetOf(int level) const {
  // Children count from 1: with 60 planets, level 61 gives planet 60 and level 0 gives planet 1.
  return *levelGroup_->at(std::clamp(level, 1, levelGroup_->numChildren()));
}

// With a frontier of 5, planets 1 to 5 are enabled and the rest disabled. Every pulse stops here,
// so that markFrontier leaves a single planet pulsing.
void LevelMap::markLevelsReached(int frontier) {
  levelGroup_->forEach([frontier](LevelPlanet& planet) {
    planet.level <= frontier ? planet.setLevelEnabled() : planet.setLevelDisabled();
    planet.resetLevelPulsing();
  });
}

// The path takes its colours from gameValues.level and not from the argument, so that value must
// be up to date before this runs.
void LevelMap::markFrontier(int level) {
  levelPath_->refreshPathColors();
  infinityLevelGroup_->placeInfinityEntry(level, layout_);
  planetOf(level).setLevelPulsing();
}

void LevelMap::updatePlayerHead() { head_->setSequence(wornHeadSequence()); }

// The icon and the map travel for the same time, so they arrive together as the timer fires. The
// black hole shrinks away in 1000 of those 2000 ms, so finishUnlock can move it unseen.
void LevelMap::unlockLevel(int level) {
  const Point to = planetOf(level).position();
  support::animate(playerIcon_,
                   {.x = to.x, .y = to.y, .time = UNLOCK_TIME, .easing = easing::inOutQuad});
  glideTo(to, UNLOCK_TIME);
  if (levelParams.isFirstLevelInSector(level)) infinityLevelGroup_->hideInfinityEntry();
  timer::performWithDelay(UNLOCK_TIME, [this, level] { finishUnlock(level); });
}

// Marks all levels, not just this one: progress from the cloud can unlock several at once.
void LevelMap::finishUnlock(int level) {
  gameSupport::playSound(sounds.unhide_planet);
  markLevelsReached(level);
  // Places the black hole and decides which of its parts are visible, which both animations below
  // rely on.
  markFrontier(level);

  if (levelParams.isFirstLevelInSector(level)) {
    infinityLevelGroup_->showInfinityEntry();
  } else if (level == levelParams.infinity.unlock_in_level) {
    infinityLevelGroup_->revealInfinityEntry();
  }
}
