#pragma once

#include "core/text/bmf.h"
#include "platform/display/shapes.h"
#include "state/game_objectives.h"

// The line at the top right of the HUD that follows the level's objective: progress over target, a
// countdown, and at the end a tick or a cross.
class ObjectiveLine : public RefCounted {
 public:
  Ref<Group> group;

  ObjectiveLine();

  void reset();
  void update();
  void show();
  void hide();

 private:
  void writeTexts(const Objective& objective);
  void layOut(const Objective& objective);
  void playEffect();
  void updateObjectiveIcon(const Objective& objective, const Ref<Image>& icon);
  void dropVerdict();

  Ref<Sprite> objectiveGem_;
  Ref<GlyphString> stateText_;
  Ref<GlyphString> objectiveTimer_;
  Ref<Image> objectiveCompletedIcon_;
  Ref<Image> objectiveDisabledIcon_;
  Ref<Image> verdict_;    // The icon that has replaced the gem and frozen the line.
  double width_ = 0;      // Only grows during a run, so that the gem does not jitter.
  bool isShown_ = false;  // Changes when a slide ends.
};

inline Global<ObjectiveLine> G_objectiveState;
