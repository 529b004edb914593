/*
 * Takes a picture of the results and hands it on with a text, in one of two ways. On Android a
 * ShareScreen lets the player write the text and calls the posting action from its send button;
 * elsewhere the picture and a ready-made text are stored first and the action runs behind the
 * parental check. The action then fetches both through getSocialText and resultPicturePath.
 * captureScreen has to come before post, which otherwise works with an empty group.
 */
#include "online/social_post.h"

#include <algorithm>

#include "core/config.h"
#include "core/support/animation.h"
#include "core/support/environment.h"
#include "core/text/localization.h"
#include "online/share_screen.h"
#include "platform/display/display.h"
#include "platform/native/native.h"
#include "platform/storage/files.h"
#include "screens/menu.h"
#include "screens/notification.h"
#include "shop/parental_check.h"

namespace socialPost {
namespace {

constexpr char PICTURE_FILE[] = "orbitune_result.jpg";
constexpr double TALLEST_PICTURE = 1136;

struct State {
  Ref<Group> picture;  // Holds the capture around its origin; hidden unless it is being shared.
  Ref<ShareScreen> screen;
  std::string socialText;  // For the system's share sheet.
};

constinit ModuleState<State> self;

// Makes the group on demand, so that callers need not test for null.
const Ref<Group>& picture() {
  if (!self->picture) {
    self->picture = display::newGroup();
    self->picture->isVisible = false;
  }
  return self->picture;
}

// Should the writing fail, the picture of an earlier result must not be posted in its place.
void saveImageToDisk() {
  if (!display::save(picture(), resultPicturePath())) files::remove(resultPicturePath());
}

void savePictureUnseen() {
  const Ref<Group>& group = picture();
  group->toBack();
  group->setPosition(display::contentCentre());
  // Limits the height: with a CONTENT_HEIGHT of 1420 the scale is 1136 / 1420 = 0.8, while a
  // screen of up to 1136 keeps its size.
  group->setScale(std::min(1.0, TALLEST_PICTURE / CONTENT_HEIGHT));
  group->isVisible = true;
  saveImageToDisk();
  group->isVisible = false;
}

void socialPostAndroid(PostParams params) {
  // One share at a time: a further request is dropped until the screen's last callback clears the
  // reference.
  if (self->screen) return;
  if (!support::testNetworkConnection()) return notification::showOfflineAlert();
  self->screen = makeRef<ShareScreen>(std::move(params), picture(), saveImageToDisk,
                                      [] { self->screen = nullptr; });
}

}  // namespace

void captureScreen() {
  // Without this the new capture would be added on top of the previous one in the same group.
  destroyResultSshot();
  picture()->insert(display::captureScreen())->setPosition({});
}

void destroyResultSshot() { support::remove(std::exchange(self->picture, nullptr)); }

void post(PostParams params) {
  if (isAndroid) return socialPostAndroid(std::move(params));
  savePictureUnseen();
  const std::string& link = params.social == Network::Twitter
                                ? systemValues.socialTwitterResultLink
                                : systemValues.socialFacebookResultLink;
  self->socialText = getTranslation("social_result_input_text") + ' ' + link;
  // The action may run as soon as the check is passed, so the picture and the text must be ready
  // by now.
  parentalCheck::guard(std::move(params.callEvent));
}

// While a share screen is open this is the text as it stands in the box, not a copy from the time
// of opening.
std::string getSocialText() { return self->screen ? self->screen->text() : self->socialText; }

std::string resultPicturePath() {
  return files::pathFor(PICTURE_FILE, files::Directory::Temporary);
}

void showShareSheet(std::string_view titleKey, Action reward) {
  const native::Share::Texts texts{.title = getTranslation(titleKey),
                                   .confirm = getTranslation("share_sheet_confirm"),
                                   .cancel = getTranslation("dialog_cancel"),
                                   .kept = getTranslation("share_sheet_kept"),
                                   .notKept = getTranslation("share_sheet_not_kept"),
                                   .ok = getTranslation("confirm_ok")};
  native::showShareSheet({getSocialText(), resultPicturePath(), texts}, [reward](bool isCancelled) {
    // Backing out opens the menu input here; otherwise that is left to the reward.
    if (isCancelled) return menu::menu_set_active();
    reward();
  });
}

void showPostingSuccessfull(const std::string& icon, Action onDone) {
  if (!self->screen) return onDone();
  self->screen->showSuccess(icon, std::move(onDone));
}

bool isSocialPostScreenShown() { return self->screen != nullptr; }

void showPostingSuccessfull_hide() {
  if (self->screen) self->screen->close();
}

}  // namespace socialPost
