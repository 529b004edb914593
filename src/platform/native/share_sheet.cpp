// Sharing on a desktop: the picture goes to the user's pictures and the message to the clipboard.
#include <SDL.h>
#include <fmt/format.h>

#include <filesystem>

#include "platform/base/utf8.h"
#include "platform/display/display.h"
#include "platform/host/device.h"
#include "platform/native/dialog.h"
#include "platform/native/native.h"
#include "platform/native/theme.h"
#include "platform/storage/files.h"

namespace native {
namespace {

constexpr double PREVIEW_HEIGHT = 190;
constexpr double FRAME_WIDTH = 3;
// Must match the place of `confirm` in the list of buttons, counted from 1.
constexpr int SHARE_BUTTON = 1;

// Returns null when the picture cannot be loaded, and the card then leaves its place out.
Ref<Node> newPreview(const std::string& imagePath) {
  const Ref<Image> picture = display::loadImage(imagePath);
  if (!picture) return nullptr;
  theme::shrinkToFit(*picture, CARD_CONTENT_WIDTH - 2 * FRAME_WIDTH, PREVIEW_HEIGHT);
  auto preview = display::newGroup();
  // Measured after the shrinking, so the frame hugs the picture: one of 468 by 380 is halved to
  // 234 by 190 and gets a box of 240 by 196.
  preview->insert(theme::newRoundedBox(picture->contentWidth() + 2 * FRAME_WIDTH,
                                       picture->contentHeight() + 2 * FRAME_WIDTH, FRAME_WIDTH,
                                       theme::EDGE));
  preview->insert(picture)->setPosition({});
  return preview;
}

// Copies the file's bytes unchanged, under a name made from the local time and the original
// extension. A failed read returns its own status before any folder is created.
files::Status keepPicture(const std::string& imagePath, const std::string& folder) {
  files::Status status;
  const std::optional<std::string> picture = files::read(imagePath, &status);
  if (!picture) return status;
  std::error_code ignored;
  // An error here is not reported by itself; the status of the write that follows decides the
  // result.
  std::filesystem::create_directories(folder, ignored);
  return files::replace(
      fmt::format("{}/orbitune-{}{}", folder, host::formatLocalTime("%Y%m%d-%H%M%S"),
                  std::filesystem::path(imagePath).extension().string()),
      *picture);
}

// Tells the player how it went, and answers whether the picture was kept.
bool handToDesktop(const Share& share) {
  const std::string folder = host::userFolder("XDG_PICTURES_DIR", "Pictures");
  const files::Status status = keepPicture(share.imagePath, folder);
  // On failure the clipboard is left alone, and the sheet's listener hears the same as for a
  // cancel.
  if (!status) {
    showAlert(share.texts.notKept, status.error, {share.texts.ok});
    return false;
  }
  SDL_SetClipboardText(utf8::encode(utf8::decode(share.message)).c_str());
  showAlert(share.texts.title, share.texts.kept + ' ' + folder, {share.texts.ok});
  return true;
}

}  // namespace

// The listener keeps its own copy of `share`, because it runs after this function has returned.
void showShareSheet(const Share& share, std::function<void(bool isCancelled)> onClose) {
  showCard({.title = share.texts.title,
            .picture = newPreview(share.imagePath),
            .message = share.message,
            .buttons = {share.texts.confirm, share.texts.cancel}},
           [share, onClose = std::move(onClose)](std::optional<int> button) {
             // The button is tested first, so cancelling or the back key touches neither files nor
             // clipboard. A headless run counts as shared without touching them either. `onClose`
             // follows directly, without waiting for the player to close the alert that reports
             // the result.
             const bool isShared =
                 button == SHARE_BUTTON && (host::isHeadless() || handToDesktop(share));
             if (isShared) host::recordOutput(host::OutputKind::Share, share.message);
             if (onClose) onClose(!isShared);
           });
}

}  // namespace native
