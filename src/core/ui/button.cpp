/*
 * Builds a pressable button from optional parts and keeps their look in step with a variant
 * number. The constructor adds label, background, icon and text in that order, because each part
 * is placed by measures that the earlier ones leave behind, such as `bodyX_`. `buttonUpdate` then
 * picks colours, icon and text for the current variant and can be called again whenever that
 * changes. A press passes through `isEnabled` and ends in `act`, which blocks further presses
 * before it runs the button's event.
 */
#include "core/ui/button.h"

#include <algorithm>

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "core/ui/press_feedback.h"
#include "screens/menu.h"
#include "sprites/sprite_definitions.h"

namespace {

constexpr double DISABLED_ALPHA = 0.5;

constexpr double LABEL_SCALE = 0.85;
constexpr double LABEL_TO_BODY = 75;

constexpr double WIDE_BACKGROUND_SCALE = 1.5;
constexpr double ROUND_BACKGROUND_SIZE = 64;
constexpr double ROUND_BACKGROUND_X = 0.75;

constexpr double DISC_SIZE = 60;
// From the left edge of the body to the left edge of the disc.
constexpr double DISC_INSET = 12;
constexpr double DISC_Y = 0.5;
constexpr double ICON_LIFT = 1;

// Kept free between the text and either end of the body.
constexpr double TEXT_INSET = 13;
constexpr double TEXT_TO_DISC = 2;

struct ColorSet {
  Color base;
  Color disc;
};

// In the order of `ButtonColor`.
constexpr ColorSet COLOR_SETS[] = {
    {WHITE, {0.7, 0.7, 0.8, 0.9}},
    {Color::bytes(100, 200, 20), {0.5, 0.8, 0.1, 0.75}},
    {{0.5, 0.4, 0.8}, {0.5, 0.4, 0.8, 0.75}},
    {Color::bytes(254, 70, 60), {0.9, 0.16, 0.16, 0.75}},
};

double scaledWidth(const Ref<Node>& node) { return node->width() * node->xScale; }

}  // namespace

Button::Button(ButtonParams params) : params_(std::move(params)) {
  if (!params_.label.empty()) addLabel();
  addBackground();
  if (!params_.icon.empty()) addIcon();
  if (!params_.text.empty()) addText();
  buttonUpdate();
  listen();

  setPosition({params_.x, params_.y});
  setScale(params_.scale);
  if (params_.isDisabled) alpha = DISABLED_ALPHA;
  // Taken out of `params_`, so that the button keeps no reference to the group that now holds it.
  if (const auto group = std::exchange(params_.group, nullptr)) group->insert(Ref(this));
}

// Asked anew at each call, so the callback may follow changing state; without one the variant is
// 0.
int Button::textIndex() const { return params_.textIndex ? params_.textIndex() : 0; }

void Button::buttonUpdate() {
  if (isRemoved()) return;
  const int variant = textIndex();

  const ColorSet& colors = COLOR_SETS[static_cast<int>(params_.color.pick(variant))];
  if (backgroundObj) backgroundObj->fillColor = colors.base;
  if (backgroundObjMul_) backgroundObjMul_->fillColor = colors.disc;
  if (iconObj_) iconObj_->setSequence(params_.icon.pick(variant));
  if (textObj_) {
    // Set before measuring, since the position below depends on the width of the new text.
    textObj_->setText(params_.text.pick(variant));
    // A long text first moves into the room that is left, and only then shrinks.
    const double half = scaledWidth(textObj_) / 2;
    // The left limit is applied last and so wins. With room from -60 to 130, a body at 0 and an
    // offset of 40, a text 100 wide stays at 40, while one 186 wide is moved to 37 so that it ends
    // at 130.
    textObj_->x =
        std::max(textLeft_ + half, std::min(bodyX_ + params_.textOffset, textRight_ - half));
  }
}

void Button::buttonUpdate(int textIndex) {
  if (isRemoved()) return;
  // Replaces the callback for good: later updates keep this variant until another is set.
  params_.textIndex = [textIndex] { return textIndex; };
  buttonUpdate();
}

