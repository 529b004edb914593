#pragma once

#include <string>
#include <vector>

#include "core/function_obj.h"
#include "platform/display/shapes.h"

// The connection to the social network: logging in, the player's friends, liking and posting.
class FacebookConnect : public RefCounted {
 public:
  struct Friend {
    std::string id;
    std::string name;
    int level = 0;  // 0 until the cloud has told.
  };

  struct LoginParams {
    FunctionObj onComplete;
    FunctionObj onFail;
    bool askPublish = false;
    bool askFriends = false;
  };

  // Called when the login state has changed, and when the map has something new to show.
  Action refreshStateButtonCallback;
  Action mapRefreshCallback;

  FacebookConnect();

  void init();
  bool isLogged() const;
  void loginToFacebook(LoginParams params);
  void logoutFromFacebook(FunctionObj onComplete);

  std::vector<Friend> getFriendsListForMap() const;
  // The friend's picture, or a stand-in while that downloads.
  Ref<Image> createFriendIcon(const std::string& id);

  void likePage();
  void postResult();
};

inline Global<FacebookConnect> G_facebookConnect;
