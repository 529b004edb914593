/*
 * Shows the languages as buttons inside a plain alert and passes the chosen index to the caller as
 * the language's id. `showAlert` builds the box and its Close button, and `onCreated` adds the
 * choices before it rises. A choice goes through `hideNotification`, so the answer waits for the
 * alert to be gone, just as it does for Close.
 */
#include "screens/options/language_chooser.h"

#include <fmt/format.h>

#include "core/support/environment.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "core/ui/button.h"
#include "screens/notification.h"
#include "state/records.h"

namespace {

struct Choice {
  const char* name;  // In the language itself, so that whoever needs it can read it.
  Point position;
};

// The index is the id of the language, so the order must be that of `languages`: entry 1, Deutsch,
// answers with 1. A new language needs its entry here as well. Positions are measured from the
// centre of the box.
constexpr std::array<Choice, languages.size()> CHOICES{{
    {"English", {-66, -62}},
    {"Deutsch", {66, -62}},
    {"Русский", {-66, -7}},
    {"Slovenčina", {66, -7}},
}};

constexpr double BUTTON_SCALE = 0.9;
constexpr double NAME_WIDTH = 105;
constexpr double BOX_LIFT = 120;  // Of its centre, above the bottom of the screen.

Ref<Button> newChoiceButton(std::size_t index, const std::function<void(int)>& onAnswer) {
  const Choice& choice = CHOICES.at(index);
  const int id = static_cast<int>(index);
  // Keeps its own copies, as it runs long after this function has returned.
  const Action answer = [onAnswer, id] { onAnswer(id); };
  auto button =
      newButton({.name = fmt::format("language.{}", languages.at(index)),
                 .x = choice.position.x,
                 .y = choice.position.y,
                 .scale = BUTTON_SCALE,
                 .text = "",
                 .color = id == support::getLanguageId() ? ButtonColor::Green : ButtonColor::Blue,
                 .menuCheck = true,
                 .eventOnRelease = [answer] { notification::hideNotification(answer); }});
  // The button's own text would be in the glyph font, which lacks some of these letters.
  button->insert(
      bmf_new::newString({.text = choice.name, .maxWidth = NAME_WIDTH, .useSystemFont = true}));
  return button;
}

}  // namespace

void showLanguageChooser(const std::function<void(int languageId)>& onAnswer) {
  const auto addChoices = [onAnswer](const Ref<Group>& box, double /*buttonY*/) {
    for (std::size_t index = 0; index < CHOICES.size(); ++index) {
      box->insert(newChoiceButton(index, onAnswer));
    }
  };
  // The position is a share of the screen height, so the lift is converted: the centre ends up at
  // `CONTENT_HEIGHT` - 120.
  notification::showAlert({.text = getTranslation("options_language"),
                           .kind = notification::ALERT_CLOSE,
                           .onYes = [onAnswer] { onAnswer(support::getLanguageId()); },
                           .onCreated = addChoices,
                           .boxPosition = 1 - BOX_LIFT / CONTENT_HEIGHT,
                           .fontScale = fontScaleBig});
}
