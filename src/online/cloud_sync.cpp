/*
 * Signs the player in to the cloud store with their Facebook identity, finds or creates a record
 * for each entry of RECORD_KINDS, and merges the records with the local state. A login runs
 * through event_LoginUser() to syncData(), whose last answer refreshes the map and ends the
 * start-up task. records_ ties each kind to its cloud object: login fills it, logout empties it,
 * and update() writes nothing for a kind that it lacks. init() has to come before a login or a
 * friend query, because both use store_ without checking it.
 */
#include "online/cloud_sync.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/config.h"
#include "core/deployment.h"
#include "core/startup.h"
#include "online/facebook_connect.h"

using services::Answer;
using services::CloudStore;

namespace {

constexpr int MOST_FRIEND_LEVELS = 5;
// The simulator does not wait for the cloud.
constexpr double SIMULATOR_TASK_TIMEOUT = 10;

// Takes a pointer so that the result of json::member() can go straight in. Null gives no id, just
// like an object without one.
std::optional<std::string> objectIdOf(const Json* object) {
  return object ? json::text(*object, "objectId") : std::nullopt;
}

Json accessList(const std::string& ownerId, bool isPublic) {
  Json list;
  list[ownerId] = {{"read", true}, {"write", true}};
  // Parse reads "*" as everybody, so a public record can be read by other players but written only
  // by its owner.
  if (isPublic) list["*"] = {{"read", true}};
  return list;
}

}  // namespace

void CloudSync::init() {
  const Deployment& settings = deployment();
  store_.emplace(
      CloudStore::Config{settings.parseHost, settings.parseApplicationId, settings.parseRestKey});
  if (isSimulator) G_startup->startTask(STARTUP_TASK, SIMULATOR_TASK_TIMEOUT);
}

void CloudSync::login(const Identity& identity) {
  // The last player's records must go first, or a kind that the new user lacks would still point
  // at the old object.
  logout();
  Json authData;
  authData["facebook"] = {{"id", identity.facebookId},
                          {"access_token", identity.accessToken},
                          {"expiration_date", CloudStore::isoDate(identity.sessionExpiry)}};
  store_->logIn(authData,
                [this, identity](const Answer& answer) { event_LoginUser(identity, answer); });
}

void CloudSync::logout() {
  if (store_) store_->logOut();
  user_ = {};
  records_.clear();
}

// A new user's record has no name and no pointers, so one road serves new and returning users.
void CloudSync::event_LoginUser(const Identity& identity, const Answer& answer) {
  const Json& user = answer.response;
  const auto userId = objectIdOf(&user);
  if (answer.error || !userId) return G_startup->finishTask(STARTUP_TASK);

  user_ = {CloudStore::USER_CLASS, *userId};
  if (!json::text(user, "facebookId") || !json::text(user, "facebookName")) {
    store_->update(user_,
                   {{"facebookId", identity.facebookId}, {"facebookName", identity.facebookName}});
  }
  for (const cloud::RecordKind& kind : cloud::RECORD_KINDS) {
    // A pointer in the user's record means that the object exists already. Without one,
    // createRecord() makes it and enters it in records_ once the store has answered.
    if (const auto id = objectIdOf(json::member(user, kind.userField))) {
      records_[kind.record] = {kind.className, *id};
    } else {
      createRecord(kind, identity.facebookId);
    }
  }
  syncData();
}

// The user's pointer is set last: after a failure half-way, the next login starts afresh.
void CloudSync::createRecord(const cloud::RecordKind& kind, const std::string& facebookId) {
  Json fields = kind.localFields();
  fields["facebookId"] = facebookId;
  fields["ACL"] = accessList(user_.id, kind.isPublic);
  store_->create(kind.className, fields, [this, kind](const Answer& created) {
    const auto id = objectIdOf(&created.response);
    if (created.error || !id) return;
    const Object record{kind.className, *id};
    // The object is known from here on, so progress can be saved to it before either link has been
    // answered.
    records_[kind.record] = record;
    store_->link(record, "player", user_, [this, kind, record](const Answer& linked) {
      if (!linked.error) store_->link(user_, kind.userField, record);
    });
  });
}

void CloudSync::syncData() {
  // The merge needs the full set of records, which is also why at() below finds each kind.
  if (!G_facebookConnect->isLogged() || records_.size() < cloud::RECORD_KINDS.size()) return;
  // Set in full before the first request, so that an early answer cannot bring the count to zero
  // while others are still to be sent.
  outstandingAnswers_ = cloud::RECORD_KINDS.size();
  for (const cloud::RecordKind& kind : cloud::RECORD_KINDS) {
    store_->get(records_.at(kind.record), [this, kind](const Answer& answer) {
      if (!answer.error) update(kind.record, kind.merge(answer.response));
      // Counted outside the error check, so a failed fetch does not hold up the end of the merge.
      countMergeAnswer();
    });
  }
}

void CloudSync::countMergeAnswer() {
  if (--outstandingAnswers_ > 0) return;
  invokeIfSet(G_facebookConnect->mapRefreshCallback);
  G_startup->finishTask(STARTUP_TASK);
}

void CloudSync::getFriendsLevel(const std::vector<std::string>& friendIds) {
  Json constraints{{"limit", MOST_FRIEND_LEVELS}, {"keys", "level,facebookId"}};
  // "$in" matches a record whose id is anywhere in the list. With twelve friends the limit still
  // caps the answer at five records.
  constraints["where"]["facebookId"]["$in"] = friendIds;
  store_->query("Level", constraints, [](const Answer& answer) {
    if (answer.error) return;
    for (const Json& record : json::elements(answer.response, "results")) {
      const auto id = json::text(record, "facebookId");
      const auto level = cloud::readLevel(record, "level");
      if (id && level) G_facebookConnect->setFriendLevel(*id, *level);
    }
  });
}

void CloudSync::setScore(int level, double score) {
  if (G_facebookConnect->isLogged()) update(cloud::Record::Score, cloud::levelField(level, score));
}

void CloudSync::setStar(int level, int stars) {
  if (G_facebookConnect->isLogged()) update(cloud::Record::Stars, cloud::levelField(level, stars));
}

void CloudSync::storeLevel(int level, int levelUnlocked) {
  if (!G_facebookConnect->isLogged()) return;
  update(cloud::Record::Level, cloud::levelFields(level, levelUnlocked));
}

void CloudSync::syncDataToServer() {
  if (!records_.contains(cloud::Record::Score) || !records_.contains(cloud::Record::Level)) return;
  // The frontier goes last, after the results that it stands for.
  using enum cloud::Record;
  for (const cloud::Record record : {Score, Stars, Items, Level}) {
    const auto kind = std::ranges::find(cloud::RECORD_KINDS, record, &cloud::RecordKind::record);
    update(record, cloud::resetFields(*kind));
  }
}

void CloudSync::update(cloud::Record record, const Json& fields) {
  const auto found = records_.find(record);
  // An empty set of fields sends no request, so a merge that yields no fields costs no write.
  if (found != records_.end() && !fields.empty()) store_->update(found->second, fields);
}
