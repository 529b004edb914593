/*
 * Feeds altered and older saves to the game and looks at what it keeps, repairs or drops. The
 * fixture launches the game before each test; a test then takes a record from
 * `app::buildSaveRecord`, changes it as JSON and hands it back, either through the save file and a
 * relaunch or directly to `app::restoreSaveRecord` in the running game. The last two tests write
 * text files in the older formats instead. Results are read from the game's global tables or from
 * a newly built record, which also shows what the next save would hold.
 */
#include "app/app.h"
#include "core/save/save_files.h"
#include "platform/storage/files.h"
#include "state/game_objectives.h"
#include "state/records.h"
#include "support/game_fixture.h"
#include "world/level_definitions.h"
#include "world/player.h"
#include "world/scene.h"

namespace {

// A line as the two later of the older formats wrote it.
std::string scrambled(std::string line) {
  // The shift depends on the position modulo 4 and wraps within the 95 characters from space to
  // tilde. "ab" becomes "hd", and a tilde in first place becomes (94 + 7) % 95 = 6, an ampersand.
  // The line has to consist of those characters.
  constexpr std::array SHIFTS{7, 2, 5, 3};
  constexpr int PRINTABLE_COUNT = 95;
  for (std::size_t i = 0; i < line.size(); ++i) {
    line[i] =
        static_cast<char>(' ' + (line[i] - ' ' + SHIFTS[i % SHIFTS.size()]) % PRINTABLE_COUNT);
  }
  return line + "pad!";
}

class RestoreTest : public GameTest {
 protected:
  RestoreTest() { launch(); }

  void relaunchWith(const Json& record) {
    ASSERT_TRUE(serialization::writeSave(record));
    kill();
    launch();
  }

