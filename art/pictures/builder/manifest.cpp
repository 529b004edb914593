/*
 * Reads a manifest into plain structures and renders the pictures they describe. Settings flow
 * inwards: defaults into the root, the root into each sheet, picture or font, and a sheet into its
 * frames, with inherit merging at each step. The readers therefore see entries that are already
 * complete and need not know where a value came from. Nothing is drawn while loading;
 * Picture::render does that later, once for each scale asked of it.
 */
#include "builder/manifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "builder/painters.h"

namespace art {
namespace {

using Json = nlohmann::json;

constexpr int DEFAULT_GAP = 2;

// An entry takes from what encloses it every field that it does not set. "vars" add up.
Json inherit(Json outer, const Json& entry) {
  // The lists go first, or each child would carry its parent's children along. Lists of the entry
  // itself survive, as they are merged afterwards.
  for (const char* list : {"sheets", "frames", "pictures", "fonts"}) outer.erase(list);
  // Objects merge key by key, so {a: 1, b: 2} with {b: 3} gives {a: 1, b: 3}. Arrays are replaced
  // whole, and a null removes the inherited field.
  outer.merge_patch(entry);
  return outer;
}

// A list may be written as its only item.
Json listOf(const Json& entry, const char* key) {
  // A missing key gives an empty list, so the callers' loops simply do not run.
  const Json value = entry.value(key, Json::array());
  return value.is_array() ? value : Json::array({value});
}

SvgDrawing readDrawing(const Json& entry, const Path& folder) {
  SvgDrawing drawing{.id = entry.value("id", "")};
  for (const Json& file : listOf(entry, "svg")) {
    drawing.files.push_back(folder / file.get<std::string>());
  }
  if (entry.contains("view")) drawing.view = entry["view"].get<std::array<double, 4>>();
  // Kept in a variable because items() refers to the object while the loop runs.
  const Json variables = entry.value("vars", Json::object());
  for (const auto& [name, value] : variables.items()) {
    // Strings go in without quotes; other values take their JSON spelling, so 3 becomes "3".
    drawing.variables[name] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return drawing;
}

Picture readPicture(const Json& entry, const std::string& name, const Path& folder) {
  Picture picture{.name = name,
                  .width = entry.at("size").at(0),
                  .height = entry.at("size").at(1),
                  .scales = entry.at("scales"),
                  .drawing = readDrawing(entry, folder),
                  .painter = entry.value("painter", ""),
                  .background = entry.value("background", "")};
  // "trim" is either a rectangle or a boolean; true asks for the area to be found from the visible
  // pixels.
  const Json trim = entry.value("trim", Json(false));
  if (trim.is_array()) {
    picture.trim = Rect{trim.at(0), trim.at(1), trim.at(2), trim.at(3)};
  } else {
    picture.trimsItself = trim;
  }
  if (entry.contains("at")) picture.place = entry["at"].get<std::array<int, 2>>();
  return picture;
}

// An entry stands for one frame, for several alike, or for a numbered run.
void addFrames(Sheet& sheet, const Json& entry, const Path& folder) {
  const int count = entry.value("count", 1);
  for (const Json& pattern : listOf(entry, "name")) {
    for (int index = 0; index < count; ++index) {
      // With "first" 1, "step" 2 and "count" 3, the pattern "star{:02}" gives star01, star03 and
      // star05. The index still runs 0, 1, 2, so animation does not depend on the numbering.
      const int number = entry.value("first", 0) + index * entry.value("step", 1);
      const std::string name = fmt::format(fmt::runtime(pattern.get<std::string>()), number);
      // "except" holds changes for single frames of the run, looked up by the finished name.
      const Json own = entry.value("except", Json::object()).value(name, Json::object());
      Picture frame = readPicture(inherit(entry, own), name, folder);
      // Without an "id", the frame's own name selects the drawing.
      if (!entry.contains("id")) frame.drawing.id = name;
      frame.index = index;
      frame.count = count;
      sheet.frames.push_back(std::move(frame));
    }
  }
}

// A frame that the sheet lists itself holds over a shared one of the same name.
void addSharedFrames(Sheet& sheet, const Json& entry, const Path& folder) {
  Sheet shared;
  for (const Json& frame : listOf(entry, "sharedFrames")) {
    addFrames(shared, inherit(entry, frame), folder);
  }
  for (const Picture& frame : shared.frames) {
    // Must run after the sheet's own frames are in. The list grows during the loop, so of two
    // shared frames with one name the first is kept.
    if (std::ranges::count(sheet.frames, frame.name, &Picture::name) == 0) {
      sheet.frames.push_back(frame);
    }
  }
}

Sheet readSheet(const Json& entry, const Path& folder) {
  Sheet sheet{.image = entry.at("image").get<std::string>(),
              .width = entry.at("width"),
              .gap = entry.value("gap", DEFAULT_GAP),
              .scales = entry.at("scales")};
  // By default the description lies beside the image: "a/b.png" gets "a/b.json".
  sheet.description = entry.value("description", Path(sheet.image).replace_extension("json"));
  if (entry.contains("height")) sheet.height = entry["height"].get<int>();
  for (const Json& frame : entry.at("frames")) addFrames(sheet, inherit(entry, frame), folder);
  addSharedFrames(sheet, entry, folder);

  // Sorting puts equal names side by side, which is what adjacent_find needs to detect them.
  std::ranges::sort(sheet.frames, {}, &Picture::name);
  const auto twin = std::ranges::adjacent_find(sheet.frames, {}, &Picture::name);
  if (twin != sheet.frames.end()) throw std::runtime_error("two frames are called " + twin->name);
  return sheet;
}

// Fields read with at() are required and throw when missing; the others have defaults.
Font readFont(const Json& entry) {
  return {.name = entry.at("name"),
          .face = entry.at("face"),
          .characters = entry.at("characters"),
          .colour = entry.at("colour"),
          .standIns = entry.value("standIns", Json::object()),
          .size = entry.at("size"),
          .lineHeight = entry.at("lineHeight"),
          .base = entry.at("base"),
          .tracking = entry.value("tracking", 0.0),
          .outline = entry.value("outline", 0.0)};
}

void draw(const Picture& picture, const Canvas& canvas) {
  if (!picture.background.empty()) {
    canvas.setColour(colour(picture.background));
    cairo_paint(canvas.cr);
  }
  // A painter takes precedence over the drawing, which it can still reach through the canvas. The
  // background is already down by then.
  if (!picture.painter.empty()) return findPainter(picture.painter)(canvas);
  if (picture.drawing.files.empty()) throw std::runtime_error(R"(needs "svg" or "painter")");
  drawSvg(canvas.cr, picture.drawing, canvas.width, canvas.height);
}

}  // namespace

Bitmap Picture::render(int scale) const {
  Bitmap bitmap(width * scale, height * scale);
  cairo_t* cr = bitmap.context();
  cairo_save(cr);
  // From here on painters work in units: at scale 2, a picture 50 wide fills 100 pixels.
  cairo_scale(cr, scale, scale);
  try {
    draw(*this, {cr, 1.0 * width, 1.0 * height, scale, index, count, drawing, trim});
  } catch (const std::exception& error) {
    // Adds the picture's name, since the inner error does not say which entry caused it.
    throw std::runtime_error(name + ": " + error.what());
  }
  cairo_restore(cr);
  // A Cairo context keeps its first error and ignores later drawing, so one check at the end
  // covers the whole picture. Coming after the restore, it also catches a painter that restored
  // once too often.
  if (const cairo_status_t status = cairo_status(cr); status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(name + ": " + cairo_status_to_string(status));
  }
  return bitmap;
}

Manifest loadManifest(const Path& file) {
  constexpr bool ALLOW_COMMENTS = true;
  const Json root =
      inherit({{"scales", {1, 2, 4}}}, Json::parse(readFile(file), nullptr, true, ALLOW_COMMENTS));
  // Drawing files are found relative to the manifest, not to the working folder.
  const Path folder = file.parent_path();
  Manifest manifest;
  for (const Json& sheet : listOf(root, "sheets")) {
    manifest.sheets.push_back(readSheet(inherit(root, sheet), folder));
  }
  for (const Json& entry : listOf(root, "pictures")) {
    // A loose picture is named by its "file" and keeps index 0 and count 1, so it counts as a run
    // of one frame.
    manifest.pictures.push_back(readPicture(inherit(root, entry), entry.at("file"), folder));
  }
  for (const Json& entry : listOf(root, "fonts")) {
    manifest.fonts.push_back(readFont(inherit(root, entry)));
  }
  return manifest;
}

}  // namespace art
