// Pictures as the graphics driver holds them.
#pragma once

#include <future>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/render/bitmap.h"

namespace render {

struct Sampling {
  bool repeats = false;
  bool usesMipmaps = false;

  friend bool operator==(Sampling, Sampling) = default;
};

// A picture, then each halving of it down to a single pixel.
using Mipmaps = std::vector<Bitmap>;

// A picture that is decoded and handed to the driver only when it is first drawn, so that a run
// that draws nothing pays for none. No copy stays in memory after that.
class Texture : public RefCounted {
 public:
  // A file with `density` pixels to the content unit. Throws `AssetError` if its header is unsound.
  Texture(std::string path, int density);
  explicit Texture(Bitmap picture);
  // Room to draw into.
  explicit Texture(PixelSize size);
  ~Texture() override;

  PixelSize pixelSize() const { return size_; }
  Point contentSize() const;

  bool isUploaded() const { return name_ != 0; }
  // Reads the file on another thread, so that the first drawing need not wait for it.
  void startDecoding();
  bool isDecoding() const { return decoding_.valid(); }
  void uploadIfDecoded();

  // Binds the texture to the active unit, uploading it first if need be, and returns its GL name.
  // Throws `AssetError` for a damaged file.
  unsigned bind(Sampling sampling = {});

 private:
  Mipmaps takeLevels();
  // With no levels, makes room only.
  void upload(const Mipmaps& levels);
  void applySampling(Sampling sampling);

  std::string path_;
  Bitmap waiting_;
  std::future<Mipmaps> decoding_;
  PixelSize size_;
  int density_ = 1;

  unsigned name_ = 0;
  bool hasMipmaps_ = false;
  Sampling sampling_;
};

// "", "@2x" or "@4x".
std::string_view variantSuffix(double pixelScale);

// An asset in the sharpest variant that suits the screen and exists. Each is loaded once, and kept
// until the engine shuts down. Throws `AssetError`.
Ref<Texture> loadTexture(std::string_view file);

// Uploads the assets that have been decoded, and starts decoding some more. Never waits.
// False when nothing is left to do.
bool prepareLoadedTextures();

}  // namespace render
