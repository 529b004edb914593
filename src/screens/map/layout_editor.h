#pragma once

#include <functional>

#include "platform/display/shapes.h"
#include "screens/map/map_layout.h"
#include "screens/map/map_view.h"

// A designer's tool in debug versions. One button unlocks the map, so that its planets and the
// sectors' black holes can be dragged about; another exports the result as a layout file.
class LayoutEditor : public RefCounted {
 public:
  using ChangeListener = std::function<void(bool isDragging)>;

  // Edits the layout in place, so that must outlive the editor.
  LayoutEditor(const MapView& view, MapLayout& layout, ChangeListener onChange);

 private:
  void addButtons(Group& screen);
  void addHandles();
  Ref<Group> addHandle(Point& point, Color color);
  bool drag(const TouchEvent& event, Point& point);
  void exportLayout() const;

  MapLayout& layout_;
  ChangeListener onChange_;
  Ref<Group> editModeGroup_;
  Point grip_;  // From the finger to the centre of what it drags.
};
