// Every sprite sheet of the game, loaded once at start-up and reached by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/display/shapes.h"

// An image sheet whose frames have names. Its animations are its `sequences`.
class SpriteSheet : public ImageSheet {
 public:
  using FrameIndex = std::map<std::string, int, std::less<>>;

  SpriteSheet(std::string_view file, SheetOptions options, FrameIndex frameIndex);

  const FrameIndex& frameIndex() const { return frameIndex_; }
  std::optional<int> getFrameIndex(std::string_view name) const;
  // The same for a frame that must be there. Throws `AssetError`.
  int frameNumber(std::string_view name) const;

 private:
  std::string file_;
  FrameIndex frameIndex_;
};

extern Global<SpriteSheet> menu_SS;
extern Global<SpriteSheet> planets_SS;
extern Global<SpriteSheet> bonuses_SS;
extern Global<SpriteSheet> effects_SS;
extern Global<SpriteSheet> clouds_SS;
extern Global<SpriteSheet> tutorials_SS;
extern Global<SpriteSheet> items_SS;
extern Global<SpriteSheet> heads_SS;

// The folder of the character's skeleton, costume sheets and shop icons.
inline constexpr char spineboySSPath[] = "data/spineboy/";
// The image of a character sheet, inside its folder.
inline constexpr char spineboySSFilename[] = "/texture.png";

namespace sprites {

// Throws `AssetError`.
void load();

// A sheet by its published name, such as "bonuses_SS" or "lara_SS"; null when there is none.
Ref<SpriteSheet> findSheet(std::string_view name);

// A sprite that shows the first frame of the sequence.
Ref<Sprite> newSprite(const Ref<SpriteSheet>& sheet, std::string_view sequence);
// The same, already playing.
Ref<Sprite> newAnimation(const Ref<SpriteSheet>& sheet, std::string_view sequence);
// An animation of the effects sheet, added to what lies beneath and already playing.
Ref<Sprite> newEffect(std::string_view sequence, double scale = 1, Point position = {});

// Milliseconds for one pass of the sequence.
std::optional<double> getSpriteAnimTime(const SpriteSheet& sheet, std::string_view sequence);
// The interval at which to start `copies` of it so that they spread evenly over one pass.
double getSpriteGenerationDelta(const SpriteSheet& sheet, std::string_view sequence, int copies);

}  // namespace sprites
