// Costumes, heads and head accessories. At most one of each is worn.

#include "gameplay/items.h"
#include "gameplay/items/effects.h"
#include "online/gamecenter.h"
#include "screens/menu.h"
#include "shop/iap_list.h"
#include "shop/megastore.h"

namespace gameSupport {
namespace {

template <class Visitor>
void forEachSkeleton(Visitor visit) {
  visit(*player->skeleton);
  visit(*menu::jumperFigure().skeleton);
  if (const Figure* preview = megastore::previewFigure()) visit(*preview->skeleton);
}

// Costumes have no `pin`, so the slot tells all three kinds apart.
void takeOffOthersLike(const Product& item) {
  for (Product& row : iap_list::listOfProducts()) {
    if (&row != &item && row.pin == item.pin && row.state == Ownership::Worn) {
      row.state = Ownership::Owned;
    }
  }
}

}  // namespace

void IAP_character_item(const std::string& key) {
  if (key == productKey::GIRL_HEAD)
    gamecenter::unlockAchievement(gamecenter::Achievement::PlayAsGirl);

  Product& item = iap_list::product(key);
  item.state = item.state == Ownership::Worn ? Ownership::Owned : Ownership::Worn;
  if (item.pin) {
    IAP_character_setPinAttachment(key);
  } else {
    IAP_character_setSkin(key);
  }
}

// The setup pose empties the head's slots, so what was in them is put back.
void IAP_character_setSkin(const std::string& key) {
  const Product& costume = iap_list::product(key);
  if (!costume.skin) return;
  forEachSkeleton([&skin = *costume.skin](Skeleton& skeleton) {
    skeleton.setSkin(skin);
    skeleton.setToSetupPose();
  });
  takeOffOthersLike(costume);
  gameValues.player_skin = key;
  IAP_character_setPinAttachment(gameValues.player_head);
  IAP_character_setPinAttachment(gameValues.player_head_attachment);
}

void IAP_character_setPinAttachment(const std::optional<std::string>& key) {
  if (!key) return;
  const Product& item = iap_list::product(*key);
  if (!item.pin) return;

  const std::string& slot = *item.pin;
  const std::string picture = item.state == Ownership::Worn ? item.attachment.value_or("") : "";
  forEachSkeleton([&](Skeleton& skeleton) { skeleton.setAttachment(slot, picture); });
  takeOffOthersLike(item);
  if (slot == PIN_HEAD) {
    gameValues.player_head = item.key;
  } else {
    gameValues.player_head_attachment = item.key;
  }
}

void dressCharacter() { IAP_character_setSkin(gameValues.player_skin); }

}  // namespace gameSupport
