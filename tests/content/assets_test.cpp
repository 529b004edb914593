// Every frame, sequence, animation, text, picture and sound that the code or the data names exists.

#include <fmt/format.h>
#include <fnmatch.h>

#include <regex>

#include "content/content_fixture.h"
#include "platform/skeleton/skeleton.h"
#include "shop/iap_list.h"
#include "sprites/sprite_definitions.h"
#include "world/planet_looks.h"

namespace {

using testing::IsEmpty;

// The sheets whose frames and sequences enter the inventory. "spineboy" is not among them, because
// the skeleton's own test looks up its pictures.
constexpr const char* GAME_SHEETS[] = {"menu",   "planets",   "bonuses", "effects",
                                       "clouds", "tutorials", "items",   "heads"};

// Their words with underscores are those of settings, records and servers.
constexpr std::string_view FILES_OF_OTHER_WORDS[] = {
    "app/",          "state/",         "core/analytics",       "core/save/",
    "online/cloud_", "world/level_",   "online/facebook_conn", "online/gamecenter",
    "sprites/",      "shop/iap_list.h"};
// Words that name no asset: parts of names, a module in the trace, and an unnamed record.
const Names OTHER_WORDS{"skip_objective", "iap_want_to_exchange_only",
                        "iap_want_to_exchange_activate", "bmf_new", "__unnamed__"};

Ref<SpriteSheet> sheetNamed(const std::string& name) {
  return sprites::findSheet(name == "heads" ? "_heads_SS" : name + "_SS");
}

Ref<SkeletonData> readSkeleton() {
  return makeRef<SkeletonData>(std::string(spineboySSPath) + "spineboy.json", 1);
}

// What the assets hold, and where in the code each kind of name is expected.
class Inventory {
 public:
  // The order counts. The sheets come first because `expected_.at` throws for a lead that
  // `addSheet` has not entered. Effects and icons are then checked against sequences, lights
  // against the frames of the planets.
  Inventory() {
    for (const char* sheet : GAME_SHEETS) addSheet(sheet);
    expect("newEffect(", expected_.at("newSprite(effects_SS,"));
    expect("newLight(", expected_.at("FromSprite(planets_SS,"));
    expect(".icon=", expected_.at("newSprite(menu_SS,"));
    // Takes a copy of `all_` as it stands here, so `setSequence` accepts names from the sheets but
    // no text keys, animations or sounds, which are added further down.
    expect("setSequence(", all_);

    Names keys;
    for (const auto& [key, record] : readTexts()) keys.insert(key);
    for (const char* lead : {"getTranslation(", ".textId="}) expect(lead, keys);

    Names animations;
    const Json skeleton = json::loadAsset(std::string(spineboySSPath) + "spineboy.json");
    for (const auto& entry : skeleton.at("animations").items()) animations.insert(entry.key());
    for (const char* lead : {"setAnimation(", "addAnimation("}) expect(lead, animations);

    for (const std::string& file : files_) {
      // Sounds are tied to no lead. Their stems join `all_`, where the test by look finds them.
      if (file.ends_with(".wav")) all_.insert(std::filesystem::path(file).stem());
    }
  }

  // The names in the source that lead nowhere.
  Names missingIn(const Source& source) const {
    Names missing;
    for (const auto& [lead, names] : expected_) {
      for (const std::string& literal : source.literalsAfter(lead)) {
        if (!isAmong(literal, names)) missing.insert(literal);
      }
    }
    // Many names reach their use through a table or a function, and are known only by their look.
    const bool hasOtherWords = std::ranges::any_of(
        FILES_OF_OTHER_WORDS, [&](auto start) { return source.file().starts_with(start); });
    for (const std::string& literal : source.literals()) {
      // File names are tested ahead of the exemption below, so a wrong path is reported even in a
      // file full of other words. The exemption holds back just the test by look, not the one by
      // lead above.
      if (std::regex_match(literal, fileName_) && !isAmong(literal, files_))
        missing.insert(literal);
      if (hasOtherWords || OTHER_WORDS.contains(literal)) continue;
      if (std::regex_match(literal, assetName_) && !isAmong(literal, all_)) missing.insert(literal);
    }
    return missing;
  }

