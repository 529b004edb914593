/*
 * Runs the analytics sender against a local HTTP server. The fixture points the game's settings at
 * that server and launches; tests then queue events, wait for a batch and compare the ids that
 * arrived. The handler runs on the server's threads, which is why ids sits behind a mutex and
 * status is atomic.
 */
#include "core/analytics.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

#include "core/config.h"
#include "platform/storage/json.h"
#include "support/engine_fixture.h"
#include "support/serving.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double BATCH_TIME = 30'100;

class AnalyticsTest : public EngineTest {
 protected:
  AnalyticsTest() {
    // Closes the connection after one request, so that none is left open between batches.
    server.set_keep_alive_max_count(1);
    server.Post("/1/key/design", [this](const auto& asked, auto& answer) {
      answer.status = status;
      // A refused batch is not recorded, so received() holds only what was accepted.
      if (answer.status != 200) return;
      const std::scoped_lock lock(mutex);
      for (const Json& event : Json::parse(asked.body)) ids.push_back(event["event_id"]);
    });
    serving.emplace(server);
    options.package = deployment().androidPaid.package;
    options.settings = {{"GAMEANALYTICS_HOST", fmt::format("http://127.0.0.1:{}", serving->port)},
                        {"ANDROID_PAID_GAMEANALYTICS_ID", "key"}};
    launch();
  }

  void launch() {
    relaunch();
    configure();
  }

  std::vector<std::string> received() {
    const std::scoped_lock lock(mutex);
    return ids;
  }

  std::atomic<int> status = 200;
  std::mutex mutex;
  std::vector<std::string> ids;
  httplib::Server server;
  std::optional<Serving> serving;
};

TEST_F(AnalyticsTest, SendsOnceAndInBatchesWhatCameAfterItsStart) {
  analytics::newEvent({"early", 1});
  analytics::start();
  analytics::newEvents({{"a", 1}, {"b", 2}});
  wait(BATCH_TIME / 2);
  EXPECT_THAT(received(), IsEmpty());
  // Waits longer than one batch needs, so that an event sent twice would show.
  wait(2 * BATCH_TIME);
  EXPECT_THAT(received(), ElementsAre("a", "b"));
}

TEST_F(AnalyticsTest, KeepsTheNewestUnsentEventsForTheNextLaunch) {
  // Set before the start, so that this launch gets none of its events accepted.
  status = 503;
  analytics::start();
  for (int number = 1; number <= 600; ++number) analytics::newEvent({std::to_string(number), 1});
  wait(BATCH_TIME);

  status = 200;
  launch();
  analytics::start();
  wait(BATCH_TIME);
  ASSERT_EQ(received().size(), 511u);  // The new launch's own event takes one of the 512 places.
  EXPECT_EQ(received().back(), "600");
}

}  // namespace
