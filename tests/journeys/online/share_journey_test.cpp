// Sharing a result: through the game's own screen on Android, and the system's sheet on iOS.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/config.h"
#include "journeys/online/online_journey.h"
#include "online/social_post.h"
#include "platform/native/system_input.h"
#include "platform/render/renderer.h"
#include "platform/services/loopback_server.h"
#include "platform/storage/files.h"
#include "shop/iap_list.h"
#include "support/serving.h"

namespace {

using net::fieldValue;
using socialPost::getSocialText;
using socialPost::isSocialPostScreenShown;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

// The bytes with which a JPEG file begins. Finding them shows that the picture was uploaded as raw
// bytes, not as encoded text.
constexpr char JPEG_MARK[] = "\xFF\xD8\xFF";
// The first part of these paths comes from the hosts that OnlineJourney configures: /graph for
// Facebook and /microblog for Twitter.
constexpr char PHOTOS[] = "/graph/me/photos";
constexpr char UPLOADS[] = "/microblog/2/media/upload";
constexpr char TWEETS[] = "/microblog/2/tweets";
constexpr char AUTHORISATIONS[] = "/microblog/oauth/request_token";

// Passes a level to reach the offer to share, posts through one of the networks, and measures
// success in rewards. `reachOffer` has to come first, since it launches the game and notes the
// balance that `rewardsPaid` counts from.
class ShareJourney : public OnlineJourney {
 protected:
  static constexpr int LEVEL =
      5;  // Far enough for the offer, and never one that asks for a rating.

  void reachOffer(bool withPicture = false) {
    launchAtLevel(LEVEL);
    // Needs a launched game, and must come before the results appear, because they are what the
    // picture shows.
    if (withPicture) renderer::enableCaptures();
    passLevel(LEVEL);
    ASSERT_TRUE(waitForControl("share.facebook"));
    // The level's own diamonds are still being counted in. Noting the balance earlier would
    // mistake them for a reward for sharing.
    ASSERT_TRUE(waitUntil([] { return gameValues.diamondsToAdd == 0; }));
    wallet_ = gameValues.diamonds;
  }

  // Leaves the text unsent, so that the caller decides when to send. After a failure the screen
  // keeps it, and `send` can be chosen again without writing anew.
  void write(const std::string& shareButton, const std::string& words) {
    choose(shareButton);
    choose("textBox");
    run("type " + words);
  }

  // Waits until the results take input again, and answers how many rewards have been paid.
  double rewardsPaid() {
    EXPECT_TRUE(waitUntil([] { return !isSocialPostScreenShown() && menu::isMenuActive(); }));
    wait(3000);
    // Counts from `reachOffer` on, not from the last call: 1 after two posts means that the second
    // paid nothing. Diamonds on their way to the balance are included, so the answer does not
    // depend on how far the counting has got.
    return (gameValues.diamonds + gameValues.diamondsToAdd - wallet_) /
           iap_list::product(productKey::FACEBOOK_RESULT).addDiamonds.value();
  }

  static void expectPictureOfResults() {
    const Bitmap picture = bitmap::load(socialPost::resultPicturePath()).value();
    ASSERT_EQ(picture.size(), (PixelSize{640, 1136}));
    int litRows = 0;
    // Looks down the middle column of the 640 wide picture and counts the rows with some green in
    // them. An empty or black picture would stay below the 300 asked for.
    for (int y = 0; y < picture.height; ++y) litRows += picture.at(320, y).g > 40;
    EXPECT_GT(litRows, 300);
  }

  // A post whose authorisation could not begin: the alert stays until it is closed, and one line
  // of log says why.
  void expectPostThatIsNeverHeard() {
    // Begins before the post, because the line of log is written while sending.
    testing::internal::CaptureStderr();
    write("share.twitter", "Hello");
    choose("send");
    closeAlert("twitter_tweet", "close");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(takeOutputs(host::OutputKind::Url), IsEmpty());
    // Not even the request for a token went out, so the attempt ended before it reached the
    // service.
    EXPECT_THAT(standIn.requests("/microblog"), IsEmpty());
    EXPECT_EQ(countIn(log, standIn.callback), 1) << log;
  }

  // Nothing has been left in the way of a touch.
  void leaveForTheMap() {
    choose("next");
    EXPECT_TRUE(waitForMenu(MenuStatus::MapMenu));
  }

