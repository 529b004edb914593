#pragma once

#include <string>

// A friend from the social network, as the map shows them.
struct MapFriend {
  std::string id;
  std::string name;
  int level = 0;  // 0 until the cloud has told.
};
