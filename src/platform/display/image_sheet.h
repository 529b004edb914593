// Images cut into frames, and the animations played from them. Frame numbers count from 1.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"

namespace render {
class Texture;
}

// A rectangle of a sheet, in units of the base image.
struct SheetFrame {
  // Where the stored rectangle lay in the picture before its empty border was cut away.
  struct Trim {
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;
  };

  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::optional<Trim> trim;
};

struct SheetOptions {
  int sheetContentWidth = 0;
  int sheetContentHeight = 0;
  std::vector<SheetFrame> frames;
};

struct SpriteSequence {
  enum class Direction { Forward, Bounce };
  static constexpr int FOREVER = 0;

  std::string name;
  std::vector<int> frames;     // In play order.
  std::optional<double> time;  // Milliseconds for one pass; one second when not given.
  int loopCount = FOREVER;
  Direction loopDirection = Direction::Forward;
};

class ImageSheet : public RefCounted {
 public:
  // Loads the asset in the sharpest variant that suits the screen. Throws `AssetError`.
  ImageSheet(std::string_view file, SheetOptions options);
  ~ImageSheet() override;

  int frameCount() const;
  const SheetFrame& frame(int number) const;

  // What the sprites of this sheet can play. Filled once, before the first sprite is made.
  std::vector<SpriteSequence> sequences;

  // The first sequence of that name, or null.
  const SpriteSequence* findSequence(std::string_view name) const;

  // For the engine: the picture, and a frame's place in it from (0, 0) to (1, 1).
  const std::string& file() const { return file_; }
  const Ref<render::Texture>& texture() const { return texture_; }
  Bounds regionOf(const SheetFrame& frame) const;

 private:
  std::string file_;
  Ref<render::Texture> texture_;
  SheetOptions options_;
};
