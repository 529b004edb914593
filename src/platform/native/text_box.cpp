/*
 * Edits text at its end, for whichever box holds the single keyboard focus. Typed text and
 * deletions start editing if need be, then go through `commitEdit`, which stores the text, redraws
 * it and calls the edit listener. `setText` takes the same path without the listener. Moving the
 * focus ends editing in the old box and redraws both, since the caret and the ring's colour depend
 * on it.
 */
#include <algorithm>

#include "platform/base/utf8.h"
#include "platform/native/system_input.h"
#include "platform/native/theme.h"
#include "platform/native/widgets.h"

namespace native {
namespace {

constexpr double CORNER_RADIUS = 8;
constexpr double RING_WIDTH = 2;
constexpr double INSET = 8;
constexpr std::size_t MOST_CHARACTERS_SHOWN = 400;
constexpr std::size_t SCROLL_CHARACTERS = 8;

struct State {
  Ref<TextBox> focus;
};

constinit ModuleState<State> self;

}  // namespace

TextBox::TextBox(double width, double height) : textHeight_(height - INSET) {
  controlName = "textBox";
  // The ring is a full-sized box of which the smaller one above leaves 2 units visible. A change
  // of focus repaints this box alone.
  focusRing_ = insert(theme::newRoundedBox(width, height, CORNER_RADIUS, theme::EDGE));
  insert(theme::newRoundedBox(width - 2 * RING_WIDTH, height - 2 * RING_WIDTH,
                              CORNER_RADIUS - RING_WIDTH, theme::INK));
  label_ = insert(
      makeRef<Text>("", TextStyle{.size = theme::BODY_SIZE, .wrapWidth = width - 2 * INSET}));
  label_->fillColor = theme::PAGE;
  label_->setAnchor(0, 0);
  // From the top-left corner, the text starts 8 units in and 6 down: a box of 200 by 100 puts it
  // at (-92, -44).
  label_->setPosition({INSET - width / 2, (INSET - height) / 2 + RING_WIDTH});

  setTouchListener([box = Ref(this)](const TouchEvent& event) {
    if (event.phase != TouchEvent::Phase::Began) return true;
    // Focus comes first. Touching the box that already has it changes nothing, and the begin
    // listener is not called again.
    setKeyboardFocus(box);
    box->beginEditing();
    return true;
  });
}

const std::string& TextBox::text() const { return text_; }

void TextBox::setText(std::string text) {
  text_ = std::move(text);
  refresh();
}

void TextBox::setBeginListener(Action listener) {
  // Removal has already dropped the listeners, and one set afterwards would not be dropped again.
  if (!isRemoved()) onBegin_ = std::move(listener);
}

void TextBox::setEditListener(Action listener) {
  if (!isRemoved()) onEdit_ = std::move(listener);
}

void TextBox::onRemoved() {
  Group::onRemoved();
  onBegin_ = onEdit_ = nullptr;
  if (self->focus.get() == this) self->focus = nullptr;
}

void TextBox::beginEditing() {
  // Runs the begin listener once per spell of editing; losing the focus to another box or to null
  // rearms it.
  if (!std::exchange(isEditing_, true)) invokeIfSet(onBegin_);
}

void TextBox::commitEdit(std::string text) {
  setText(std::move(text));
  invokeIfSet(onEdit_);
}

// Typing happens at the end of the text, so the end is what stays in view when it is too long.
void TextBox::refresh() {
  const bool hasKeyboard = self->focus.get() == this;
  theme::paint(*focusRing_, hasKeyboard ? theme::ACCENT : theme::EDGE);

  // The caret exists in the displayed copy and is not part of `text_`. Cutting decoded characters
  // cannot split a UTF-8 sequence.
  const std::u32string characters = utf8::decode(hasKeyboard ? text_ + "|" : text_);
  std::u32string_view shown = characters;
  // Keeps the last 400 characters: 600 of 1000 are cut, and none of 50. This bounds the work of
  // the loop below.
  shown.remove_prefix(shown.size() - std::min(shown.size(), MOST_CHARACTERS_SHOWN));
  label_->setText(utf8::encode(shown));
  // Drops 8 characters at a time from the front until the rest fits. Stopping at 8 or fewer leaves
  // something to show, even in a very low box.
  while (label_->height() > textHeight_ && shown.size() > SCROLL_CHARACTERS) {
    shown.remove_prefix(SCROLL_CHARACTERS);
    label_->setText(utf8::encode(shown));
  }
}

void setKeyboardFocus(const Ref<TextBox>& box) {
  if (self->focus == box) return;
  // The focus changes before either box is redrawn, because `refresh` looks it up to decide on the
  // caret. A removed box counts as null.
  const Ref<TextBox> previous =
      std::exchange(self->focus, box && !box->isRemoved() ? box : nullptr);
  if (previous) {
    previous->isEditing_ = false;
    previous->refresh();
  }
  if (self->focus) self->focus->refresh();
}

bool typeText(std::string_view text) {
  // Holding the box keeps it alive if a listener moves the focus or removes it midway.
  const Ref<TextBox> box = self->focus;
  if (!box) return false;
  box->beginEditing();
  // The text is read after the begin listener has run, so typing adds to whatever that listener
  // left there.
  box->commitEdit(std::string(box->text()).append(text));
  return true;
}

bool deleteCharacter() {
  const Ref<TextBox> box = self->focus;
  if (!box) return false;
  box->beginEditing();
  const std::string& text = box->text();
  if (!text.empty()) box->commitEdit(std::string(utf8::truncate(text, text.size() - 1)));
  // The key counts as used even when there was nothing to delete.
  return true;
}

}  // namespace native
