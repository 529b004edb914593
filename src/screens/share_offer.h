#pragma once

#include "core/ui/button.h"

// The invitation to share a result: two buttons that rise at the bottom of the screen and, at most
// once a day, a cloud above them that promises diamonds. All of it starts out of sight.
class ShareOffer : public RefCounted {
 public:
  ShareOffer();

  void show();
  // Takes everything away for good.
  void dismiss();

  // The cloud; null when no reward is due, or once it has gone.
  Ref<Group> motivationGroup() const;
  void hideMotivationGroup();

 private:
  void addButton(std::string name, const char* icon, const char* productKey, int side);

  Ref<Group> motivationGroup_;
  Ref<Group> buttons_;
};
