// The effects that catalogue rows name. Those that need it are given the row's key.
#pragma once

#include <string>

namespace gameSupport {

void IAP_magnet();
void IAP_saving();
void IAP_skip_objective();
void IAP_itemUpgrade(const std::string& key);

// Wears a character item, or takes a worn one off.
void IAP_character_item(const std::string& key);

void IAP_facebookLike();
void IAP_twitterFollow();
void IAP_facebookResult();
void IAP_twitterResult();

}  // namespace gameSupport
