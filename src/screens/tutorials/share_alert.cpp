// The alert that offers diamonds for sharing a result.

#include "core/text/localization.h"
#include "core/ui/button.h"
#include "gameplay/items.h"
#include "screens/menu.h"
#include "screens/notification.h"
#include "screens/tutorials.h"
#include "shop/iap_list.h"

namespace tutorials {
namespace {

constexpr double BOX_POSITION = 0.9;
// The buttons sit at minus and plus this offset, so their centres are 2.4 button widths apart.
constexpr double BUTTON_OFFSET = 1.2 * menu::mnu_button_width;
constexpr double ICON_SCALE = 0.72;

struct ShareButton {
  const char* name;
  const char* icon;
  const char* productKey;
  double x;
};

constexpr ShareButton SHARE_BUTTONS[] = {
    {"share.facebook", "icon_facebook_share", productKey::FACEBOOK_RESULT, -BUTTON_OFFSET},
    {"share.twitter", "icon_twitter_share", productKey::TWITTER_RESULT, BUTTON_OFFSET},
};

// Runs as the alert's `onCreated` callback, which supplies the box and the height of its button
// row.
void createTutorialShare(const Ref<Group>& box, double buttonY) {
  for (const ShareButton& button : SHARE_BUTTONS) {
    // Copies only the key into the action, so it does not refer to the loop's row. On release the
    // action is handed to `hideNotification` together with the request to close the alert.
    const Action share = [key = button.productKey] { gameSupport::runItemEffect(key); };
    newButton({.name = button.name,
               .group = box,
               .x = button.x,
               .y = buttonY,
               .icon = button.icon,
               .iconScale = ICON_SCALE,
               .menuCheck = true,
               .eventOnRelease = [share] { notification::hideNotification(share); }});
  }
}

}  // namespace

void showShareResultTutorial() {
  // One amount is shown for both buttons, read from the Facebook row, so the Twitter row should
  // grant the same. A row without diamonds shows 0.
  const double reward = iap_list::product(productKey::FACEBOOK_RESULT).addDiamonds.value_or(0);
  notification::showAlert({.text = formatText(getTranslation("tutorial_share_result"), {reward}),
                           .kind = notification::ALERT_CLOSE,
                           .onCreated = createTutorialShare,
                           .boxPosition = BOX_POSITION});
}

}  // namespace tutorials