 private:
  // A format such as "cloud_{}" must fit some name, and so must an ending such as "_name".
  static bool isAmong(const std::string& literal, const Names& names) {
    if (names.contains(literal)) return true;
    // "cloud_{}" becomes "cloud_*" and fits "cloud_1"; "_name" becomes "*_name". One fitting name
    // is enough, so this does not prove that a whole numbered series exists.
    const std::string pattern = (literal.starts_with('_') ? "*" : "") +
                                std::regex_replace(literal, std::regex(R"(\{[^}]*\})"), "*");
    return std::ranges::any_of(names, [&](const std::string& name) {
      return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
    });
  }

  void expect(const std::string& lead, const Names& names) {
    expected_[lead] = names;
    // Inserts from the stored copy and not from `names`, which may be `all_` itself: a set must
    // not be given its own range to insert.
    all_.insert(expected_[lead].begin(), expected_[lead].end());
  }

  void addSheet(const std::string& name) {
    Names frames;
    Names sequences;
    for (const auto& [frame, number] : sheetNamed(name)->frameIndex()) frames.insert(frame);
    for (const SpriteSequence& sequence : sheetNamed(name)->sequences) {
      sequences.insert(sequence.name);
    }
    // Frames and sequences are kept apart, since the two kinds of call look a name up in different
    // lists. A name known as a sequence is still reported where a frame is expected.
    expect(fmt::format("FromSprite({}_SS,", name), frames);
    for (const char* maker : {"newSprite(", "newAnimation(", ":Sprite("}) {
      expect(fmt::format("{}{}_SS,", maker, name), sequences);
    }
  }

