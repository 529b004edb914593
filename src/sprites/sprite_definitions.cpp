/*
 * Reads each sheet's JSON description and image, files the sheet in a map under its name plus
 * "_SS", and makes sprites from the loaded sheets. `load` has to run first: it fills the map and
 * the globals, and only then adds the sequences, which need the frames already read. A global and
 * the map entry for the same sheet refer to one object, so sequences added through the global also
 * show in what `findSheet` returns.
 */
#include "sprites/sprite_definitions.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/base/asset_error.h"
#include "platform/storage/json.h"
#include "sprites/sequences.h"

constinit Global<SpriteSheet> menu_SS;
constinit Global<SpriteSheet> planets_SS;
constinit Global<SpriteSheet> bonuses_SS;
constinit Global<SpriteSheet> effects_SS;
constinit Global<SpriteSheet> clouds_SS;
constinit Global<SpriteSheet> tutorials_SS;
constinit Global<SpriteSheet> items_SS;
constinit Global<SpriteSheet> heads_SS;

SpriteSheet::SpriteSheet(std::string_view file, SheetOptions options, FrameIndex frameIndex)
    : ImageSheet(file, std::move(options)), file_(file), frameIndex_(std::move(frameIndex)) {}

std::optional<int> SpriteSheet::getFrameIndex(std::string_view name) const {
  const auto found = frameIndex_.find(name);
  if (found == frameIndex_.end()) return std::nullopt;
  return found->second;
}

// The error names the image file, because that is the path `readSheet` passes to the constructor.
int SpriteSheet::frameNumber(std::string_view name) const {
  if (const auto number = getFrameIndex(name)) return *number;
  throw AssetError(file_, fmt::format("no frame is named \"{}\"", name));
}

namespace sprites {
namespace {

// Each entry is both a folder under `spineboySSPath` and the stem of a map key: "lara" is read
// from data/spineboy/lara/spritesheet.json and found as "lara_SS".
constexpr const char* COSTUMES[] = {"jumper",   "santa",   "alien",  "eskimo",    "snowman",
                                    "ninja",    "robot",   "pirate", "superhero", "sportsman",
                                    "princess", "glamour", "lara"};

// Holds a reference to every sheet read, including the costumes, which have no global.
// `std::less<>` lets `findSheet` search by `string_view` without building a string.
constinit ModuleState<std::map<std::string, Ref<SpriteSheet>, std::less<>>> sheets;

SheetFrame readFrame(const Json& entry) {
  SheetFrame frame{entry.at("x"), entry.at("y"), entry.at("width"), entry.at("height")};
  // `sourceWidth` alone decides whether a frame is trimmed; once it is there, a missing `sourceX`,
  // `sourceY` or `sourceHeight` throws.
  if (entry.contains("sourceWidth")) {
    frame.trim = {entry.at("sourceX"), entry.at("sourceY"), entry.at("sourceWidth"),
                  entry.at("sourceHeight")};
  }
  return frame;
}

Ref<SpriteSheet> readSheet(const std::string& descriptionFile, const std::string& imageFile) {
  const Json description = json::loadAsset(descriptionFile);
  // Missing keys and wrong types in the description surface as an `AssetError` that names the JSON
  // file, not the image.
  try {
    SheetOptions options{description.at("sheetContentWidth"), description.at("sheetContentHeight")};
    SpriteSheet::FrameIndex frameIndex;
    for (const Json& entry : description.at("frames")) {
      options.frames.push_back(readFrame(entry));
      // Taken after the push, so frames count from 1: the first gets 1, not 0. If a name occurs
      // twice, both frames stay but the name leads to the later one.
      frameIndex[entry.at("name")] = static_cast<int>(options.frames.size());
    }
    return makeRef<SpriteSheet>(imageFile, std::move(options), std::move(frameIndex));
  } catch (const Json::exception& error) {
    throw AssetError(descriptionFile, error.what());
  }
}

Ref<SpriteSheet> loadCharacterSheet(const std::string& name) {
  const std::string folder = spineboySSPath + name;
  // The right side is evaluated first, so a sheet that fails to read leaves no null entry in the
  // map. The heads are filed as "_heads_SS", with the leading underscore.
  return (*sheets)[name + "_SS"] =
             readSheet(folder + "/spritesheet.json", folder + spineboySSFilename);
}

Ref<SpriteSheet> loadGameSheet(const std::string& name) {
  const std::string stem = "images/ss_" + name;
  return (*sheets)[name + "_SS"] = readSheet(stem + ".json", stem + ".png");
}

}  // namespace

void load() {
  heads_SS = loadCharacterSheet("_heads");
  for (const char* costume : COSTUMES) loadCharacterSheet(costume);

  menu_SS = loadGameSheet("menu");
  effects_SS = loadGameSheet("effects");
  planets_SS = loadGameSheet("planets");
  bonuses_SS = loadGameSheet("bonuses");
  clouds_SS = loadGameSheet("clouds");
  tutorials_SS = loadGameSheet("tutorials");
  items_SS = loadGameSheet("items");
  // Has no global, so it is reached through `findSheet("spineboy_SS")`.
  loadGameSheet("spineboy");

  addFrameSequences(*heads_SS);
  addFrameSequences(*menu_SS);
  addFrameSequences(*items_SS);
  addPlanetSequences(*planets_SS);
  addBonusSequences(*bonuses_SS);
  addEffectSequences(*effects_SS);
  addCloudSequences(*clouds_SS);
}

Ref<SpriteSheet> findSheet(std::string_view name) {
  const auto found = sheets->find(name);
  return found == sheets->end() ? nullptr : found->second;
}

Ref<Sprite> newSprite(const Ref<SpriteSheet>& sheet, std::string_view sequence) {
  return makeRef<Sprite>(sheet, sequence);
}

Ref<Sprite> newAnimation(const Ref<SpriteSheet>& sheet, std::string_view sequence) {
  auto sprite = newSprite(sheet, sequence);
  sprite->play();
  return sprite;
}

Ref<Sprite> newEffect(std::string_view sequence, double scale, Point position) {
  auto effect = newAnimation(effects_SS, sequence);
  effect->blendMode = BlendMode::Add;
  effect->setScale(scale);
  effect->setPosition(position);
  return effect;
}

std::optional<double> getSpriteAnimTime(const SpriteSheet& sheet, std::string_view sequence) {
  const SpriteSequence* found = sheet.findSequence(sequence);
  if (!found) return std::nullopt;
  return found->time;
}

// For a pass of 1000 ms, 4 copies give 250. An unknown sequence throws `std::bad_optional_access`,
// and `copies` must be above 0.
double getSpriteGenerationDelta(const SpriteSheet& sheet, std::string_view sequence, int copies) {
  return getSpriteAnimTime(sheet, sequence).value() / copies;
}

}  // namespace sprites
