/*
 * Composes one SVG text from a drawing's files, replaces the CSS variables in it and lets librsvg
 * render the result to Cairo. The files are cut and joined as plain text, not parsed, and the
 * variables are filled in last, so that borrowed styles get this drawing's values too. Errors from
 * librsvg are turned into std::runtime_error.
 */
#include "builder/svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <regex>
#include <stdexcept>

#include "builder/colour.h"

namespace art {
namespace {

struct Document {
  std::string rootAttributes;
  std::string content;
};

Document readDocument(const Path& file) {
  const std::string text = readFile(file);
  const size_t root = text.find("<svg");
  const size_t end = text.rfind("</svg>");
  if (root == std::string::npos || end == std::string::npos) {
    throw std::runtime_error(file.string() + " is not an SVG file");
  }
  // The attributes keep their leading space, so compose can put them straight after the tag's
  // name.
  const size_t attributes = text.find_first_of(" \n>", root);
  const size_t content = text.find('>', root) + 1;
  return {text.substr(attributes, content - 1 - attributes), text.substr(content, end - content)};
}

// `reference` is "name" or "name, fallback".
std::string valueOf(const std::string& reference, const SvgDrawing& drawing) {
  const size_t comma = reference.find(',');
  const std::string name = reference.substr(0, comma);
  // The drawing's own variables win over the palette, and the fallback comes last.
  if (const auto own = drawing.variables.find(name); own != drawing.variables.end()) {
    return palette().contains(own->second) ? palette().at(own->second) : own->second;
  }
  if (palette().contains(name)) return palette().at(name);
  if (comma == std::string::npos) throw std::runtime_error("no value for var(--" + name + ")");
  return reference.substr(reference.find_first_not_of(' ', comma + 1));
}

// librsvg has no CSS variables. Working backwards lets a fallback be a variable itself.
std::string fillInVariables(std::string text, const SvgDrawing& drawing) {
  constexpr std::string_view OPENING = "var(--";
  // In "var(--a, var(--b))" b is replaced first, so a's fallback is plain text by the time a is
  // read.
  for (size_t at = text.rfind(OPENING); at != std::string::npos; at = text.rfind(OPENING, at)) {
    const size_t name = at + OPENING.size();
    const size_t end = text.find(')', name);
    text.replace(at, end + 1 - at, valueOf(text.substr(name, end - name), drawing));
  }
  return text;
}

std::string compose(const SvgDrawing& drawing, double width, double height) {
  std::string borrowed;
  for (size_t i = 0; i + 1 < drawing.files.size(); ++i) {
    borrowed += readDocument(drawing.files[i]).content;
  }
  const Document own = readDocument(drawing.files.back());
  if (drawing.id.empty()) {
    return fmt::format("<svg{}><defs>{}</defs>{}</svg>", own.rootAttributes, borrowed, own.content);
  }
  // The root gets a new viewBox, and XML forbids giving an attribute twice. The leading space
  // keeps names such as stroke-width from matching.
  static const std::regex sizeAttributes(R"(\s(width|height|viewBox)="[^"]*")");
  const auto view = drawing.view.value_or(std::array{0.0, 0.0, width, height});
  return fmt::format(
      R"(<svg{} viewBox="{}"><defs>{}{}</defs><use href="#{}" width="{}" height="{}"/></svg>)",
      std::regex_replace(own.rootAttributes, sizeAttributes, ""), fmt::join(view, " "), borrowed,
      own.content, drawing.id, view[2], view[3]);
}

void throwIfSet(GError* error) {
  if (!error) return;
  // The message belongs to the error, so it is copied before the error is freed.
  const std::string message = error->message;
  g_error_free(error);
  throw std::runtime_error(message);
}

}  // namespace

void drawSvg(cairo_t* cr, const SvgDrawing& drawing, double width, double height) {
  const std::string text = fillInVariables(compose(drawing, width, height), drawing);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error),
      g_object_unref);
  throwIfSet(error);
  // A use element that points at nothing draws nothing and raises no error, so a wrong id is
  // caught here.
  if (!drawing.id.empty() && !rsvg_handle_has_sub(handle.get(), ("#" + drawing.id).c_str())) {
    throw std::runtime_error(drawing.files.back().string() + " has no element " + drawing.id);
  }
  const RsvgRectangle viewport{0, 0, width, height};
  rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
  throwIfSet(error);
}

}  // namespace art
