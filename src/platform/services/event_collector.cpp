/*
 * Collects events in memory, posts them at a fixed interval and mirrors the waiting ones in a
 * file. Each event is stamped with the current visit and encoded at once, then waits in a list
 * ordered from oldest to newest. Sending empties that list, and a batch that failed for a passing
 * reason returns to its front. The list is cut to its limit whenever events are added by newEvent
 * or by a failed batch.
 */
#include "platform/services/event_collector.h"

#include <fmt/format.h>

#include <map>
#include <nlohmann/json.hpp>

#include "platform/host/host.h"
#include "platform/net/http.h"
#include "platform/storage/digest.h"
#include "platform/storage/files.h"

namespace services {
namespace {

constexpr int VISIT_ID_BYTES = 16;
constexpr int FIRST_SERVER_ERROR = 500;

std::string archivePath() { return files::pathFor("events.json", files::Directory::Temporary); }

// A batch that the service has refused would be refused again.
bool isWorthRetrying(const net::Response& response) {
  // No response or a status such as 503 keeps the batch; 400 discards it.
  return response.isError || response.status >= FIRST_SERVER_ERROR;
}

}  // namespace

EventCollector::EventCollector(Settings settings) : settings_(std::move(settings)) {
  // Read before the first new event, so that archived events stand ahead of it as the older ones.
  readArchive();
  beginVisit();
  // The setting is in seconds and the timer takes milliseconds: 20 becomes 20,000.
  batchTimer_ = timer::performWithDelay(
      settings_.batchRequestsInterval * 1000, [this] { sendBatches(); }, timer::FOREVER);
  systemEvents_ = events::onSystem([this](SystemEvent event) { onSystemEvent(event); });
}

// The timer's callback holds a bare pointer to this object, so it must not fire afterwards.
EventCollector::~EventCollector() { timer::cancel(batchTimer_); }

void EventCollector::newEvent(const std::string& category, Json fields) {
  // These three replace fields of the same name from the caller.
  fields["user_id"] = settings_.userId;
  fields["session_id"] = visitId_;
  fields["build"] = settings_.build;
  waiting_.push_back({category, json::encode(fields)});
  dropOverflow();
}

void EventCollector::onSystemEvent(SystemEvent event) {
  if (event == SystemEvent::ApplicationResume) {
    beginVisit();
  } else {
    writeArchive();
  }
}

void EventCollector::beginVisit() {
  visitId_ = digest::randomHex(VISIT_ID_BYTES);
  newEvent("user", {{"platform", host::device().platformName}, {"device", host::device().model}});
}

void EventCollector::sendBatches() {
  if (waiting_.empty()) return;
  std::map<std::string, std::vector<Event>> batches;
  // The list is emptied before anything is sent, and events of one category keep their order.
  for (Event& event : std::exchange(waiting_, {})) batches[event.category].push_back(event);
  // Writes the emptied list, so the next launch does not read events that are already on their
  // way.
  writeArchive();
  for (auto& [category, batch] : batches) send(category, std::move(batch));
}

void EventCollector::send(const std::string& category, std::vector<Event> batch) {
  std::vector<std::string_view> texts;
  // These are views into the batch, so the body must be built before the batch is moved into the
  // callback.
  for (const Event& event : batch) texts.push_back(event.text);
  const std::string body = fmt::format("[{}]", fmt::join(texts, ","));
  const std::string path =
      fmt::format("/1/{}/{}", net::percentEncode(settings_.gameKey), net::percentEncode(category));
  // The signature covers the exact text of the body, so the same string must be signed and sent.
  const std::string signature = digest::toBase64(digest::hmacSha256(settings_.secretKey, body));

  net::request({.method = "POST",
                .url = net::urlFor(settings_.host, path),
                .headers = {{"Content-Type", "application/json"}, {"Authorization", signature}},
                .body = body},
               [self = Ref(this), batch = std::move(batch)](const net::Response& response) {
                 if (!isWorthRetrying(response)) return;
                 // Back to the front, as these are older than what has gathered since, and so the
                 // first to go on overflow. The callback's reference keeps the collector alive
                 // until here.
                 self->waiting_.insert(self->waiting_.begin(), batch.begin(), batch.end());
                 self->dropOverflow();
                 self->writeArchive();
               });
}

void EventCollector::dropOverflow() {
  // With a limit of 100 and 103 waiting, the first three go. A limit of 0 keeps none.
  if (waiting_.size() <= settings_.archiveEventsLimit) return;
  waiting_.erase(waiting_.begin(),
                 waiting_.end() - static_cast<std::ptrdiff_t>(settings_.archiveEventsLimit));
}

void EventCollector::readArchive() {
  const std::optional<Json> archive = json::decode(files::read(archivePath()).value_or(""));
  if (!archive) return;
  for (const Json& entry : json::elements(*archive, "events")) {
    const auto category = json::text(entry, "category");
    const auto text = json::text(entry, "text");
    // Incomplete entries are skipped. The limit is applied by the event that beginVisit adds next.
    if (category && text) waiting_.push_back({*category, *text});
  }
}

// Statistics are not worth a complaint, so a failure to write them goes unreported.
void EventCollector::writeArchive() const {
  // An explicit array, so that an empty list is written as [] and not as null.
  Json list = Json::array();
  for (const Event& event : waiting_) {
    list.push_back({{"category", event.category}, {"text", event.text}});
  }
  files::replace(archivePath(), json::encode({{"events", list}}));
}

}  // namespace services
