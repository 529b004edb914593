// Connecting to the social network, and services that misbehave.
#include <fmt/format.h>

#include "core/analytics.h"
#include "core/config.h"
#include "gameplay/items.h"
#include "journeys/online/online_journey.h"
#include "platform/services/loopback_server.h"
#include "platform/storage/digest.h"
#include "platform/storage/files.h"
#include "shop/iap_list.h"
#include "state/records.h"
#include "support/serving.h"

namespace {

using net::fieldValue;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Nothing listens on this port.
constexpr char DEAD_HOST[] = "http://127.0.0.1:1";

class ConnectionJourney : public OnlineJourney {
 protected:
  std::vector<std::string> paths(const std::string& pathStart) const {
    std::vector<std::string> found;
    for (const auto& request : standIn.requests(pathStart)) found.push_back(request.path);
    return found;
  }

  // The level can be passed, and what has been won outlasts the launch.
  void expectProgressToGoOn(int level) {
    // A copy taken before the level is passed. It only makes sense for a level above 1, since
    // passing level 1 could itself change this result.
    const LevelResult before = levelValues[1];
    passLevel(level);
    restart();
    wait(1000);
    EXPECT_EQ(gameValues.levelUnlocked, level + 1);
    EXPECT_EQ(levelValues[level].stars, STAR_COUNT);
    EXPECT_EQ(levelValues[1].score, before.score);
    EXPECT_EQ(levelValues[1].stars, before.stars);
  }
};

TEST_F(ConnectionJourney, WithNothingConfiguredThereIsNoTrafficAndAnOfflineAlert) {
  options.settings.clear();
  start();
  // Returning false lets a request take its usual course, as in `hold`. The diversion only
  // watches: a request with an empty address is tolerated, and one with a real address fails the
  // test.
  net::divert([](const net::Request& request, const auto&) {
    EXPECT_EQ(request.url, "");
    return false;
  });
  run("push token");
  choose("connect");
  closeAlert("confirm_offline_message");
  EXPECT_THAT(takeOutputs(host::OutputKind::Url), IsEmpty());
}

TEST_F(ConnectionJourney, TheButtonLeavesWithTheLoginAndReturnsAfterTheLogout) {
  launchAtLevel(2);
  connectAs("ada");
  // What was granted is read first, then the player, then the friends.
  EXPECT_THAT(paths("/graph/me"),
              ElementsAre("/graph/me/permissions", "/graph/me", "/graph/me/friends"));
  EXPECT_FALSE(hasControl("connect"));

  logOut();
  openMap();
  choose("connect");
  openedPage();  // The login was forgotten.
  // Gives the login up instead of agreeing in the browser. The game reports that like a failure
  // and offers the button again.
  press("native.1");
  closeAlert("facebook_sync_wrong");
  EXPECT_TRUE(hasControl("connect"));

  options.isPaid = true;
  restart();
  EXPECT_FALSE(waitForControl("connect", 3000));
}

TEST_F(ConnectionJourney, RefusingTheFriendsTwiceFailsEvenWithLeaveToPublish) {
  standIn.people["ada"] = {.refuses = {"user_friends"}, .granted = {"publish_actions"}};
  launchAtLevel(2);
  std::vector<std::string> outcomes;
  // Called directly, without the button, so that the test can record which of the two callbacks
  // runs and how often.
  G_facebookConnect->loginToFacebook(
      {.onComplete = FunctionObj([&] { outcomes.emplace_back("succeeded"); }),
       .onFail = FunctionObj([&] { outcomes.emplace_back("failed"); }),
       .askFriends = true});
  // The first page comes back without the friends, so a second page opens that asks for them
  // alone. Refusing again ends the login, although publishing was granted all along.
  agreeInBrowser("ada");
  agreeInBrowser("ada");
  settle();

  EXPECT_EQ(fieldValue(standIn.requests("/dialog").back().fields, "scope"), "user_friends");
  EXPECT_THAT(outcomes, ElementsAre("failed"));
  EXPECT_FALSE(G_facebookConnect->isLogged());
  closeAlert("facebook_connecting", "close");
}

TEST_F(ConnectionJourney, OnlyAPlainIdFetchesAPictureAndOnlyAWholeOneIsKept) {
  launchAtLevel(2);
  // The width tells which image the icon shows, because the placeholder and the portrait below
  // differ in it. The step gives a request the time to be answered.
  const auto fetch = [this](const std::string& id) {
    const Ref<Image> icon = G_facebookConnect->createFriendIcon(id);
    step();
    return icon->width();
  };
  const auto cached = [] { return files::list(files::Directory::Temporary); };
  const auto cachedAtFirst = cached();

  const double placeholder = fetch("");
  // Used as they stand, these ids would change the address or the name of the kept file: steps
  // between folders, a query, a dot, an escape and a letter outside ASCII. The next one is merely
  // too long.
  for (const char* id : {"../documents/x", "a/b", "a?b", "a.b", "%2e", "ä"}) fetch(id);
  fetch(std::string(300, 'a'));
  EXPECT_THAT(paths("/graph"), IsEmpty());

  standIn.faults["/graph/bob"] = {404, "no such picture"};
  fetch("bob");
  // The body of the 404 must not be kept as if it were bob's picture.
  EXPECT_EQ(cached(), cachedAtFirst);

  const std::string portrait = dataDir.path() + "/portrait.jpg";
  ASSERT_TRUE(bitmap::saveJpeg(Bitmap({7, 7}), portrait));
  standIn.picture = files::read(portrait).value();
  standIn.faults.clear();
  // The first icon still has the placeholder while the picture is fetched and kept; the second
  // finds it there.
  EXPECT_EQ(fetch("bob"), placeholder);
  EXPECT_NE(fetch("bob"), placeholder);
  // Three fetches of bob make two requests: the one that got the 404 and the one that got the
  // portrait. The last is served from the kept file.
  EXPECT_THAT(paths("/graph"), ElementsAre("/graph/bob/picture", "/graph/bob/picture"));
}

// --- A cloud store that is down, slow or talks nonsense ---

TEST_F(ConnectionJourney, ACloudThatIsDownCostsNothing) {
  // Only the cloud store is dead. The social network still answers, so the login itself succeeds.
  options.settings["PARSE_HOST"] = DEAD_HOST;
  launchAtLevel(3);
  connectAs("ada");
  expectProgressToGoOn(3);
}

TEST_F(ConnectionJourney, ACloudThatTalksNonsenseCostsNothing) {
  // In turn: no JSON at all, a list where an object belongs, believable values under a failing
  // status, wrong types, and values that are negative, huge or of mixed kinds.
  const StandIn::Reply nonsense[] = {
      {200, "<html>"},
      {200, "[]"},
      {500, R"({"objectId": "a", "level": 9, "level_unlocked": 9, "addDiamonds": 9})"},
      {200, R"({"objectId": 5, "sessionToken": {}, "results": 7})"},
      {200, R"({"l1": -1e99, "l2": "9", "l0": 9, "level": "9", "level_unlocked": null,
                "addDiamonds": -9, "costumes": {"girl1": 1}, "upgrades": [[9, 9], "x", []],
                "results": [3, {"facebookId": "bob", "level": 1e99}]})"}};
  // A login answer that is well formed, but whose ids hold characters with a meaning in an
  // address.
  Json user{{"objectId", "me/../you?"}, {"sessionToken", "r:1"}};
  for (const char* field : {"score", "stars", "level", "profile", "items"}) {
    user[field]["objectId"] = "a/b?c";
  }
  standIn.people["ada"].friends = {"bob"};
  launchAtLevel(3);
  connectAs("ada");
  // All that a bad answer could spoil, in one value: level results, products, current and unlocked
  // level, and diamonds.
  const auto progress = [this] {
    Json record = run("state").at("record");
    return Json{record.at("levelValues"), record.at("listOfProductsTable"), gameValues.level,
                gameValues.levelUnlocked, gameValues.diamonds};
  };
  const Json before = progress();

  for (const StandIn::Reply& reply : nonsense) {
    // Each reply is tried twice. First the login gets the nonsense too; then the login succeeds,
    // so that the requests for the player's records can go out and meet it. Five replies make ten
    // rounds.
    for (const StandIn::Reply& login : {reply, StandIn::Reply{200, user.dump()}}) {
      standIn.faults = {{"/parse/classes", reply}, {"/parse/users", login}};
      // The button is gone once connected, so the login is repeated by a direct call.
      G_facebookConnect->loginToFacebook({});
      settle();
      EXPECT_EQ(progress(), before) << reply.body;
    }
  }
  // The server decodes the path: an id that was not escaped would have lost its query.
  EXPECT_THAT(paths("/parse/classes/Score/"), testing::Contains("/parse/classes/Score/a/b?c"));
  expectProgressToGoOn(3);
}

// --- A social network that fails ---

TEST_F(ConnectionJourney, AFailedLoginSaysSoAndFreesTheMenus) {
  const std::pair<std::string, StandIn::Reply> failures[] = {
      {"/graph/oauth", {200, "<html>"}},
      {"/graph/me/permissions", {401, ""}},
      {"/graph/me/permissions", {200, "<html>"}}};
  launchAtLevel(2);
  for (const auto& failure : failures) {
    // Assigning replaces the fault of the round before, so just one stage of the login fails at a
    // time.
    standIn.faults = {failure};
    choose("connect");
    agreeInBrowser("ada");
    // `closeAlert` also waits until the menu takes input again. Without that the next round could
    // not press the button.
    closeAlert("facebook_sync_wrong");
    EXPECT_FALSE(G_facebookConnect->isLogged());
  }
  // None of the failed logins may get as far as the cloud store.
  EXPECT_THAT(paths("/parse"), IsEmpty());
}

TEST_F(ConnectionJourney, ASlowLoginCanBeLeftAndMayTimeOutDuringARun) {
  launchAtLevel(3);
  hold("/graph/me");
  choose("connect");
  agreeInBrowser("ada");
  // The login is still unanswered here; closing the alert only stops the player's waiting.
  closeAlert("facebook_connecting", "close");
  openMap();
  startLevel(3);

  // The permissions are asked for first, and the requests after them wait for that answer, so just
  // one is held.
  ASSERT_THAT(held, SizeIs(1));
  held.front().second({.isError = true});
  closeAlert("facebook_sync_wrong");
  finishRunWith(levelParams.selected().star_scores.back());
  // The late alert did not cost the run: passing level 3 has unlocked level 4.
  EXPECT_EQ(gameValues.levelUnlocked, 4);
}

// --- The address that the login comes back to ---

TEST_F(ConnectionJourney, EveryLoginComesBackToTheAddressOfItsSetting) {
  standIn.redirect = fmt::format("http://127.0.0.1:{}/orbitune/back", freePort());
  options.settings["FACEBOOK_REDIRECT"] = standIn.redirect;
  launchAtLevel(2);
  connectAs("ada");
  // Without logging out there would be no second page to compare.
  logOut();
  openMap();
  connectAs("ada");
  const auto pages = standIn.requests("/dialog/oauth");
  ASSERT_THAT(pages, SizeIs(2));
  for (const auto& page : pages) {
    EXPECT_EQ(fieldValue(page.fields, "redirect_uri"), standIn.redirect);
  }
}

TEST_F(ConnectionJourney, ALoginWhosePortIsTakenFailsWithOneLineOfLog) {
  options.isDebug = true;
  launchAtLevel(2);
  // Occupies the port on which the game has to wait for the browser. Being optional, it can be
  // taken away halfway through the test.
  auto squatter = std::make_optional<services::LoopbackServer>(portOf(standIn.redirect));
  // Proves that the port really is occupied; otherwise the login would simply succeed.
  ASSERT_NE(squatter->port(), 0);
  testing::internal::CaptureStderr();
  choose("connect");
  closeAlert("facebook_sync_wrong");
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_THAT(takeOutputs(host::OutputKind::Url), IsEmpty());
  EXPECT_FALSE(G_facebookConnect->isLogged());
  EXPECT_EQ(countIn(log, standIn.redirect), 1) << log;

  squatter.reset();
  // With the port free again the same address works, so the failure left nothing behind.
  connectAs("ada");
}

// --- Following, analytics and push ---

TEST_F(ConnectionJourney, AVisitToTheMakersPagePaysOnceAndNeverOffline) {
  options.settings["FACEBOOK_MOBILE_HOST"] = "social.example";
  options.settings["FACEBOOK_PAGE_ID"] = "42";
  options.settings["TWITTER_WEB_HOST"] = DEAD_HOST;
  launchAtLevel(2);
  // The balance after one reward, worked out before the first visit. It must hold after two visits
  // and after the offline attempt.
  const double paid =
      gameValues.diamonds + iap_list::product(productKey::FACEBOOK_LIKE).addDiamonds.value();
  for (int visit = 0; visit < 2; ++visit) {
    gameSupport::runItemEffect(productKey::FACEBOOK_LIKE);
    settle();
  }
  // One address for two visits: the second neither opens the page again nor pays.
  EXPECT_THAT(takeOutputs(host::OutputKind::Url), ElementsAre("https://social.example/42"));
  gameSupport::runItemEffect(productKey::TWITTER_FOLLOW);
  closeAlert("confirm_offline_message");
  EXPECT_EQ(gameValues.diamonds, paid);
}

class AnalyticsJourney : public ConnectionJourney {
 protected:
  static constexpr double BATCH_INTERVAL = 30'000;

