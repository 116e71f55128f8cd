// libpng: an image written to memory reads back the same.
#include <png.h>

#include <cstdio>
#include <vector>

// Encodes a 5 by 3 RGBA pattern to PNG in memory and decodes it into a second buffer through
// libpng's simplified API. The exit code is 0 only if both buffers match byte for byte.
int main() {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = 5;
    image.height = 3;
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<png_byte>(i * 7);
    png_alloc_size_t size = 0;
    // With no memory given, this call only reports the size needed; the second one writes the
    // file.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    std::vector<png_byte> file(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels.data(), 0, nullptr)) return 1;

    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&read, file.data(), size)) return 1;
    // Reading the header sets the format from the file, so RGBA is asked for before the buffer is
    // sized: 5 * 3 * 4 = 60 bytes.
    read.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> back(PNG_IMAGE_SIZE(read));
    if (!png_image_finish_read(&read, nullptr, back.data(), 0, nullptr)) return 1;
    std::printf("libpng %s: %ux%u in %lu bytes\n", png_get_libpng_ver(nullptr), read.width, read.height,
                static_cast<unsigned long>(size));
    return back == pixels ? 0 : 1;
}
