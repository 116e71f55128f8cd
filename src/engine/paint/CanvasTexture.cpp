#include "engine/paint/Canvas.h"

namespace engine {
namespace {

/// A clear pixel takes the colour of `neighbour`, so that filtering leaves no dark fringe.
Color32 Straight(std::uint32_t pixel, Color32 neighbour) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0) return {neighbour.r, neighbour.g, neighbour.b, 0};
    const auto channel = [&](int shift) {
        const std::uint32_t value = pixel >> shift & 255;
        return static_cast<std::uint8_t>(alpha == 255 ? value : (value * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

}  // namespace

TexturePtr Canvas::ToTexture(Sampling sampling) const {
    const std::span<const std::uint32_t> source = Pixels();
    std::vector<Color32> pixels;
    pixels.reserve(source.size());
    Color32 last{255, 255, 255, 0};
    for (int row = Height() - 1; row >= 0; --row) {
        for (const std::uint32_t pixel : source.subspan(static_cast<std::size_t>(row) * Width(), Width()))
            pixels.push_back(last = Straight(pixel, last));
    }
    return std::make_shared<Texture>(Width(), Height(), std::move(pixels), sampling);
}

}  // namespace engine
