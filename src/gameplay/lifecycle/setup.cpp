/*
 * Builds the scene, the HUD and the screens in two steps, one on each side of loading the save,
 * and then starts the online services. The first step makes the level table, the sky, the world
 * and the HUD layers and fills in a new profile; the second adds the screens, the menus and the
 * listeners for collisions and keys. The results are shared with the rest of the game through
 * globals, so a step may rely only on what earlier ones have created.
 */
#include "gameplay/lifecycle/setup.h"

#include "core/analytics.h"
#include "core/config.h"
#include "core/startup.h"
#include "core/text/localization.h"
#include "gameplay/game.h"
#include "gameplay/hud.h"
#include "gameplay/hud/objective_line.h"
#include "gameplay/hud/progress_bar.h"
#include "gameplay/input/input.h"
#include "gameplay/menu_clouds.h"
#include "gameplay/view/sky.h"
#include "online/facebook_connect.h"
#include "online/facebook_state.h"
#include "online/gamecenter.h"
#include "platform/display/display.h"
#include "platform/native/native.h"
#include "platform/physics/physics.h"
#include "screens/map/level_map.h"
#include "screens/map/menu_background.h"
#include "screens/menu.h"
#include "screens/menu_ingame.h"
#include "screens/menu_map.h"
#include "screens/menu_result.h"
#include "screens/options/options.h"
#include "screens/panels/infinity_panel.h"
#include "screens/panels/level_panel.h"
#include "world/level_definitions.h"
#include "world/scene.h"

namespace game {
namespace {

// Held by a hidden group for as long as the game runs, so that no screen waits for them.
constexpr const char* PRELOADED_IMAGES[] = {
    "images/home/home_jumper.png", "images/emptiness1.png", "images/font_numbers_0.png",
    "images/font1_0.png",          "images/font2_0.png",    "images/infobox.png",
    "images/ss_bonuses.png",       "images/ss_clouds.png",  "images/ss_effects.png",
    "images/ss_menu.png",          "images/ss_planets.png", "images/ss_spineboy.png",
    "images/ss_tutorials.png"};

// Three days in seconds, 259200.
constexpr double COMEBACK_SECONDS = 3 * 24 * 60 * 60;

struct State {
  Ref<Group> preloadedImages;
  Subscription collisions;
  Subscription keys;
};
constinit ModuleState<State> self;

// The sky and `worldGroup` are siblings inside `megaHackGroup`: moving that group moves both, but
// hiding the world leaves the sky visible. That is why the teleport switches each of them
// separately.
void buildWorld() {
  megaHackOriginGroup = display::newGroup();
  megaHackOriginGroup->setPosition({CONTENT_WIDTH / 2, -CONTENT_HEIGHT / 8});
  megaHackGroup = megaHackOriginGroup->insert(display::newGroup());
  megaHackGroup->insert(sky::background());

  worldGroup = megaHackGroup->insert(display::newGroup());
  glowGroup = worldGroup->insert(makeRef<GroupOf<PlanetGlow>>());
  planetGroup = worldGroup->insert(makeRef<GroupOf<Planet>>());
  bonusGroup = worldGroup->insert(makeRef<GroupOf<Bonus>>());
  effectGroup = worldGroup->insert(display::newGroup());
  player = playerClass::init_Player();
  screenEffectsGroup = worldGroup->insert(display::newGroup());
}

void buildHudLayers() {
  emptinessEffectsGroup = display::newGroup();
  hudGroup = makeRef<HudGroup>();
  hudGroup->status = hudGroup->insert(display::newGroup());
  // Unlike `status`, this group is not made a child of `hudGroup` here, so it does not move or
  // hide with it.
  hudGroup->tempEffects = display::newGroup();

  G_progressBar = makeRef<ProgressBar>();
  hudGroup->status->insert(G_progressBar->group);
  G_objectiveState = makeRef<ObjectiveLine>();
  hudGroup->status->insert(G_objectiveState->group);
}

// Re-armed at every start, so it comes only after three days without one.
void scheduleNotificationAfterFewDays() {
  // Without this, reminders set at earlier starts would still go off, however recently the game
  // was played.
  native::cancelNotifications();
  native::scheduleNotification(COMEBACK_SECONDS, getTranslation("scheduled_notification_comeback"));
}

void buildScreenComponents() {
  G_comMenuBackground = makeRef<MenuBackground>();
  G_comMap = makeRef<LevelMap>();
  G_comLevelInfo = makeRef<LevelPanel>();
  G_comInfinityInfo = makeRef<InfinityPanel>();
  G_optionsClass = makeRef<Options>();
  G_facebookState = makeRef<FacebookState>();

  // Both callbacks look the globals up when they are called, so they reach whatever object is
  // there at that time. `G_facebookConnect` itself must exist already.
  G_facebookConnect->refreshStateButtonCallback = [] { G_facebookState->refreshStateButton(); };
  G_facebookConnect->mapRefreshCallback = [] { G_comMap->refresh(); };
}

void preloadImages() {
  self->preloadedImages = display::newGroup();
  self->preloadedImages->isVisible = false;
  for (const char* image : PRELOADED_IMAGES) self->preloadedImages->insert(makeRef<Image>(image));
}

}  // namespace

void initGame() {
  initLevelParams();
  // Comes before `buildWorld`, which puts the sky's background into the scene.
  sky::build();
  buildWorld();
  buildHudLayers();
  preloadImages();
  resetProfile();
}

void initGameAfterLoadState() {
  buildScreenComponents();
  menu::create();
  menu_map::init();
  menu_result::init();
  gameSupport::createHUD();
  self->collisions = physics::onCollision(onCollision);
  menu_ingame::create();
  objectiveClass::create();
  // Everything created above would otherwise cover the splash screen, which has to stay on top
  // until start-up is done.
  G_startup->toFront();
  if (isAndroid || isSimulator) self->keys = events::onKey(onKeyEvent);
  scheduleNotificationAfterFewDays();
}

// Called only when there is a connection, and after the save is loaded, because the saved option
// decides whether to log in to Facebook again. Analytics start in every build, the Facebook part
// only in the free one.
void initNetworkServices() {
  analytics::start();
  if (isAndroid) gamecenter::gameNetworkLogin();
  if (!isFreeVersion) return;
  G_facebookConnect->init();
  if (optionValues.connectedWithFacebook) G_facebookConnect->loginToFacebook({});
}

}  // namespace game
