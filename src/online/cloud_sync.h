#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "online/cloud_records.h"
#include "platform/services/cloud_store.h"

// Keeps the player's progress in the cloud, so that it follows them from device to device. Every
// write is skipped while they are not logged in, and every failure is silent.
class CloudSync : public RefCounted {
 public:
  // The player as the social network knows them.
  struct Identity {
    std::string facebookId;
    std::string facebookName;
    std::string accessToken;
    std::int64_t sessionExpiry = 0;
  };

  // The start-up task that ends with the merge.
  static constexpr char STARTUP_TASK[] = "parseSync";

  void init();
  // Finds the player's records and merges them with the local state, or creates those they lack.
  void login(const Identity& identity);
  // Forgets whose records they were, along with every answer that is still on its way.
  void logout();

  // Asks for the levels of these friends, and hands them to the social connection.
  void getFriendsLevel(const std::vector<std::string>& friendIds);

  void setScore(int level, double score);
  void setStar(int level, int stars);
  void storeLevel(int level, int levelUnlocked);
  // Debug versions only: overwrites the cloud with the local state.
  void syncDataToServer();

 private:
  using Object = services::CloudStore::Object;

  void event_LoginUser(const Identity& identity, const services::Answer& answer);
  void createRecord(const cloud::RecordKind& kind, const std::string& facebookId);
  void syncData();
  void countMergeAnswer();
  // Does nothing while the record is unknown.
  void update(cloud::Record record, const Json& fields);

  std::optional<services::CloudStore> store_;
  Object user_;
  std::map<cloud::Record, Object> records_;
  std::size_t outstandingAnswers_ = 0;
};

inline Global<CloudSync> G_sync;
