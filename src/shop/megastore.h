// The shop as the rest of the game sees it: the wallet, the stores and the reborn offer.
#pragma once

#include <optional>

#include "world/player.h"

namespace megastore {

// --- The wallet button, and the quick store beside it in play ---

void createWalletButton();
// It stays away until the player has passed level 1.
void showStoreButton(double delay = 0, double time = 200);
void hideStoreButton(double delay = 0, double time = 200);
void walletToFront();
void hide_ingame_store();

void updateMegastoreDiamondsCount();
// The bouncing badge that says the shop has something new.
void showWalletNotification(bool force = false);
void cancelWalletButtonNotification();

// Flies diamonds that are pending in `diamondsToAdd`, by default all of them, into the wallet. A
// hidden wallet shows up for the occasion, at `walletPosition` or in its corner.
void addDiamondsToAddWithEffect(Point from, std::optional<Point> walletPosition = std::nullopt,
                                std::optional<double> amount = std::nullopt);

// Redraws every shop widget that exists. Follows any change to the wallet or the catalogue.
void updateValidProductButtons();

// --- The full store ---

void hide_full_store_event();
// The character that tries things on; null while the store is closed.
const Figure* previewFigure();

// --- The offer to go on after a death ---

void showRebornIngame();
void hideRebornButton();

// --- Item icons for the tutorial cards ---

Ref<Group> createUpgradeSampleIcon();
Ref<Group> createRebornSampleIcon();

}  // namespace megastore

namespace in_app_purchase_popup {

// Answers the open popup, if there is one, with No.
void hideNotificationForced();
// From its opening until its answer acts.
bool isShown();

}  // namespace in_app_purchase_popup
