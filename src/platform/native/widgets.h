// Controls of the system that live in the game's own display tree.
#pragma once

#include "platform/display/shapes.h"

namespace native {

// An editable text of several lines, centred on its position.
class TextBox : public Group {
 public:
  TextBox(double width, double height);

  const std::string& text() const;
  // Does not call the edit listener.
  void setText(std::string text);

  // Called when the player touches the box, or types into it, to begin editing.
  void setBeginListener(Action listener);
  // Called after every change that the player makes.
  void setEditListener(Action listener);

 private:
  friend void setKeyboardFocus(const Ref<TextBox>& box);
  friend bool typeText(std::string_view text);
  friend bool deleteCharacter();

  void onRemoved() override;
  void beginEditing();
  void commitEdit(std::string text);
  void refresh();

  std::string text_;
  double textHeight_;
  Ref<Group> focusRing_;
  Ref<Text> label_;
  Action onBegin_;
  Action onEdit_;
  bool isEditing_ = false;
};

// Sends what is typed to the box; null sends it nowhere.
void setKeyboardFocus(const Ref<TextBox>& box);

// Covers the content area and lets its content be dragged up and down.
class ScrollView : public Group {
 public:
  ScrollView();

  // Laid out from the top-left corner.
  const Ref<Group>& content() const;

 private:
  friend bool scrollBy(double distance);

  bool drag(const TouchEvent& event);
  void glide(double distance);
  double clampOffset(double offset) const;

  Ref<Group> content_;
  std::optional<int> finger_;
  double fingerY_ = 0;
  double lastMove_ = 0;
  double lastMoveTime_ = 0;
};

// A plain labelled button that lets a drag go to the scroll view it sits in.
Ref<Group> newButton(const std::string& label, double width, double height, double fontSize,
                     Action onRelease);

}  // namespace native