  std::regex fileName_{R"((images|data|sounds|music)/.*\.\w+)"};
  // An underscore is what makes a word look like an asset: "game_over" is tested, "play" is not. A
  // name without one is caught only behind a lead.
  std::regex assetName_{R"([a-z0-9]*_[\w{}:]+)"};
  Names files_ = assetFiles();
  Names all_;
  std::map<std::string, Names> expected_;  // By the code that leads up to the name.
};

using AssetsTest = ContentTest;

TEST_F(AssetsTest, EveryNameInTheCodeExists) {
  const Inventory inventory;
  const std::vector<Source> sources = readGameSources();
  // Without sources the loop below would have nothing to report and pass, so one literal known to
  // be in the code is asked for first.
  ASSERT_TRUE(allLiterals(sources).contains("icon_yes")) << "the sources were not found";
  for (const Source& source : sources) {
    EXPECT_THAT(inventory.missingIn(source), IsEmpty()) << source.file();
  }
}

TEST_F(AssetsTest, AMisspeltOrMisplacedNameIsFound) {
  // Each wrong name stands next to something that must stay silent: a correct twin, a word inside
  // a comment, a quote as a character. "gem1" exists, but in the menu's sheet and not among the
  // planets. The path given for the sample matters as well, since one under "state/" would switch
  // off the test by look and hide "game_ovr".
  const Source source("screens/sample.cpp", R"sample(
      sprites::newSprite(menu_SS, isWon ? "crown" : "crwn");  // "not_code"
      sprites::newSprite(planets_SS, "gem1");
      support::newImageRectFromSprite(bonuses_SS,
                                      "diamond", 16, 16);
      newButton({.name = "play", .icon = {"icon_yes", "buton"}, .text = "Go"});
      constexpr const char* EFFECTS[] = {"magnet_effect", "magnet_efect"};
      fmt::format("cloud_{}", 1), fmt::format("clod_{}", '"');
      animation.setAnimation("stnd");
      getTranslation("mapp"), show("game_ovr"), load("images/logo.png", "images/lgo.png");
  )sample");
  // Equality of the sets covers both directions: the ten wrong names are found, and "icon_yes" or
  // "cloud_{}" raises no false alarm.
  EXPECT_EQ(Inventory().missingIn(source),
            (Names{"crwn", "gem1", "diamond", "buton", "magnet_efect", "clod_{}", "stnd", "mapp",
                   "game_ovr", "images/lgo.png"}));
}

TEST_F(AssetsTest, EveryNumberedSequenceAndEveryLookOfAPlanetExists) {
  const std::tuple<const char*, const char*, int, int> series[] = {
      {"menu", "gem", 1, 8},       {"clouds", "cloud_", 1, 3},  {"planets", "forceout_time", 0, 6},
      {"bonuses", "magnet", 1, 3}, {"bonuses", "saving", 1, 3},
  };
  for (const auto& [sheet, stem, first, last] : series) {
    // Both ends are included, so the first row asks for "gem1" up to "gem8". The inventory would
    // be content with a single one of them.
    for (int number = first; number <= last; ++number) {
      EXPECT_TRUE(sheetNamed(sheet)->findSequence(stem + std::to_string(number))) << stem << number;
    }
  }
  for (const Sector& sector : levelParams.sectors) {
    EXPECT_TRUE(menu_SS->findSequence(sector.obj_gem)) << sector.obj_gem;
  }
  // The index is cast to the enum, which needs values that run from 0 without gaps. A skin added
  // to `ENUM_TEXTS` is then covered without a change here.
  for (std::size_t i = 0; i < ENUM_TEXTS<PlanetSkin>.size(); ++i) {
    const auto skin = static_cast<PlanetSkin>(i);
    const auto& sheet = skin == PlanetSkin::BlackHole ? bonuses_SS : planets_SS;
    EXPECT_TRUE(sheet->findSequence(planetClass::skinType(skin).sequence)) << toText(skin);
  }
  const auto sprite = sprites::newSprite(planets_SS, "glow");
  for (std::size_t i = 0; i < ENUM_TEXTS<PlanetObject>.size(); ++i) {
    const auto object = static_cast<PlanetObject>(i);
    EXPECT_NO_THROW(planetClass::dressAsSectorObject(*sprite, object, 1, 1, 0)) << toText(object);
  }
}

TEST_F(AssetsTest, TheSkeletonHasEveryPictureAndCanWearEverythingOnSale) {
  const auto skeleton = readSkeleton();
  for (const std::string& picture : skeleton->pictureNames()) {
    const std::filesystem::path name = picture;
    // A folder in the picture's name is the sheet: "heads/boy1" is frame "boy1" of "heads". A bare
    // name belongs to "spineboy".
    const auto sheet = sheetNamed(name.has_parent_path() ? name.parent_path() : "spineboy");
    EXPECT_TRUE(sheet && sheet->getFrameIndex(name.filename().string())) << picture;
  }
  const Names files = assetFiles();
  for (const Product& row : iap_list::listOfProducts()) {
    EXPECT_TRUE(!row.skin || skeleton->hasSkin(*row.skin)) << row.key;
    EXPECT_TRUE(!row.pin || skeleton->hasAttachment(*row.pin, row.attachment.value_or("")))
        << row.key;
    const auto icon = row.iconFile();
    EXPECT_TRUE(!icon || files.contains(*icon)) << row.key;
  }
}

TEST_F(AssetsTest, TheSoundsAndLoosePicturesAreExactlyThoseThatAreNamed) {
  Names named = allLiterals(readGameSources());
  const Names files = assetFiles();
  // These textures are named inside the emitters' data and not in the code, so they would
  // otherwise count as unused.
  for (const char* emitter : {"data/black_hole.json", "data/black_hole_add.json"}) {
    const std::string texture = json::loadAsset(emitter).at("texture");
    EXPECT_TRUE(files.contains(texture)) << texture;
    named.insert(texture);
  }
  for (const Product& row : iap_list::listOfProducts()) named.insert(row.icon);
  // Sheets and fonts are found by their stems, and the application's icon belongs to the engine.
  const std::regex exempt(R"(data/.*|.*@\dx\..*|images/(ss_.*|font.*|icon\.png))");
  for (const std::string& file : files) {
    // Code names a sound by its stem but a picture by its whole path, so the two are compared in
    // different forms.
    const bool isSound = file.starts_with("sounds/") || file.starts_with("music/");
    const std::string name = isSound ? std::filesystem::path(file).stem().string() : file;
    EXPECT_TRUE(named.contains(name) || std::regex_match(file, exempt)) << file << " is never used";
  }
}

struct FrameSize {
  const char* sheet;
  const char* frames;  // A pattern. The first row that fits a frame holds.
  double width;
  double height;
};

// Layouts place these by their untrimmed size, or draw them as large as they are.
constexpr FrameSize FRAME_SIZES[] = {
    {"menu", "icon_shop", 56, 52},
    {"menu", "icon_time_*", 45, 45},
    {"menu", "icon_*", 48, 48},
    {"menu", "back_cloud", 73, 29},
    {"menu", "bonus_chain", 47, 34},
    {"menu", "bonus_cleanup", 45, 44},
    {"menu", "button", 92, 49},
    {"menu", "crown_add", 23, 16},
    {"menu", "crown*", 66, 63},
    {"menu", "facebook", 32, 32},
    {"menu", "gem?", 16, 16},
    {"menu", "line_background2x", 131, 38},
    {"menu", "lock_*", 18, 22},
    {"menu", "new", 32, 32},
    {"menu", "sale", 32, 32},
    {"menu", "small_arrow", 18, 21},
    {"menu", "tut_time", 95, 32},
    {"menu", "twitter", 32, 26},
    {"menu", "underline", 92, 4},
    {"menu", "upgrade_*", 32, 32},
    {"planets", "black_hole_glow", 32, 32},
    {"planets", "dog", 53, 69},
    {"planets", "flag_pole", 10, 63},
    {"planets", "flag_wave_*", 35, 23},
    {"clouds", "back", 30, 30},
    {"clouds", "cloud_1", 120, 64},
    {"clouds", "cloud_2", 133, 64},
    {"clouds", "cloud_3", 112, 64},
    {"clouds", "glow_black", 32, 32},
    {"tutorials", "ingame_arrow", 22, 51},
    {"tutorials", "ingame_flyaway1", 38, 47},
    {"tutorials", "ingame_flyaway2", 32, 8},
    {"tutorials", "ingame_jump", 38, 152},
    {"tutorials", "ingame_tap", 73, 128},
    {"tutorials", "ingame_tap1", 74, 62},
    {"heads", "boy1", 32, 32},
    {"heads", "boy2", 32, 30},
    {"heads", "boy3", 32, 33},
    {"heads", "boy4", 32, 29},
    {"heads", "girl1", 36, 33},
    {"heads", "girl2", 33, 39},
    {"heads", "girl3", 32, 33},
    {"spineboy", "shadow", 25, 14},
};

TEST_F(AssetsTest, FramesHaveTheSizesThatLayoutsRelyOn) {
  Names checked;
  for (const FrameSize& row : FRAME_SIZES) {
    const auto sheet = sheetNamed(row.sheet);
    const std::size_t before = checked.size();
    for (const auto& [name, number] : sheet->frameIndex()) {
      // `checked` lives across the rows, so the first pattern that fits a frame claims it:
      // "icon_shop" is held to 56 by 52, and "icon_*" passes over it later. Specific rows
      // therefore have to stand above general ones.
      if (fnmatch(row.frames, name.c_str(), 0) != 0 || !checked.insert(name).second) continue;
      const SheetFrame& frame = sheet->frame(number);
      // A trimmed frame is measured by its size before trimming; one without trim data has just
      // its own size.
      EXPECT_EQ(frame.trim ? frame.trim->sourceWidth : frame.width, row.width) << name;
      EXPECT_EQ(frame.trim ? frame.trim->sourceHeight : frame.height, row.height) << name;
    }
    // Each row has to claim a new frame. A pattern that fits nothing, or one whose frames were all
    // taken by rows above it, fails here.
    EXPECT_GT(checked.size(), before) << "no frame is named " << row.frames;
  }
  // Every round button's icon is placed by this frame's trimmed size.
  const SheetFrame& moon = menu_SS->frame(menu_SS->frameNumber("icon_time_moon"));
  // This is the size after trimming. The same frame was held to 45 by 45 above, by its size before
  // trimming.
  EXPECT_EQ(moon.width, 32);
  EXPECT_EQ(moon.height, 32);
}

}  // namespace
