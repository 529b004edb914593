#pragma once

#include <vector>

#include "online/social_post.h"
#include "platform/motion/timer.h"
#include "platform/native/widgets.h"

// The page on which a player writes the text of a post. The result's picture slides in first, and
// then shrinks to a thumbnail under the text box. It opens when it is made and serves one share.
class ShareScreen : public RefCounted {
 public:
  // `savePicture` is called while the picture stands at full size, and `onGone` after the close.
  ShareScreen(socialPost::PostParams params, Ref<Group> picture, Action savePicture, Action onGone);

  const std::string& text() const { return textBox_->text(); }

  // Celebrates and closes. The action then takes the place of opening the menu input lock.
  void showSuccess(const std::string& icon, Action onDone);
  void close();

 private:
  void buildPage();
  void buildTextBox();
  void buildSuccessGroup(const std::string& icon);
  void slideIn(Action savePicture);
  void revealTextBox();

  void putText(std::string text);
  void onFirstTouch();
  void limitLength();
  void send();

  void after(double delay, Action action);
  void cancelTimers();
  void finish();

  socialPost::PostParams params_;
  Ref<Group> picture_;
  Action onGone_;
  Action completion_;

  Ref<Rect> shade_;
  Ref<Group> page_;
  Ref<native::TextBox> textBox_;
  Ref<Group> successGroup_;
  std::vector<TimerHandle> timers_;

  std::string lastAcceptedText_;
  bool isPrefilled_ = true;
  bool isClosing_ = false;
};
