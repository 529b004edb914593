// The core's dealings with the outside: the network check, the rating prompt and the statistics.
#include <fmt/format.h>

#include "core/analytics.h"
#include "core/config.h"
#include "core/support/environment.h"
#include "core/support/statistics.h"
#include "support/journey.h"
#include "support/serving.h"

namespace {

using testing::ElementsAre;

// A journey with an HTTP server on this computer. Handlers run on the server's threads, so the
// mutex guards eventIds. serving is declared after server and is therefore destroyed before it.
class OutsideTest : public Journey {
 protected:
  // Answers 404 to whatever it has not been told about.
  std::string serve() {
    // Each connection ends after one request, so none is left idle when the server stops.
    server.set_keep_alive_max_count(1);
    serving.emplace(server);
    return fmt::format("http://127.0.0.1:{}", serving->port);
  }

  std::mutex mutex;
  std::vector<std::string> eventIds;
  httplib::Server server;
  std::optional<Serving> serving;
};

TEST_F(OutsideTest, AnyAnswerAtAllProvesAConnection) {
  // No handler is registered, so both checks are answered with 404, and that still counts as a
  // connection.
  options.settings["NETWORK_CHECK_HOST"] = options.settings["NETWORK_TEST_HOST"] = serve();
  launch();
  EXPECT_TRUE(support::isNetworkConnection());
  EXPECT_TRUE(support::testNetworkConnection());

  // The settings keep the address, but nothing listens there any more.
  serving.reset();
  restart();
  EXPECT_FALSE(support::isNetworkConnection());
  EXPECT_FALSE(support::testNetworkConnection());
}

TEST_F(OutsideTest, TheRatingPromptAsksUntilItIsAnswered) {
  launch();
  const std::string page = "market://details?id=" + systemValues.rateId;
  for (const auto& [button, opened] :
       {std::pair("native.1", std::vector{page}), {"native.2", {}}}) {
    // Forgets the answer of the previous round, so the prompt comes up again for the second
    // button.
    gameValues.appRated.reset();
    EXPECT_FALSE(support::rateThis());
    // The back key is no answer: the next rateThis() still returns false, and the buttons can be
    // pressed afterwards.
    run("key back");
    wait(500);
    EXPECT_FALSE(support::rateThis());
    press(button);
    wait(500);
    EXPECT_EQ(takeOutputs(host::OutputKind::Url), opened);
    EXPECT_TRUE(support::rateThis());
    EXPECT_FALSE(hasControl("native.1"));
  }
}

TEST_F(OutsideTest, TheObjectiveStatisticReportsHowFarTheRunCame) {
  // The path contains the id that is set for the paid Android edition below. One request may carry
  // several events.
  server.Post("/1/key/design", [this](const auto& asked, auto&) {
    const std::scoped_lock lock(mutex);
    for (const Json& event : Json::parse(asked.body)) eventIds.push_back(event["event_id"]);
  });
  options.settings = {{"GAMEANALYTICS_HOST", serve()}, {"ANDROID_PAID_GAMEANALYTICS_ID", "key"}};
  launch();
  analytics::start();

  Level& level = levelParams.levels[1];
  level.param = 8;
  level.seconds = 30;
  // With a param of 8, three hops are 37.5 %, and score plus scoreToAdd are 6, or 75 %. The flying
  // time of 6000 ms is 20 % of the 30 seconds and falls into a range only 10 wide.
  gameValues.hops = gameValues.visitPlanetsInTime = gameValues.score = gameValues.scoreToAdd = 3;
  gameValues.flyingTime = 6000;
  using enum ObjectiveKind;
  for (const ObjectiveKind kind : {Hops, Score, FlyingTime, UseReborn, VisitPlanetsInTime}) {
    level.objective = kind;
    support::statistics_objectivePercentCompleted();
  }
  // VisitPlanetsInTime reported 0 in the loop. With the playtime equal to the level's 30 seconds,
  // the 3 of 8 planets count as 37.5 %.
  gameValues.playtime = 30;
  support::statistics_objectivePercentCompleted();
  wait(30'100);

  const auto bucket = [](std::string range) { return "l1:objectivePercentvalue:" + range; };
  const std::scoped_lock lock(mutex);
  EXPECT_THAT(eventIds, ElementsAre(bucket("020-039"), bucket("060-079"), bucket("020-029"),
                                    bucket("0"), bucket("0"), bucket("020-039")));
}

}  // namespace
