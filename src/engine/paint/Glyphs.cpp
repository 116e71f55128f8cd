#include "engine/paint/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <bit>
#include <map>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// In the order of `Font`.
constexpr std::array kFontFiles{
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf",
    "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf",
    "/usr/share/fonts/truetype/lato/Lato-Bold.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};

/// Receives FreeType's walk along an outline.
struct Tracer {
    Vec2 Ems(const FT_Vector* v) const { return Vec2(v->x, -v->y) / unitsPerEm; }

    template <auto step, class... Points>
    static int Trace(void* user, Points... points) {
        auto& tracer = *static_cast<Tracer*>(user);
        (tracer.path.*step)(tracer.Ems(points)...);
        return 0;
    }

    Path& path;
    float unitsPerEm;
};

void TraceOutline(FT_Outline& outline, Tracer tracer) {
    using Point = const FT_Vector*;
    constexpr Path& (Path::*kQuadratic)(Vec2, Vec2) = &Path::CurveTo;
    constexpr Path& (Path::*kCubic)(Vec2, Vec2, Vec2) = &Path::CurveTo;
    const FT_Outline_Funcs steps{
        [](Point to, void* user) { return Tracer::Trace<&Path::MoveTo>(user, to); },
        [](Point to, void* user) { return Tracer::Trace<&Path::LineTo>(user, to); },
        [](Point a, Point to, void* user) { return Tracer::Trace<kQuadratic>(user, a, to); },
        [](Point a, Point b, Point to, void* user) { return Tracer::Trace<kCubic>(user, a, b, to); }};
    FT_Outline_Decompose(&outline, &steps, &tracer);
}

class Typeface {
public:
    explicit Typeface(const char* file) {
        if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, file, 0, &face_) != 0) {
            face_ = nullptr;
            LogError("Cannot read the font {}", file);
        }
    }
    ~Typeface() { FT_Done_FreeType(library_); }
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    const Glyph& Get(char32_t codePoint) {
        const auto [entry, isNew] = glyphs_.try_emplace(codePoint);
        Glyph& glyph = entry->second;
        if (isNew && face_ && FT_Load_Char(face_, codePoint, FT_LOAD_NO_SCALE) == 0) {
            const float unitsPerEm = face_->units_per_EM;
            glyph.advance = face_->glyph->metrics.horiAdvance / unitsPerEm;
            TraceOutline(face_->glyph->outline, {glyph.outline, unitsPerEm});
        }
        return glyph;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace

const Glyph& GlyphOf(Font font, char32_t codePoint) {
    static std::map<Font, Typeface> typefaces;
    return typefaces.try_emplace(font, kFontFiles[static_cast<int>(font)]).first->second.Get(codePoint);
}

float CapitalHeight(Font font) {
    if (font == Font::icons) return 1;
    float top = 0;
    for (const Path::Step& step : GlyphOf(font, 'H').outline.Steps()) top = std::min(top, step.points[0].y);
    return -top;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        const char32_t bits = byte & (0x7f >> leadingOnes);
        if (leadingOnes == 1 && !decoded.empty())
            decoded.back() = decoded.back() << 6 | bits;
        else
            decoded.push_back(bits);
    }
    return decoded;
}

}  // namespace engine
