// PNG and JPEG files. Both are decoded straight into the bitmap: a sheet is megabytes of fresh
// memory, and touching that a second time would cost as much as the decoding.
#include <png.h>
#include <turbojpeg.h>

#include <memory>

#include "platform/render/bitmap.h"
#include "platform/storage/files.h"

namespace {

// On TurboJPEG's scale of 1 to 100.
constexpr int JPEG_QUALITY = 90;

using JpegCodec = std::unique_ptr<void, decltype(&tjDestroy)>;

// The codecs want plain bytes. This view holds only while a pixel is four bytes in the order red,
// green, blue, alpha, as the formats passed below assume.
unsigned char* bytesOf(Bitmap& picture) {
  return reinterpret_cast<unsigned char*>(picture.pixels.data());
}

// A reader takes in the header when it is made; its size stays empty if that is unsound.
class PngReader {
 public:
  explicit PngReader(const std::string& path) {
    if (!png_image_begin_read_from_file(&image_, path.c_str())) return;
    size = {static_cast<int>(image_.width), static_cast<int>(image_.height)};
  }
  // The image holds state that libpng allocated and the destructor frees, so a copy would free it
  // twice.
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  // Needed when only the size was wanted or the header was refused. After a finished read libpng
  // has already let go of its state, and this does nothing.
  ~PngReader() { png_image_free(&image_); }

  // The picture must already have the size that the header gave, as libpng writes width times
  // height pixels with no gap between rows. It works once per reader, since finishing the read
  // uses up the image. PNG stores colour apart from alpha, hence the multiplication afterwards.
  bool decodeInto(Bitmap& picture) {
    image_.format = PNG_FORMAT_RGBA;
    if (!png_image_finish_read(&image_, nullptr, bytesOf(picture), 0, nullptr)) return false;
    bitmap::premultiply(picture);
    return true;
  }

  PixelSize size;

 private:
  png_image image_{.version = PNG_IMAGE_VERSION};
};

class JpegReader {
 public:
  explicit JpegReader(const std::string& path) : file_(files::read(path).value_or("")) {
    // Filled in apart from `size`, so that a refused header cannot leave half a size behind.
    PixelSize declared;
    int unused = 0;
    if (tjDecompressHeader3(codec_.get(), bytes(), file_.size(), &declared.width, &declared.height,
                            &unused, &unused) == 0) {
      size = declared;
    }
  }

  bool decodeInto(Bitmap& picture) {
    // JPEG has no alpha and the decoder fills in 255, so there is nothing to premultiply. The scan
    // limit makes a progressive file with an absurd number of passes fail instead of holding up
    // the caller.
    return tjDecompress2(codec_.get(), bytes(), file_.size(), bytesOf(picture), size.width, 0,
                         size.height, TJPF_RGBA, TJFLAG_LIMITSCANS) == 0;
  }

  PixelSize size;

 private:
  const unsigned char* bytes() const {
    return reinterpret_cast<const unsigned char*>(file_.data());
  }

  std::string file_;
  JpegCodec codec_{tjInitDecompress(), tjDestroy};
};

// Tested before any bitmap is made, so a header that declares a huge picture costs no memory.
bool isUsable(PixelSize size) {
  const auto isSound = [](int side) { return side > 0 && side <= bitmap::MAX_SIDE; };
  return isSound(size.width) && isSound(size.height);
}

// The file's contents decide which reader it is: a download may carry any name.
template <class Result, class Use>
std::optional<Result> withReader(const std::string& path, Use use) {
  // The first usable header settles the matter: a PNG whose pixels then fail to decode is not
  // tried as a JPEG.
  if (PngReader png(path); isUsable(png.size)) return use(png);
  if (JpegReader jpeg(path); isUsable(jpeg.size)) return use(jpeg);
  return std::nullopt;
}

}  // namespace

namespace bitmap {

std::optional<PixelSize> readSize(const std::string& path) {
  return withReader<PixelSize>(path, [](const auto& reader) { return reader.size; });
}

std::optional<Bitmap> load(const std::string& path) {
  return withReader<Bitmap>(path, [](auto& reader) -> std::optional<Bitmap> {
    Bitmap picture(reader.size);
    if (!reader.decodeInto(picture)) return std::nullopt;
    return picture;
  });
}

bool savePng(const Bitmap& picture, const std::string& path) {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(picture.width),
                  .height = static_cast<png_uint_32>(picture.height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for the encoded size. The write then replaces `length` with the true size, and
  // `&&` makes sure that this happens before the text is cut to it.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string file(length, 0);
  return png_image_write_to_memory(&image, file.data(), &length, 0, picture.pixels.data(), 0,
                                   nullptr) &&
         files::write(path, std::string_view(file).substr(0, length));
}

bool saveJpeg(const Bitmap& picture, const std::string& path) {
  const JpegCodec codec(tjInitCompress(), tjDestroy);
  // The worst case for this subsampling. The compressor below must be given the same one, because
  // `TJFLAG_NOREALLOC` forbids it to replace the buffer, which belongs to the string.
  unsigned long length = tjBufSize(picture.width, picture.height, TJSAMP_444);
  std::string file(length, 0);
  auto* output = reinterpret_cast<unsigned char*>(file.data());
  const auto* input = reinterpret_cast<const unsigned char*>(picture.pixels.data());
  return tjCompress2(codec.get(), input, picture.width, 0, picture.height, TJPF_RGBA, &output,
                     &length, TJSAMP_444, JPEG_QUALITY, TJFLAG_NOREALLOC) == 0 &&
         files::write(path, std::string_view(file).substr(0, length));
}

}  // namespace bitmap
