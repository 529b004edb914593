#include "platform/render/texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <deque>
#include <future>
#include <map>

#include "platform/base/asset_error.h"
#include "platform/base/module_state.h"
#include "platform/display/screen.h"
#include "platform/storage/files.h"

namespace render {
namespace {

// More would hold more decoded pictures in memory at once, for little gain.
constexpr std::size_t PARALLEL_DECODES = 4;

struct Variant {
  std::string_view suffix;
  int density;
  double fromPixelScale;
};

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

}  // namespace

Texture::Texture(std::string path, int density) : path_(std::move(path)), density_(density) {
  const std::optional<PixelSize> size = bitmap::readSize(path_);
  if (!size) throw AssetError(path_, "not a PNG or JPEG picture of a usable size");
  size_ = *size;
}

Texture::Texture(Bitmap picture) : waiting_(std::move(picture)), size_(waiting_.size()) {}

Texture::Texture(PixelSize size) : size_(size) {}

Texture::~Texture() {
  if (isUploaded()) glDeleteTextures(1, &name_);
}

Point Texture::contentSize() const {
  return Point{static_cast<double>(size_.width), static_cast<double>(size_.height)} / density_;
}

Bitmap Texture::decode() const {
  std::optional<Bitmap> picture = bitmap::load(path_);
  if (!picture || picture->size() != size_) throw AssetError(path_, "the picture is damaged");
  return std::move(*picture);
}

void Texture::upload(const Bitmap& picture) {
  context_ = GlContext::require();
  glGenTextures(1, &name_);
  glBindTexture(GL_TEXTURE_2D, name_);
  const Pixel* pixels = picture.pixels.empty() ? nullptr : picture.pixels.data();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size_.width, size_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
  hasMipmaps_ = pixels != nullptr;
  if (hasMipmaps_) glGenerateMipmap(GL_TEXTURE_2D);
  applySampling({});
}

unsigned Texture::bind(Sampling sampling) {
  if (!isUploaded()) upload(path_.empty() ? std::exchange(waiting_, {}) : decode());
  glBindTexture(GL_TEXTURE_2D, name_);
  sampling.usesMipmaps = sampling.usesMipmaps && hasMipmaps_;
  if (sampling != sampling_) applySampling(sampling);
  return name_;
}

void Texture::applySampling(Sampling sampling) {
  sampling_ = sampling;
  const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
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
  return assets->emplace(file, openSharpestVariant(file)).first->second;
}

void uploadLoadedTextures() {
  std::deque<std::pair<Texture*, std::future<Bitmap>>> decoding;
  const auto uploadOldest = [&decoding] {
    decoding.front().first->upload(decoding.front().second.get());
    decoding.pop_front();
  };
  for (const auto& [file, texture] : *assets) {
    if (texture->isUploaded()) continue;
    if (decoding.size() == PARALLEL_DECODES) uploadOldest();
    decoding.emplace_back(texture.get(),
                          std::async(std::launch::async, &Texture::decode, texture.get()));
  }
  while (!decoding.empty()) uploadOldest();
}

}  // namespace render
