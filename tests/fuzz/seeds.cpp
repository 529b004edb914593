// Writes the fuzzers' first inputs below the given folder. The saves come from real play, so they
// keep up with the game.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "drive/game/autopilot.h"
#include "fuzz/session.h"
#include "gameplay/game.h"
#include "shop/iap_list.h"
#include "world/level_definitions.h"

namespace {

// The stride is odd, so the levels visited alternate between odd and even, and every second one
// gets an Infinity run too. Starting at 73 it would give 73, 64, 55 and so on.
constexpr int LEVEL_STRIDE = 9;
constexpr int SAVES_PER_RUN = 4;
constexpr int FRAMES_BETWEEN_SAVES = 317;

// The target's mutator adds the answers of the login.
constexpr char ONLINE_ANSWERS[] = R"({
  "graph/me/friends": {"data": [{"id": "201", "name": "Ben"}, {"id": "202", "name": "Cleo"}]},
  "graph/201/picture": "not a picture",
  "graph/202/picture": {"error": {"code": 190}},
  "cloud/classes": {"objectId": "new"},
  "cloud/classes/Score/": {"l1": 900, "l2": 1500, "l6": 20, "l73": 1},
  "cloud/classes/Stars/": {"l1": 3, "l2": 1, "l6": 2, "l73": 1},
  "cloud/classes/Level": {"results": [{"facebookId": "201", "level": 6},
                                      {"facebookId": "202", "level": 7}]},
  "cloud/classes/Level/": {"level": 6, "level_unlocked": 7},
  "cloud/classes/Profile/": {"addDiamonds": 50},
  "cloud/classes/Items/": {"costumes": ["santa", "girl2", "magnet"],
                           "upgrades": [["magnetTimeUpgrade", 4], ["reborn", 2]]}})";

// Files one input after another into a folder per target. The count runs on across the targets, so
// no name comes up twice in a run: online_answers gets seed-1, then the first save becomes
// save_record/seed-2 and older_saves/seed-3.
class Seeds {
 public:
  explicit Seeds(std::filesystem::path folder) : folder_(std::move(folder)) {}

  void add(const char* target, const std::string& input) {
    std::filesystem::create_directories(folder_ / target);
    std::ofstream(folder_ / target / fmt::format("seed-{}", ++count_)) << input;
  }

  // Takes a copy, since the record is written in today's form first and then reshaped into the
  // older one.
  void addSave(Json record) {
    add("save_record", json::encode(record));

    record["sim"] = record["simSaveTable"];
    record.erase("simSaveTable");
    record.erase("levelValues");
    for (Json& state : record["gameObjectives"]) {
      // The right side is built in full before it is assigned, so the old state ends up inside the
      // object that replaces it.
      state = {{"state", state},      {"param", 5},          {"seconds", 30},
               {"bonusKind", "star"}, {"planetKind", "sun"}, {"param2", ""}};
    }
    add("older_saves", fuzz::olderLines(record));
  }

 private:
  std::filesystem::path folder_;
  int count_ = 0;
};

void addRun(Seeds& seeds, int level, GameMode mode, drive::Aim aim) {
  fuzz::Session session({.seed = level});
  session.finishStartup();
  game::resetProfile(level);
  // These values are set after the reset, so that it cannot overwrite them, and before the game
  // starts.
  gameValues.tutorialShow = level;
  iap_list::product(productKey::REBORN).bought = 1;
  game::setGameMode(mode);
  game::startGame();

  drive::Autopilot pilot(session.driver(), {.aim = aim});
  // Whether the run is still on is checked only before each stretch of play. A run that ends
  // during the second stretch still leaves two saves, the last one taken after its end.
  for (int save = 0; save < SAVES_PER_RUN && isPlaying(); ++save) {
    pilot.play(FRAMES_BETWEEN_SAVES);
    seeds.addSave(app::buildSaveRecord());
  }
}

// Answers the number of levels.
int addProfiles(Seeds& seeds) {
  fuzz::Session session;
  session.finishStartup();
  Json record = app::buildSaveRecord();
  seeds.addSave(record);
  // The fields that only some profiles have, and the marks of the oldest ones.
  record["gameValues"].update({{"multiplier", 2},
                               {"store_dataVersion", 1},
                               {"appRated", 1},
                               {"parent", true},
                               {"storeTab", 2},
                               {"player_head_attachment", productKey::GIRL_HEAD}});
  seeds.addSave(record);
  // Counted while the session is alive and the game has started up.
  return levelParams.levels.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "Usage: fuzz-seeds FOLDER\n");
    return 1;
  }
  Seeds seeds(argv[1]);
  seeds.add("online_answers", ONLINE_ANSWERS);
  // This comes before the runs because it supplies the number of levels they count down from.
  const int levels = addProfiles(seeds);
  for (int level = levels - 1; level >= 1; level -= LEVEL_STRIDE) {
    addRun(seeds, level, GameMode::Story, drive::Aim::Score);
    if (level % 2 == 0) addRun(seeds, level, GameMode::Infinity, drive::Aim::BlackHole);
  }
}