  // What is saved while the character stands on the home planet of an endless run.
  Json recordOfARun() {
    press("play");
    game::setGameMode(GameMode::Infinity);
    game::startGame();
    EXPECT_TRUE(waitUntil([] { return game::isGameActive() && player->isStanding(); }));
    // Set before the record is built, as a mark by which the profile is recognised after the run
    // has been dropped.
    gameValues.diamonds = 77;
    return app::buildSaveRecord();
  }
};

TEST_F(RestoreTest, MergesByTypeAndCarriesAlongWhatItDoesNotKnow) {
  Json record = app::buildSaveRecord();
  // The three entries take different ways: a number is taken over, a text where a number belongs
  // leaves the level at 1, and an unknown key is kept for the next save. An unknown objective, by
  // contrast, is dropped.
  record["gameValues"] = {{"diamonds", 12.5}, {"level", "seven"}, {"fromTheFuture", {1, 2}}};
  record["gameObjectives"] = {{"noSuchKind", 1}, {"useReborn", 3}};
  record["levelValues"].push_back({{"score", 5}, {"stars", 2}});
  record["listOfProductsTable"] = Json::array();
  relaunchWith(record);

  const Json next = app::buildSaveRecord();
  EXPECT_EQ(gameValues.diamonds, 12.5);
  EXPECT_EQ(gameValues.level, 1);
  EXPECT_EQ(next["gameValues"]["fromTheFuture"], Json({1, 2}));
  EXPECT_FALSE(next["gameValues"].contains("parent"));
  EXPECT_EQ(next["levelValues"], record["levelValues"]);
  EXPECT_FALSE(next["gameObjectives"].contains("noSuchKind"));
}

TEST_F(RestoreTest, BringsTheProfileIntoRange) {
  relaunchWith(Json::parse(R"({
    "gameValues": {"level": 1e300, "levelSelected": -4, "levelUnlocked": 2.7, "gameMode": 9,
                   "diamonds": -5, "player_skin": "com.tessovar.ort.boy1", "player_head": "?",
                   "player_head_attachment": "com.tessovar.ort.magnet"},
    "optionValues": {"languageId": 4, "gfxDetails": "ultra"},
    "levelValues": [{"score": 10, "stars": 99}, null],
    "highScoresInfinity": [30, "x"],
    "cameraSaveValues": {"megaHackGroup": {"xScale": 0, "yScale": 0, "rotation": 0}}})"));

  // Numbers are brought to the nearest valid value: 1e300 to the last level, 2.7 down to 2, -5
  // diamonds to 0 and 99 stars to 3. A game mode of 9 falls back to story.
  EXPECT_EQ(gameValues.level, levelParams.levels.size());
  EXPECT_EQ(gameValues.levelUnlocked, 2);
  EXPECT_TRUE(levelParams.levels.contains(gameValues.levelSelected));
  EXPECT_TRUE(isStoryMode());
  EXPECT_EQ(gameValues.diamonds, 0);
  EXPECT_EQ(gameValues.player_skin, productKey::DEFAULT_COSTUME);
  EXPECT_EQ(gameValues.player_head, productKey::DEFAULT_HEAD);
  EXPECT_FALSE(gameValues.player_head_attachment);
  EXPECT_EQ(optionValues.languageId, 0);
  EXPECT_EQ(levelValues[1].stars, 3);
  // The list has a fixed length of ten: 30 stays, the text "x" counts as 0 and the rest is filled
  // with zeros.
  EXPECT_EQ(highScoresInfinity, std::vector<double>({30, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_GT(megaHackGroup->xScale, 0);
}

TEST_F(RestoreTest, DropsAnImpossibleRunAndKeepsTheProfile) {
  const Json sound = recordOfARun();
  const std::vector<std::pair<std::string, Json>> faults{
      {"/player_values/isOnPlanet", 40},
      {"/player_values/collisionStart", 7},
      {"/player_values/x", 1e30},
      {"/planetSaveTable", Json::array()},
      {"/planetSaveTable/0/planet_id_next", 99},
      {"/planetSaveTable/1/behaviour", "teapot"},
      {"/planetSaveTable/1/state", 0},
      {"/planetSaveTable/1/radius", 0},
      {"/planetSaveTable/0/rot_speed", 0},
      {"/planetSaveTable/1/behaviour", "unbalanced"},  // Without a speed to swing about.
      {"/planetSaveTable/1/visited", true},
      {"/bonusSaveTable/0/planet_id", 0},
      {"/simSaveTable", Json::parse(R"({"simActive": true, "simPlanetId": 1,
                                        "buffer": [{"planet_id": 1, "a1": 0, "a2": 1e11}]})")}};
  for (const auto& [where, value] : faults) {
    // Each fault goes into a fresh copy of the sound record, so a refusal can be traced to that
    // fault alone.
    Json record = sound;
    record[Json::json_pointer(where)] = value;
    app::restoreSaveRecord(record);
    EXPECT_TRUE(isInMenu(MenuStatus::MainMenu)) << where;
    EXPECT_EQ(gameValues.diamonds, 77) << where;
  }
  // The counterpart: the unchanged record does lead back into its run, so the refusals above come
  // from the faults.
  relaunchWith(sound);
  EXPECT_TRUE(isInMenu(MenuStatus::IngameMenu));
}

TEST_F(RestoreTest, ReadsTheOlderNameOfAJumpPathAndTheOlderCamera) {
  Json record = recordOfARun();
  record["planetSaveTable"][0].erase("pathJump");
  record["planetSaveTable"][0]["path"] = {{"angle", 33}};
  record["cameraSaveValues"] = Json::parse(R"({
    "worldGroup": {"x": 160, "y": 400, "xScale": 0.5, "yScale": 0.5, "rotation": 20,
                   "xReference": 40, "yReference": 50},
    "star_bg": {"xReference": 24, "yReference": 30},
    "star_bg2": {"xReference": 16, "yReference": 20}})");
  app::restoreSaveRecord(record);

  EXPECT_EQ(planetSaveTable.at(0).pathJump.value().angle, 33);
  // The old `worldGroup` is spread over three groups: its position, its scale with rotation, and
  // its reference point with the sign turned, 40 to -40. `star_bg` turns its sign too, while
  // `star_bg2` keeps it.
  EXPECT_EQ(app::buildSaveRecord()["cameraSaveValues"], Json::parse(R"({
    "megaHackOriginGroup": {"x": 160, "y": 400},
    "megaHackGroup": {"xScale": 0.5, "yScale": 0.5, "rotation": 20},
    "worldGroup": {"x": -40, "y": -50},
    "star_bg": {"x": -24, "y": -30},
    "star_bg2": {"x": 16, "y": 20}})"));
}

TEST_F(RestoreTest, ARunGoesOnFromEachOfTheOlderFormats) {
  Json records = recordOfARun();
  records["sim"] = records["simSaveTable"];
  records["gameValues"].update({{"gameState", "menu"}, {"menuStatus", "ingameFullStore"}});

  for (const std::string name : {"myGame.settings", "ort.helper", "ort2.helper"}) {
    SCOPED_TRACE(name);
    records["gameValues"]["localPlayerName"] = name;
    std::string content;
    for (const auto& [key, value] : records.items()) {
      const std::string line = key + '=' + value.dump();
      // The line break is added after the scrambling, so that the lines can still be told apart.
      content += (name.ends_with(".helper") ? scrambled(line) : line) + '\n';
    }
    const std::string path = files::pathFor(name, files::Directory::Documents);
    files::write(path, content);
    kill();
    launch();
    EXPECT_TRUE(isInMenu(MenuStatus::IngameMenu));
    EXPECT_EQ(gameValues.localPlayerName, name);
    EXPECT_EQ(planetGroup->numChildren(), std::ssize(records["planetSaveTable"]));
    // Removed so that the next round cannot be answered by the file of this one.
    files::remove(path);
  }
}

TEST_F(RestoreTest, AnOlderFileWithoutItsRunStillGivesItsProfile) {
  files::write(files::pathFor("myGame.settings", files::Directory::Documents),
               R"(gameValues={"gameState":"game","level":5,"levelUnlocked":5,"diamonds":9}
gameObjectives={"chain":{"state":3,"param":4},"useReborn":{"state":1,"title":"old"}}
highScoresNamesInfinity=["a#~EQUAL~#b"]
)");
  // False says that there is no run to resume; the profile has been taken over all the same.
  EXPECT_FALSE(app::loadState());

  EXPECT_TRUE(isInMenu(MenuStatus::MainMenu));
  EXPECT_EQ(gameValues.levelUnlocked, 5);
  EXPECT_EQ(gameValues.diamonds, 9);
  // An equals sign separates key and value in this format, so one inside a text is written as a
  // longer mark and turned back on reading.
  EXPECT_EQ(highScoresNamesInfinity[0], "a=b");
  EXPECT_TRUE(gameObjectives[ObjectiveKind::Chain].isMet());
  EXPECT_EQ(gameObjectives[ObjectiveKind::UseReborn].state, ObjectiveState::Idle);
  EXPECT_EQ(gameObjectives[ObjectiveKind::UseReborn].title, "objective_useReborn");
}

}  // namespace
