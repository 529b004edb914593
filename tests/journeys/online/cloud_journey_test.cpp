// Journeys against a real Parse server, which scripts/with-cloud-store provides.
#include <cstdlib>

#include "journeys/online/online_journey.h"
#include "platform/services/cloud_store.h"
#include "platform/storage/digest.h"
#include "platform/storage/files.h"
#include "screens/map/level_map.h"
#include "shop/iap_list.h"
#include "state/records.h"

namespace {

using services::CloudStore;
using testing::IsEmpty;
using testing::SizeIs;

// A login leaves one record of each of these for the player. The tests also use the count to know
// how many requests a login sends.
constexpr const char* CLASSES[] = {"Score", "Stars", "Level", "Profile", "Items"};

class CloudJourney : public OnlineJourney {
 protected:
  void SetUp() override {
    const char* address = std::getenv("ORBITUNE_TEST_CLOUD_STORE");
    if (!address) {
      // On a build machine a missing server fails the test, so that these journeys cannot drop out
      // unnoticed. Elsewhere they are skipped.
      ASSERT_FALSE(std::getenv("CI")) << "there is no cloud store to test against";
      GTEST_SKIP() << "run under scripts/with-cloud-store";
    }
    // Kept as a member as well as in the settings, because some tests make clients of their own
    // and the operator's requests need the address too.
    store = {address, "test-application", "test-rest-key"};
    options.settings["PARSE_HOST"] = store.host;
    options.settings["PARSE_APPLICATION_ID"] = store.applicationId;
    options.settings["PARSE_REST_KEY"] = store.restKey;
  }

  // Puts this device away and takes up the other, which is not launched yet.
  void swapDevices() {
    // The game quits before it is killed, and the folder changes only afterwards, so nothing of
    // the first device is written into the other's folder. A second swap returns to the first
    // device with its data intact.
    driver->engine().quit();
    kill();
    options.dataDir = options.dataDir == dataDir.path() ? otherDevice.path() : dataDir.path();
  }

  static Json identityOf(const std::string& id) {
    return {{"facebook", {{"id", id}, {"access_token", StandIn::tokenOf(id)}}}};
  }

  // As the operator, who may read and write everything.
  Json operate(const std::string& method, const std::string& path, const std::string& body = "") {
    Json answer;
    net::request({.method = method,
                  .url = store.host + path,
                  .headers = {{"X-Parse-Application-Id", store.applicationId},
                              {"X-Parse-Master-Key", "test-master-key"},
                              {"Content-Type", "application/json"}},
                  .body = body},
                 [&](const net::Response& response) { answer = Json::parse(response.body); });
    // The answer arrives through the callback while the game steps. Without this the function
    // would return an empty value.
    step();
    return answer;
  }

  Json recordsOf(const std::string& id, const std::string& className) {
    const Json where{{"facebookId", id}};
    // The condition is JSON inside an address, so it is dumped to text first and then encoded as a
    // query.
    return operate("GET",
                   "/classes/" + className + '?' + net::encodeQuery({{"where", where.dump()}}))
        .at("results");
  }

  Json recordOf(const std::string& id, const std::string& className) {
    const Json records = recordsOf(id, className);
    // A second record would mean that a login created a new one instead of finding the one the
    // player already had.
    EXPECT_THAT(records, SizeIs(1)) << className;
    return records.at(0);
  }

  // Follows the order of CLASSES, so two snapshots can be compared as a whole. Parse stamps each
  // object with the time of its last update, so equal snapshots also rule out a write that left
  // the values as they were.
  std::vector<Json> allRecordsOf(const std::string& id) {
    std::vector<Json> records;
    for (const char* className : CLASSES) records.push_back(recordOf(id, className));
    return records;
  }

