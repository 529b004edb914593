// How a desktop presents itself as a phone or a tablet, and where it keeps the game's files.
#pragma once

#include <string>

#include "platform/host/launch.h"

namespace host {

DeviceInfo describeDevice(const LaunchOptions& options);

// Also makes the documents and temporary folders. One that cannot be made fails at each write.
Folders prepareFolders(const LaunchOptions& options);

// The folder named by an XDG variable, or else the given one under the user's home.
std::string userFolder(const char* name, const char* underHome);

}  // namespace host