  AnalyticsJourney() {
    for (const char* name : {"FLURRY_HOST", "GAMEANALYTICS_HOST", "PUSH_HOST"}) {
      options.settings[name] = standIn.host();
    }
    options.settings["ANDROID_FREE_GAMEANALYTICS_ID"] = "game";
    options.settings["ANDROID_FREE_GAMEANALYTICS_KEY"] = "secret";
    options.settings["ANDROID_FREE_PUSHWOOSH_APP_ID"] = "APP-1";
  }
};

TEST_F(AnalyticsJourney, EventsGoOutSignedAndWithoutTheDevicesId) {
  launch();
  // Checked before any event is reported, because the launch sends this request by itself.
  EXPECT_THAT(paths("/launches"), SizeIs(1));
  analytics::newEvents({{"first", 1}, {"second", 2, "map"}});
  wait(BATCH_INTERVAL);

  const auto batches = standIn.requests("/1/game/design");
  ASSERT_THAT(batches, SizeIs(1));
  const StandIn::Request& batch = batches.back();
  // The signature covers the exact bytes of the body, so it is worked out from the raw text.
  // Parsing the body and writing it again could change those bytes.
  EXPECT_EQ(fieldValue(batch.headers, "Authorization"),
            digest::toBase64(digest::hmacSha256("secret", batch.body)));
  const Json events = Json::parse(batch.body);
  ASSERT_THAT(events, SizeIs(2));
  EXPECT_EQ(events[0].at("event_id"), "first");
  EXPECT_EQ(events[1].at("area"), "map");
  EXPECT_EQ(batch.body.find(UDIDvalue), std::string::npos);
}

TEST_F(AnalyticsJourney, NothingIsSentAfterAStartWithoutANetwork) {
  // The analytics and push hosts would still answer, so an empty record shows that the game itself
  // kept silent.
  options.settings["NETWORK_CHECK_HOST"] = DEAD_HOST;
  launch();
  analytics::newEvent({"lost", 1});
  wait(BATCH_INTERVAL);
  EXPECT_THAT(paths("/"), IsEmpty());
}

TEST_F(AnalyticsJourney, EveryPushTokenIsRegisteredOnceWhateverTheAnswer) {
  standIn.faults["/json"] = {500, ""};
  launch();
  run("push abc");
  run("push abc");
  settle();

  const auto sent = standIn.requests("/json/1.3/registerDevice");
  ASSERT_THAT(sent, SizeIs(2));
  EXPECT_EQ(fieldValue(sent[1].headers, "Accept-Language"), "en-US");
  const Json expected{{"application", "APP-1"},
                      {"push_token", "abc"},
                      {"hwid", host::device().deviceId.value_or(UDIDvalue)},
                      {"language", host::device().language},
                      {"timezone", 3600},
                      {"device_type", 3}};
  EXPECT_EQ(Json::parse(sent[1].body).at("request"), expected);
}

}  // namespace
