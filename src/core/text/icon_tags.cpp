/*
 * Turns tag words into small picture groups, driven by one constant table. `isIconTag` tells the
 * line layout which words are tags, and `newIcon` looks the row up again to build, scale, shift
 * and tint its picture. A row may carry an event that adds to the icon once the picture is in it.
 * The flag uses this to hang a waving flag on its pole through `newParsedString`, which comes back
 * into `newIcon` for the inner tag.
 */
#include "core/text/icon_tags.h"

#include <algorithm>

#include "core/support/animation.h"
#include "core/text/bmf_new.h"
#include "platform/display/display.h"
#include "sprites/sprite_definitions.h"
#include "state/game_params.h"

namespace bmf_new {
namespace {

// How far above the middle of its pole a flag is tied, in pole heights.
constexpr double FLAG_HOIST = 0.4;

// Child 1 is the pole, since `newIcon` calls this right after inserting its picture. The inner
// tag's row has no event, so the nesting ends there. A pole 10 wide and 50 high puts the flag at
// {5, -20}.
void flagIconEvent(Group& icon, double iconScale) {
  const Ref<Node> pole = icon.child(1);
  icon.insert(newParsedString(
      {.text = "{FLAG_WAVE}",
       .iconScale = iconScale,
       .translate = {pole->contentWidth() / 2, -FLAG_HOIST * pole->contentHeight()}}));
}

enum PictureKind { STILL, ANIMATED };

struct IconTag {
  std::string_view tag;
  // The address is a constant that the table can hold; it is followed only when an icon is built.
  const Global<SpriteSheet>* sheet;
  PictureKind kind;
  std::string_view picture;  // A frame, or a sequence.
  double scale;
  Point offset;
  Color color = WHITE;
  // Overrides `scale` horizontally; when unset, both axes share `scale`.
  std::optional<double> xScale;
  double rotation = 0;
  BlendMode blendMode = BlendMode::Normal;
  void (*event)(Group& icon, double iconScale) = nullptr;
};

constexpr auto STAR_COLORS = GameParams{}.starColors;

// Tags are matched whole, braces included, and must hold no blank, because a line is split at
// blanks before the lookup.
constexpr IconTag ICON_TAGS[] = {
    {"{DIAMOND}", &bonuses_SS, ANIMATED, "diamond", 1, {0, 2}},
    {"{REVIVE}", &bonuses_SS, ANIMATED, "heart", 0.75, {0, 2}},
    {"{MAGNET}", &bonuses_SS, ANIMATED, "magnet3", 0.7, {0, 2}},
    {"{SAVING}", &bonuses_SS, ANIMATED, "saving3", 0.7, {0, 2}},
    {"{STARBIT}", &bonuses_SS, ANIMATED, "star", 1, {0, 2}},
    {"{STAR_1}", &menu_SS, STILL, "crown", 0.4, {}, STAR_COLORS[0]},
    {"{STAR_2}", &menu_SS, STILL, "crown", 0.4, {}, STAR_COLORS[1]},
    {"{STAR_3}", &menu_SS, STILL, "crown", 0.4, {}, STAR_COLORS[2]},
    {"{CLEANUP}", &menu_SS, STILL, "bonus_cleanup", 0.6},
    {"{CHAIN}", &menu_SS, STILL, "bonus_chain", 0.6, {0, 2}},
    {"{PLANET}", &bonuses_SS, ANIMATED, "magnet3", 0.75},
    {"{PLASMA}", &bonuses_SS, ANIMATED, "plasma", 0.8, {0, -2}},
    {"{PLANET_SUNRISE}", &planets_SS, STILL, "special_sunrise_off", 0.2, {0, 2}},
    {"{PLANET_INVISIBLE}", &planets_SS, STILL, "special_invisible", 0.2, {0, 1}},
    {"{PLANET_UNBALANCED}", &planets_SS, STILL, "special_time", 0.2, {0, -1}},
    {"{PLANET_FORCEOUT}", &planets_SS, STILL, "special_forceout", 0.2, {0, -1}},
    {"{PLANET_SUN}", &planets_SS, STILL, "grav_sun0000", 0.5, {0, -1}},
    {"{SUNFLOWER}", &planets_SS, STILL, "sunflower", 0.4},
    {"{FLAG_WAVE}", &planets_SS, ANIMATED, "flag_wave", 0.6},
    {.tag = "{FLAG}",
     .sheet = &planets_SS,
     .kind = STILL,
     .picture = "flag_pole",
     .scale = 0.6,
     .offset = {0, 2},
     .event = flagIconEvent},
    {.tag = "{COMET}",
     .sheet = &effects_SS,
     .kind = ANIMATED,
     .picture = "comet_effect",
     .scale = 1.29,
     .offset = {-6, -12},
     .xScale = 0.79,
     .rotation = -90,
     .blendMode = BlendMode::Add},
};

const IconTag* findTag(std::string_view word) {
  const auto found = std::ranges::find(ICON_TAGS, word, &IconTag::tag);
  return found == std::end(ICON_TAGS) ? nullptr : found;
}

Ref<Shape> newPicture(const IconTag& row) {
  if (row.kind == ANIMATED) return sprites::newAnimation(*row.sheet, row.picture);
  return support::newImageRectFromSprite(*row.sheet, row.picture);
}

}  // namespace

bool isIconTag(std::string_view word) { return findTag(word) != nullptr; }

Ref<Group> newIcon(std::string_view tag, double iconScale, double textScale) {
  // Dereferenced unchecked: the tag must be one that `isIconTag` accepts.
  const IconTag& row = *findTag(tag);
  auto icon = display::newGroup();
  const auto picture = icon->insert(newPicture(row));
  picture->xScale = row.xScale.value_or(row.scale) * iconScale * textScale;
  picture->yScale = row.scale * iconScale * textScale;
  // The offset follows the scale of the text but not that of the icon: {0, 2} at a text scale of
  // 0.5 becomes {0, 1}, whatever `iconScale` is.
  picture->setPosition(row.offset * textScale);
  picture->rotation = row.rotation;
  picture->fillColor = row.color;
  picture->blendMode = row.blendMode;
  if (row.event) row.event(*icon, iconScale);
  return icon;
}

}  // namespace bmf_new
