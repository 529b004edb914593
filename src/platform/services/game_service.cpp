/*
 * Plays the part of an online game service with a JSON file on this computer. One shared state
 * holds the members, their scores and the achievements; init must come first, since it resets that
 * state and fills it from the file. Whatever changes the state writes the whole file again at
 * once. Boards are not stored but worked out from the members' scores whenever they are asked for.
 * Answers to listeners go through a timer, so that they come after the asking call has returned.
 */
#include "platform/services/game_service.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/motion/timer.h"
#include "platform/native/native.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"

namespace services::gameService {
namespace {

constexpr char LOCAL_ID[] = "local";
constexpr char LOCAL_ALIAS[] = "Player";
constexpr int MOST_RANKS_LISTED = 25;

struct Member {
  std::string alias;
  bool isFriend = false;
  std::map<std::string, double> scores;  // By leaderboard.
};

struct State {
  bool hasDeviceAccount = false;
  bool hasConnected = false;
  // The local player is there from the start, and loading can replace but not remove the entry, so
  // looking it up with at does not throw.
  std::map<std::string, Member> members{{LOCAL_ID, {LOCAL_ALIAS}}};  // By id.
  std::set<std::string> achievements;
};

constinit ModuleState<State> self;

// --- The file ---

std::string filePath() { return files::pathFor(FILE_NAME, files::Directory::Documents); }

bool readFlag(const Json& object, std::string_view key) {
  const Json* flag = json::member(object, key);
  // Only a JSON true counts; a missing key, the number 1 or the text "true" gives false.
  return flag && *flag == true;
}

Member readMember(const Json& entry) {
  Member member{json::text(entry, "alias").value_or(LOCAL_ALIAS), readFlag(entry, "isFriend")};
  if (const Json* scores = json::member(entry, "scores")) {
    for (const auto& score : scores->items()) {
      if (score.value().is_number()) member.scores[score.key()] = score.value().get<double>();
    }
  }
  return member;
}

void load() {
  const Json file = json::decode(files::read(filePath()).value_or("")).value_or(Json());
  self->hasConnected = readFlag(file, "signedIn");
  for (const Json& entry : json::elements(file, "players")) {
    // An entry with the id "local" replaces the initial one. If an id occurs twice, the later
    // entry wins.
    if (const auto id = json::text(entry, "id")) self->members[*id] = readMember(entry);
  }
  for (const Json& id : json::elements(file, "achievements")) {
    if (id.is_string()) self->achievements.insert(id.get<std::string>());
  }
}

void save() {
  // The device account is left out, because init is told of it at each launch.
  Json file{{"signedIn", self->hasConnected}, {"achievements", self->achievements}};
  for (const auto& [id, member] : self->members) {
    file["players"].push_back({{"id", id},
                               {"alias", member.alias},
                               {"isFriend", member.isFriend},
                               {"scores", member.scores}});
  }
  files::replace(filePath(), json::encode(file));
}

// --- Boards ---

std::vector<Score> ranking(const std::string& leaderboard, Scope scope) {
  std::vector<Score> scores;
  for (const auto& [id, member] : self->members) {
    // The local player belongs on the friends' board without being marked as a friend.
    const bool isInScope = scope == Scope::Global || member.isFriend || id == LOCAL_ID;
    const auto score = member.scores.find(leaderboard);
    if (isInScope && score != member.scores.end()) scores.push_back({0, score->second, id});
  }
  // Equal scores keep the order of their ids and still get ranks of their own: 900, 900 and 700
  // become 1, 2 and 3.
  std::ranges::stable_sort(scores, std::greater(), &Score::value);
  int rank = 0;
  for (Score& score : scores) score.rank = ++rank;
  return scores;
}

Scores findScores(const ScoreQuery& query) {
  const std::vector<Score> board = ranking(query.leaderboard, query.scope);
  Scores found;
  int first = query.firstRank;
  if (const auto own = std::ranges::find(board, LOCAL_ID, &Score::playerID); own != board.end()) {
    found.localPlayerScore = *own;
    // The last start that still fills the window. With 10 scores, a count of 5 and the own rank 9,
    // centring gives 9 - 2 = 7, but this gives 6, so ranks 6 to 10 are shown. At rank 1, or on a
    // board shorter than the count, the outer maximum holds the start at 1.
    const int lastStart = static_cast<int>(board.size()) - query.count + 1;
    if (query.isCentred) first = std::max(1, std::min(own->rank - query.count / 2, lastStart));
  }
  std::ranges::copy_if(board, std::back_inserter(found.entries), [&](const Score& score) {
    return score.rank >= first && score.rank < first + query.count;
  });
  return found;
}

native::ListRow scoreRow(const Score& score) {
  return {.label = fmt::format("{}. {}", score.rank, self->members.at(score.playerID).alias),
          .value = fmt::format("{:.0f}", score.value),
          .isHighlighted = score.playerID == LOCAL_ID};
}

void later(Action answer) { timer::performWithDelay(0, std::move(answer)); }

}  // namespace

void init(bool hasDeviceAccount, Action onReady) {
  *self = {.hasDeviceAccount = hasDeviceAccount};
  // Runs on the state just reset, so nothing from an earlier init remains.
  load();
  later(std::move(onReady));
}

void connect() {
  // The exchange returns the old value, so the file is written only when the choice changes.
  if (!std::exchange(self->hasConnected, true)) save();
}

void signOut() {
  if (std::exchange(self->hasConnected, false)) save();
}

bool isConnected() { return self->hasDeviceAccount || self->hasConnected; }

void signIn(std::function<void(bool isSignedIn)> listener) {
  // Connection is checked when the answer is given, so a connect made right after this call still
  // counts.
  later([listener] { listener(isConnected()); });
}

void loadPlayers(std::vector<std::string> ids,
                 std::function<void(const std::vector<Player>&)> listener) {
  later([ids = std::move(ids), listener] {
    std::vector<Player> players;
    for (const std::string& id : ids) {
      // Answers keep the order of the ids asked for, and an id given twice is answered twice.
      if (self->members.contains(id)) players.push_back({id, self->members.at(id).alias});
    }
    listener(players);
  });
}

void loadScores(ScoreQuery query, std::function<void(const std::optional<Scores>&)> listener) {
  later([query = std::move(query), listener] {
    // Signed out gives no result at all, while an empty board gives a result without entries.
    listener(isConnected() ? std::optional(findScores(query)) : std::nullopt);
  });
}

void submitScore(const std::string& leaderboard, double value) {
  // A new board starts at 0, so the stored best does not fall below that. Submitting 900 and then
  // 700 leaves 900.
  double& best = self->members.at(LOCAL_ID).scores[leaderboard];
  best = std::max(best, value);
  save();
}

void unlockAchievement(const std::string& id) {
  // The insertion reports false for an achievement already held, which spares the write.
  if (self->achievements.insert(id).second) save();
}

void showLeaderboards(const std::vector<Titled>& leaderboards, const ScreenTexts& texts) {
  std::vector<native::ListRow> rows;
  for (const Titled& leaderboard : leaderboards) {
    rows.push_back({.label = leaderboard.title, .isHeading = true});
    const std::vector<Score> board = ranking(leaderboard.id, Scope::Global);
    if (board.empty()) rows.push_back({.label = texts.note});
    for (const Score& score : board) {
      // The loop has to run past the limit to find the local player: at rank 40, their row follows
      // the 25th.
      if (score.rank <= MOST_RANKS_LISTED || score.playerID == LOCAL_ID) {
        rows.push_back(scoreRow(score));
      }
    }
  }
  native::showList(texts.title, rows, texts.done);
}

void showAchievements(const std::vector<Titled>& achievements, const ScreenTexts& texts) {
  std::vector<native::ListRow> rows;
  for (const Titled& achievement : achievements) {
    // Read straight from the state without asking for a connection, so achievements show while
    // signed out too.
    const bool isUnlocked = self->achievements.contains(achievement.id);
    rows.push_back({.label = achievement.title,
                    .value = isUnlocked ? texts.note : "",
                    .isHighlighted = isUnlocked});
  }
  native::showList(texts.title, rows, texts.done);
}

}  // namespace services::gameService
