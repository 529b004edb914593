#include "character/painters.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <stdexcept>

namespace art::character {
namespace {

using Json = nlohmann::json;

// In the skeleton's own lengths.
struct Box {
  double x, y, width, height;

  Box resized(double newWidth, double newHeight) const {
    return {x + (width - newWidth) / 2, y + (height - newHeight) / 2, newWidth, newHeight};
  }
};

// Parts are drawn large and then squeezed into their frames: the shading filter needs fine, square
// pixels.
constexpr double PIXELS_PER_LENGTH = 1.5;
constexpr Box OUTFIT_VIEW{-78, -94, 156, 156};

const Json& skeleton() {
  constexpr bool ALLOW_COMMENTS = true;
  static const Json description =
      Json::parse(readFile(Path(PICTURES_DIR) / "../../assets/data/spineboy/spineboy.json"),
                  nullptr, true, ALLOW_COMMENTS);
  return description;
}

const Json& named(const char* list, const std::string& name) {
  for (const Json& entry : skeleton().at(list)) {
    if (entry.at("name") == name) return entry;
  }
  throw std::runtime_error(std::string("the skeleton's ") + list + " lack " + name);
}

Box toBox(const Json& box) { return {box.at(0), box.at(1), box.at(2), box.at(3)}; }

// A drawing's file is named like its sheet, and a costume's like its skin too.
Box boxOf(const SvgDrawing& drawing, const std::string& part) {
  const std::string sheet = drawing.files.back().stem();
  const std::string own = sheet + "/" + part;
  const std::string ofAnySkin = "*/" + part;
  for (const Json& slot : skeleton().at("slots")) {
    const Json& boxes = slot.at("attachments");
    if (boxes.contains(own)) return toBox(boxes[own]);
    if (boxes.contains(ofAnySkin)) {
      const Json replaced = named("skins", sheet).value("boxes", Json::object());
      return toBox(replaced.value(ofAnySkin, boxes[ofAnySkin]));
    }
  }
  throw std::runtime_error("no slot of the skeleton shows " + own);
}

// "left_foot" is drawn from the costume's "left_foot", else its "foot", else "plain_foot".
std::string elementFor(const SvgDrawing& drawing, const std::string& part) {
  const std::string source = readFile(drawing.files.back());
  const std::string eitherSide = part.substr(part.find('_') + 1);
  for (const std::string& id : {part, eitherSide}) {
    if (source.find("id=\"" + id + '"') != std::string::npos) return id;
  }
  return "plain_" + eitherSide;
}

// From here on `view` fills the canvas.
void lookAt(const Canvas& canvas, const Box& view) {
  cairo_scale(canvas.cr, canvas.width / view.width, canvas.height / view.height);
  cairo_translate(canvas.cr, -view.x, -view.y);
}

void drawPart(const Canvas& canvas, const std::string& part) {
  const Box box = boxOf(canvas.drawing, part);
  SvgDrawing drawing = canvas.drawing;
  drawing.id = elementFor(drawing, part);
  drawing.view = {box.x, box.y, box.width, box.height};

  const double width = box.width * PIXELS_PER_LENGTH;
  const double height = box.height * PIXELS_PER_LENGTH;
  const Bitmap large(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
  drawSvg(large.context(), drawing, width, height);

  cairo_translate(canvas.cr, box.x, box.y);
  cairo_scale(canvas.cr, 1 / PIXELS_PER_LENGTH, 1 / PIXELS_PER_LENGTH);
  cairo_set_source_surface(canvas.cr, large.surface(), 0, 0);
  cairo_paint(canvas.cr);
}

void enterBone(cairo_t* cr, const std::string& name) {
  const Json& bone = named("bones", name);
  if (bone.contains("parent")) enterBone(cr, bone["parent"]);
  if (bone.value("mirrored", false)) cairo_scale(cr, -1, 1);
  const auto [x, y] = bone.value("at", std::array{0.0, 0.0});
  cairo_translate(cr, x, y);
  cairo_rotate(cr, bone.value("rotation", 0.0) * std::numbers::pi / 180);
}

// The game stretches a frame's stored rectangle over the box. Some store a unit more than their
// picture, which then covers only the middle of the box.
void paintBodyPart(const Canvas& canvas) {
  Box view = boxOf(canvas.drawing, canvas.drawing.id);
  if (const auto& stored = canvas.trim) {
    view = view.resized(view.width * canvas.width / stored->width,
                        view.height * canvas.height / stored->height);
  }
  lookAt(canvas, view);
  drawPart(canvas, canvas.drawing.id);
}

// The costume as it stands, with nobody in it.
void paintOutfitIcon(const Canvas& canvas) {
  lookAt(canvas, OUTFIT_VIEW);
  for (const Json& slot : skeleton().at("slots")) {
    const std::string picture = slot.value("shows", "");
    if (!picture.starts_with("*/")) continue;
    cairo_save(canvas.cr);
    enterBone(canvas.cr, slot.at("bone"));
    drawPart(canvas, picture.substr(picture.find('/') + 1));
    cairo_restore(canvas.cr);
  }
}

void paintAccessoryIcon(const Canvas& canvas) {
  const Box box = boxOf(canvas.drawing, "_pin_head");
  const double side = std::max(box.width, box.height);
  lookAt(canvas, box.resized(side, side));
  drawPart(canvas, "_pin_head");
}

}  // namespace

Painters painters() {
  return {{"body_part", paintBodyPart},
          {"outfit_icon", paintOutfitIcon},
          {"accessory_icon", paintAccessoryIcon}};
}

}  // namespace art::character
