// Controls of the system that live in the game's own display tree.
#pragma once

#include "platform/display/node.h"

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
};

// Sends what is typed to the box; null sends it nowhere.
void setKeyboardFocus(const Ref<TextBox>& box);

// Covers the content area and lets its content be dragged up and down.
class ScrollView : public Group {
 public:
  ScrollView();

  // Laid out from the top-left corner.
  const Ref<Group>& content() const;
};

// A plain labelled button that lets a drag go to the scroll view it sits in.
Ref<Group> newButton(const std::string& label, double width, double height, double fontSize,
                     Action onRelease);

}  // namespace native
