// Lays out lines in which runs of text alternate with icons.

#include <algorithm>
#include <sstream>

#include "core/text/bmf_new.h"
#include "core/text/icon_tags.h"
#include "platform/display/display.h"

namespace bmf_new {
namespace {

// Gaps after an icon and after a run of text, at a text scale of 1.
constexpr double ICON_GAP = 8;
constexpr double RUN_GAP = 5;
constexpr double LINE_SPACING = 1.07;

std::vector<std::string> explode(char separator, const std::string& text) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

// Each tag alone, and the words between two tags joined into one run.
std::vector<std::string> tokenize(const std::string& line) {
  std::vector<std::string> tokens;
  for (const std::string& word : explode(' ', line)) {
    const bool continuesRun = !tokens.empty() && !isIconTag(tokens.back()) && !isIconTag(word);
    if (continuesRun) {
      tokens.back() += ' ' + word;
    } else if (!word.empty()) {
      tokens.push_back(word);
    }
  }
  return tokens;
}

// These two add a token at the pen and answer how far it moves the pen.

double appendIcon(Group& line, const std::string& tag, double pen,
                  const ParsedStringParams& params) {
  const auto icon = line.insert(newIcon(tag, params.iconScale, params.scale));
  icon->setPosition({pen + icon->width() / 2, icon->height() / 2});
  return icon->width() + ICON_GAP * params.scale;
}

double appendRun(Group& line, const std::string& text, double pen,
                 const ParsedStringParams& params) {
  const auto run = line.insert(
      newString({.text = text, .font = params.font, .scale = params.scale, .color = params.color}));
  run->setAnchor(0, 0);
  run->setPosition({pen, line.child(1)->contentHeight() - run->contentHeight()});
  return run->contentWidth() + RUN_GAP * params.scale;
}

Ref<Group> newLine(const std::string& text, const ParsedStringParams& params) {
  auto line = display::newGroup();
  double pen = 0;
  for (const std::string& token : tokenize(text)) {
    pen += (isIconTag(token) ? appendIcon : appendRun)(*line, token, pen, params);
  }
  return line;
}

// Shrinks the lines rather than their group, whose own scale stays its owner's.
void shrinkToFit(const Group& lines, double maxWidth) {
  const double width = lines.width();
  if (maxWidth <= 0 || width <= maxWidth) return;
  for (const Ref<Node>& line : lines.children()) {
    line->setScale(maxWidth / width);
    line->setPosition(line->position() * line->xScale);
  }
}

}  // namespace

Ref<Group> newParsedString(const ParsedStringParams& params) {
  auto lines = display::newGroup();
  const double emptyLineHeight = params.font->lineHeight() * params.scale;
  double y = 0;
  for (const std::string& text : explode('\n', params.text)) {
    const auto line = lines->insert(newLine(text, params));
    line->setPosition({params.align == Align::Centre ? -line->width() / 2 : 0, y});
    y += LINE_SPACING * (line->numChildren() > 0 ? line->height() : emptyLineHeight);
  }
  shrinkToFit(*lines, params.maxWidth);
  lines->translate(params.translate);
  return lines;
}

}  // namespace bmf_new
