/*
 * Paints shapes, text, icons and pictures through cairo into a pixel buffer that the canvas owns.
 * Drawing traces an outline into cairo's current path, sets a brush as the source, then fills or
 * strokes, which also empties the path for the next call. Transform and clip belong to cairo's
 * state and last until the matching `Restore`, so `Save` and `Restore` must come in pairs.
 * `Placed` and `Faded` wrap that pairing around a callback.
 */
#include "engine/paint/Canvas.h"

#include <cairo.h>

#include <algorithm>

#include "engine/paint/Glyphs.h"

namespace engine {
namespace {

// Adds to the current path without starting a new one, which lets `Text` gather a whole line.
// Points are transformed as they are added, so later changes to the transform do not move them.
void Trace(cairo_t* cairo, const Path& path) {
    for (const auto& [kind, p] : path.Steps()) {
        switch (kind) {
            case Path::Step::Kind::move: cairo_move_to(cairo, p[0].x, p[0].y); break;
            case Path::Step::Kind::line: cairo_line_to(cairo, p[0].x, p[0].y); break;
            case Path::Step::Kind::curve:
                cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
                break;
            case Path::Step::Kind::close: cairo_close_path(cairo); break;
        }
    }
}

void TraceGlyph(cairo_t* cairo, const Glyph& glyph, Vec2 origin, float size, float slant) {
    // A scale of 0 cannot be inverted, and cairo would put the whole context into an error state
    // that stops all further drawing.
    if (size <= 0) return;
    // Maps glyph units to the canvas and leans the top to the right, as y runs downward. At size
    // 20 and slant 0.2, a point one unit above the baseline moves 20 up and 4 to the right.
    const cairo_matrix_t place{size, 0, -slant * size, size, origin.x, origin.y};
    cairo_save(cairo);
    cairo_transform(cairo, &place);
    Trace(cairo, glyph.outline);
    // Brings back the transform only; the path is not part of the saved state, so the outline
    // stays.
    cairo_restore(cairo);
}

void Use(cairo_t* cairo, const Brush& brush) {
    if (brush.kind == Brush::Kind::flat) {
        // A flat brush needs at least one stop, as `front` on an empty list is undefined.
        const Color c = brush.stops.front().color;
        cairo_set_source_rgba(cairo, c.r, c.g, c.b, c.a);
        return;
    }
    const Vec2 a = brush.from;
    const Vec2 b = brush.to;
    cairo_pattern_t* gradient = brush.kind == Brush::Kind::linear
                                    ? cairo_pattern_create_linear(a.x, a.y, b.x, b.y)
                                    : cairo_pattern_create_radial(a.x, a.y, 0, a.x, a.y, glm::distance(a, b));
    for (const auto& [at, c] : brush.stops)
        cairo_pattern_add_color_stop_rgba(gradient, at, c.r, c.g, c.b, c.a);
    cairo_set_source(cairo, gradient);
    // The context holds its own reference to the gradient, so this gives up only ours.
    cairo_pattern_destroy(gradient);
}

void UsePen(cairo_t* cairo, const Brush& brush, float width, double dash) {
    Use(cairo, brush);
    cairo_set_line_width(cairo, width);
    // The pen is shared, so the dash is set every time, and a count of 0 turns it off. One length
    // serves for both dash and gap, but round caps add the line width: a dash of 10 at width 4
    // paints 14 and leaves 6.
    cairo_set_dash(cairo, &dash, dash > 0 ? 1 : 0, 0);
}

std::uint32_t Premultiplied(Color32 c) {
    // cairo wants colours already multiplied by alpha. Adding 127 rounds to the nearest value: 201
    // at alpha 128 is 100.9 and becomes 101.
    const auto scaled = [&](std::uint32_t channel) { return (channel * c.a + 127) / 255; };
    return std::uint32_t{c.a} << 24 | scaled(c.r) << 16 | scaled(c.g) << 8 | scaled(c.b);
}

// The surface borrows the pixels, so the vector must outlive it and must not be resized meanwhile.
cairo_surface_t* SurfaceOver(std::vector<std::uint32_t>& pixels, int width, int height) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                               CAIRO_FORMAT_ARGB32, width, height, width * 4);
}

}  // namespace

