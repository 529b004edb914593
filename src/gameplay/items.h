// What the things from the shop do, and the other events that change a run from outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "world/player.h"

namespace gameSupport {

// Each catalogue row names its effect in `gameEvent`.
bool isItemEffect(std::string_view name);
// Runs the effect of the row with that key.
void runItemEffect(const std::string& key);

void IAP_reborn();

// Dress every copy of the character that exists. An absent key changes nothing.
void IAP_character_setSkin(const std::string& key);
void IAP_character_setPinAttachment(const std::optional<std::string>& key);
// Puts on the costume, the head and the accessory that the profile names.
void dressCharacter();

// The rewards, called by the online services once the deed is done.
void IAP_facebookLikeUnlock();
void IAP_twitterFollowUnlock();
void IAP_facebookResultUnlock();
void IAP_twitterResultUnlock();

// A black hole swallows the character and turns the world back by one planet.
void teleport(const Planet& blackHole);
// Drops the sequence, wherever it stands, because its world is going.
void cancelTeleport();
// For a run that was saved while that was going on: finishes the step back at once.
void finishInterruptedTeleport();

// Debug versions only: lets the developer choose the level to start a new profile at.
void event_resetProfileButton();

}  // namespace gameSupport
