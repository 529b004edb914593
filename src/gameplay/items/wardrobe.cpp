// Costumes, heads and head accessories. At most one of each is worn.

#include "gameplay/items.h"
#include "gameplay/items/effects.h"
#include "online/gamecenter.h"
#include "screens/menu.h"
#include "shop/iap_list.h"
#include "shop/megastore.h"

namespace gameSupport {
namespace {

// The store's preview is left out of the setup pose: it keeps the pose of its own animation.
template <class Visitor>
void forEachSkeleton(Visitor visit) {
  visit(*player->skeleton, true);
  visit(*menu::jumperFigure().skeleton, true);
  if (const Figure* preview = megastore::previewFigure()) visit(*preview->skeleton, false);
}

// Costumes form one group, heads another and head accessories a third.
bool isInGroupOf(const Product& row, const Product& item) {
  if (item.pin) return row.pin.has_value() && row.isAccessories == item.isAccessories;
  return row.skin.has_value();
}

void takeOffOthersLike(const Product& item) {
  for (Product& row : iap_list::listOfProducts()) {
    if (&row != &item && isInGroupOf(row, item) && row.state != Ownership::NotOwned) {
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
  forEachSkeleton([&skin = *costume.skin](Skeleton& skeleton, bool isPosed) {
    skeleton.setSkin(skin);
    if (isPosed) skeleton.setToSetupPose();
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

  // A row without a picture changes no figure, but it is still worn in place of the others.
  const std::string& slot = *item.pin;
  if (item.attachment) {
    const std::string picture = item.state == Ownership::Worn ? *item.attachment : "";
    forEachSkeleton([&](Skeleton& skeleton, bool) { skeleton.setAttachment(slot, picture); });
  }
  takeOffOthersLike(item);
  if (slot == PIN_HEAD) {
    gameValues.player_head = item.key;
  } else {
    gameValues.player_head_attachment = item.key;
  }
}

void dressCharacter() { IAP_character_setSkin(gameValues.player_skin); }

}  // namespace gameSupport
