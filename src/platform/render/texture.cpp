/*
 * Finds the picture file that suits the screen, decodes it and hands its pixels to OpenGL. A
 * texture starts with a size and no GL name; its pixels come later from a file, from a bitmap
 * given to it, or from nowhere if it is only room to draw into. Binding uploads what is not yet
 * there, and waits if a decoding is running. To spare drawing that wait, prepareLoadedTextures is
 * called again and again: it uploads on the calling thread what worker threads have finished. GL
 * calls act on the context current to their thread, so only decoding may leave it.
 */
#include "platform/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <map>

#include "platform/base/asset_error.h"
#include "platform/base/module_state.h"
#include "platform/display/screen.h"
#include "platform/render/gl_context.h"
#include "platform/storage/files.h"

namespace render {
namespace {

// More large pictures decoded at once would raise the peak of memory, for little gain.
constexpr int MOST_LARGE_DECODES = 3;
// In pixels: 409,600. The test includes the limit, so 800 by 512 just counts as large.
constexpr int LARGE_AREA = 640 * 640;

struct Variant {
  std::string_view suffix;
  int density;
  double fromPixelScale;
};

// Sharpest first, since both searches stop at the first match. At a scale of 2 the first entry is
// passed over, as 2 < 3, and "@2x" is tried. The last entry, from 0, is the fallback.
constexpr std::array<Variant, 3> VARIANTS{{{"@4x", 4, 3}, {"@2x", 2, 1.5}, {"", 1, 0}}};

constinit ModuleState<std::map<std::string, Ref<Texture>, std::less<>>> assets;

Ref<Texture> openSharpestVariant(std::string_view file) {
  const std::size_t dot = std::min(file.rfind('.'), file.size());
  for (const Variant& variant : VARIANTS) {
    if (display::pixelScale() < variant.fromPixelScale) continue;
    const std::string path =
        files::pathFor(std::string(file).insert(dot, variant.suffix), files::Directory::Resource);
    if (files::exists(path)) return makeRef<Texture>(path, variant.density);
  }
  throw AssetError(file, "the picture is missing");
}

// Made here and not by the driver: a software one is far slower, and this can use other threads.
Mipmaps mipmapsOf(Bitmap picture) {
  Mipmaps levels;
  // Room to draw into has no pixels and ends here; upload takes the empty list as a request for
  // storage alone.
  if (picture.pixels.empty()) return levels;
  levels.push_back(std::move(picture));
  while (levels.back().pixels.size() > 1) levels.push_back(bitmap::halved(levels.back()));
  return levels;
}

// A JPEG has no transparency, so it is a backdrop: huge, and never shrunk enough to need mipmaps.
bool isBackdrop(const std::string& path) { return path.ends_with(".jpg"); }

// May run on a worker thread, so it works on its arguments and touches no texture. What it throws
// there is kept in the future and thrown again by get.
Mipmaps decode(const std::string& path, PixelSize size) {
  std::optional<Bitmap> picture = bitmap::load(path);
  // The size from the header has already been given out by pixelSize, so the pixels must agree
  // with it.
  if (!picture || picture->size() != size) throw AssetError(path, "the picture is damaged");
  if (!isBackdrop(path)) return mipmapsOf(std::move(*picture));
  Mipmaps fullSizeOnly;
  fullSizeOnly.push_back(std::move(*picture));
  return fullSizeOnly;
}

int areaOf(const Texture* texture) {
  return texture->pixelSize().width * texture->pixelSize().height;
}

void uploadLevel(int level, PixelSize size, const Pixel* pixels) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
}

}  // namespace

Texture::Texture(std::string path, int density) : path_(std::move(path)), density_(density) {
  const std::optional<PixelSize> size = bitmap::readSize(path_);
  if (!size) throw AssetError(path_, "not a PNG or JPEG picture of a usable size");
  size_ = *size;
}

// Members are initialised in the order of their declaration, so waiting_ is filled before size_ is
// read from it.
Texture::Texture(Bitmap picture) : waiting_(std::move(picture)), size_(waiting_.size()) {}

Texture::Texture(PixelSize size) : size_(size) {}

Texture::~Texture() {
  // A decoding that still runs is waited for afterwards, because a future from std::async blocks
  // in its destructor.
  if (isUploaded()) glDeleteTextures(1, &name_);
}

// 300 by 200 pixels at density 2 give 150 by 100 units.
Point Texture::contentSize() const {
  return Point{static_cast<double>(size_.width), static_cast<double>(size_.height)} / density_;
}

// The explicit policy matters: a deferred task would never report ready to uploadIfDecoded.
void Texture::startDecoding() { decoding_ = std::async(std::launch::async, decode, path_, size_); }

void Texture::uploadIfDecoded() {
  if (isDecoding() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    upload(decoding_.get());
  }
}

Mipmaps Texture::takeLevels() {
  if (isDecoding()) return decoding_.get();
  // The exchange empties waiting_, so the pixels are freed once they are uploaded.
  return path_.empty() ? mipmapsOf(std::exchange(waiting_, {})) : decode(path_, size_);
}

void Texture::upload(const Mipmaps& levels) {
  requireContext();
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  hasMipmaps_ = levels.size() > 1;
  // Told first, the driver makes room for every level at once and need not copy them together.
  applySampling({.usesMipmaps = hasMipmaps_});
  if (levels.empty()) uploadLevel(0, size_, nullptr);
  for (int level = 0; const Bitmap& picture : levels) {
    uploadLevel(level++, picture.size(), picture.pixels.data());
  }
}

unsigned Texture::bind(Sampling sampling) {
  if (!isUploaded()) upload(takeLevels());
  glBindTexture(GL_TEXTURE_2D, name_);
  // A texture with a single level would be incomplete under a mipmap filter and sample as black,
  // so the wish is dropped.
  sampling.usesMipmaps = sampling.usesMipmaps && hasMipmaps_;
  if (sampling != sampling_) applySampling(sampling);
  return name_;
}

void Texture::applySampling(Sampling sampling) {
  sampling_ = sampling;
  const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  // The default of GL expects mipmaps, so this must be set even for a single level.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.usesMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

std::string_view variantSuffix(double pixelScale) {
  for (const Variant& variant : VARIANTS) {
    if (pixelScale >= variant.fromPixelScale) return variant.suffix;
  }
  return {};
}

Ref<Texture> loadTexture(std::string_view file) {
  if (const auto known = assets->find(file); known != assets->end()) return known->second;
  // The file is opened before anything is inserted, so a failure leaves no entry and the next call
  // tries again.
  return assets->emplace(file, openSharpestVariant(file)).first->second;
}

// The largest go first: they take longest, and the smaller then fit into the memory that they free.
bool prepareLoadedTextures() {
  std::vector<Texture*> pending;
  for (const auto& [file, texture] : *assets) {
    texture->uploadIfDecoded();
    if (!texture->isUploaded()) pending.push_back(texture.get());
  }
  std::ranges::sort(pending, std::greater(), areaOf);

  int largeDecodes = 0;
  for (Texture* texture : pending) {
    if (!texture->isDecoding()) texture->startDecoding();
    // Decodings already running count too. With five large pictures pending, the first three are
    // at work, and the other two and all smaller ones wait for a later call.
    if (areaOf(texture) >= LARGE_AREA && ++largeDecodes == MOST_LARGE_DECODES) break;
  }
  return !pending.empty();
}

}  // namespace render
