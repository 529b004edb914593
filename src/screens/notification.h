// The game's own modal alert: a box that rises over a shade. A new alert replaces the one before.
#pragma once

#include <functional>
#include <string>

#include "core/function_obj.h"
#include "core/global_settings.h"

namespace notification {

enum AlertKind {
  ALERT_YES_NO,
  ALERT_PROGRESS,  // Closed by its caller; a cancel button appears after five seconds.
  ALERT_OK,
  ALERT_CLOSE,
};

// Plain text. The answer's action runs once the alert has gone.
struct AlertParams {
  std::string text;
  AlertKind kind = ALERT_OK;
  Action onYes;  // Also the action of an alert's only button.
  // Lets the caller add to the box before it rises; the alert's own buttons stand at `buttonY`.
  std::function<void(const Ref<Group>& notificationBox, double buttonY)> onCreated;
  Action onNo;
  double boxPosition = 0.95;
  double fontScale = fontScaleNormal;
};

void showAlert(AlertParams params);

enum class AlertType { Ok, Confirm };

// Text with icon tags. The answer's call runs at once, while the alert sinks.
struct Alert2Params {
  std::string label;
  double labelScale = fontScaleNormal;
  std::string subLabel;
  double subLabelScale = fontScaleNormal;
  AlertType type = AlertType::Ok;
  FunctionObj eventObjOnComplete;
  FunctionObj eventObjOnCancel;
};

void showAlert2(Alert2Params params);

// Tells the player that this needs a connection.
void showOfflineAlert();

// Closes the alert and then calls the action. Does neither unless an alert is fully shown.
void hideNotification(Action eventToCall = nullptr);
// An alert is on its way up. The menu input lock is its alone to open, once it has arrived.
bool isRising();
void toFront();

}  // namespace notification
