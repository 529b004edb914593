// The client of the analytics service that collects events.
#pragma once

#include <string>
#include <vector>

#include "platform/input/events.h"
#include "platform/motion/timer.h"
#include "platform/storage/json.h"

namespace services {

// Gathers events and posts them in signed batches, one for each category. What could not be sent
// waits for the next batch, and is archived on disk for the next launch.
class EventCollector : public RefCounted {
 public:
  struct Settings {
    std::string host;
    std::string gameKey;
    std::string secretKey;
    std::string build;
    std::string userId;
    double batchRequestsInterval = 0;    // Seconds.
    std::size_t archiveEventsLimit = 0;  // Beyond this many waiting events, the oldest are dropped.
  };

  explicit EventCollector(Settings settings);
  ~EventCollector() override;

  // `fields` is an object.
  void newEvent(const std::string& category, Json fields);

 private:
  struct Event {
    std::string category;
    std::string text;  // Its JSON.
  };

  void onSystemEvent(SystemEvent event);
  void beginVisit();
  void sendBatches();
  void send(const std::string& category, std::vector<Event> batch);
  void dropOverflow();
  void readArchive();
  void writeArchive() const;

  Settings settings_;
  std::string visitId_;  // New at every launch and resume.
  std::vector<Event> waiting_;
  TimerHandle batchTimer_;
  Subscription systemEvents_;
};

}  // namespace services
