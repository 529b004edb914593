// The layers of the game scene, bottom to top. They are built once and live as long as the game.
//
//   nebulas
//   megaHackOriginGroup        the camera's pivot on the screen
//     megaHackGroup            the camera's turn and zoom
//       background             two layers of stars
//       worldGroup             glowGroup, planetGroup, bonusGroup, effectGroup, player,
//                              screenEffectsGroup
//   emptinessEffectsGroup      the darkness of a clock that runs low
//   hudGroup                   holds `status`
//   hudGroup->tempEffects      beside the HUD, not inside it
#pragma once

#include "platform/display/node.h"

class HudGroup : public Group {
 public:
  Ref<Group> status;
  Ref<Group> tempEffects;  // Emptied at the start of every run.
};

inline Global<Group> megaHackOriginGroup;
inline Global<Group> megaHackGroup;
inline Global<Group> worldGroup;
inline Global<Group> effectGroup;
inline Global<Group> screenEffectsGroup;
inline Global<Group> emptinessEffectsGroup;
inline Global<HudGroup> hudGroup;
