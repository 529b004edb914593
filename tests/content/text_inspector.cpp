/*
 * Walks the display tree in drawing order and judges the texts that are left readable. The Reader
 * measures each glyph string it meets, while a large enough shape drawn later removes the texts
 * beneath it and becomes the room of those that follow. The resulting list goes to faultsOf, which
 * looks for missing translations, unfilled places, bad size or fit, and overlaps.
 */
#include "content/text_inspector.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/config.h"
#include "core/text/bmf.h"
#include "platform/display/display.h"

namespace {

constexpr double SMALLEST_SIZE = 10;
constexpr double TIGHTEST_FIT = 0.75;
constexpr double GLYPH_FONT_SIZE = 19;
constexpr double FAINTEST = 0.5;
constexpr Point SMALLEST_COVER{250, 60};
// This share of a text's size is empty, both above and below its letters.
constexpr double LEADING = 0.15;

Bounds screen() { return {0, 0, CONTENT_WIDTH, CONTENT_HEIGHT}; }

bool overlap(const Bounds& a, const Bounds& b) {
  return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

bool liesOn(const ReadText& read, const Bounds& box) {
  // A box of no size at the centre turns overlap into a test of whether that point is strictly
  // inside.
  const auto [x, y] = read.box.centre();
  return overlap(box, {x, y, x, y});
}

double scaleOnScreen(const Node& node) {
  // Takes the length of a step of one unit after the transforms of the node and its parents, so a
  // rotation does not change the result.
  const Point unit = node.localToContent({0, 1}) - node.localToContent();
  return std::hypot(unit.x, unit.y);
}

ReadText measure(const GlyphString& string) {
  const Node& letters = *string.child(1);
  ReadText read{.text = string.getText(), .box = string.contentBounds(), .room = screen()};
  double scale = scaleOnScreen(letters);
  if (letters.shownText()) {
    read.size = scale * systemFontSize;
  } else {
    scale /= GlyphFont::PAGE_SCALE;
    read.size = scale * GLYPH_FONT_SIZE;
  }
  read.box.yMin += LEADING * read.size;
  read.box.yMax -= LEADING * read.size;
  // Letters at half scale in a string with yScale 2 stand at 1 on screen, and 1 / 2 gives a fit of
  // 0.5.
  read.fit = scale / string.yScale;
  return read;
}

class Reader {
 public:
  std::vector<ReadText> texts;

  void visit(const Node& node, double opacity) {
    // Opacity multiplies down the tree: 0.7 inside 0.7 is 0.49, which hides the node and its
    // children.
    opacity *= node.alpha;
    if (!node.isVisible || opacity < FAINTEST) return;
    if (const auto* string = dynamic_cast<const GlyphString*>(&node)) {
      if (string->numChildren() > 0 && !string->getText().empty()) add(measure(*string));
    } else if (const auto* group = dynamic_cast<const Group*>(&node)) {
      for (const Ref<Node>& child : group->children()) visit(*child, opacity);
    } else if (const auto* shape = dynamic_cast<const Shape*>(&node)) {
      // Additive drawing only brightens what is beneath it, so it hides no text.
      if (shape->blendMode != BlendMode::Add) cover(shape->contentBounds());
    }
  }

 private:
  void add(ReadText read) {
    if (!overlap(read.box, screen())) return;
    if (liesOn(read, lastCover_)) {
      read.room.xMin = std::max(read.room.xMin, lastCover_.xMin);
      read.room.xMax = std::min(read.room.xMax, lastCover_.xMax);
    }
    texts.push_back(std::move(read));
  }

  void cover(const Bounds& box) {
    if (box.width() < SMALLEST_COVER.x || box.height() < SMALLEST_COVER.y) return;
    std::erase_if(texts, [&](const ReadText& read) { return liesOn(read, box); });
    lastCover_ = box;
  }

  Bounds lastCover_;
};

// Bare numbers label the map's planets, which slide under and out of everything.
bool isNumber(const std::string& text) {
  return text.find_first_not_of("0123456789") == std::string::npos;
}

bool leavesItsRoom(const ReadText& read, bool scrolls) {
  if (read.box.xMin < read.room.xMin || read.box.xMax > read.room.xMax) return true;
  return !scrolls && (read.box.yMin < read.room.yMin || read.box.yMax > read.room.yMax);
}

}  // namespace

std::vector<ReadText> readableTexts() {
  Reader reader;
  reader.visit(*display::stage(), 1);
  return reader.texts;
}

std::vector<std::string> faultsOf(const std::vector<ReadText>& texts, bool scrolls) {
  std::vector<std::string> faults;
  for (const ReadText& read : texts) {
    const auto report = [&](const std::string& fault) {
      faults.push_back(fmt::format("'{}' {}", read.text, fault));
    };
    if (read.text.find("!!!") != std::string::npos) report("has no translation");
    if (read.text.find_first_of("%{}[]|") != std::string::npos) report("is not filled in");
    if (isNumber(read.text)) continue;

    if (leavesItsRoom(read, scrolls)) report("sticks out");
    if (read.size < SMALLEST_SIZE) report(fmt::format("is only {:.1f} high", read.size));
    if (read.fit < TIGHTEST_FIT) report(fmt::format("is shrunk to {:.2f}", read.fit));
    for (const ReadText& other : texts) {
      // Taking just the texts earlier in the list reports a pair once. Numbers skip this loop as
      // the first of a pair, so they are accepted here from either side.
      const bool isNewPair = &other < &read || isNumber(other.text);
      if (isNewPair && overlap(read.box, other.box)) report("overlaps '" + other.text + "'");
    }
  }
  return faults;
}
