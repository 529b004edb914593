// The save files in the documents folder.
//
// Every save is a new file, "<time>.<hash>.sv4", that holds one enciphered JSON object. The earlier
// files stay as backups, so a save that goes wrong costs no more than itself.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/storage/json.h"

namespace serialization {

// A failure is reported on standard error and leaves no file behind.
bool writeSave(const Json& record);

struct LoadedSave {
  Json record;
  bool isOlderFormat = false;
};

// Reads the newest sound file. When that is of the present format, the damaged files and all but
// the latest backups are then deleted.
std::optional<LoadedSave> readNewestSave();

}  // namespace serialization
