/*
 * Turns the sheets and loose pictures of a manifest into image files and hands its fonts on. For a
 * sheet, each frame is rendered at the largest scale, given a place by the packer and pasted, and
 * a JSON description records where it went. Layout is reckoned in units at scale 1 and multiplied
 * only when pixels are copied, so one description serves all the scales.
 */
#include "builder/output.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "builder/font.h"
#include "builder/packer.h"

namespace art {
namespace {

using Json = nlohmann::ordered_json;

struct Frame {
  const Picture& picture;
  Bitmap bitmap;
  // The part of the picture that is stored, and where it lies on the sheet.
  Rect stored, place;
};

// `bitmap` is drawn at the largest of the scales; the others are reduced from it.
void saveAtScales(const Bitmap& bitmap, const std::vector<int>& scales, const Path& file) {
  for (const int scale : scales) {
    const std::string suffix = scale == 1 ? "" : fmt::format("@{}x", scale);
    const std::string name = file.stem().string() + suffix + file.extension().string();
    // The division is between integers, so every scale has to divide the largest: from scales 1, 2
    // and 4 the bitmap is reduced by 4, 2 and 1.
    bitmap.reduced(std::ranges::max(scales) / scale).save(file.parent_path() / name);
  }
}

Rect storedPart(const Picture& picture, const Bitmap& bitmap, int scale) {
  if (!picture.trimsItself) return picture.trim.value_or(Rect{0, 0, picture.width, picture.height});
  // One clear unit is left all round, so that the frame's edge stays smooth when it is turned.
  const Rect visible = bitmap.visibleArea();
  // Pixels are rounded outwards to whole units. At scale 2, visible pixels 7 to 14 lie in units 3
  // to 7, so the stored part runs from 2 up to, but not including, 9, unless the picture's own
  // edge comes first.
  const int left = std::max(visible.x / scale - 1, 0);
  const int top = std::max(visible.y / scale - 1, 0);
  const int right = std::min((visible.right() - 1) / scale + 2, picture.width);
  const int bottom = std::min((visible.bottom() - 1) / scale + 2, picture.height);
  return {left, top, right - left, bottom - top};
}

void place(Frame& frame, Packer& packer) try {
  const Rect& stored = frame.stored;
  if (const auto& given = frame.picture.place) {
    frame.place = {(*given)[0], (*given)[1], stored.width, stored.height};
    packer.reserve(frame.place);
  } else {
    frame.place = packer.pack(stored.width, stored.height);
  }
} catch (const std::runtime_error& error) {
  // The packer knows no names, so the frame's is put before its message.
  throw std::runtime_error(frame.picture.name + " " + error.what());
}

// Frames with a place of their own go first, then the others, tallest first. Returns the sheet's
// height.
int arrange(std::vector<Frame>& frames, const Sheet& sheet) {
  // Sorting pointers leaves the frames themselves in the manifest's order, which the description
  // follows.
  std::vector<Frame*> order;
  for (Frame& frame : frames) order.push_back(&frame);
  std::ranges::stable_sort(order, {}, [](const Frame* frame) {
    // False sorts before true, so settled places are reserved before packing could fill them; the
    // minus sign puts greater heights first.
    return std::pair(!frame->picture.place, -frame->stored.height);
  });
  Packer packer(sheet.width, sheet.gap);
  for (Frame* frame : order) place(*frame, packer);

  const int needed = packer.usedHeight();
  // The packer has no lower limit, so a fixed height is checked here. Without one, the needed
  // height is compared with itself and passes.
  if (needed > sheet.height.value_or(needed)) {
    throw std::runtime_error(fmt::format("{} needs a height of {}", sheet.image.string(), needed));
  }
  return sheet.height.value_or(needed);
}

Json describe(const Frame& frame) {
  const Picture& picture = frame.picture;
  Json record = {{"name", picture.name},
                 {"x", frame.place.x},
                 {"y", frame.place.y},
                 {"width", frame.place.width},
                 {"height", frame.place.height}};
  if (picture.trim || picture.trimsItself) {
    record.update({{"sourceX", frame.stored.x},
                   {"sourceY", frame.stored.y},
                   {"sourceWidth", picture.width},
                   {"sourceHeight", picture.height}});
  }
  return record;
}

void writeSheet(const Sheet& sheet, const Path& assetsFolder) {
  const int scale = std::ranges::max(sheet.scales);
  std::vector<Frame> frames;
  for (const Picture& picture : sheet.frames) {
    Bitmap bitmap = picture.render(scale);
    // The bitmap has to be measured before it is moved into the frame.
    const Rect stored = storedPart(picture, bitmap, scale);
    frames.push_back({picture, std::move(bitmap), stored});
  }
  const int height = arrange(frames, sheet);

  Bitmap image(sheet.width * scale, height * scale);
  Json description = {{"sheetContentWidth", sheet.width}, {"sheetContentHeight", height}};
  for (const Frame& frame : frames) {
    const Rect place = frame.place.times(scale);
    image.paste(frame.bitmap, frame.stored.times(scale), place.x, place.y);
    description["frames"].push_back(describe(frame));
  }
  saveAtScales(image, sheet.scales, assetsFolder / sheet.image);
  writeFile(assetsFolder / sheet.description, description.dump() + "\n");
}

}  // namespace

void writeAssets(const Manifest& manifest, const Path& assetsFolder) {
  for (const Sheet& sheet : manifest.sheets) writeSheet(sheet, assetsFolder);
  for (const Font& font : manifest.fonts) writeFont(font, assetsFolder);
  for (const Picture& picture : manifest.pictures) {
    const Bitmap bitmap = picture.render(std::ranges::max(picture.scales));
    saveAtScales(bitmap, picture.scales, assetsFolder / picture.name);
  }
}

}  // namespace art
