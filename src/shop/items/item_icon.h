#pragma once

#include "core/text/bmf.h"
#include "shop/iap_list.h"

namespace megastore {

struct IconParams {
  // In a row of the full store the price stands this far to the right. Elsewhere it shares the
  // place below the picture with the count, and only one of them shows there.
  std::optional<double> rowPriceX;
  double scale = 1;
  double iconScale = 1;  // Of the picture and its backdrop alone.
};

// How an item looks wherever it is shown: its picture on a medallion, with badges for its stock or
// level, its price and a sale.
class ItemIcon : public Group {
 public:
  explicit ItemIcon(const Product& product, const IconParams& params = {});

  const Product& product() const { return product_; }

  void setCount(int count);
  // The count, and the bar of an upgrade.
  void setLevel(int level);
  void setRowPriceDiamonds(std::optional<double> price);

  void showCount(bool isShown) { countBadge_->isVisible = isShown; }
  void showPrice(bool isShown) { priceBadge_->isVisible = isShown; }
  void showGlow(bool isShown) { glow_->isVisible = isShown; }
  // A powerup's stock or, when there is none, its price.
  void showStockOrPrice();
  void hideSaleIcon();

  // Lifts an upgrade's picture and sets beside it the sign of what the upgrade improves.
  void addUpgradeMarker();

 private:
  void addBackdrop(double iconScale);
  void addPicture(double iconScale);
  void addLevelBar();
  void addCountBadge(Point position);
  void addPriceBadge(Point position);
  void addSaleIcon(double iconScale);
  void chooseOneBadge(double iconScale);
  void showBareCount(double iconScale);

  const Product& product_;
  Ref<Shape> glow_;
  Ref<Group> rowIcon_;
  Ref<Rect> upgradeBar_;
  Ref<Group> countBadge_;
  Ref<Sprite> rowCountBg_;
  Ref<GlyphString> rowIconCount_;
  Ref<Group> priceBadge_;
  Ref<GlyphString> rowPrice_;
  Ref<Shape> rowPriceDiamondIcon_;
  Ref<Shape> saleIcon_;
};

}  // namespace megastore
