// The text of menus, panels and the HUD: glyph fonts where they serve the language and the system's
// font where they do not, with icon tags such as "{DIAMOND}" and retranslation in place.
#pragma once

#include "core/global_settings.h"
#include "core/support/trace.h"
#include "core/text/bmf.h"
#include "core/variants.h"

namespace bmf_new {

// Whether a string follows a change of language: never, always, or only the next one.
enum class Retranslation { Never, Static, Dynamic };

struct StringParams {
  std::string text;
  // A localization key, which wins over `text`. A string that follows the next change of language
  // may have one key for each variant of the button that holds it; until then it shows the first.
  Variants<std::string> textId;
  Ref<GlyphFont> font = font1;
  double scale = 1;
  double maxWidth = 0;  // When above 0, a longer text is shrunk to this width.
  Color color = WHITE;
  std::optional<BlendMode> blendMode;
  bool useSystemFont = false;
  Retranslation retranslation = Retranslation::Never;
};

Ref<GlyphString> newString(StringParams params);

enum class Align { Left, Centre };

struct ParsedStringParams {
  std::string text;  // "\n" separates lines; a tag stands between blanks.
  Ref<GlyphFont> font = font1;
  double scale = fontScaleNormal;
  double maxWidth = 0;  // When above 0, a longer text is shrunk to this width.
  double iconScale = 1;
  Color color = WHITE;
  Align align = Align::Left;
  Point translate;
};

// Lines of text and icons that hang down from the group's origin.
Ref<Group> newParsedString(const ParsedStringParams& params);

// Translates the registered strings anew, after the player has chosen another language.
void updateAllStaticObjects();

inline constexpr bool IS_TRACED = false;

template <class... Values>
void trace(const Values&... values) {
  support::debugPrintF(IS_TRACED, "bmf_new", values...);
}

}  // namespace bmf_new
