// Hosts, identifiers and keys that differ from one deployment to the next. Each has a built-in
// default and an `ORBITUNE_*` environment variable that overrides it; docs/settings.md lists them.
// Hosts and service keys default to empty, and an empty host means offline, with no traffic.
#pragma once

#include <string>

// How the outside services know one edition in one store.
struct EditionRecord {
  std::string package;
  std::string rateId;
  std::string flurryId;
  std::string gameanalyticsId;
  std::string gameanalyticsKey;
  std::string normalLeaderboard;
  std::string infinityLeaderboard;
  std::string pushwooshAppId;
  std::string googleProjectNumber;
  std::string socialFacebookResultLink;
  std::string socialTwitterResultLink;
};

struct Deployment {
  std::string saveKey;
  std::string deviceId;

  std::string networkCheckHost;  // Asked over HTTP once, at start-up.
  std::string networkTestHost;   // The default of the TCP test.
  std::string pushHost;
  std::string flurryHost;
  std::string gameanalyticsHost;
  std::string iosStoreHost;
  std::string supportMail;

  std::string FACEBOOK_APP_ID;
  std::string FACEBOOK_PAGE_ID;
  std::string facebookWebHost;
  std::string facebookMobileHost;
  std::string facebookGraphHost;
  std::string facebookRedirect;  // Registered with the social network, which takes no other.

  std::string parseHost;
  std::string parseApplicationId;
  std::string parseRestKey;

  std::string twitterWebHost;
  std::string twitterMobileHost;
  std::string twitterApiHost;
  std::string twitterConsumerKey;
  std::string twitterConsumerSecret;
  std::string twitterCallback;  // Registered with the microblogging service, which takes no other.

  EditionRecord iOSPaid, iOSFree, androidPaid, androidFree;
};

// Read from the environment on first use.
const Deployment& deployment();
// Reads them again, since a launch may bring settings of its own.
void reloadDeployment();
