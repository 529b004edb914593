#include "core/text/bmf_new.h"

#include <algorithm>

#include "core/config.h"
#include "core/support/animation.h"
#include "core/text/localization.h"

namespace bmf_new {
namespace {

// The glyph fonts hold the letters of the first two `languages`: English and German.
constexpr int GLYPH_LANGUAGE_COUNT = 2;
constexpr double LIGHT_FONT_SCALE = 0.9;

const char* systemFace(bool isLight) {
  if (isAndroid && !isSimulator) return isLight ? "Roboto-Thin" : "Roboto";
  return isLight ? "HelveticaNeue-UltraLight" : "Futura-CondensedMedium";
}

// A glyph string that turns to the system's font while the language needs other letters.
class LocalizedString : public GlyphString {
 public:
  explicit LocalizedString(const StringParams& params)
      : GlyphString(params.font, params.color, params.blendMode, params.maxWidth / params.scale),
        useSystemFont_(params.useSystemFont) {}

 private:
  bool needsSystemFont() const {
    return useSystemFont_ || optionValues.languageId >= GLYPH_LANGUAGE_COUNT;
  }

  bool isLayoutStale() const override { return needsSystemFont() != showsSystemFont_; }

  void layOut() override {
    if (isLayoutStale()) support::removeChildrens(this);
    showsSystemFont_ = needsSystemFont();
    const Color opaque{color().r, color().g, color().b};
    showsSystemFont_ ? layOutSystemText(opaque) : layOutGlyphs(opaque);
  }

  // The dark glyph font has its colour baked in; its stand-in is a thin face in black.
  void layOutSystemText(Color tint) {
    const bool isLight = getFont() == font2;
    auto text = refCast<Text>(child(1));
    if (text) {
      text->setText(getText());
    } else {
      text = insert(
          makeRef<Text>(getText(), TextStyle{.font = systemFace(isLight), .size = systemFontSize}));
      text->setAnchor(1, 0);
    }
    const double scale = isLight ? LIGHT_FONT_SCALE : 1;
    text->setScale(scale * fitScale(text->width() * scale));
    text->fillColor = isLight ? BLACK : tint;
  }

  bool useSystemFont_;
  bool showsSystemFont_ = false;
};

struct Registration {
  Ref<GlyphString> string;
  std::string textId;
  Retranslation retranslation;
};

constinit ModuleState<std::vector<Registration>> registrations;

void registerForRetranslation(const Ref<GlyphString>& string, const StringParams& params) {
  std::erase_if(*registrations, [](const auto& entry) { return entry.string->isRemoved(); });
  registrations->push_back({string, params.textId, params.retranslation});
}

}  // namespace

Ref<GlyphString> newString(StringParams params) {
  const auto string = makeRef<LocalizedString>(params);
  string->setScale(params.scale);
  string->setText(params.textId.empty() ? params.text : getTranslation(params.textId));
  if (!params.textId.empty() && params.retranslation != Retranslation::Never) {
    registerForRetranslation(string, params);
  }
  return string;
}

void updateAllStaticObjects() {
  for (const Registration& entry : *registrations) {
    entry.string->setText(getTranslation(entry.textId));
  }
  std::erase_if(*registrations,
                [](const auto& entry) { return entry.retranslation == Retranslation::Dynamic; });
}

}  // namespace bmf_new
