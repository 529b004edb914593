// What the analytics learn about runs.

#include <fmt/format.h>

#include "core/analytics.h"
#include "core/config.h"
#include "core/support/statistics.h"
#include "gameplay/game.h"
#include "gameplay/run/run.h"

namespace game {
namespace {

// Sends events when a run starts, when it ends and when a level is passed. Scores and counts are
// first grouped by a bucket size and then become part of the event's name. The counts of runs per
// day and of attempts at a level live in gameValues, so they carry over from run to run until they
// are reported.
constexpr double SCORE_BUCKET = 500;
constexpr double COUNT_BUCKET = 10;

analytics::Event levelEvent(std::string_view name, double value, double bucket) {
  // For level 3 and the name "score" this gives "l3:score:" followed by the grouped value.
  return {fmt::format("l{}:{}:{}", gameValues.levelSelected, name,
                      support::getValueForStatistic(value, bucket))};
}

void reportDailyCount(std::string_view mode, double& count) {
  // The count is padded to three digits: 7 story runs become "dailyPlayedGames:story:007" with the
  // value 7. It is a reference, so the reset below reaches gameValues.
  analytics::newEvent({fmt::format("dailyPlayedGames:{}:{:03.0f}", mode, count), count});
  count = 0;
}

// The first run of a day reports the last day on which the game was played.
void countRun() {
  // The old counts go out before this run is added, which makes it the first of the new day.
  if (gameValues.gamesStartedDate != today()) {
    reportDailyCount("story", gameValues.storyStartedAtDateCount);
    reportDailyCount("infinity", gameValues.infinityStartedAtDateCount);
    gameValues.gamesStartedDate = today();
  }
  if (isStoryMode()) {
    // Only runs at the player's own level are attempts; replays of earlier levels do not raise the
    // count.
    if (gameValues.levelSelected == gameValues.level) ++gameValues.levelStartedToCompleteCount;
    ++gameValues.storyStartedAtDateCount;
  } else {
    ++gameValues.infinityStartedAtDateCount;
  }
}

}  // namespace

void reportRunStart() {
  countRun();
  analytics::newEvents(
      {{"player:head:" + gameValues.player_head, 1}, {"player:skin:" + gameValues.player_skin, 1}});
  analytics::newEvent(
      {"player:attachment:" + gameValues.player_head_attachment.value_or("none"), 1});
}

void reportRunEnd() {
  if (!support::isRelevantStatistics()) return;
  analytics::newEvents(
      {{fmt::format("diamondsTaken:{}:{}", isStoryMode() ? "story" : "infinity",
                    isFreeVersion ? "withDoubler" : "withoutDoubler"),
        gameValues.diamondsTaken},
       levelEvent("score", gameValues.score + gameValues.scoreToAdd, SCORE_BUCKET)});
  if (isStoryMode()) support::statistics_objectivePercentCompleted();
}

void reportLevelPassed() {
  analytics::newEvents(
      {levelEvent("playsNeededToComplete", gameValues.levelStartedToCompleteCount, COUNT_BUCKET),
       levelEvent("hopsToComplete", gameValues.hops, COUNT_BUCKET)});
}

}  // namespace game
