// The parts of the magnet and of the saving star that the player holds. A part flies into its slot
// at the top right; the third merges the set into one big icon, which flies to the character and
// lights its aura.

#include <array>
#include <cmath>

#include "core/config.h"
#include "core/support/animation.h"
#include "gameplay/game.h"
#include "gameplay/hud.h"
#include "gameplay/hud/hud_internal.h"
#include "gameplay/sound.h"
#include "sprites/sprite_definitions.h"
#include "state/records.h"
#include "world/player.h"
#include "world/scene.h"

namespace gameSupport {
namespace {

constexpr double FIRST_SLOT_SHARE = 0.97;  // Of the screen's width.
constexpr double MAGNET_ROW_Y = hudMarginY + 22;
constexpr double SAVING_ROW_Y = MAGNET_ROW_Y + 18;
constexpr double partIconSpacing = 33;

constexpr double TINY_SCALE = 0.01;
constexpr double ICON_SCALE = 0.4;
constexpr double GLOW_SCALE = 0.5;
constexpr double BIG_SCALE = 1.5;

constexpr double FLIGHT_TIME = 750;
constexpr double MERGE_DELAY = 200;
constexpr double MERGE_TIME = 200;
constexpr double GROW_TIME = 50;
constexpr double AURA_FADE_TIME = 250;

// The big icon's flight, in units per frame.
constexpr double START_SPEED = 10;
constexpr double TOP_SPEED = 40 * gfxTimescale;
constexpr double ACCELERATION = 1.25 * gfxTimescale;
constexpr double ARRIVAL_DISTANCE = 6;

void placeOver(Node& node, Point position, const Node& model) {
  node.setPosition(position);
  node.xScale = model.xScale;
  node.yScale = model.yScale;
  node.alpha = model.alpha;
}

// One part and its glow, which move as one.
struct PartIcon {
  Ref<Sprite> icon;
  Ref<Sprite> bonusEffect;
  Point slot;

  void animate(TweenParams params) const {
    support::animate(bonusEffect, params);
    params.onComplete = nullptr;
    support::animate(icon, std::move(params));
  }

  void glideToSlot(double alpha, double time, Action onArrival = nullptr) const {
    animate({.x = slot.x,
             .y = slot.y,
             .scale = ICON_SCALE,
             .alpha = alpha,
             .time = time,
             .easing = easing::inOutQuad,
             .onComplete = std::move(onArrival)});
  }
};

// What tells the two sets apart.
struct SetStyle {
  BonusKind kind;
  const char* glow;
  double rowY;
  double bigIconScale;
  audio::Sound Sounds::*activation;
  Ref<Sprite> Player::*aura;
  void (*setHook)(game::FrameHook);
  game::FrameHook hook;
};

class PartSet {
 public:
  explicit PartSet(const SetStyle& style) : style_(style) {
    for (int number = 1; number <= PARTS_IN_SET; ++number) {
      const double offset = (number - 1) * partIconSpacing * ICON_SCALE;
      const Point slot{FIRST_SLOT_SHARE * CONTENT_WIDTH - offset, style.rowY};
      const auto sequence = std::string(toText(style.kind)) + std::to_string(number);
      const auto icon = hudGroup->status->insert(sprites::newAnimation(bonuses_SS, sequence));
      icon->setPosition(slot);
      part(number) = {.icon = icon, .slot = slot};
    }
    // Made after all the icons, so that each sheet is drawn in one go.
    for (PartIcon& each : parts_) {
      each.bonusEffect = hudGroup->status->insert(newGlow(GLOW_SCALE, each.slot));
    }
    bigIcon_ = hudGroup->status->insert(newGlow(style.bigIconScale, part(1).slot));
    hide();
  }

  void hide() {
    for (const PartIcon& each : parts_) each.icon->alpha = each.bonusEffect->alpha = 0;
    bigIcon_->alpha = 0;
  }

  // A finished set has no icons: its aura stands for it.
  void restore(double held) {
    if (held >= PARTS_IN_SET) return;
    for (int number = 1; number <= held; ++number) {
      part(number).icon->setScale(TINY_SCALE);
      part(number).glideToSlot(1, FLIGHT_TIME);
    }
  }

  void showMagnetSavingIcon(int number, const Bonus& source) {
    const PartIcon& newest = part(number);
    const Point from = source.localToContent();
    placeOver(*newest.icon, from, source);
    placeOver(*newest.bonusEffect, from, *source.bonusEffect);
    newest.glideToSlot(1, FLIGHT_TIME, [this, number] {
      if (number == PARTS_IN_SET) showBigMagnetSavingIconEffect();
    });
  }

