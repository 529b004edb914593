/*
 * Reports the launch and forwards play events to a collector. Whether events flow hangs on one
 * pointer: start() creates the collector at most once, and newEvent() returns at once while it is
 * null. Events sent before that are lost, not queued.
 */
#include "core/analytics.h"

#include <nlohmann/json.hpp>

#include "core/config.h"
#include "platform/services/audience_counter.h"
#include "platform/services/event_collector.h"
#include "platform/storage/digest.h"

namespace analytics {
namespace {

constexpr double BATCH_INTERVAL_SECONDS = 30;
constexpr std::size_t ARCHIVE_LIMIT = 512;

struct State {
  bool isStarted = false;
  Ref<services::EventCollector> collector;  // Null while events are dropped.
};
constinit ModuleState<State> self;

}  // namespace

void start() {
  // The flag is set before the simulator test, so the first call settles the matter for the whole
  // session.
  if (std::exchange(self->isStarted, true) || isSimulator) return;
  services::reportLaunch(deployment().flurryHost, systemValues.flurryId);
  if (deployment().gameanalyticsHost.empty()) return;
  // The collector gets a SHA-256 digest in place of UDIDvalue itself.
  self->collector = makeRef<services::EventCollector>(
      services::EventCollector::Settings{.host = deployment().gameanalyticsHost,
                                         .gameKey = systemValues.gameanalyticsId,
                                         .secretKey = systemValues.gameanalyticsKey,
                                         .build = appVersion,
                                         .userId = digest::toHex(digest::sha256(UDIDvalue)),
                                         .batchRequestsInterval = BATCH_INTERVAL_SECONDS,
                                         .archiveEventsLimit = ARCHIVE_LIMIT});
}

void newEvent(const Event& event) {
  if (!self->collector) return;
  Json fields{{"event_id", event.event_id}, {"value", event.value}};
  // Without an area the key is left out, not sent as null.
  if (event.area) fields["area"] = *event.area;
  self->collector->newEvent("design", std::move(fields));
}

void newEvents(const std::vector<Event>& events) {
  for (const Event& event : events) newEvent(event);
}

}  // namespace analytics
