// pixman: a half-transparent fill composited over white blends, and the library's own data reads back whole
// (objects compiled for threads mislay it in a program without them).
#include <pixman.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

int main() {
    std::uint32_t pixels[4 * 4];
    for (std::uint32_t& pixel : pixels) pixel = 0xffffffff;
    pixman_image_t* target = pixman_image_create_bits(PIXMAN_a8r8g8b8, 4, 4, pixels, 4 * 4);
    const pixman_color_t red{0x8000, 0, 0, 0x8000};  // premultiplied: half-opaque red
    pixman_image_t* fill = pixman_image_create_solid_fill(&red);
    pixman_image_composite32(PIXMAN_OP_OVER, fill, nullptr, target, 0, 0, 0, 0, 1, 1, 2, 2);
    std::printf("pixman %s: blended 0x%08x, untouched 0x%08x\n", pixman_version_string(), pixels[5],
                pixels[0]);
    pixman_image_unref(fill);
    pixman_image_unref(target);
    const bool whole = std::strcmp(pixman_version_string(), PIXMAN_VERSION_STRING) == 0;
    return (pixels[5] & 0x00ffffff) == 0x00ff7f7f && pixels[0] == 0xffffffff && whole ? 0 : 1;
}
