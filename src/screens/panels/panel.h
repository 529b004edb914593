#pragma once

#include <vector>

#include "core/text/bmf_new.h"
#include "core/ui/button.h"

// The frame that the level panel and the infinity panel share: a box that drops from the top of the
// screen, a front layer that lies over the clouds, rows of buttons, and a drawer at the bottom of
// the screen for the best score. Parts are placed from the middle of the screen's top edge.
class Panel : public RefCounted {
 public:
  // A button's callback is called with the menu input lock closed.
  Action playCallback;
  Action closeCallback;
  Action restartCallback;
  Action mapCallback;
  Action showResultCompleteCallback;

  void hide(double time = 250);
  bool isVisible() const { return isShown_; }

 protected:
  static constexpr double FADE_TIME = 350;

  Panel();

  // Called every frame while the panel is shown, and when it starts to leave.
  virtual void enterFrame() = 0;
  virtual void onHide() = 0;

  // Each arranges the frame for one screen, and brings the panel in.
  void enterMap(double bestScore);
  void enterResults();
  void enterPause(double boxY);

  // A row is hidden until it pops in. Add rows last, so that nothing covers them.
  void addButtonRows();
  Ref<Group> addRow();
  void addButton(Group& row, ButtonParams params, const Action& callback);
  static void popIn(const Ref<Group>& row);

  // Counts the text up to the run's score, for a time that grows with its digits plus `extraTime`.
  void countScore(const Ref<GlyphString>& text, double extraTime, ValueTweenParams listeners);
  // Offers the row's buttons, and tells the results screen that the presentation is over.
  void finishResult(const Ref<Group>& row);

  // Stands on the clouds, above the box.
  Ref<GlyphString> addTitle(bmf_new::StringParams params);
  static Ref<Group> addGroup(Group& parent, Point position = {});
  // A text that follows the language.
  static Ref<GlyphString> addLabel(Group& parent, double y, bmf_new::StringParams params);
  static Ref<GlyphString> addScoreText(Group& parent, double y);
  // Shows or hides a part at once, whatever fade it was in.
  static void setShown(const Ref<Node>& part, bool isShown);

  Ref<Group> mainGroup_;   // Slides with the box.
  Ref<Group> groupFront_;  // Over the clouds.
  Ref<Group> mapRetryRow_;

 private:
  void addDrawer();
  void enter();
  void lowerBox();

  bool isShown_ = false;
  Subscription frameListener_;
  TweenHandle counter_;

  Ref<Group> group_;
  Ref<Node> background_;
  Ref<Group> scoresGroup_;
  Ref<GlyphString> bestScoreText_;
  Ref<Group> closePlayRow_;
  std::vector<Ref<Group>> rows_;
};
