// The first start-up stage. It builds no game scene: all that the player sees of it is the splash.
#include "app/app.h"

#include "core/config.h"
#include "core/global_settings.h"
#include "core/log.h"
#include "core/startup.h"
#include "core/text/localization.h"
#include "gameplay/game.h"
#include "online/cloud_sync.h"
#include "online/facebook_connect.h"
#include "platform/host/host.h"
#include "platform/services/push_service.h"
#include "shop/iap_list.h"
#include "sprites/sprite_definitions.h"

namespace app {
namespace {

struct State {
  Subscription pushRegistrations;
  Subscription systemEvents;
};
constinit ModuleState<State> self;

void registerForPush(const std::string& token) {
  services::registerDevice(deployment().pushHost,
                           {.application = systemValues.pushwooshAppId,
                            .token = token,
                            .deviceId = host::device().deviceId.value_or(UDIDvalue),
                            .language = host::device().language,
                            .isAndroid = isAndroid});
}

}  // namespace

std::string packageIdentifier(bool isPaid) {
  reloadDeployment();  // Asked before `start`, when the settings may still be an earlier launch's.
  return (isPaid ? deployment().androidPaid : deployment().androidFree).package;
}

void start() {
  resetRecords();
  configure();

  G_log = makeRef<Log>();
  G_startup = makeRef<Startup>();
  G_sync = makeRef<CloudSync>();
  G_facebookConnect = makeRef<FacebookConnect>();
  G_startup->startTask("preInit");  // Keeps the splash up until the second stage has run.

  loadLocalization();
  loadGlobalSettings();
  sprites::load();
  iap_list::load();

  self->pushRegistrations = events::onPushRegistration(registerForPush);
  self->systemEvents = events::onSystem(game::onSystemEvent);
}

}  // namespace app