  // Tests share the server, so each has people of its own.
  const std::string ada = "ada" + digest::randomHex(8);
  const std::string bob = "bob" + digest::randomHex(8);
  CloudStore::Config store;
  TemporaryFolder otherDevice;
};

TEST_F(CloudJourney, TwoDevicesOfOnePlayerConverge) {
  using iap_list::product;
  constexpr double BEST = 987'654;
  // Each device gets something that the other lacks: this one the higher level and the owned head,
  // the other one a better score on level 1 and an upgrade. The merge must keep the best of both.
  launchAtLevel(5);
  product(productKey::GIRL_HEAD).state = Ownership::Owned;
  connectAs(ada);
  passLevel(5);
  // A copy is needed, as the global values belong to the other device after the swap.
  const LevelResult passed = levelValues[5];
  ASSERT_EQ(passed.stars, STAR_COUNT);

  swapDevices();
  launchAtLevel(2);
  levelValues[1].score = BEST;
  product(productKey::MAGNET_TIME_UPGRADE).upgrade = 3;
  connectAs(ada);
  EXPECT_EQ(gameValues.level, 5);
  // Passing level 5 on the first device unlocked level 6, and that must arrive here as well.
  EXPECT_EQ(gameValues.levelUnlocked, 6);
  EXPECT_EQ(levelValues[5].score, passed.score);
  EXPECT_EQ(levelValues[5].stars, passed.stars);
  EXPECT_EQ(product(productKey::GIRL_HEAD).state, Ownership::Owned);
  const Json merged = run("state")["record"]["levelValues"];
  ASSERT_FALSE(merged.is_null());

  const std::string profile = recordOf(ada, "Profile").at("objectId");
  // A gift by the operator. The game must add it to the diamonds once and set the field back to 0,
  // or the next login would pay it out again.
  operate("PUT", "/classes/Profile/" + profile, R"({"addDiamonds": 100})");

  swapDevices();
  launch();  // Logs in by itself, with no browser.
  // Read before the login has had time to finish, so that the gift shows up as a difference of
  // 100.
  const double diamonds = gameValues.diamonds;
  wait(1000);
  EXPECT_THAT(takeOutputs(host::OutputKind::Url), IsEmpty());
  EXPECT_EQ(levelValues[1].score, BEST);
  EXPECT_EQ(run("state")["record"]["levelValues"], merged);
  EXPECT_EQ(product(productKey::MAGNET_TIME_UPGRADE).upgrade, 3);
  EXPECT_EQ(gameValues.diamonds, diamonds + 100);
  EXPECT_EQ(recordOf(ada, "Profile").at("addDiamonds"), 0);
  allRecordsOf(ada);  // Three logins have made one of each.
}

TEST_F(CloudJourney, AFriendStandsOnTheMapBesideTheirLevel) {
  launchAtLevel(3);
  connectAs(bob);

  swapDevices();
  launchAtLevel(2);
  // More than an address could hold.
  for (int count = 0; count < 1000; ++count) {
    standIn.people[ada].friends.push_back(digest::randomHex(12));
  }
  // He stands last in the list, so a list that was cut short anywhere would lose his badge.
  standIn.people[ada].friends.push_back(bob);
  connectAs(ada);
  openMap();

  // The map is moved to level 3, where the friend is, because this player is at level 2 and the
  // badge has to be on the screen to be found.
  G_comMap->centreOn(loadMapLayout().levels[3]);
  ASSERT_TRUE(waitForControl("level.3"));
  const auto badge = drive::findControl("friend." + bob);
  ASSERT_TRUE(badge) << testing::PrintToString(controls());
  // Only the heights are compared, since the badge stands to one side of the level.
  EXPECT_NEAR(badge->centre().y, drive::findControl("level.3")->centre().y, 5);
  EXPECT_THAT(standIn.requests("/graph/" + bob + "/picture"), testing::Not(IsEmpty()));
}

TEST_F(CloudJourney, TwoAccountsOnOneDeviceStayApart) {
  launchAtLevel(3);
  connectAs(ada);
  const std::vector<Json> adas = allRecordsOf(ada);
  logOut();
  // The device starts over between the accounts, so whatever the second player has must come from
  // their own progress.
  game::resetProfile(1);
  gameValues.tutorialShow = 1;
  gameValues.tutorialFlyAway = 0;

  openMap();
  connectAs(bob);
  EXPECT_EQ(gameValues.level, 1);
  startLevel(1);
  // The last star score is the highest of the level, so reaching it passes the level and unlocks
  // level 2 for this account alone.
  finishRunWith(levelParams.selected().star_scores.back());
  EXPECT_EQ(recordOf(bob, "Level").at("level_unlocked"), 2);
  EXPECT_EQ(allRecordsOf(ada), adas);
}

TEST_F(CloudJourney, AnswersForTheLastAccountNeverReachTheNext) {
  launchAtLevel(6);
  connectAs(ada);
  const std::vector<Json> adas = allRecordsOf(ada);

  swapDevices();
  launchAtLevel(2);
  // Keeps back the answers about the records, so that the first account is logged out while all
  // five are still outstanding.
  hold("/classes/");
  connectAs(ada);
  ASSERT_THAT(held, SizeIs(std::size(CLASSES)));
  logOut();
  openMap();
  connectAs(bob);
  release();

  // The held answers carried the other player's level 6. Had one been applied after the change of
  // account, the level would no longer be 2.
  EXPECT_EQ(gameValues.level, 2);
  EXPECT_EQ(recordOf(bob, "Level").at("level"), 2);
  startLevel(2);
  finishRunWith(levelParams.selected().star_scores.back() * 100);
  EXPECT_EQ(recordOf(bob, "Score").at("l2"), levelValues[2].score);
  EXPECT_EQ(allRecordsOf(ada), adas);
}

TEST_F(CloudJourney, AMergeThatArrivesDuringARunLeavesItPlayable) {
  launchAtLevel(7);
  connectAs(ada);

  swapDevices();
  launchAtLevel(2);
  // Holds everything from the server, so that the login and the merge both come through in the
  // middle of the run.
  hold("/parse/");
  connectAs(ada);
  openMap();
  startLevel(2);
  release();
  const double score = levelParams.selected().star_scores.back() * 100;
  finishRunWith(score);
  choose("map");
  ASSERT_TRUE(waitForMenu(MenuStatus::MapMenu));

  // Level 7 comes from the other device, while the score of level 2 comes from this run. Both must
  // survive, and the server must end up with the same score as the device.
  EXPECT_EQ(gameValues.levelUnlocked, 7);
  EXPECT_GE(levelValues[2].score, score);
  EXPECT_EQ(recordOf(ada, "Score").at("l2"), levelValues[2].score);
}

TEST_F(CloudJourney, AStrangerCanReadTheLevelAndChangeNothing) {
  launchAtLevel(3);
  connectAs(ada);
  // A bare client, with no game around it, signed in as somebody else. It tries the server's own
  // access rules, not the game's manners.
  CloudStore stranger(store);
  stranger.logIn(identityOf(bob),
                 [](const services::Answer& answer) { EXPECT_FALSE(answer.error); });
  step();

  std::vector<std::string> allowed;
  for (const std::string className : CLASSES) {
    // Makes a handler for one attempt, which adds an entry such as "read Score" if the server
    // allowed it. The names are copied because the answer comes after this call has returned.
    const auto note = [&allowed, className](const std::string& deed) {
      return [&allowed, deed = deed + className](const services::Answer& answer) {
        if (!answer.error) allowed.push_back(deed);
      };
    };
    const CloudStore::Object record{className, recordOf(ada, className).at("objectId")};
    stranger.get(record, note("read "));
    // The attempt would turn the record over to the other player, and must be refused for each
    // class.
    stranger.update(record, {{"facebookId", bob}}, note("write "));
    step();
  }
  EXPECT_THAT(allowed, testing::ElementsAre("read Level"));
}

TEST_F(CloudJourney, ARevokedSessionIsDropped) {
  launch();
  CloudStore client(store);
  std::vector<bool> errors;
  const auto note = [&](const services::Answer& answer) { errors.push_back(answer.error); };
  std::string token;
  client.logIn(identityOf(ada),
               [&](const services::Answer& answer) { token = answer.response.at("sessionToken"); });
  step();
  // Ends the session behind the client's back, with the same token, so that the client goes on to
  // use a dead one.
  net::request({.method = "POST",
                .url = store.host + "/logout",
                .headers = {{"X-Parse-Application-Id", store.applicationId},
                            {"X-Parse-REST-API-Key", store.restKey},
                            {"X-Parse-Session-Token", token}}});
  step();

  // What is public can be read without a session, but not with a dead one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    client.query("Level", Json::object(), note);
    step();
  }
  // The first query is refused because of the dead token, which makes the client drop it. The
  // second goes out without a session and succeeds.
  EXPECT_THAT(errors, testing::ElementsAre(true, false));
}

