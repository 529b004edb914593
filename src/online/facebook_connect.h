#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/function_obj.h"
#include "platform/display/shapes.h"
#include "platform/services/social_network.h"
#include "state/map_friend.h"

// The connection to the social network: logging in, the player's friends, liking and posting.
class FacebookConnect : public RefCounted {
 public:
  struct LoginParams {
    FunctionObj onComplete;
    FunctionObj onFail;
    bool askPublish = false;
    bool askFriends = false;
  };

  // Called when the login state has changed, and when the map has something new to show.
  Action refreshStateButtonCallback;
  Action mapRefreshCallback;

  void init();
  // A login is open, and the player lets the game see their friends.
  bool isLogged() const { return account_.isLogged; }
  void loginToFacebook(LoginParams params);
  void logoutFromFacebook(FunctionObj onComplete);

  std::vector<MapFriend> getFriendsListForMap() const;
  // Someone who is not a friend is ignored.
  void setFriendLevel(const std::string& id, int level);
  // The friend's picture, or a stand-in while that downloads.
  Ref<Image> createFriendIcon(const std::string& id);

  void likePage();
  void postResult();

 private:
  // A login that lacks a wanted permission asks for it once more.
  enum class Attempt { First, Second };

  // Everything that is forgotten when the player is logged out.
  struct Account {
    bool isLogged = false;
    bool isPublishAllowed = false;
    std::map<std::string, MapFriend> friends;  // By id.
  };

  using ResponseHandler = std::function<void(const Json& response)>;

  void openLogin(Attempt attempt, const std::string& permission);
  void onPermissions(Attempt attempt, const Json& response);
  void setLoggedIn();
  void resetLoginState();
  void finishLogin(bool hasSucceeded);
  void failLogin();
  void cancelConnection();

  void request(const std::string& path, const net::Fields& parameters, ResponseHandler handler);
  void getUserInfo();
  void getFriendsInfo();
  void downloadFriendIcon(const std::string& id, const std::string& file);
  void postPhoto();

  std::optional<services::SocialNetwork> network_;
  LoginParams login_;
  TimerHandle loginTimer_;
  Account account_;
  int resets_ = 0;  // Tells the answers that were meant for an earlier account.
  std::set<std::string> downloadingIcons_;
};

inline Global<FacebookConnect> G_facebookConnect;