struct Canvas::Surface {
    Surface(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {
        cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    }
    // The body runs before the members are destroyed, so cairo lets go while the pixels still
    // exist.
    ~Surface() {
        cairo_destroy(cairo);
        cairo_surface_destroy(image);
    }

    // Members are initialised in this order, and each of the last three needs the one before it.
    // The pixels start at 0, which is fully transparent.
    int width, height;
    std::vector<std::uint32_t> pixels;
    cairo_surface_t* image = SurfaceOver(pixels, width, height);
    cairo_t* cairo = cairo_create(image);
};

Canvas::Canvas(int width, int height)
    : surface_(std::make_unique<Surface>(std::max(width, 1), std::max(height, 1))) {}
// Defaulted here because destroying the `unique_ptr` needs the complete `Surface`.
Canvas::~Canvas() = default;
Canvas::Canvas(Canvas&&) noexcept = default;

int Canvas::Width() const {
    return surface_->width;
}

int Canvas::Height() const {
    return surface_->height;
}

void Canvas::Fill(const Brush& brush) {
    Use(surface_->cairo, brush);
    cairo_paint(surface_->cairo);
}

void Canvas::Fill(const Path& path, const Brush& brush) {
    Trace(surface_->cairo, path);
    Use(surface_->cairo, brush);
    cairo_fill(surface_->cairo);
}

void Canvas::Stroke(const Path& path, const Brush& brush, float width, float dash) {
    Trace(surface_->cairo, path);
    UsePen(surface_->cairo, brush, width, dash);
    cairo_stroke(surface_->cairo);
}

void Canvas::Text(std::string_view line, Vec2 at, const TextStyle& style, const Brush& brush) {
    cairo_t* cairo = surface_->cairo;
    // Lowers the baseline by half a capital's height, so that `at` marks the middle of the
    // capitals. The slant moves that middle sideways by `slant * drop`, which the pen's start
    // takes back.
    const float drop = CapitalHeight(style.font) * style.size / 2;
    Vec2 pen = at + Vec2{-LeadingShare(style.align) * TextWidth(line, style) - style.slant * drop, drop};
    char32_t previous = 0;
    for (const char32_t letter : DecodeUtf8(line)) {
        if (previous) pen.x += Kerning(style.font, previous, letter) * style.size;
        previous = letter;
        const Glyph& glyph = GlyphOf(style.font, letter);
        TraceGlyph(cairo, glyph, pen, style.size, style.slant);
        pen.x += (glyph.advance + style.tracking) * style.size;
    }
    if (style.outline > 0) {
        // The stroke is centred on the letters' edge, so it is twice as wide as the outline. The
        // fill then paints over the inner half, for which the path is preserved.
        UsePen(cairo, style.outlineColor, 2 * style.outline, 0);
        cairo_stroke_preserve(cairo);
    }
    Use(cairo, brush);
    cairo_fill(cairo);
}

void Canvas::Icon(char32_t codePoint, Vec2 centre, float size, const Brush& brush) {
    // The glyph's origin is its lower left corner: an icon of size 20 centred on {50, 50} starts
    // at {40, 60}.
    TraceGlyph(surface_->cairo, GlyphOf(Font::icons, codePoint), centre + Vec2{-size, size} / 2.0f, size, 0);
    Use(surface_->cairo, brush);
    cairo_fill(surface_->cairo);
}

void Canvas::Picture(const Texture& texture, Rect into) {
    cairo_t* cairo = surface_->cairo;
    std::vector<std::uint32_t> pixels(texture.Pixels().size());
    std::transform(texture.Pixels().begin(), texture.Pixels().end(), pixels.begin(), Premultiplied);
    cairo_surface_t* source = SurfaceOver(pixels, texture.Width(), texture.Height());

    Save();
    // Clipping comes before the transform changes, because `into` is in the caller's coordinates.
    Clip(Path::Box(into));
    Translate(into.At({0, 1}));
    // The negative height turns the rows over, so row 0 lies along the edge where y is 1 in `At`.
    Scale(into.Size() / Vec2(texture.Width(), -texture.Height()));
    cairo_set_source_surface(cairo, source, 0, 0);
    // Repeats the border pixels outward, so that scaling does not blend the edges with
    // transparency. The clip keeps the repeats out of sight.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_paint(cairo);
    // Also puts back the earlier source, so the context no longer refers to `source` when the
    // local pixels go away.
    Restore();
    cairo_surface_destroy(source);
}

void Canvas::Save() {
    cairo_save(surface_->cairo);
}

void Canvas::Restore() {
    cairo_restore(surface_->cairo);
}

void Canvas::Translate(Vec2 by) {
    cairo_translate(surface_->cairo, by.x, by.y);
}

void Canvas::Rotate(float degreesClockwise) {
    cairo_rotate(surface_->cairo, Radians(degreesClockwise));
}

void Canvas::Scale(Vec2 by) {
    cairo_scale(surface_->cairo, by.x, by.y);
}

// Clips only ever narrow: the new area is intersected with the present one, and only `Restore`
// widens it again.
void Canvas::Clip(const Path& path) {
    Trace(surface_->cairo, path);
    cairo_clip(surface_->cairo);
}

void Canvas::Placed(Vec2 at, float degreesClockwise, float scale, const std::function<void()>& paint) {
    Save();
    // What is painted is scaled first, then turned, then moved. At {100, 50} with 90 degrees and
    // scale 2, the point {10, 0} lands on {100, 70}.
    Translate(at);
    Rotate(degreesClockwise);
    Scale(scale);
    paint();
    Restore();
}

void Canvas::Faded(float opacity, const std::function<void()>& paint) {
    // The callback paints into a temporary layer that is faded as a whole, so overlapping shapes
    // do not show through each other.
    cairo_push_group(surface_->cairo);
    paint();
    cairo_pop_group_to_source(surface_->cairo);
    cairo_paint_with_alpha(surface_->cairo, opacity);
}

std::span<const std::uint32_t> Canvas::Pixels() const {
    // cairo may hold back drawing until a flush. The span views the canvas's own buffer and is
    // valid only as long as that lives.
    cairo_surface_flush(surface_->image);
    return surface_->pixels;
}

}  // namespace engine
