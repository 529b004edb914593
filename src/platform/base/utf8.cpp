/*
 * Turns UTF-8 into code points and back, and cuts text at a byte limit. Decoding and cutting both
 * step through the text with `firstCharacter`, whose length is at least 1, so their loops end even
 * on malformed input. Reading and writing share one table of forms.
 */
#include "platform/base/utf8.h"

#include <algorithm>
#include <array>

namespace utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr int BITS_PER_TAIL_BYTE = 6;
constexpr char32_t TAIL_MARK = 0x80;
constexpr char32_t TAIL_BITS = 0x3F;

// How the characters of one length are written.
struct Form {
  std::size_t length;
  char32_t leadMark;
  char32_t leadBits;
  char32_t first;
  char32_t last;
};

// Ordered from short to long: `encode` takes the first form whose `last` reaches the code, which
// gives the shortest spelling.
constexpr std::array<Form, 4> FORMS{{
    {1, 0x00, 0x7F, 0x0, 0x7F},
    {2, 0xC0, 0x1F, 0x80, 0x7FF},
    {3, 0xE0, 0x0F, 0x800, 0xFFFF},
    {4, 0xF0, 0x07, 0x10000, 0x10FFFF},
}};

struct Character {
  char32_t code = REPLACEMENT;
  std::size_t length = 1;
};

bool isSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

// The text must not be empty. The bytes C3 A9 give 3 from the lead and 0x29 from the tail, so 3 <<
// 6 | 0x29 = 0xE9 with length 2. A failure returns the defaults, which consume one byte, and
// reading resumes at the next.
Character firstCharacter(std::string_view text) {
  const char32_t lead = static_cast<unsigned char>(text.front());
  const auto form = std::ranges::find_if(
      FORMS, [lead](const Form& each) { return (lead & ~each.leadBits) == each.leadMark; });
  if (form == FORMS.end() || text.size() < form->length) return {};

  char32_t code = lead & form->leadBits;
  for (const char byte : text.substr(1, form->length - 1)) {
    const char32_t tail = static_cast<unsigned char>(byte);
    if ((tail & ~TAIL_BITS) != TAIL_MARK) return {};
    code = code << BITS_PER_TAIL_BYTE | (tail & TAIL_BITS);
  }
  // Rejects spellings longer than needed: C0 80 decodes to 0, below the 0x80 where two-byte
  // characters begin.
  if (code < form->first || code > form->last || isSurrogate(code)) return {};
  return {code, form->length};
}

}  // namespace

std::u32string decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    const Character character = firstCharacter(text);
    characters += character.code;
    text.remove_prefix(character.length);
  }
  return characters;
}

std::string encode(std::u32string_view characters) {
  std::string text;
  for (char32_t code : characters) {
    // Also guarantees that the search below finds a form, since its result is dereferenced
    // unchecked.
    if (code > FORMS.back().last || isSurrogate(code)) code = REPLACEMENT;
    const Form& form =
        *std::ranges::find_if(FORMS, [code](const Form& each) { return code <= each.last; });
    int shift = static_cast<int>(form.length - 1) * BITS_PER_TAIL_BYTE;
    // The lead needs no mask, because a code within the form's `last` leaves only lead bits after
    // the shift.
    text += static_cast<char>(form.leadMark | code >> shift);
    while (shift > 0) {
      shift -= BITS_PER_TAIL_BYTE;
      text += static_cast<char>(TAIL_MARK | (code >> shift & TAIL_BITS));
    }
  }
  return text;
}

std::string_view truncate(std::string_view text, std::size_t bytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + firstCharacter(text.substr(end)).length;
    if (next > bytes) break;
    end = next;
  }
  return text.substr(0, end);
}

}  // namespace utf8
