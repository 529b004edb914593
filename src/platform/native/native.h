// What a phone's system would show or do for the game. Whatever needs a face is drawn by the
// engine, inside the window and above the stage. Answers arrive in a later step.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/module_state.h"

namespace native {

// The answer is the chosen button, counted from 1, or absent when the back key closed the alert.
void showAlert(const std::string& title, const std::string& message,
               const std::vector<std::string>& buttons,
               std::function<void(std::optional<int> button)> onClose = nullptr);

// A page of the system's that lists things, such as a leaderboard, until it is closed.
struct ListRow {
  std::string label;
  std::string value;
  bool isHeading = false;
  bool isHighlighted = false;
};
void showList(const std::string& title, const std::vector<ListRow>& rows,
              const std::string& doneLabel);

// False when nothing on this machine can open the address, as for the links of phone applications.
bool openUrl(const std::string& url);

struct Mail {
  std::string to;
  std::string subject;
  std::string body;
  std::string attachmentPath;
};
void showMailForm(const Mail& mail);

// Offers to keep the picture and to copy the message (button 1), or to cancel (button 2).
struct Share {
  // The sheet's own words, in the player's language.
  struct Texts {
    std::string title;
    std::string confirm;
    std::string cancel;
    std::string kept;  // The name of the folder follows it.
    std::string notKept;
    std::string ok;
  };

  std::string message;
  std::string imagePath;
  Texts texts;
};
void showShareSheet(const Share& share, std::function<void(bool isCancelled)> onClose);

// Local notifications are recorded; a desktop does not deliver them.
void scheduleNotification(double secondsFromNow, const std::string& text);
void cancelNotifications();

// The application's exit event follows after the current step.
void requestExit();

}  // namespace native
