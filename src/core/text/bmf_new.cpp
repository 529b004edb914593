#include "core/text/bmf_new.h"

#include <algorithm>

#include "core/config.h"
#include "core/support/animation.h"
#include "core/support/environment.h"
#include "core/text/localization.h"
#include "core/ui/button.h"

namespace bmf_new {
namespace {

// The languages whose letters the glyph fonts hold: English and German, and 13, which belongs to
// none of the `languages` that the game offers.
constexpr int GLYPH_LANGUAGES[] = {0, 1, 13};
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
        textId(params.textId),
        useSystemFont_(params.useSystemFont) {}

  const Variants<std::string> textId;

 private:
  bool needsSystemFont() const {
    return useSystemFont_ || std::ranges::find(GLYPH_LANGUAGES, support::getLanguageId()) ==
                                 std::end(GLYPH_LANGUAGES);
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

// Static strings are translated at every change of language, dynamic ones only at the next. A
// string that has been removed is dropped, so that no screen that has closed stays alive.
struct State {
  std::vector<Ref<LocalizedString>> staticStrings;
  std::vector<Ref<LocalizedString>> dynamicStrings;
};

constinit ModuleState<State> self;

void registerForRetranslation(const Ref<LocalizedString>& string, Retranslation retranslation) {
  const auto isRemoved = [](const auto& registered) { return registered->isRemoved(); };
  std::erase_if(self->staticStrings, isRemoved);
  std::erase_if(self->dynamicStrings, isRemoved);
  (retranslation == Retranslation::Static ? self->staticStrings : self->dynamicStrings)
      .push_back(string);
}

// The variant of the button that holds the string picks its key.
const std::string& variantKey(const LocalizedString& string) {
  const auto* button = dynamic_cast<const Button*>(string.parent());
  return string.textId.pick(button ? button->textIndex() : 0);
}

}  // namespace

Ref<GlyphString> newString(StringParams params) {
  const auto string = makeRef<LocalizedString>(params);
  string->setScale(params.scale);
  string->setText(params.textId.empty() ? params.text : getTranslation(params.textId.pick(0)));
  if (!params.textId.empty() && params.retranslation != Retranslation::Never) {
    registerForRetranslation(string, params.retranslation);
  }
  return string;
}

void updateAllStaticObjects() {
  for (const auto& string : self->staticStrings) {
    string->setText(getTranslation(string->textId.pick(0)));
  }
  for (const auto& string : self->dynamicStrings) {
    string->setText(getTranslation(variantKey(*string)));
  }
  self->dynamicStrings.clear();
}

}  // namespace bmf_new
