// What a particle file describes: specks that are born on a ring and spiral to another.
#pragma once

#include <string_view>

#include "platform/render/texture.h"

struct ParticleDefinition : RefCounted {
  // Each particle draws its own value from between the two. Written as [least, most].
  struct Range {
    double least = 0;
    double most = 0;
  };

  // Each file is read once and shared. Throws `AssetError`.
  static Ref<ParticleDefinition> load(std::string_view file);

  Ref<render::Texture> texture;
  bool isAdditive = false;
  double perSecond = 0;
  Range lifetime;  // Seconds.
  Range startRadius;
  Range endRadius;
  Range turn;  // Degrees round the centre over a whole life, clockwise.
  Range startSize;
  Range endSize;
  double stretch = 1;  // How much longer than wide a particle is, along its way.
  Color startColor;
  Color endColor;
};
