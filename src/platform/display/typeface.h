#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.h"

// A font of the system. Lengths are measured once at a large size and scaled, so that a text has
// the same size and line breaks on every screen. Texts passed in must be well-formed UTF-8.
class Typeface {
 public:
  // The font that best answers a name such as "Roboto-Thin": that family if it is installed and
  // the system's own if not, in the weight and width that the name's words ask for. The result
  // lasts until the engine shuts down. Throws `AssetError` when the system has no font at all.
  static Typeface& named(const std::string& name);

  explicit Typeface(const std::string& path);
  ~Typeface();

  double lineHeight(double size) const;
  double widthOf(const std::string& line, double size) const;

  // Breaks the text at "\n", and between words so that no line is wider than `wrapWidth`, unless
  // that is 0. A word too long for a line is broken where it must be.
  std::vector<std::string> breakLines(std::string_view text, double size, double wrapWidth) const;

  // One line in white, at a size in pixels.
  Bitmap rasterise(const std::string& line, int pixelSize);

 private:
  struct Fonts;

  std::size_t fittingLength(std::string_view text, double size, double wrapWidth) const;

  std::unique_ptr<Fonts> fonts_;
};
