// The button of every menu: a background with an icon, a text or both, and perhaps a caption.
#pragma once

#include <functional>
#include <string>

#include "core/global_settings.h"
#include "core/support/trace.h"
#include "core/variants.h"
#include "platform/display/shapes.h"

enum class ButtonColor { Default, Green, Blue, Red };

// A component whose own input gate guards its buttons too.
class ButtonOwner {
 public:
  virtual bool isActive() const = 0;
  virtual void setInactive() = 0;

 protected:
  ~ButtonOwner() = default;
};

struct ButtonParams {
  std::string name;  // The control's name.
  Ref<Group> group;  // Receives the button.
  double x = 0;
  double y = 0;
  double scale = 1;
  std::string label;  // A caption to the left of the button.
  Variants<std::string> text;
  Variants<std::string> icon;  // Frames of the menu sheet.
  Variants<ButtonColor> color = ButtonColor::Default;
  std::function<int()> textIndex;  // Picks among the variants, from 0; asked at every update.
  bool iconBackground = true;
  double iconScale = 1;
  double iconX = 0;
  double iconY = 0;
  double textScale = fontScaleNormal;
  double textOffset = 0;
  bool isDisabled = false;
  // Acts only while the menu input lock is open, and closes it; the action must open it again.
  bool menuCheck = false;
  ButtonOwner* parentComponent = nullptr;
  Action eventOnRelease;
};

class Button : public Group {
 public:
  Ref<Shape> backgroundObj;

  explicit Button(ButtonParams params);

  // The variant that `textIndex` now picks, from 0.
  int textIndex() const;
  // Shows that variant.
  void buttonUpdate();
  // Shows that variant from now on.
  void buttonUpdate(int textIndex);

 private:
  void onRemoved() override;

  void addLabel();
  void addBackground();
  void addIcon();
  void addText();
  void listen();
  bool isEnabled() const;
  void act();

  ButtonParams params_;
  double bodyX_ = 0;  // The centre of everything but the caption.
  Ref<Image> backgroundObjMul_;
  Ref<Sprite> iconObj_;
  Ref<GlyphString> textObj_;
  // The span of the background that the text may cover.
  double textLeft_ = 0;
  double textRight_ = 0;
};

Ref<Button> newButton(ButtonParams params);

namespace buttonClass {

inline constexpr bool IS_TRACED = false;

template <class... Values>
void trace(const Values&... values) {
  support::debugPrintF(IS_TRACED, "buttonClass", values...);
}

}  // namespace buttonClass
