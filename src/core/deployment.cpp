/*
 * Builds the deployment settings from tables whose rows pair a variable name with a pointer to the
 * string it fills. The general table is read first, then the edition table once for each edition,
 * with that edition's prefix before the names. The result is kept in one module-wide optional,
 * filled on first use and overwritten by a reload. A new setting therefore needs a field and a
 * row, but no new reading code.
 */
#include "core/deployment.h"

#include <fmt/format.h>

#include <optional>

#include "platform/base/module_state.h"
#include "platform/host/host.h"

namespace {

// Record is the struct that the row's field belongs to, so one row type serves both the general
// and the edition table.
template <class Record>
struct Setting {
  const char* name;  // The variable's name after "ORBITUNE_", and after an edition's prefix.
  std::string Record::*field;
  const char* defaultValue = "";
};

constexpr Setting<Deployment> SETTINGS[] = {
    // Every save is keyed with these two. Changing a default would lose every player's progress.
    {"SAVE_KEY", &Deployment::saveKey, "7c41e9b05a2f4d38b6e1c09f83d57a26"},
    {"DEVICE_ID", &Deployment::deviceId, "4071938256104"},

    {"NETWORK_CHECK_HOST", &Deployment::networkCheckHost},
    {"NETWORK_TEST_HOST", &Deployment::networkTestHost},
    {"PUSH_HOST", &Deployment::pushHost},
    {"FLURRY_HOST", &Deployment::flurryHost},
    {"GAMEANALYTICS_HOST", &Deployment::gameanalyticsHost},
    {"IOS_STORE_HOST", &Deployment::iosStoreHost},
    {"SUPPORT_MAIL", &Deployment::supportMail, "support@example.com"},

    {"FACEBOOK_APP_ID", &Deployment::FACEBOOK_APP_ID},
    {"FACEBOOK_PAGE_ID", &Deployment::FACEBOOK_PAGE_ID},
    {"FACEBOOK_WEB_HOST", &Deployment::facebookWebHost},
    {"FACEBOOK_MOBILE_HOST", &Deployment::facebookMobileHost},
    {"FACEBOOK_GRAPH_HOST", &Deployment::facebookGraphHost},
    {"FACEBOOK_REDIRECT", &Deployment::facebookRedirect,
     "http://127.0.0.1:23817/orbitune/signed-in"},

    {"PARSE_HOST", &Deployment::parseHost},
    {"PARSE_APPLICATION_ID", &Deployment::parseApplicationId},
    {"PARSE_REST_KEY", &Deployment::parseRestKey},

    {"TWITTER_WEB_HOST", &Deployment::twitterWebHost},
    {"TWITTER_MOBILE_HOST", &Deployment::twitterMobileHost},
    {"TWITTER_API_HOST", &Deployment::twitterApiHost},
    {"TWITTER_CONSUMER_KEY", &Deployment::twitterConsumerKey},
    {"TWITTER_CONSUMER_SECRET", &Deployment::twitterConsumerSecret},
    {"TWITTER_CALLBACK", &Deployment::twitterCallback, "http://127.0.0.1:23818/orbitune/signed-in"},
};

// In these defaults {0} is the edition's package, {1} its store identifier and {2} its store links.
constexpr Setting<EditionRecord> EDITION_SETTINGS[] = {
    {"PACKAGE", &EditionRecord::package, "{0}"},
    {"RATE_ID", &EditionRecord::rateId, "{1}"},
    {"FLURRY_ID", &EditionRecord::flurryId},
    {"GAMEANALYTICS_ID", &EditionRecord::gameanalyticsId},
    {"GAMEANALYTICS_KEY", &EditionRecord::gameanalyticsKey},
    {"NORMAL_LEADERBOARD", &EditionRecord::normalLeaderboard, "{0}.story"},
    {"INFINITY_LEADERBOARD", &EditionRecord::infinityLeaderboard, "{0}.infinity"},
    {"PUSHWOOSH_APP_ID", &EditionRecord::pushwooshAppId},
    {"GOOGLE_PROJECT_NUMBER", &EditionRecord::googleProjectNumber},
    {"FACEBOOK_RESULT_LINK", &EditionRecord::socialFacebookResultLink, "{2}"},
    {"TWITTER_RESULT_LINK", &EditionRecord::socialTwitterResultLink, "{2}"},
};

// The prefix completes the variable name: IOS_FREE_ and RATE_ID make IOS_FREE_RATE_ID. The
// package, identifier and links are what the placeholders in the edition defaults stand for.
struct Edition {
  const char* prefix;
  EditionRecord Deployment::*record;
  const char* package;
  const char* storeId;
  const char* storeLinks;
};

// The iOS and Android editions share these names, and on Android the package serves as the store
// identifier too.
constexpr char PAID_PACKAGE[] = "com.example.orbitune";
constexpr char FREE_PACKAGE[] = "com.example.orbitune.free";

constexpr Edition EDITIONS[] = {
    {"IOS_PAID_", &Deployment::iOSPaid, PAID_PACKAGE, "000000001",
     "iOS example.com/p Android example.com/a"},
    {"IOS_FREE_", &Deployment::iOSFree, FREE_PACKAGE, "000000002",
     "iOS example.com/f Android example.com/a"},
    {"ANDROID_PAID_", &Deployment::androidPaid, PAID_PACKAGE, PAID_PACKAGE,
     "example.com/a iOS example.com/p"},
    {"ANDROID_FREE_", &Deployment::androidFree, FREE_PACKAGE, FREE_PACKAGE,
     "example.com/a iOS example.com/f"},
};

constinit ModuleState<std::optional<Deployment>> self;

EditionRecord readEdition(const Edition& edition) {
  EditionRecord record;
  for (const auto& [name, field, pattern] : EDITION_SETTINGS) {
    // Defaults are built from the edition's own row, not from variables already read. Overriding
    // IOS_PAID_PACKAGE changes the package, but the default leaderboards keep the built-in name.
    // The pattern is known only at run time, which is why it needs fmt::runtime.
    record.*field = host::environmentSetting(std::string(edition.prefix) + name)
                        .value_or(fmt::format(fmt::runtime(pattern), edition.package,
                                              edition.storeId, edition.storeLinks));
  }
  return record;
}

Deployment readDeployment() {
  Deployment settings;
  for (const auto& [name, field, defaultValue] : SETTINGS) {
    settings.*field = host::environmentSetting(name).value_or(defaultValue);
  }
  for (const Edition& edition : EDITIONS) settings.*edition.record = readEdition(edition);
  return settings;
}

}  // namespace

const Deployment& deployment() {
  if (!self->has_value()) reloadDeployment();
  return self->value();
}

// A filled optional is assigned in place, so references from deployment() stay valid and show the
// new values. Pointers or views into the old strings may not survive, and copies such as
// systemValues keep what they had.
void reloadDeployment() { *self = readDeployment(); }
