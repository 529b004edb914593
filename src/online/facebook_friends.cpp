// The player's friends, as the level map shows them.
#include <algorithm>

#include "core/log.h"
#include "online/facebook_connect.h"
#include "platform/display/display.h"
#include "platform/storage/files.h"

namespace {

constexpr char PLACEHOLDER_ICON[] = "images/tessovar.png";
constexpr std::size_t LONGEST_ID = 64;

// An id comes from the network, and goes into a file name and an address.
bool isSafeId(std::string_view id) {
  // Only ASCII letters and digits pass, so an id cannot bring a dot or a slash into the path. The
  // ranges are spelled out because std::isalnum depends on the locale and is undefined for a
  // negative char.
  return !id.empty() && id.size() <= LONGEST_ID && std::ranges::all_of(id, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

}  // namespace

std::vector<MapFriend> FacebookConnect::getFriendsListForMap() const {
  std::vector<MapFriend> list;
  for (const auto& [id, person] : account_.friends) list.push_back(person);
  return list;
}

void FacebookConnect::setFriendLevel(const std::string& id, int level) {
  const auto found = account_.friends.find(id);
  if (found != account_.friends.end()) found->second.level = level;
}

Ref<Image> FacebookConnect::createFriendIcon(const std::string& id) {
  if (isSafeId(id)) {
    const std::string file = files::pathFor(id + ".jpg", files::Directory::Temporary);
    // A file that exists but gives no image falls through to a new download.
    if (auto picture = files::exists(file) ? display::loadImage(file) : nullptr) return picture;
    downloadFriendIcon(id, file);
  }
  return makeRef<Image>(PLACEHOLDER_ICON);
}

void FacebookConnect::downloadFriendIcon(const std::string& id, const std::string& file) {
  // insert() reports false for an id that is already being fetched, so repeated calls for one
  // friend start a single download.
  if (!network_ || !downloadingIcons_.insert(id).second) return;
  network_->downloadPicture(id, file, [this, id](bool ok) {
    // Removed on success and on failure alike, so a later createFriendIcon() can try again after
    // an error.
    downloadingIcons_.erase(id);
    if (!ok) G_log->add("Network error - download failed");
  });
}
