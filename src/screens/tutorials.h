// Teaching the game: the cards that open some levels, and the hints laid over play.
#pragma once

namespace tutorials {

// The card of the level `gameValues.tutorialShow`. Play starts when it is dismissed.
void show();

// One hint exists at a time.
void showIngameJumpTutorial();
void showIngameFlyAwayTutorial();
void showIngameTimeOutTutorial();
void destroyIngameTutorial();
// Ends the time-out hint, if it is up. The run goes on unless a menu holds it by now.
void hideIngameTimeOutTutorial();

// Dim the hint along with the game, and bring it back.
void hideIngameTutorial(double alpha = 0.25);
void unhideIngameTutorial();

// Invites the player to share a result for diamonds.
void showShareResultTutorial();

}  // namespace tutorials
