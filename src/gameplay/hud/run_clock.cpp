// The run clock, which drains a level's time once a second, and the sun and moon that show it.

#include <algorithm>
#include <cmath>

#include "core/support/animation.h"
#include "gameplay/game.h"
#include "gameplay/hud.h"
#include "gameplay/hud/hud_internal.h"
#include "gameplay/hud/objective_line.h"
#include "gameplay/rules.h"
#include "gameplay/sound.h"
#include "platform/display/display.h"
#include "platform/host/host.h"
#include "platform/motion/timer.h"
#include "screens/tutorials.h"
#include "sprites/sprite_definitions.h"
#include "state/game_params.h"
#include "state/records.h"
#include "world/player.h"
#include "world/scene.h"

namespace gameSupport {
namespace {

constexpr double TICK_TIME = 1000;
constexpr double GLIDE_TIME = TICK_TIME - 1;

constexpr Point SUN{hudMarginX + 11, hudRowY};
// How far left of the sun the moon stands on a full clock.
constexpr double MOON_TRAVEL = 30;
constexpr Color MOON_TINT{0.62, 0.36, 1};  // Over the golden sun it comes out as dusk.
constexpr double MOON_MASK_Y = 1;
constexpr double MOON_MASK_SCALE = 0.25;

// The moon's mask stays over the sun, so that only the part that covers the sun shows.
class ClockFace : public Group {
 public:
  ClockFace() {
    const auto clockSun = insert(display::newGroup());
    clockSun->setPosition(SUN);
    const auto glow = clockSun->insert(support::newImageRectFromSprite(menu_SS, "icon_time_sun"));
    glow->blendMode = BlendMode::Add;
    clockSun->insert(support::newImageRectFromSprite(items_SS, "clock_sun"));

    clockMoon_ = insert(support::newImageRectFromSprite(menu_SS, "icon_time_moon"));
    clockMoon_->blendMode = BlendMode::Multiply;
    clockMoon_->fillColor = MOON_TINT;
    clockMoon_->setMask("images/icon_time_moon_mask.png");
    placeMoon(SUN.x - MOON_TRAVEL, MOON_TRAVEL);
  }

  void placeMoon(double moonX, double maskX) {
    support::removeTransition(clockMoon_);
    clockMoon_->setPosition({moonX, SUN.y});
    clockMoon_->mask = {.x = maskX, .y = MOON_MASK_Y, .scale = MOON_MASK_SCALE};
  }

  void glideMoon(double moonX, double maskX) {
    support::animate(clockMoon_, {.x = moonX, .maskX = maskX, .time = GLIDE_TIME});
  }

 private:
  Ref<Image> clockMoon_;
};

struct State {
  Ref<ClockFace> face;
  TimerHandle runClockTimer;
};
constinit ModuleState<State> self;

double moonDistance() { return MOON_TRAVEL * gameValues.timer / gameParams.timerMax; }

void drainTime(double seconds) {
  gameValues.timer -= gameValues.timerAdd * seconds;
  gameValues.timerAdd += gameParams.timerAcc * seconds;
  gameValues.playtime += seconds;
  gameValues.globalPlaytime += seconds;
}

void ageMagnet(double seconds) {
  if (!isMagnetActive()) return;
  gameValues.magnet += seconds;
  if (gameValues.magnet <= gameParams.magnetTime + PARTS_IN_SET) return;
  gameValues.magnet = 0;
  playerClass::setPlayerMagnetEffect();
  playEffectSound(sounds.magnetExpiredSound);
}

void moveMoon() {
  gameValues.moon_pos = {SUN.x - moonDistance() + 1, moonDistance()};
  self->face->glideMoon(gameValues.moon_pos[0], gameValues.moon_pos[1]);
}

void startHurrying() {
  gameValues.musicID = MusicId::HurryUp;
  if (optionValues.music_on == 1) {
    hurryUpMusicPlaying = true;
    setAndPlayMusic();
  }
  if (gameValues.tutorialTimeOut > 0) tutorials::showIngameTimeOutTutorial();
}

// Measures its own interval, so that a late tick drains the right amount. Whole milliseconds keep
// the play time from falling a hair short of its second, which would hold a countdown back by one.
void updateTimer() {
  const double previous = std::exchange(gameValues.playtimePreviousTime, host::now());
  const double seconds = std::round(host::now() - previous) / 1000;
  drainTime(seconds);
  testObjective(ObjectiveKind::Playtime);
  ageMagnet(seconds);
  moveMoon();
  if (gameValues.timer < LOW_TIME) {
    if (gameValues.musicID != MusicId::HurryUp) startHurrying();
    darkenEmptiness(1 - gameValues.timer / LOW_TIME, GLIDE_TIME);
  }
  if (gameValues.timer <= 0) game::endGame(DeathCause::TimeOut);
  G_objectiveState->update();
}

void runClock() {
  gameValues.playtimePreviousTime = host::now();
  if (self->runClockTimer) {
    timer::resume(self->runClockTimer);
  } else {
    self->runClockTimer = timer::performWithDelay(TICK_TIME, updateTimer, timer::FOREVER);
  }
}

// Planet 1 is the home planet only at first: later a black hole may leave the character there.
bool awaitsFirstJump() {
  return gameValues.hops < 0 || (gameValues.hops == 0 && player->isOnPlanet == 1);
}

}  // namespace

void createTimer() { self->face = hudGroup->status->insert(makeRef<ClockFace>()); }

void showGameMode1HUD() { self->face->isVisible = true; }
void showGameMode2HUD() { self->face->isVisible = false; }

void resetTimerVisual() {
  gameValues.moon_pos = {moonDistance(), moonDistance()};
  setTimerVisual();
}

void setTimerVisual() {
  self->face->placeMoon(SUN.x - gameValues.moon_pos[0], gameValues.moon_pos[1]);
}

Ref<Group> newClockCopy() {
  const auto copy = makeRef<ClockFace>();
  copy->placeMoon(gameValues.moon_pos[0], gameValues.moon_pos[1]);
  return copy;
}

void startTimer() {
  resetTimerVisual();
  timer::cancel(self->runClockTimer);
  runClock();
}

void pauseTimer() { timer::pause(self->runClockTimer); }

void resumeTimer() {
  if (!awaitsFirstJump()) runClock();
}

void cancelTimer() {
  if (!self->runClockTimer) return;
  timer::cancel(self->runClockTimer);
  resetTimerVisual();
}

void addTime(double seconds) {
  gameValues.timer = std::min(gameValues.timer + seconds, gameParams.timerMax);
}

}  // namespace gameSupport
