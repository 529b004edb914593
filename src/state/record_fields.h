// The one list of fields of each record, under the names that they have in a save.
//
// A list hands its fields to a visitor, which writes them, reads them or looks one up. Where the
// fields that a record stores depend on one of its values, that value is listed first, so the same
// condition serves in both directions.
#pragma once

#include <string_view>
#include <type_traits>

#include "state/game_objectives.h"
#include "state/game_params.h"
#include "state/game_values.h"
#include "state/records.h"
#include "state/saved_run.h"

namespace record {

// Pairs the key of a member in a save with a pointer to that member. `Writer` applies the pointer
// to the record it saves and `Reader` to the one it fills, so one list serves both. `name` only
// views its text, which must outlive the field, as a string literal does.
template <class Member>
struct Field {
  std::string_view name;
  Member member;
};

template <class Member>
Field(const char*, Member) -> Field<Member>;

// Takes the key and the member from one word, so renaming a member renames its key, and a value
// saved under the old key is no longer found. The type comes from the parameter, which each list
// that uses the macro must therefore call `record`.
#define FIELD(name) (Field{#name, &std::remove_cvref_t<decltype(record)>::name})

// --- The profile ---

void listFields(const GameValues& record, auto& visit) {
  // A visitor gathers its result over several calls, `Writer` in its object and `Reader` in
  // `allFitted`. No field here decides whether another is stored, so the split into calls does not
  // matter.
  visit(FIELD(gameMode), FIELD(gameState), FIELD(menuStatus), FIELD(frame), FIELD(partGenerated),
        FIELD(cameraMoving), FIELD(color), FIELD(objective_color), FIELD(moon_pos), FIELD(musicID),
        FIELD(approximateTimer), FIELD(deathCause));

  visit(FIELD(scoreToAdd), FIELD(diamondsToAdd), FIELD(flyingTime), FIELD(playtimePreviousTime),
        FIELD(timer), FIELD(timerAdd), FIELD(distance), FIELD(saving), FIELD(savingIngame),
        FIELD(savingPlanet), FIELD(savingPct), FIELD(magnet), FIELD(magnetIngame), FIELD(magnetPct),
        FIELD(cometState), FIELD(longJump), FIELD(blackhole), FIELD(score), FIELD(hops),
        FIELD(playtime), FIELD(chain), FIELD(cleanup), FIELD(chainDone), FIELD(cleanupDone),
        FIELD(diamondsTaken), FIELD(rebornUsed));

  visit(FIELD(specificBonus), FIELD(specificPlanet), FIELD(seedFlag), FIELD(turnLightOn),
        FIELD(turnLightOff), FIELD(hopsWithoutSpecificBonus), FIELD(hopsWithoutBonus),
        FIELD(hopsWithoutChain), FIELD(hopsWithoutCleanup), FIELD(hopsWithoutChainAndCleanup),
        FIELD(hopsWithoutSpecificBonusHelper), FIELD(hopsWithoutBonusHelper),
        FIELD(bonusesWithMagnet), FIELD(bonusesWithoutMagnet), FIELD(takeComet),
        FIELD(useSavingStar), FIELD(scoreWithoutChain), FIELD(scoreWithoutCleanup),
        FIELD(getScoreInTime), FIELD(makeChainsInTime), FIELD(makeCleanupsInTime),
        FIELD(visitPlanetsInTime), FIELD(hopsWithCharacter), FIELD(totalScore), FIELD(useReborn),
        FIELD(spendDiamondsInStore));

  visit(FIELD(level), FIELD(levelSelected), FIELD(levelUnlocked),
        FIELD(levelStartedToCompleteCount), FIELD(diamonds), FIELD(player_skin), FIELD(player_head),
        FIELD(player_head_attachment), FIELD(localPlayerName), FIELD(tutorialShow),
        FIELD(tutorialFlyAway), FIELD(tutorialTimeOut), FIELD(tutorialRebornShown),
        FIELD(infinityHighScoreReached), FIELD(appRated), FIELD(parent), FIELD(shareResultTime),
        FIELD(shareResultNotif), FIELD(storeTab), FIELD(storeTabYPos), FIELD(store_dataVersion),
        FIELD(store_lastOpenVersion), FIELD(showGamecenterLogin), FIELD(popupVersionShown),
        FIELD(resultInfinityFilter), FIELD(storyStartedAtDateCount),
        FIELD(infinityStartedAtDateCount), FIELD(gamesStartedDate), FIELD(multiplier));

  visit(FIELD(globalScore), FIELD(globalHops), FIELD(globalPlaytime), FIELD(globalGamesPlayed),
        FIELD(globalSavingStarUsed), FIELD(maxCleanups), FIELD(maxChains), FIELD(maxHops),
        FIELD(maxPlaytime), FIELD(prev_maxCleanups), FIELD(prev_maxChains), FIELD(prev_maxHops),
        FIELD(prev_maxPlaytime));
}

void listFields(const OptionValues& record, auto& visit) {
  visit(FIELD(music_on), FIELD(sound_on), FIELD(gfxDetails), FIELD(languageId),
        FIELD(connectedWithFacebook));
}

void listFields(const LevelResult& record, auto& visit) { visit(FIELD(score), FIELD(stars)); }

// An empty option gets no key: a product with `list` 2 and `bought` 1 and nothing else set is
// written as {"list": 2, "bought": 1}. Reading that leaves the other options as they were.
void listFields(const SavedProduct& record, auto& visit) {
  visit(FIELD(list), FIELD(disabled), FIELD(usedOnce), FIELD(bought), FIELD(upgrade), FIELD(state));
}

// Only the older formats store more of an objective than its state.
void listFields(const Objective& record, auto& visit) {
  visit(FIELD(state), FIELD(param), FIELD(seconds), FIELD(bonusKind), FIELD(planetKind),
        FIELD(param2));
}

// `toJson(GameParams)` adds "storyDefaults", "infinityDefaults" and "upgradeDefaults" to the
// object made from this list, so no field here may take one of those names.
void listFields(const GameParams& record, auto& visit) {
  visit(FIELD(playerSink), FIELD(playerSinkJumpForceMul), FIELD(hiddenMapScale), FIELD(timerMax),
        FIELD(timerAdd), FIELD(timerAcc), FIELD(hopTimeBonus), FIELD(hopScoreBonus),
        FIELD(cometTimeBonus), FIELD(rebornTimeBonus), FIELD(autolock), FIELD(secondPlanetPct),
        FIELD(nearMissDistance), FIELD(blackholeDistance), FIELD(distanceMax),
        FIELD(scoreMultiplier), FIELD(chainBonus), FIELD(incChainBonus), FIELD(cleanupBonus),
        FIELD(incCleanupBonus), FIELD(bigJumpBonus), FIELD(bigJumpDistance), FIELD(magnetTime),
        FIELD(magnetDistance), FIELD(magnetPercentageMul), FIELD(savingPercentageMul),
        FIELD(cometPercentageMul), FIELD(starColors), FIELD(diamondPercentage),
        FIELD(diamondDistanceMax), FIELD(diamondPercentageMul), FIELD(shareResultDiamondTime),
        FIELD(diamondsDefaultFree), FIELD(diamondsDefaultPaid), FIELD(starDiamonds),
        FIELD(rebornTutorialBonus));
}

void listFields(const ModeDefaults& record, auto& visit) {
  visit(FIELD(timerAdd), FIELD(timerAcc), FIELD(distanceMax), FIELD(diamondPercentage),
        FIELD(diamondDistanceMax));
}

// --- The run ---

void listFields(const Point& record, auto& visit) { visit(FIELD(x), FIELD(y)); }

// `SavedPlanet` holds this as an option, which is read into a fresh path first. A missing number
// therefore becomes 0, while one of the wrong type makes the reader drop the whole path.
void listFields(const JumpPath& record, auto& visit) {
  visit(FIELD(angle), FIELD(startX), FIELD(startY), FIELD(x), FIELD(y));
}

void listFields(const SavedPlayer& record, auto& visit) {
  visit(FIELD(collisionStart), FIELD(x), FIELD(y), FIELD(speedX), FIELD(speedY), FIELD(rotation),
        FIELD(xScale), FIELD(yScale), FIELD(isOnPlanet), FIELD(wasOnPlanet), FIELD(time_on_planet));
}

// While reading, `record` is the very object that the visitor fills, so each condition below sees
// the value that was read just before it.
void listFields(const SavedPlanet& record, auto& visit) {
  // Comes before the present name, so that "pathJump" wins where a save holds both. A save with
  // only "path" keeps this value, because a key that is not found changes nothing.
  if (visit.IS_READING) visit(Field{"path", &SavedPlanet::pathJump});  // Its older name.
  visit(FIELD(x), FIELD(y), FIELD(radius), FIELD(rot_speed), FIELD(behaviour), FIELD(skin),
        FIELD(object), FIELD(state), FIELD(isVisible), FIELD(planet_id_next), FIELD(distance_next),
        FIELD(angle_next), FIELD(gravSide), FIELD(pathJump), FIELD(visited), FIELD(pathBonuses),
        FIELD(pathBonusesCount), FIELD(planetBonuses), FIELD(angle), FIELD(originalX),
        FIELD(originalY));
  // Must be visited before the condition below. Tested earlier, a planet being read would still
  // have the default false, and its drift would be lost.
  visit(FIELD(moving));
  if (record.moving) {
    visit(FIELD(amplitudeX), FIELD(amplitudeY), FIELD(frequencyX), FIELD(frequencyY));
  }
  // `behaviour` was visited above. If its stored value does not fit, a fresh planet stays
  // `Normal`, and none of these groups is read even where the save holds them.
  if (record.behaviour == Behaviour::ForceOut) {
    visit(FIELD(counterStarted), FIELD(counter), FIELD(timerPrevious), FIELD(timerPreviousOri));
  } else if (record.behaviour == Behaviour::Sunrise) {
    visit(FIELD(minamplitude), FIELD(maxamplitude), FIELD(frequency));
  } else if (record.behaviour == Behaviour::Unbalanced) {
    visit(FIELD(originalRotSpeed), FIELD(timeToUnbalance));
  }
}

void listFields(const SavedBonus& record, auto& visit) {
  visit(FIELD(x), FIELD(y), FIELD(xScale), FIELD(yScale), FIELD(radius), FIELD(rotation),
        FIELD(magnetized), FIELD(speed), FIELD(state), FIELD(isVisible), FIELD(alpha),
        FIELD(bonusKind), FIELD(planet_id), FIELD(score), FIELD(time));
  // Off a ring, the three fields are left out of the save. A reader must look for them regardless,
  // because `onPlanet` is itself among them: in a fresh record it is still false, and testing it
  // alone would bring each ring bonus back without its ring.
  if (record.onPlanet || visit.IS_READING) {
    visit(FIELD(onPlanet), FIELD(onPlanetRotation), FIELD(onPlanetDirection));
  }
}

void listFields(const SearchState::Request& record, auto& visit) {
  visit(FIELD(planet_id), FIELD(a1), FIELD(a2));
}

void listFields(const SearchState& record, auto& visit) {
  visit(FIELD(x), FIELD(y), FIELD(speedX), FIELD(speedY), FIELD(simDistSqr), FIELD(simPrevDistSqr),
        FIELD(simTargetSizeSqr), FIELD(simPlanetId), FIELD(simAngle), FIELD(simState),
        FIELD(simActive));
  // The lists matter only while a search runs. Reading an idle search does not empty them, so the
  // target should be a fresh or a reset record.
  if (record.simActive) visit(FIELD(buffer), FIELD(simAngles), FIELD(simPath));
}

// Single points are stored as objects, so a layer at (3, 4) becomes {"x": 3, "y": 4}. Only a list
// of points, such as `simPath`, has the shorter form [3, 4].
void listFields(const SavedBackground& record, auto& visit) {
  visit(FIELD(star_bg), FIELD(star_bg2), FIELD(star_bg00), FIELD(star_bg01), FIELD(star_bg10),
        FIELD(star_bg11), FIELD(star_bg200), FIELD(star_bg201), FIELD(star_bg210),
        FIELD(star_bg211));
}

// `readOlderCamera` reads these same keys straight from the older world group, so renaming one
// breaks that layout as well.
void listFields(const SavedCamera::Lens& record, auto& visit) {
  visit(FIELD(xScale), FIELD(yScale), FIELD(rotation));
}

// `readCamera` takes an "xReference" inside "worldGroup" as the mark of the older layout, so the
// present form must never write one there.
void listFields(const SavedCamera& record, auto& visit) {
  visit(FIELD(megaHackOriginGroup), FIELD(megaHackGroup), FIELD(worldGroup), FIELD(star_bg),
        FIELD(star_bg2));
}

#undef FIELD

}  // namespace record
