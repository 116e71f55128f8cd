#include "engine/paint/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <harfbuzz/hb.h>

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
        hb_blob_t* contents = hb_blob_create_from_file(file);
        hb_face_t* face = hb_face_create(contents, 0);
        shaper_ = hb_font_create(face);
        hb_face_destroy(face);
        hb_blob_destroy(contents);
    }
    ~Typeface() {
        hb_font_destroy(shaper_);
        FT_Done_FreeType(library_);
    }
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

    float Kerning(char32_t left, char32_t right) {
        const auto [entry, isNew] = kerning_.try_emplace({left, right});
        if (isNew && face_) entry->second = AdvanceBefore(left, right) - Get(left).advance;
        return entry->second;
    }

private:
    /// The display fonts keep their kerning in tables that FreeType does not read.
    float AdvanceBefore(char32_t left, char32_t right) const {
        constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
        const hb_codepoint_t pair[] = {left, right};
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_codepoints(buffer, pair, 2, 0, 2);
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
        hb_shape(shaper_, buffer, &kNoLigatures, 1);
        const float advance = hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance;
        hb_buffer_destroy(buffer);
        return advance / face_->units_per_EM;
    }

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    std::unordered_map<char32_t, Glyph> glyphs_;
    hb_font_t* shaper_ = nullptr;
    std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

Typeface& TypefaceOf(Font font) {
    static std::map<Font, Typeface> typefaces;
    return typefaces.try_emplace(font, kFontFiles[static_cast<int>(font)]).first->second;
}

}  // namespace

const Glyph& GlyphOf(Font font, char32_t codePoint) {
    return TypefaceOf(font).Get(codePoint);
}

float Kerning(Font font, char32_t left, char32_t right) {
    return TypefaceOf(font).Kerning(left, right);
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
