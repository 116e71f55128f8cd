#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "engine/paint/Path.h"
#include "engine/paint/Text.h"
#include "engine/render/Texture.h"

namespace engine {

/// A flat colour or a gradient.
struct Brush {
    enum class Kind { flat, linear, radial };
    struct Stop {
        float at;  ///< 0..1 along the gradient.
        Color color;
    };

    Brush(Color color) : stops{{0, color}} {}
    static Brush Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
        return {Kind::linear, from, to, std::move(stops)};
    }
    static Brush Radial(Vec2 centre, float radius, std::vector<Stop> stops) {
        return {Kind::radial, centre, centre + Vec2{radius, 0}, std::move(stops)};
    }
    /// From the top of `rect` to its bottom.
    static Brush Down(Rect rect, Color top, Color bottom) {
        return Linear(rect.At({0, 0}), rect.At({0, 1}), {{0, top}, {1, bottom}});
    }

    Kind kind = Kind::flat;
    Vec2 from, to;
    std::vector<Stop> stops;

private:
    Brush(Kind brushKind, Vec2 start, Vec2 end, std::vector<Stop> colors)
        : kind(brushKind), from(start), to(end), stops(std::move(colors)) {}
};

/// A picture to paint on, antialiased, transparent at first. The origin is top left and y grows downward.
class Canvas {
public:
    /// In pixels, which are also its units until `Scale` is called.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&&) noexcept;

    int Width() const;
    int Height() const;

    /// Covers everything inside the clip.
    void Fill(const Brush& brush);
    void Fill(const Path& path, const Brush& brush);
    /// With round ends and joins; `dash` above 0 gives dashes and gaps of that length.
    void Stroke(const Path& path, const Brush& brush, float width, float dash = 0);
    /// One line. `at` is halfway up its capitals, at the end or the middle that `style.align` names.
    void Text(std::string_view line, Vec2 at, const TextStyle& style, const Brush& brush);
    void Icon(char32_t codePoint, Vec2 centre, float size, const Brush& brush);
    void Picture(const Texture& texture, Rect into);

    // These hold until the `Restore` that matches the last `Save`.
    void Save();
    void Restore();
    void Translate(Vec2 by);
    void Rotate(float degreesClockwise);
    void Scale(Vec2 by);
    void Scale(float by) { Scale({by, by}); }
    void Clip(const Path& path);

    /// Runs `paint` with the origin at `at`, turned and scaled, and then restores the canvas.
    void Placed(Vec2 at, float degreesClockwise, float scale, const std::function<void()>& paint);
    /// Runs `paint` and blends all that it painted as one layer.
    void Faded(float opacity, const std::function<void()>& paint);

    /// Rows from the top, each pixel 0xAARRGGBB with the colour multiplied by the alpha.
    std::span<const std::uint32_t> Pixels() const;
    /// The picture, upright: the canvas's top is the texture's top.
    TexturePtr ToTexture(Sampling sampling = {}) const;

private:
    struct Surface;

    std::unique_ptr<Surface> surface_;
};

}  // namespace engine
