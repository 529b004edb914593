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

std::string trimmedRight(std::string text) {
  text.erase(text.find_last_not_of(" \t\r\n") + 1);
  return text;
}

struct Token {
  std::string text;
  bool isTag = false;
};

// Each tag alone, and what lies between two tags as one run, with every one of its blanks.
std::vector<Token> tokenize(const std::string& line) {
  std::vector<Token> tokens;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t blank = line.find(' ', start);
    const std::size_t end = blank == line.npos ? line.size() : blank + 1;
    const std::string piece = line.substr(start, end - start);
    start = end;
    if (std::string word = trimmedRight(piece); isIconTag(word)) {
      tokens.push_back({std::move(word), true});
    } else if (!tokens.empty() && !tokens.back().isTag) {
      tokens.back().text += piece;
    } else {
      tokens.push_back({piece});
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
  for (const Token& token : tokenize(text)) {
    pen += (token.isTag ? appendIcon : appendRun)(*line, token.text, pen, params);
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
    y += LINE_SPACING * (line->height() > 0 ? line->height() : emptyLineHeight);
  }
  shrinkToFit(*lines, params.maxWidth);
  lines->translate(params.translate);
  return lines;
}

}  // namespace bmf_new