void Button::onRemoved() {
  // Dropping the callbacks frees whatever they captured. `buttonUpdate` does nothing after
  // removal, and `act` accepts an unset event.
  params_.textIndex = nullptr;
  params_.eventOnRelease = nullptr;
}

void Button::addLabel() {
  const auto label = insert(bmf_new::newString({.text = params_.label, .scale = LABEL_SCALE}));
  // The label ends at the button's origin, and the body is centred to the right of it.
  label->anchorX = 1;
  bodyX_ = LABEL_TO_BODY;
}

void Button::addBackground() {
  if (!params_.text.empty()) {
    backgroundObj = insert(sprites::newSprite(menu_SS, "button"));
    backgroundObj->setScale(WIDE_BACKGROUND_SCALE);
    backgroundObj->x = bodyX_;
  } else if (params_.iconBackground) {
    backgroundObj = insert(support::newImageRectFromSprite(
        menu_SS, "icon_time_sun", ROUND_BACKGROUND_SIZE, ROUND_BACKGROUND_SIZE));
    backgroundObj->x = bodyX_ + ROUND_BACKGROUND_X;
  }
}

void Button::addIcon() {
  double centre = 0;
  if (params_.iconBackground) {
    backgroundObjMul_ =
        insert(support::newImageRectFromSprite(menu_SS, "icon_time_moon", DISC_SIZE, DISC_SIZE));
    backgroundObjMul_->blendMode = BlendMode::Multiply;
    // A background always exists here, as `iconBackground` alone is enough for `addBackground` to
    // make one. For a body 300 wide at 0 the centre is 12 + (60 - 300) / 2 = -108.
    centre = bodyX_ + DISC_INSET + (backgroundObjMul_->width() - scaledWidth(backgroundObj)) / 2;
    backgroundObjMul_->setPosition({centre, DISC_Y});
  }
  // The first variant is only a start; `buttonUpdate` sets the right one before the constructor
  // ends.
  iconObj_ = insert(sprites::newSprite(menu_SS, params_.icon.pick(0)));
  iconObj_->setPosition({centre + params_.iconX, params_.iconY - ICON_LIFT});
  iconObj_->setScale(params_.iconScale);
}

void Button::addText() {
  // A body 300 wide at 0 reaches 137 each way. With the disc centred at -108 the text starts at
  // -108 + 30 + 2 = -76, which leaves 213 instead of 274.
  const double reach = scaledWidth(backgroundObj) / 2 - TEXT_INSET;
  textRight_ = bodyX_ + reach;
  textLeft_ = backgroundObjMul_
                  ? backgroundObjMul_->x + backgroundObjMul_->width() / 2 + TEXT_TO_DISC
                  : bodyX_ - reach;
  // Made without a text, which `buttonUpdate` fills in. Having no `textId`, it is not registered
  // for retranslation.
  textObj_ = insert(bmf_new::newString({.scale = params_.textScale,
                                        .maxWidth = textRight_ - textLeft_,
                                        .blendMode = BlendMode::Normal}));
}

void Button::listen() {
  // The callbacks hold a plain `this`, so they do not keep the button alive.
  support::makePressable(this, {.name = params_.name,
                                .isEnabled = [this](const TouchEvent&) { return isEnabled(); },
                                .onRelease = [this] { act(); }});
}

bool Button::isEnabled() const {
  // `isDisabled` blocks presses only together with `menuCheck`.
  if (!params_.menuCheck) return true;
  const ButtonOwner* owner = params_.parentComponent;
  return menu::isMenuActive() && (!owner || owner->isActive()) && !params_.isDisabled;
}

void Button::act() {
  if (params_.menuCheck) {
    // Done before the event, so that the event may make the owner or the menu active again;
    // nothing here does so afterwards.
    params_.parentComponent ? params_.parentComponent->setInactive() : menu::menu_set_inactive();
  }
  invokeIfSet(params_.eventOnRelease);
}

Ref<Button> newButton(ButtonParams params) { return makeRef<Button>(std::move(params)); }
