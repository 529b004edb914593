/*
 * Starts cloud sync on two platforms and checks that a startup task is defined on the simulator
 * but not on Android, and that the simulator's startup check completes after a short wait.
 */
#include "online/cloud_sync.h"

#include <gtest/gtest.h>

#include "core/config.h"
#include "core/log.h"
#include "core/startup.h"
#include "support/engine_fixture.h"

namespace {

class CloudSyncTest : public EngineTest {
 protected:
  void launchOn(host::Platform platform) {
    options.platform = platform;
    relaunch();
    configure();
    G_log = makeRef<Log>();
    G_startup = makeRef<Startup>();
    makeRef<CloudSync>()->init();
  }
};

TEST_F(CloudSyncTest, TheSimulatorWaitsForTheCloudOnlyBriefly) {
  launchOn(host::Platform::Simulator);
  EXPECT_TRUE(G_startup->isTaskDefined(CloudSync::STARTUP_TASK));
  bool isReady = false;
  G_startup->startCheck([&isReady] { isReady = true; });
  wait(50);
  EXPECT_TRUE(isReady);

  // This launch replaces G_startup, so the task defined by the first cannot be found here.
  launchOn(host::Platform::Android);
  EXPECT_FALSE(G_startup->isTaskDefined(CloudSync::STARTUP_TASK));
}

}  // namespace
