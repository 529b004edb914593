/*
 * Joins a texture to the table of rectangles cut from it, and looks up frames by number and
 * sequences by name. Frames are measured against the sheet's content size, not the texture's
 * pixels, so their regions hold for any variant of the picture.
 */
#include "platform/display/image_sheet.h"

#include <algorithm>

#include "platform/base/asset_error.h"
#include "platform/render/texture.h"

ImageSheet::ImageSheet(std::string_view file, SheetOptions options)
    : file_(file), texture_(render::loadTexture(file)), options_(std::move(options)) {
  // If either dimension is missing, both are taken from the texture.
  if (options_.sheetContentWidth <= 0 || options_.sheetContentHeight <= 0) {
    options_.sheetContentWidth = static_cast<int>(texture_->contentSize().x);
    options_.sheetContentHeight = static_cast<int>(texture_->contentSize().y);
  }
}

ImageSheet::~ImageSheet() = default;

int ImageSheet::frameCount() const { return static_cast<int>(options_.frames.size()); }

const SheetFrame& ImageSheet::frame(int number) const {
  if (number < 1 || number > frameCount()) {
    throw AssetError(file_, "there is no frame " + std::to_string(number));
  }
  return options_.frames[static_cast<std::size_t>(number) - 1];
}

const SpriteSequence* ImageSheet::findSequence(std::string_view name) const {
  const auto found = std::ranges::find(sequences, name, &SpriteSequence::name);
  return found == sequences.end() ? nullptr : &*found;
}

Bounds ImageSheet::regionOf(const SheetFrame& frame) const {
  // Held as doubles so that the divisions keep their fractions: x = 64 on a sheet 256 wide gives
  // 0.25, not 0.
  const double width = options_.sheetContentWidth;
  const double height = options_.sheetContentHeight;
  return {frame.x / width, frame.y / height, (frame.x + frame.width) / width,
          (frame.y + frame.height) / height};
}
