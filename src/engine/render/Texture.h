#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct Sampling {
    bool repeat = false;  ///< Otherwise the edge pixels stretch outward.
    bool mipmaps = true;
};

/// A picture kept in memory and sent to the graphics card when it is first drawn.
/// Pixel (0, 0) and uv (0, 0) are at the bottom left. Alpha is straight, not premultiplied.
class Texture {
public:
    /// `pixels` holds the rows from the bottom up; it is padded with clear pixels if it is short.
    Texture(int width, int height, std::vector<Color32> pixels = {}, Sampling sampling = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const Sampling& GetSampling() const { return sampling_; }
    const std::vector<Color32>& Pixels() const { return pixels_; }
    /// Outside the picture it repeats or gives the nearest edge pixel, as drawing does.
    Color Pixel(int x, int y) const;

    /// Scales the picture to the new size.
    void Resize(int width, int height);
    /// Changes whenever the pixels do.
    std::uint32_t Revision() const { return revision_; }

private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
    Sampling sampling_;
    std::uint32_t revision_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A texture whose colour at each uv is `paint(uv)`.
template <class Paint>
TexturePtr GenerateTexture(int width, int height, Paint paint, Sampling sampling = {}) {
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(ToColor32(paint(Vec2{(x + 0.5f) / width, (y + 0.5f) / height})));
    }
    return std::make_shared<Texture>(width, height, std::move(pixels), sampling);
}

}  // namespace engine
