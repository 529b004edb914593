/*
 * Keeps the two root groups, the content size and the pixel scale in one state, built on first
 * use, and offers short ways to make nodes. Nodes place themselves on the stage as they are
 * constructed, so the functions here only set position or size afterwards.
 */
#include "platform/display/display.h"

#include "platform/display/screen.h"
#include "platform/motion/timer.h"
#include "platform/render/texture.h"

namespace display {
namespace {

constexpr Point DEFAULT_CONTENT_SIZE{320, 568};

struct State {
  // These must be roots. An ordinary group asks `display::stage()` for its parent, which would
  // start building this state again while it is still under construction.
  Ref<Group> stage = Group::makeRoot();
  Ref<Group> overlay = Group::makeRoot();
  Point contentSize = DEFAULT_CONTENT_SIZE;
  double pixelScale = 1;

  // Harmless after `shutDown`, because `removeSelf` returns at once for a node already removed.
  ~State() { removeRoots(); }

  void removeRoots() const {
    overlay->removeSelf();
    stage->removeSelf();
  }
};
constinit ModuleState<State> self;

template <class T>
Ref<T> placed(Ref<T> node, Point position) {
  node->setPosition(position);
  return node;
}

}  // namespace

Ref<Group> stage() { return self->stage; }
Ref<Group> overlay() { return self->overlay; }

void setContentArea(double width, double height) { self->contentSize = {width, height}; }
double contentWidth() { return self->contentSize.x; }
double contentHeight() { return self->contentSize.y; }
Point contentCentre() { return self->contentSize / 2; }

void setPixelScale(double scale) { self->pixelScale = scale; }
double pixelScale() { return self->pixelScale; }
std::string imageSuffix() { return std::string(render::variantSuffix(pixelScale())); }

Ref<Group> newGroup() { return makeRef<Group>(); }

Ref<Rect> newRect(Point centre, double width, double height) {
  return placed(makeRef<Rect>(width, height), centre);
}

Ref<Circle> newCircle(Point centre, double radius) {
  return placed(makeRef<Circle>(radius), centre);
}

Ref<Image> newImageRect(std::string_view file, double width, double height) {
  Ref<Image> image = makeRef<Image>(file);
  image->setSize(width, height);
  return image;
}

Ref<Image> loadImage(const std::string& path) {
  std::optional<Bitmap> picture = bitmap::load(path);
  if (!picture) return nullptr;
  return makeRef<Image>(makeRef<render::Texture>(std::move(*picture)));
}

void advanceSprites() { Sprite::advanceAll(); }
int liveNodeCount() { return Node::liveCount(); }

void shutDown() {
  // The roots go first, since removal runs the nodes' own actions; a tween or timer started by one
  // of those is then cancelled below.
  self->removeRoots();
  transition::cancelAll();
  timer::cancelAll();
}

}  // namespace display
