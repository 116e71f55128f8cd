/*
 * Holds a picture as rows of pixels, reads it with the same edge rules as drawing, and rescales it
 * by averaging. The pixel count always equals width times height, and `Pixel` indexes on the
 * strength of that.
 */
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// The source pixels, first and one past the last, that pixel `index` of `to` covers. Never empty.
std::pair<int, int> Covered(int index, int from, int to) {
    // From 5 pixels to 2, the spans are 0 to 2 and 2 to 5, without gap or overlap. From 2 to 4,
    // the max keeps a span from being empty and each source pixel serves twice.
    const int first = index * from / to;
    return {first, std::max(first + 1, (index + 1) * from / to)};
}

}  // namespace

Texture::Texture(int width, int height, std::vector<Color32> pixels, Sampling sampling)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(std::move(pixels)),
      sampling_(sampling) {
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
}

Color Texture::Pixel(int x, int y) const {
    const auto inside = [this](int at, int size) {
        // The remainder of a negative number is negative in C++, hence the second step: -1 in a
        // width of 4 becomes 3, where clamping gives 0.
        return sampling_.repeat ? (at % size + size) % size : std::clamp(at, 0, size - 1);
    };
    return ToColor(pixels_[inside(y, height_) * width_ + inside(x, width_)]);
}

void Texture::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;

    std::vector<Color32> resized;
    resized.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto [bottom, top] = Covered(y, height_, height);
        for (int x = 0; x < width; ++x) {
            const auto [left, right] = Covered(x, width_, width);
            // Weighted by alpha, so that clear pixels do not darken their neighbours.
            Vec4 sum;
            for (int row = bottom; row < top; ++row) {
                for (int column = left; column < right; ++column) {
                    const Color c = Pixel(column, row);
                    sum += Vec4{c.r, c.g, c.b, 1} * c.a;
                }
            }
            // An opaque red and a clear pixel average to full red at half alpha. A wholly clear
            // block would divide by zero, so it becomes clear black.
            const Vec3 rgb = sum.a > 0 ? Vec3{sum} / sum.a : Vec3{};
            resized.push_back(ToColor32({rgb.r, rgb.g, rgb.b, sum.a / ((top - bottom) * (right - left))}));
        }
    }
    // Replaced only now, since `Pixel` reads the old pixels and size throughout the loop.
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
    // Makes `Gpu::Bind` upload the picture again.
    ++revision_;
}

}  // namespace engine
