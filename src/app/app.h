// The game as a whole: how it starts, and what goes into and comes out of a save.
#pragma once

#include <string>

#include "platform/storage/json.h"

namespace app {

// The package that an Android device reports for that edition.
std::string packageIdentifier(bool isPaid);

// The configuration and the first start-up stage. The application's start event runs the second.
void start();

// Everything that a save would hold now.
Json buildSaveRecord();

void saveState();
// Loads the newest sound save over the default profile. False when there is none.
bool loadState();

// The two ways in which `loadState` puts a decoded file into the game. They take any JSON at all:
// values are brought into range, and a run that cannot be rebuilt is dropped for the main menu.
void restoreSaveRecord(const Json& saved);
// False when the file lacks a record that a run needs; what it does hold is still applied.
bool restoreOlderSave(const Json& saved);

}  // namespace app
