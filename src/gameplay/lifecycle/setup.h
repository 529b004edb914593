// The steps of the second start-up stage, in the order in which they run.
#pragma once

namespace game {

// Builds the scene and a new profile, for the save to be loaded over.
void initGame();
// Builds everything that depends on the loaded profile.
void initGameAfterLoadState();
// Repairs what older versions of the game saved, and drops a run that cannot be resumed.
void applySaveFixups();
void initNetworkServices();

}  // namespace game
