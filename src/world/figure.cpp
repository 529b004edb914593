// The animated figures of the character, all made from one skeleton description.
#include <fmt/format.h>

#include "platform/base/asset_error.h"
#include "platform/host/random.h"
#include "sprites/sprite_definitions.h"
#include "world/player.h"

namespace playerClass {
namespace {

constexpr char SKELETON_FILE[] = "data/spineboy/spineboy.json";
constexpr double SKELETON_SCALE = 0.25;
constexpr std::string_view DEFAULT_SHEET = "spineboy";

struct Mix {
  std::string_view from;
  std::string_view to;
  double seconds;
};

// Take-offs and landings cut straight to their pose, so that they answer the tap at once.
constexpr std::array<Mix, 10> MIXES{{
    {"stand", "jump", 0},
    {"stand", "stand", 0},
    {"stand", "fly", 0},
    {"stand", "land", 0},
    {"jump", "stand", 0},
    {"jump", "land", 0},
    {"jump", "fly", 0.1},
    {"fly", "land", 0},
    {"land", "stand", 0.3},
    {"land", "jump", 0},
}};
constexpr double DEFAULT_MIX = 0.1;
constexpr double IDLE_MIX = 0.5;
constexpr std::array<std::string_view, 4> IDLES{"idle1", "idle2", "idle3", "idle4"};

struct SharedData {
  Ref<SkeletonData> skeleton = makeRef<SkeletonData>(SKELETON_FILE, SKELETON_SCALE);
  Ref<AnimationStateData> mixes = makeRef<AnimationStateData>(skeleton, DEFAULT_MIX);

  SharedData() {
    for (const Mix& mix : MIXES) mixes->setMix(mix.from, mix.to, mix.seconds);
    for (const std::string_view idle : IDLES) {
      mixes->setMix("stand", idle, IDLE_MIX);
      mixes->setMix(idle, "stand", IDLE_MIX);
    }
  }
};

constinit ModuleState<SharedData> self;

// A picture is named "sheet/frame", or by its frame alone when it lies in the default sheet.
Ref<Image> createImage(std::string_view picture) {
  const std::size_t slash = picture.find('/');
  const bool namesSheet = slash != std::string_view::npos;
  const Ref<SpriteSheet> sheet = sprites::findSheet(
      fmt::format("{}_SS", namesSheet ? picture.substr(0, slash) : DEFAULT_SHEET));
  const std::optional<int> frame =
      sheet ? sheet->getFrameIndex(namesSheet ? picture.substr(slash + 1) : picture) : std::nullopt;
  if (!frame) throw AssetError(SKELETON_FILE, fmt::format("no sheet holds \"{}\"", picture));
  return makeRef<Image>(sheet, *frame);
}

}  // namespace

Figure createSpineRepresentation(double scale) {
  const Figure figure{makeRef<Skeleton>(self->skeleton, createImage),
                      makeRef<AnimationState>(self->mixes)};
  figure.skeleton->setScale(scale);
  figure.animation->setAnimation("default");
  return figure;
}

void updateSpineAnimation(const Figure& figure, double seconds) {
  figure.animation->update(seconds);
  figure.animation->apply(*figure.skeleton);
  figure.skeleton->updateWorldTransform();
}

void playRandomIdle(const Figure& figure) {
  figure.animation->setAnimation(rng::pick(IDLES));
  figure.animation->addAnimation("stand", /*loop=*/true);
}

}  // namespace playerClass