TEST_F(CloudJourney, NoTokenOrKeyIsLoggedOrSaved) {
  options.isDebug = true;
  std::set<std::string> secrets{StandIn::tokenOf(ada), store.restKey};
  // Capturing starts before the launch, so that what is logged while starting and logging in is
  // searched too.
  testing::internal::CaptureStderr();
  launchAtLevel(2);
  // Only listens: it notes the session token of each request and returns false, which lets the
  // request go on to the server. The set keeps a repeated token once.
  net::divert([&](const net::Request& request, const auto&) {
    const std::string token = net::fieldValue(request.headers, "X-Parse-Session-Token");
    if (!token.empty()) secrets.insert(token);
    return false;
  });
  connectAs(ada);
  const std::string disclosed = run("state").dump() + testing::internal::GetCapturedStderr();

  // Two secrets are known from the start, and the third is the session token. Without it the
  // search below would pass without having looked for it.
  ASSERT_THAT(secrets, SizeIs(3));
  for (const std::string& secret : secrets) EXPECT_EQ(disclosed.find(secret), std::string::npos);
  namespace fs = std::filesystem;
  // Exactly the owner's rights and none for the group or others, as any further bit would make the
  // comparison fail.
  EXPECT_EQ(fs::status(files::pathFor("logins", files::Directory::Documents)).permissions(),
            fs::perms::owner_all);
}

}  // namespace
