// Play statistics. The services are started only when the network was there at start-up; until
// then every event is dropped.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace analytics {

// An event of the category "design". Its identifier is made of parts separated by colons.
struct Event {
  std::string event_id;
  double value = 0;
  std::optional<std::string> area;
};

void start();

void newEvent(const Event& event);
void newEvents(const std::vector<Event>& events);

}  // namespace analytics
