#include <cstdio>
#include <memory>
#include <new>

#include <png.h>

#include "platform/data_error.h"
#include "platform/graphics/image.h"

namespace platform {

Image Image::load_png(const std::string& path) {
    Image image;
    load_png(path, image);
    return image;
}

void Image::load_png(const std::string& path, Image& image) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) throw DataError(path, "it is missing or unreadable");
    // Decoded row by row straight into the image's own pixels, so that a large picture is held
    // once while it is read rather than also in a decoder's copy beside it.
    png_image stored{};
    stored.version = PNG_IMAGE_VERSION;
    const auto refused = [&stored, &path] {
        png_image_free(&stored);
        return DataError(path, "it is not a whole PNG picture");
    };
    if (png_image_begin_read_from_stdio(&stored, file.get()) == 0) throw refused();
    stored.format = PNG_FORMAT_RGBA;
    static_assert(sizeof(Color) == 4 && alignof(Color) == 1, "a pixel is four bytes in a row");
    const Size size{static_cast<int>(stored.width), static_cast<int>(stored.height)};
    try {
        if (image.size() != size) image = Image(size);
    } catch (const std::bad_alloc&) {
        throw refused();
    }
    if (png_image_finish_read(&stored, nullptr, image.row(0), 0, nullptr) == 0) throw refused();
}

bool Image::save_png(const std::string& path) const {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                         &std::fclose);
    if (!file) return false;
    png_image stored{};
    stored.version = PNG_IMAGE_VERSION;
    stored.width = static_cast<png_uint_32>(width());
    stored.height = static_cast<png_uint_32>(height());
    stored.format = PNG_FORMAT_RGBA;
    const bool written = png_image_write_to_stdio(&stored, file.get(), 0, row(0), 0, nullptr) != 0;
    png_image_free(&stored);
    // A full disk may show only when the file is closed.
    return written && std::fclose(file.release()) == 0;
}

}  // namespace platform
