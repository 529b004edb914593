/*
 * Renders the wanted pictures and font pages, arranges them in rows from left to right, and draws
 * them with labels on one page. Placement comes first and drawing second, because the page's size
 * is known only when the last cell has its position. Until then the cells own their rendered
 * bitmaps.
 */
#include "builder/contact_sheet.h"

#include <algorithm>
#include <regex>

#include "builder/canvas.h"
#include "builder/font.h"

namespace art {
namespace {

constexpr int PAGE_WIDTH = 1800;
constexpr int MARGIN = 8;
constexpr int LABEL_HEIGHT = 12;
// An estimate, used only to keep neighbouring labels apart.
constexpr int LETTER_WIDTH = 6;

struct Cell {
  std::string label;
  Bitmap bitmap;
  int x, y;
};

std::vector<Picture> allPictures(const Manifest& manifest) {
  std::vector<Picture> pictures;
  for (const Sheet& sheet : manifest.sheets) {
    pictures.insert(pictures.end(), sheet.frames.begin(), sheet.frames.end());
  }
  pictures.insert(pictures.end(), manifest.pictures.begin(), manifest.pictures.end());
  return pictures;
}

void drawCell(Bitmap& page, const Cell& cell) {
  // Only the context is given, which is all that setColour needs.
  const Canvas canvas{page.context()};
  const Rect whole{0, 0, cell.bitmap.width(), cell.bitmap.height()};
  canvas.setColour(colour("panel"));
  cairo_rectangle(canvas.cr, cell.x, cell.y, whole.width, whole.height);
  cairo_fill(canvas.cr);
  page.paste(cell.bitmap, whole, cell.x, cell.y);
  // The colour must be set again here, since paste leaves the bitmap as Cairo's source.
  canvas.setColour(colour("steel"));
  cairo_move_to(canvas.cr, cell.x, cell.y + whole.height + LABEL_HEIGHT);
  cairo_show_text(canvas.cr, cell.label.c_str());
}

}  // namespace

void writeContactSheet(const Manifest& manifest, const Path& file, int scale,
                       const std::string& filter) {
  const std::regex wanted(filter);
  std::vector<Cell> cells;
  int x = MARGIN, y = MARGIN, right = MARGIN, bottom = MARGIN;
  const auto place = [&](std::pair<std::string, Bitmap> shown) {
    auto& [label, bitmap] = shown;
    // A cell is as wide as its bitmap or its label, whichever is wider. From the corner 8, 8, a
    // bitmap of 100 by 50 with a short label moves `x` to 116 and `bottom` to 78, where the next
    // row starts. Sizes are read before the move below empties the bitmap.
    const int width = std::max<int>(bitmap.width(), label.size() * LETTER_WIDTH);
    if (x + width > PAGE_WIDTH) {
      x = MARGIN;
      y = bottom;
    }
    bottom = std::max(bottom, y + bitmap.height() + LABEL_HEIGHT + MARGIN);
    cells.push_back({std::move(label), std::move(bitmap), x, y});
    x += width + MARGIN;
    right = std::max(right, x);
  };
  for (const Picture& picture : allPictures(manifest)) {
    // The filter sees the full name, even where the label is only a number. An empty filter
    // matches everything.
    if (!std::regex_search(picture.name, wanted)) continue;
    // Only the first frame of a run is named in full, which keeps the run's frames close together.
    const std::string label = picture.index == 0 ? picture.name : std::to_string(picture.index);
    place({label, picture.render(scale)});
  }
  // A glyph page is shown whole, at the scale of the frames.
  for (const Font& font : manifest.fonts) {
    const std::string label = "images/" + pageFile(font);
    if (!std::regex_search(label, wanted)) continue;
    Bitmap page = std::move(bakeFont(font).page);
    // Scale 1 reduces by 4 and scale 2 by 2; from 4 upwards the page stays as baked.
    if (scale < FONT_PIXELS_PER_UNIT) page = page.reduced(FONT_PIXELS_PER_UNIT / scale);
    place({label, std::move(page)});
  }

  Bitmap page(right, bottom);
  Canvas{page.context()}.setColour(colour("night"));
  cairo_paint(page.context());
  for (const Cell& cell : cells) drawCell(page, cell);
  page.save(file);
}

}  // namespace art