  // One frame of the big icon's flight to the character.
  void magnetizeBigIconFunction() {
    if (!magnetized_) return;
    if (speed_ < TOP_SPEED) speed_ += ACCELERATION;
    const Point gap = player->localToContent() - bigIcon_->position();
    const double length = std::abs(gap.x) + std::abs(gap.y);
    if (length > 0) bigIcon_->translate(gap * (speed_ / length));
    if (std::abs(gap.x) < ARRIVAL_DISTANCE && std::abs(gap.y) < ARRIVAL_DISTANCE) lightAura();
  }

  void cancelFlight() {
    style_.setHook(game::noFunction);
    stopBigIcon();
  }

 private:
  PartIcon& part(int number) { return parts_.at(static_cast<std::size_t>(number) - 1); }

  Ref<Sprite> newGlow(double scale, Point position) const {
    return sprites::newEffect(style_.glow, scale, position);
  }

  // The three parts merge in a flash.
  void showBigMagnetSavingIconEffect() {
    const Point first = part(1).icon->position();
    support::animateThenRemove(hudGroup->tempEffects->insert(newGlow(TINY_SCALE, first)),
                               {.scale = BIG_SCALE, .time = MERGE_TIME, .delay = MERGE_DELAY});
    TweenParams slide{.x = first.x, .time = MERGE_TIME, .delay = MERGE_DELAY};
    part(3).animate(slide);
    slide.onComplete = [this] { isUsedUp() ? fadeParts() : showBigMagnetSavingIconEffect_step2(); };
    part(2).animate(slide);
  }

  // The saving star works from its third part on, and may be spent before its icons have merged.
  bool isUsedUp() const {
    return style_.kind == BonusKind::Saving && gameValues.saving != SAVING_ARMED;
  }

  void fadeParts() {
    for (const PartIcon& each : parts_) {
      each.animate({.alpha = 0, .time = MERGE_TIME, .delay = MERGE_DELAY});
    }
  }

  // The big icon takes their place and sets off.
  void showBigMagnetSavingIconEffect_step2() {
    playSound(sounds.*style_.activation);
    for (const PartIcon& each : parts_) each.glideToSlot(0, 1);
    bigIcon_->setPosition(part(1).slot);
    bigIcon_->setScale(ICON_SCALE);
    bigIcon_->alpha = 1;
    support::animate(
        bigIcon_,
        {.scale = BIG_SCALE, .time = GROW_TIME, .easing = easing::inOutQuad, .onComplete = [this] {
           magnetized_ = true;
           style_.setHook(style_.hook);
         }});
  }

  void lightAura() {
    stopBigIcon();
    const Ref<Sprite>& aura = (*player).*style_.aura;
    aura->isVisible = true;
    support::animate(
        aura, {.alpha = 1, .time = AURA_FADE_TIME, .onComplete = [this] { cancelFlight(); }});
  }

  void stopBigIcon() {
    support::removeTransition(bigIcon_);
    magnetized_ = false;
    bigIcon_->alpha = 0;
  }

  SetStyle style_;
  std::array<PartIcon, PARTS_IN_SET> parts_;
  Ref<Sprite> bigIcon_;
  bool magnetized_ = false;
  double speed_ = START_SPEED;  // Carries over from one flight to the next.
};

struct State {
  std::optional<PartSet> magnet;
  std::optional<PartSet> saving;
};
constinit ModuleState<State> self;

void magnetizeBigMagnetIcon() { self->magnet->magnetizeBigIconFunction(); }
void magnetizeBigSavingIcon() { self->saving->magnetizeBigIconFunction(); }

}  // namespace

void createMagnetSavingIcons() {
  self->magnet.emplace(SetStyle{BonusKind::Magnet, "magnet_effect", MAGNET_ROW_Y, BIG_SCALE,
                                &Sounds::activate_magnet, &Player::magnetEffect,
                                game::setMagnetizeBigMagnetIconFunction, magnetizeBigMagnetIcon});
  self->saving.emplace(SetStyle{BonusKind::Saving, "savingstar_effect", SAVING_ROW_Y, ICON_SCALE,
                                &Sounds::activate_saving, &Player::savingstarEffect,
                                game::setMagnetizeBigSavingIconFunction, magnetizeBigSavingIcon});
}

void resetMagnetSavingIcons() {
  self->magnet->hide();
  self->saving->hide();
}

void restoreMagnetSavingIcons() {
  self->magnet->restore(gameValues.magnet);
  self->saving->restore(gameValues.saving);
}

void updateMagnetIcon(const Bonus& part) {
  self->magnet->showMagnetSavingIcon(static_cast<int>(gameValues.magnet), part);
}

void updateSavingIcon(const Bonus& part) {
  self->saving->showMagnetSavingIcon(gameValues.saving, part);
}

void cancelBigIconMagnetization(BonusKind set) {
  (set == BonusKind::Saving ? self->saving : self->magnet)->cancelFlight();
}

}  // namespace gameSupport
