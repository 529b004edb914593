// The nodes that draw something.
#pragma once

#include <span>

#include "platform/display/image_sheet.h"
#include "platform/display/node.h"

enum class BlendMode { Normal, Add, Multiply };

struct Filter {
  enum class Kind { None, Swirl, Exposure };

  Kind kind = Kind::None;
  double amount = 0;  // A swirl's intensity; an exposure's stops.
};

// Where a shape's mask lies, in the shape's own coordinates.
struct MaskPlacement {
  double x = 0;
  double y = 0;
  double scale = 1;
};

// Everything that is drawn: it has a size, a tint and a way of mixing with what lies beneath.
class Shape : public Node {
 public:
  Color fillColor = WHITE;  // Multiplies a picture's own colours.
  BlendMode blendMode = BlendMode::Normal;
  Filter filter;
  MaskPlacement mask;

  void setSize(double width, double height);

  // Shows the shape only where the grey-scale asset is white, and nowhere outside it.
  void setMask(std::string_view file);
};

class Rect : public Shape {
 public:
  // A picture repeated over the rectangle.
  struct Pattern {
    Point offset;       // In tiles.
    Point scale{1, 1};  // The size of a tile relative to the rectangle; negative mirrors.
  };

  Pattern pattern;

  Rect(double width, double height);

  void setPatternImage(std::string_view file);
};

class Circle : public Shape {
 public:
  explicit Circle(double radius);
};

// An open polyline through points given in its parent's coordinates.
class Line : public Shape {
 public:
  double strokeWidth = 1;

  Line(Point from, Point to);

  void append(Point point);
  // The picture's vertical axis runs across the line; it is stretched along it.
  void setStrokeImage(std::string_view file);
};

// A still picture. A trimmed frame has the size of its stored rectangle, and is drawn offset to
// where it lay in the untrimmed picture.
class Image : public Shape {
 public:
  // An asset at its own size. Throws `AssetError`.
  explicit Image(std::string_view file);
  Image(const Ref<ImageSheet>& sheet, int frame);
};

// A picture that plays the sequences of its sheet. It takes the size of the frame it shows.
class Sprite : public Shape {
 public:
  double timeScale = 1;

  Sprite(const Ref<ImageSheet>& sheet, std::string_view sequence);

  // Shows the sequence's first frame and stops. An unknown name is an `AssetError`.
  void setSequence(std::string_view name);
  const std::string& sequence() const;

  int numFrames() const;
  int frame() const;
  void setFrame(int frame);

  // Goes on from the frame shown; a sequence that has ended starts again.
  void play();
  void pause();
  bool isPlaying() const;

  // Called when a finite sequence ends. The listener may play, change or remove the sprite.
  void setEndListener(std::function<void(Sprite&)> listener);
};

struct TextStyle {
  enum class Align { Left, Centre, Right };

  std::string font;  // A family name; empty or unknown means the system's own.
  double size = 12;
  double wrapWidth = 0;  // 0: lines break only at "\n".
  Align align = Align::Left;
  bool isEmbossed = false;
};

// Text in a font of the system. Malformed UTF-8 is drawn as replacement characters.
class Text : public Shape {
 public:
  Text(std::string_view text, TextStyle style);

  const std::string& text() const;
  void setText(std::string_view text);

  std::optional<std::string> shownText() const override { return text(); }
};
