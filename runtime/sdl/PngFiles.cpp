// PNG files through libpng's simplified interface: the program needs nothing else of an image
// library, and loading one with every format's codec (as SDL_image is) slows every start.
#include "runtime/sdl/PngFiles.hpp"

#include <png.h>

#include <cstring>

namespace tessera {

namespace {

// Callers may pass null when they don't want the reason.
void SetError(std::string* error, const std::string& text) {
    if (error != nullptr) {
        *error = text;
    }
}

// libpng expects the structure zeroed and its version filled in before the first call.
png_image NewImage() {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return image;
}

}  // namespace

bool SavePng(const Image& image, const std::string& path, std::string* error) {
    if (!image.holdsEveryPixel()) {
        SetError(error, "the picture is empty");
        return false;
    }
    png_image png = NewImage();
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The zeros ask for no conversion to 8 bits and for rows that follow each other without gaps.
    // The result is zero on failure, and the message lies in `png`, so it is copied out first.
    if (png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr) == 0) {
        SetError(error, std::string("cannot write the PNG: ") + png.message);
        png_image_free(&png);
        return false;
    }
    return true;
}

std::optional<Image> LoadPng(const std::string& path, std::string* error) {
    png_image png = NewImage();
    if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
        SetError(error, "cannot read " + path + ": " + png.message);
        return std::nullopt;
    }
    // Has libpng convert whatever the file holds to RGBA. It must be set before PNG_IMAGE_SIZE,
    // which depends on the format.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    // The sizes are compared first because libpng writes that many bytes into the buffer. On a
    // mismatch the read is still open, and png_image_free below ends it.
    if (image.rgba.size() != PNG_IMAGE_SIZE(png) ||
        png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) == 0) {
        SetError(error, "cannot read " + path + ": " + png.message);
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

}  // namespace tessera
