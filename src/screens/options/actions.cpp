// What the buttons of the fan and of the settings panel do.

#include <fmt/format.h>

#include "core/config.h"
#include "core/log.h"
#include "core/support/environment.h"
#include "core/text/bmf_new.h"
#include "core/text/localization.h"
#include "gameplay/game.h"
#include "gameplay/sound.h"
#include "online/facebook_connect.h"
#include "online/gamecenter.h"
#include "platform/host/random.h"
#include "platform/native/native.h"
#include "screens/menu.h"
#include "screens/notification.h"
#include "screens/options/language_chooser.h"
#include "screens/options/options.h"
#include "shop/megastore.h"
#include "shop/parental_check.h"

namespace {

// How long the component rests after each kind of press.
constexpr double AUDIO_REST = 1000;
// Shorter than the rest after an audio switch, so the levels can be stepped through faster.
constexpr double GRAPHICS_REST = 500;
constexpr double DEVELOPER_REST = 250;
constexpr double MAIL_REST = 100;

constexpr double DEVELOPER_DIAMONDS = 5000;
constexpr int FIRST_CASE_ID = 1000;
constexpr int LAST_CASE_ID = 9999;

// The letters tell platform and edition: the free edition on Android gives, for example, "case id:
// 4821 (AF)". The number is drawn afresh for each mail and is not stored here.
std::string mailSubject() {
  return fmt::format("Orbitune - email from application, case id: {} ({}{})",
                     rng::between(FIRST_CASE_ID, LAST_CASE_ID), isAndroid ? 'A' : 'I',
                     isPaidVersion ? 'P' : 'F');
}

// Low, Medium, High and round to Low again, so one button reaches every level.
GfxDetails following(GfxDetails details) {
  if (details == GfxDetails::Low) return GfxDetails::Medium;
  return details == GfxDetails::Medium ? GfxDetails::High : GfxDetails::Low;
}

}  // namespace

// The end of an errand elsewhere, which may have changed what a button shows.
FunctionObj Options::activation() {
  return FunctionObj([this] {
    updateButtons();
    setActive();
  });
}

// No wakes the component through `activation`, but Yes does not, so `onYes` has to lead to
// `setActive` itself or leave the screen. It runs while the alert is still sinking.
void Options::confirm(std::string_view labelKey, std::string subLabel, Action onYes) {
  notification::showAlert2({.label = getTranslation(labelKey),
                            .labelScale = fontScaleBig,
                            .subLabel = std::move(subLabel),
                            .type = notification::AlertType::Confirm,
                            .eventObjOnComplete = FunctionObj(std::move(onYes)),
                            .eventObjOnCancel = activation()});
}

// `leave` waits for two things: the player's Yes and then the end of the fold.
void Options::confirmLeavingRun(std::string_view labelKey, const Action& leave) {
  confirm(labelKey, getTranslation("confirm_restart_game_looseProgress"),
          [this, leave] { hideSubButtons(leave); });
}

void Options::event_exitGameButton() {
  // Between a restart and its run the screen counts as the main menu, but shows no button.
  if (presence_ != Presence::Shown) return;
  // With the fan open it folds first. Without one there is nothing to close, and `hideSubButtons`
  // may not be called, as it uses `fan_` unchecked.
  confirm("confirm_exit_game_message", "",
          [this] { fan_ ? hideSubButtons(native::requestExit) : native::requestExit(); });
}

// `expand` has hidden the store button, so it is brought back here before the page opens.
void Options::showServicePage(void (*show)()) {
  hideSubButtons([show] {
    megastore::showStoreButton();
    show();
  });
}

// On false the alert has taken over and its OK wakes the component, so the caller simply returns.
bool Options::requireNetwork() {
  if (support::testNetworkConnection()) return true;
  notification::showAlert2(
      {.label = getTranslation("confirm_offline_message"), .eventObjOnComplete = activation()});
  return false;
}

// The answer to a sign-in arrives through `refreshButtons`.
void Options::event_GoogleButton() {
  if (gamecenter::loggedIntoGC()) {
    gamecenter::logout();
    // Rebuilds an open fan, because signing out changes which buttons it holds.
    refreshButtons();
  } else if (requireNetwork()) {
    gamecenter::connectToGamecenter();
  }
}

// After the leaderboard the fan waits for a touch on its shade.
void Options::event_GamecenterButton() {
  // That touch gets through although the component is inactive, since `touchButton` looks only at
  // the transition and at the presence.
  gamecenter::loggedIntoGC() ? gamecenter::showLeaderboards() : setActive();
}

void Options::event_FacebookButton() {
  if (support::isFacebookLogged()) {
    G_facebookConnect->logoutFromFacebook(activation());
  } else if (requireNetwork()) {
    // Success and failure both end in `activation`, so the component wakes either way and the row
    // shows the state that resulted.
    G_facebookConnect->loginToFacebook(
        {.onComplete = activation(), .onFail = activation(), .askFriends = true});
  }
}

// The channel's volume decides the direction, not the stored option, which is then made to agree.
// A volume of 0 turns the sound on at its default maximum.
void Options::event_soundButton() {
  const bool turnsOn = audio::getVolume(soundChannel_1) == 0;
  gameSupport::setVolume(turnsOn ? defaultValues.sound_max_volume : 0);
  optionValues.sound_on = turnsOn ? 1 : 0;
  updateButtons();
  setActiveAfter(AUDIO_REST);
}

void Options::event_musicButton() {
  // Changed before the call below, which is not told the new state. Anything but 1 counts as off
  // and becomes 1.
  optionValues.music_on = optionValues.music_on == 1 ? 0 : 1;
  gameSupport::setAndPlayMusic();
  updateButtons();
  setActiveAfter(AUDIO_REST);
}

void Options::event_contactButton() {
  const auto writeMail = [this] {
    native::showMailForm({.to = deployment().supportMail, .subject = mailSubject()});
    setActiveAfter(MAIL_REST);
  };
  // If the check is not passed, the second action wakes the component; otherwise `writeMail` does
  // so after its short rest.
  parentalCheck::guard(writeMail, [this] { setActive(); });
}

void Options::event_gfxDetailsButton() {
  // While nothing has been chosen, the step starts from the default level.
  optionValues.gfxDetails = following(optionValues.gfxDetails.value_or(default_gfxDetails));
  updateButtons();
  setActiveAfter(GRAPHICS_REST);
  game::changeGfxDetails();
}

void Options::event_languageButton() {
  showLanguageChooser([this](int languageId) {
    // Closing the chooser answers with the present language too, so both cases end here and the
    // panel stays open.
    if (languageId == support::getLanguageId()) return setActive();
    support::setLanguageId(languageId);
    // Follows the change of language, so that texts already on the screen are renewed in the new
    // one.
    bmf_new::updateAllStaticObjects();
    leavePanelFor(menu::hideMenuWhenLanguageSet);
  });
}

void Options::event_ConsoleButton() {
  G_log->isDisabled() ? G_log->enable() : G_log->disable();
  setActiveAfter(DEVELOPER_REST);
}

void Options::event_diamondsButton() {
  gameValues.diamonds += DEVELOPER_DIAMONDS;
  // The sum was changed directly, so the store's counter has to be told.
  megastore::updateMegastoreDiamondsCount();
  setActiveAfter(DEVELOPER_REST);
}