 private:
  // The diamonds once the level's reward has been counted in.
  double wallet_ = 0;
};

TEST_F(ShareJourney, APhotoIsPostedAfterAskingToPublishAndPaysOnce) {
  reachOffer(/*withPicture=*/true);
  choose("share.facebook");
  choose("send");  // The starting text alone is not posted.
  choose("textBox");
  run("type Hello");
  choose("send");
  // The first page is the login, the second asks for leave to publish.
  agreeInBrowser("ada");
  agreeInBrowser("ada");
  ASSERT_TRUE(waitUntil([] { return showsAlert("social_post_result_success"); }));
  EXPECT_EQ(rewardsPaid(), 1);

  // No page is answered this time: the permission is remembered. The total stays at 1, so the
  // second post is made but not paid.
  write("share.facebook", "Again");
  choose("send");
  EXPECT_EQ(rewardsPaid(), 1);

  const auto posts = standIn.requests(PHOTOS);
  ASSERT_THAT(posts, SizeIs(2));
  EXPECT_EQ(fieldValue(posts[0].fields, "name"), " Hello");
  expectPictureOfResults();
  for (const auto& post : posts) {
    // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of a whole picture.
    EXPECT_TRUE(fieldValue(post.fields, "source") == files::read(socialPost::resultPicturePath()));
  }
  leaveForTheMap();
}

TEST_F(ShareJourney, ATweetIsAuthorisedSignedAndKeptWithinItsLimit) {
  reachOffer();
  choose("share.twitter");
  choose("textBox");
  const std::string start =
      getTranslation("social_result_default_text") + systemValues.socialTwitterResultLink;
  // Fills the text up to 112 bytes. A start of 60 bytes, for example, would leave room for 52. The
  // start has to be shorter than 112, or the subtraction would wrap around.
  const std::string room(112 - start.size(), 'x');
  run("type " + room + 'x');
  // Text that is one byte too long is refused whole, not cut to fit.
  EXPECT_EQ(getSocialText(), start);
  run("type " + room.substr(1));
  // One byte is left now. This letter takes two in UTF-8 and stays out, while the plain x after it
  // still fits.
  run("type é");
  run("type x");
  EXPECT_EQ(getSocialText(), start + room);

  choose("send");
  agreeInBrowser("ada");
  EXPECT_EQ(rewardsPaid(), 1);

  // With the authorisation remembered the answer is instant, and must still close the alert.
  write("share.twitter", "!");
  choose("send");
  EXPECT_EQ(rewardsPaid(), 1);

  // Each post uploads its picture, and then names it.
  std::vector<std::string> paths;
  // The longer prefix leaves out the requests of the authorisation, which are under
  // /microblog/oauth.
  for (const auto& request : standIn.requests("/microblog/2/")) paths.push_back(request.path);
  EXPECT_THAT(paths, ElementsAre(UPLOADS, TWEETS, UPLOADS, TWEETS));
  const auto uploads = standIn.requests(UPLOADS);
  const auto tweets = standIn.requests(TWEETS);
  ASSERT_THAT(tweets, SizeIs(2));
  EXPECT_EQ(fieldValue(uploads[0].fields, "media_category"), "tweet_image");
  EXPECT_THAT(fieldValue(uploads[0].fields, "media"), StartsWith(JPEG_MARK));
  EXPECT_EQ(json::decode(tweets[0].body),
            Json({{"text", start + room},
                  {"media", {{"media_ids", Json::array({StandIn::mediaIdOf(1)})}}}}));
  // The second post must name its own upload, not the remembered first one.
  EXPECT_EQ(json::decode(tweets[1].body).value()["media"]["media_ids"],
            Json::array({StandIn::mediaIdOf(2)}));
  leaveForTheMap();
}

TEST_F(ShareJourney, APostThatFailsOrIsGivenUpPaysNothing) {
  // Publishing is granted beforehand, so a single page is enough and the post itself is what
  // fails.
  standIn.people["ada"].granted = {"publish_actions"};
  // The upload's body looks like a success, but its status is 500, and the status decides.
  standIn.faults = {{PHOTOS, {200, "<html>"}}, {UPLOADS, {500, R"({"data": {"id": "1"}})"}}};
  reachOffer();
  write("share.facebook", "Hello");
  choose("send");
  agreeInBrowser("ada");
  closeAlert("facebook_sync_wrong");
  choose("cancel");
  EXPECT_EQ(rewardsPaid(), 0);

  write("share.twitter", "Hello");
  choose("send");
  openedPage();
  // Gives up waiting for the browser. The screen stays open, and sending again starts a new
  // authorisation.
  press("native.1");
  choose("send");
  agreeInBrowser("ada");
  closeAlert("twitter_tweet", "close");
  EXPECT_THAT(standIn.requests(TWEETS), IsEmpty());

  // Only the answer that the post has been made counts, whatever else says so.
  standIn.faults = {{TWEETS, {200, R"({"data": {"id": "1", "text": "Hello"}})"}}};
  // No page is answered here: a failed upload with status 500 did not cost the authorisation. The
  // new faults spare the upload, so this time the post itself is reached.
  choose("send");
  closeAlert("twitter_tweet", "close");
  choose("cancel");
  EXPECT_EQ(rewardsPaid(), 0);
  EXPECT_THAT(standIn.requests(PHOTOS), SizeIs(1));
  // One upload failed and one came before the refused post. The attempt given up in the browser
  // made none.
  EXPECT_THAT(standIn.requests(UPLOADS), SizeIs(2));
  EXPECT_THAT(standIn.requests(TWEETS), SizeIs(1));
  leaveForTheMap();
}

// --- The address that the authorisation comes back to ---

TEST_F(ShareJourney, TheAuthorisationComesBackToTheAddressOfItsSetting) {
  standIn.callback = fmt::format("http://127.0.0.1:{}/orbitune/back", freePort());
  options.settings["TWITTER_CALLBACK"] = standIn.callback;
  reachOffer();
  write("share.twitter", "Hello");
  choose("send");
  agreeInBrowser("ada");
  EXPECT_EQ(rewardsPaid(), 1);
  const auto authorisations = standIn.requests(AUTHORISATIONS);
  ASSERT_THAT(authorisations, SizeIs(1));
  EXPECT_EQ(fieldValue(StandIn::oauthFields(authorisations[0]), "oauth_callback"),
            standIn.callback);
  leaveForTheMap();
}

// The service may take back what the player granted. The next post asks again, at the same address.
TEST_F(ShareJourney, AnAuthorisationRefusedAtTheUploadIsForgottenAndAskedForAgain) {
  reachOffer();
  write("share.twitter", "Hello");
  choose("send");
  agreeInBrowser("ada");
  EXPECT_EQ(rewardsPaid(), 1);

  standIn.faults = {{UPLOADS, {401, R"({"title": "Unauthorized", "status": 401})"}}};
  write("share.twitter", "Again");
  choose("send");
  closeAlert("twitter_tweet", "close");
  // The refusal only shows an alert. The browser opens again when the player next chooses to send,
  // not by itself.
  EXPECT_THAT(takeOutputs(host::OutputKind::Url), IsEmpty());
  standIn.faults.clear();
  choose("send");
  agreeInBrowser("ada");
  ASSERT_TRUE(waitUntil([] { return showsAlert("social_post_result_success"); }));
  // Still the reward of the first post; the repeated one pays nothing more.
  EXPECT_EQ(rewardsPaid(), 1);

  const auto authorisations = standIn.requests(AUTHORISATIONS);
  ASSERT_THAT(authorisations, SizeIs(2));
  for (const auto& authorisation : authorisations) {
    EXPECT_EQ(fieldValue(StandIn::oauthFields(authorisation), "oauth_callback"), standIn.callback);
  }
  // Three uploads for two posts: the refused one was never followed by a post.
  EXPECT_THAT(standIn.requests(UPLOADS), SizeIs(3));
  EXPECT_THAT(standIn.requests(TWEETS), SizeIs(2));
  leaveForTheMap();
}

TEST_F(ShareJourney, AnAuthorisationWhosePortIsTakenFailsWithOneLineOfLog) {
  options.isDebug = true;
  reachOffer();
  // Takes the port at which the game waits for the authorisation to come back.
  auto squatter = std::make_optional<services::LoopbackServer>(portOf(standIn.callback));
  ASSERT_NE(squatter->port(), 0);
  expectPostThatIsNeverHeard();
  choose("cancel");
  EXPECT_EQ(rewardsPaid(), 0);

  // Once the port is free, the same setting works without a new launch.
  squatter.reset();
  write("share.twitter", "Again");
  choose("send");
  agreeInBrowser("ada");
  EXPECT_EQ(rewardsPaid(), 1);
  leaveForTheMap();
}

TEST_F(ShareJourney, ACallbackOffThisComputerFailsWithOneLineOfLog) {
  options.isDebug = true;
  // The game cannot listen at an address on another computer, so the attempt has to end before any
  // request or page.
  standIn.callback = "https://example.com/orbitune/signed-in";
  options.settings["TWITTER_CALLBACK"] = standIn.callback;
  reachOffer();
  expectPostThatIsNeverHeard();
  choose("cancel");
  EXPECT_EQ(rewardsPaid(), 0);
  leaveForTheMap();
}

TEST_F(ShareJourney, ASlowPostStillPaysAfterTheScreenHasClosed) {
  reachOffer();
  // Holds only the post. The upload before it goes through, so the reward hangs on this last
  // answer.
  hold(TWEETS);
  write("share.twitter", "Hello");
  choose("send");
  agreeInBrowser("ada");
  closeAlert("twitter_tweet", "close");
  choose("cancel");
  EXPECT_EQ(rewardsPaid(), 0);
  release();
  EXPECT_EQ(rewardsPaid(), 1);
  leaveForTheMap();
}

TEST_F(ShareJourney, ClosingTheScreenAtAnyMomentOfItsOpeningLeavesNothingBehind) {
  reachOffer();
  // Closes the screen at four points, from just after it opens to well into the opening, since
  // each may leave a different step pending.
  for (const double moment : {50, 600, 1200, 1400}) {
    SCOPED_TRACE(moment);
    choose("share.facebook");
    ASSERT_TRUE(waitUntil(isSocialPostScreenShown));
    wait(moment);
    socialPost::showPostingSuccessfull_hide();
    ASSERT_TRUE(waitUntil([] { return !isSocialPostScreenShown(); }, 300));

    // A leftover step of the opening would open the lock.
    menu::menu_set_inactive();
    // Longer than the latest of the moments above, so that a pending step has time to show itself.
    wait(2000);
    EXPECT_FALSE(menu::isMenuActive());
    menu::menu_set_active();
    // No text field may be left that still takes what is typed.
    EXPECT_FALSE(native::typeText("x"));
  }
  EXPECT_EQ(rewardsPaid(), 0);
  leaveForTheMap();
}

TEST_F(ShareJourney, TheBackKeyCutsTheCelebrationShortButNotItsReward) {
  reachOffer();
  write("share.twitter", "Hello");
  choose("send");
  agreeInBrowser("ada");
  ASSERT_TRUE(waitUntil([] { return showsAlert("social_post_result_success"); }));
  // Pressed while the success is still showing. The limit on the next wait makes sure that the key
  // closed the screen.
  run("key back");
  EXPECT_TRUE(waitUntil([] { return !isSocialPostScreenShown(); }, 300));
  EXPECT_EQ(rewardsPaid(), 1);
}

TEST_F(ShareJourney, OnIosTheSheetPaysUnlessItIsCancelled) {
  options.platform = host::Platform::Ios;
  // Two different links, so that the text on the sheet tells which network's setting was used.
  options.settings["IOS_FREE_FACEBOOK_RESULT_LINK"] = "one.example";
  options.settings["IOS_FREE_TWITTER_RESULT_LINK"] = "two.example";
  reachOffer(/*withPicture=*/true);
  choose("share.facebook");
  ASSERT_TRUE(waitForControl("native.2"));
  EXPECT_TRUE(showsText("one.example"));
  expectPictureOfResults();
  // The second button cancels the sheet, and nothing is paid.
  press("native.2");
  EXPECT_EQ(rewardsPaid(), 0);

  choose("share.twitter");
  press("native.1");
  settle();
  // The text goes to the system together with the link. The game itself sends nothing to the
  // service, as the check on /microblog shows.
  EXPECT_THAT(takeOutputs(host::OutputKind::Share),
              ElementsAre(getTranslation("social_result_input_text") + " two.example"));
  EXPECT_EQ(rewardsPaid(), 1);
  EXPECT_THAT(standIn.requests("/microblog"), IsEmpty());
  leaveForTheMap();
}

}  // namespace
