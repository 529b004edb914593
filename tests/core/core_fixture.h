#pragma once

#include "core/config.h"
#include "core/global_settings.h"
#include "core/log.h"
#include "core/text/localization.h"
#include "sprites/sprite_definitions.h"
#include "support/engine_fixture.h"

// The engine with the core services up, and no scene.
class CoreTest : public EngineTest {
 protected:
  CoreTest() {
    resetRecords();
    configure();
    G_log = makeRef<Log>();
    loadLocalization();
    loadGlobalSettings();
    sprites::load();
  }
};
