/*
 * Turns an objective and the run's counters into a line of text. getObjectiveParsedString() first
 * refreshes `toGo` from the counters, then picks the colour, formats the translated sentence and,
 * away from the map, hangs the progress on its right. isObjectiveActive() decides the colour and
 * also which score is shown. It is wider than the objective's own isActive(): idle and met
 * objectives give true as well.
 */
#include "gameplay/objective_texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "platform/display/display.h"

namespace objectiveClass {
namespace {

using Kind = ObjectiveKind;

// The blank that the progress begins with leaves too little room: their boxes would overlap.
constexpr double PROGRESS_GAP = 4;
constexpr double PROGRESS_Y = 5;

std::string replaced(std::string text, std::string_view from, std::string_view to) {
  // The search goes on after the inserted text, so a replacement that contains the searched text,
  // such as "%u" followed by a sign, does not loop forever. `from` must not be empty.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The sign after a count, without the blank that a language may give it before a bonus's name:
// in a sentence the blank after the count is the sentence's own.
std::string multiplierSign() {
  std::string sign = getTranslation("ingame_bonus_multiplier");
  // For a sign of blanks only, the search gives npos, which plus one is 0, and the whole text is
  // erased.
  sign.erase(sign.find_last_not_of(' ') + 1);
  return sign;
}

double progressOf(const Objective& objective) {
  switch (objective.kind) {
    // The counter holds the time left, so this turns it into time flown: of 3 seconds with 1200 ms
    // left, 1800 are done.
    case Kind::FlyingTime: return objective.seconds.value_or(0) * 1000 - gameValues.flyingTime;
    case Kind::CollectMagnetParts: return std::floor(gameValues.magnet);
    case Kind::ScoreWithoutChainAndCleanup: return gameValues.score;
    // These count up with the HUD's score, and once lost stay at what they had reached.
    case Kind::GetScoreInTime:
    case Kind::ScoreWithoutChain:
    case Kind::ScoreWithoutCleanup:
      return isObjectiveActive(objective) ? gameValues.score : gameValues.*objective.counter;
    default: return gameValues.*objective.counter;
  }
}

// Objectives that name a collectible or a planet have one sentence for each, under the title, an
// underscore and the kind's text.
std::string sentenceKey(const Objective& objective) {
  if (objective.kind == Kind::SpecificBonus && objective.bonusKind) {
    return fmt::format("{}_{}", objective.title, toText(*objective.bonusKind));
  }
  if (objective.kind == Kind::SpecificPlanet && objective.planetKind) {
    return fmt::format("{}_{}", objective.title, toText(*objective.planetKind));
  }
  return objective.title;
}

std::string sentenceOf(const Objective& objective) {
  if (objective.title.empty()) return "";
  const std::string pattern = replaced(getTranslation(sentenceKey(objective)), "{LEFT}", "");
  const double seconds = objective.seconds.value_or(0);
  switch (objective.kind) {
    case Kind::Playtime:
      return formatText(pattern, {minutesText(seconds) + getTranslation("ingame_timer_min")});
    case Kind::FlyingTime:
      return formatText(pattern,
                        {numberText(std::trunc(seconds)) + getTranslation("ingame_timer_sec")});
    case Kind::MakeChainsAndCleanupsInTime:
      return formatText(pattern, {minutesText(seconds), objective.param});
    case Kind::UseSavingStar:
      // For a single star the number goes, together with its blank.
      if (objective.param == 1) return replaced(pattern, "%u ", "");
      return formatText(replaced(pattern, "%u", "%u" + multiplierSign()), {objective.param});
    default: return formatText(pattern, {objective.param, minutesText(seconds)});
  }
}

// Empty until there is some, and again once the objective is met.
std::string progressText(const Objective& objective) {
  // Despite its name, `toGo` holds the amount done, as set from progressOf().
  const double done = objective.toGo.value_or(0);
  if (!objective.isActive() || done == 0) return "";
  std::string amount = numberText(done);
  if (objective.kind == Kind::Playtime) amount = minutesText(done);
  // Rounds to whole milliseconds, then up to the next hundredth of a second: 1234.2 becomes 1240.
  // Without the first rounding, a tiny error above 1230 would already show as 1240.
  if (objective.kind == Kind::FlyingTime)
    amount = flightTimeText(std::ceil(std::round(done) / 10) * 10);
  return fmt::format(" ({})", amount);
}

Ref<GlyphString> newProgress(const Objective& objective, Color color) {
  auto progress = bmf_new::newString(
      {.text = progressText(objective), .scale = fontScaleSmall, .color = color});
  progress->setAnchor(0, 0);
  // Transparent until the first hop is counted, though its width still shifts the sentence.
  progress->alpha = gameValues.hops < 1 ? 0 : 1;
  return progress;
}

}  // namespace

Ref<Group> getObjectiveParsedString(Objective& objective, Color color) {
  const bool isOnMap = isInMenu(MenuStatus::MapMenu);
  // Must come before newProgress(), which reads `toGo`.
  setObjectiveToGoParameter(objective);
  if (!isObjectiveActive(objective)) {
    // A lost objective overrides the caller's colour.
    color = isOnMap || isInMenu(MenuStatus::DeadMenu) ? WHITE : INACTIVE_COLOR;
  }

  const Ref<GlyphString> progress = isOnMap ? nullptr : newProgress(objective, color);
  const double progressWidth =
      progress && !progress->getText().empty() ? PROGRESS_GAP + progress->contentWidth() : 0;

  auto group = display::newGroup();
  const auto sentence = group->insert(bmf_new::newParsedString(
      {.text = sentenceOf(objective), .color = color, .align = bmf_new::Align::Centre}));
  if (progress) {
    // Placed from the sentence's middle, because the progress becomes its child and moves with it.
    // With a sentence of 200 and a progress of 36, the shift below is 20, and the pair spans -120
    // to 120.
    progress->setPosition({sentence->width() / 2 + PROGRESS_GAP, PROGRESS_Y});
    sentence->insert(progress);
    sentence->x -= progressWidth / 2;
  }
  return group;
}

void setObjectiveToGoParameter(Objective& objective) {
  // Counters that start at -1 before the drop are held at 0, and progressText() shows nothing for
  // 0.
  if (objective.showsProgress) objective.toGo = std::max(progressOf(objective), 0.0);
}

bool isObjectiveActive(const Objective& objective) {
  if (!objective.isActive()) return true;
  switch (objective.kind) {
    case Kind::GetScoreInTime:
    case Kind::VisitPlanetsInTime:
    case Kind::MakeChainsInTime:
    case Kind::MakeCleanupsInTime: return gameValues.playtime <= objective.seconds;
    case Kind::ScoreWithoutChain: return gameValues.chainDone == 0;
    case Kind::ScoreWithoutCleanup: return gameValues.cleanupDone == 0;
    case Kind::TotalScore:
    case Kind::HopsWithCharacter:
    // For these kinds false means that the target is reached, not that the objective is lost.
    case Kind::CollectMagnetParts: return progressOf(objective) < objective.param;
    default: return true;
  }
}

Color getObjectiveColor() { return gameValues.objective_color.value_or(WHITE); }

std::string getMission(int level) { return std::to_string(level); }

std::string minutesText(double seconds) {
  // Cuts off the fraction, so 65.9 seconds read "1:05".
  const int whole = static_cast<int>(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string flightTimeText(double milliseconds) {
  // Counts in hundredths and cuts off the rest: 2345 ms give 234, which reads "2,34" before the
  // unit.
  const int hundredths = static_cast<int>(milliseconds / 10);
  return fmt::format("{},{:02}{}", hundredths / 100, hundredths % 100,
                     getTranslation("ingame_timer_sec"));
}

}  // namespace objectiveClass
