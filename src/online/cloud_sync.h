#pragma once

#include "platform/base/module_state.h"

// Keeps the player's progress in the cloud, so that it follows them from device to device. Every
// write is skipped while they are not logged in, and every failure is silent.
class CloudSync : public RefCounted {
 public:
  CloudSync();

  void setScore(int level, double score);
  void setStar(int level, int stars);
  void storeLevel(int level, int levelUnlocked);
  // Debug versions only: overwrites the cloud with the local state.
  void syncDataToServer();
};

inline Global<CloudSync> G_sync;
