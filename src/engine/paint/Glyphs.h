#pragma once

#include "engine/paint/Path.h"
#include "engine/paint/Text.h"

namespace engine {

/// A letter's shape in ems, with its origin on the baseline and y down.
struct Glyph {
    Path outline;
    float advance = 0;
};

/// Read once per process. A font that is not installed is reported once and gives empty glyphs.
const Glyph& GlyphOf(Font font, char32_t codePoint);
/// What the font adds to the advance of `left` when `right` follows it, in ems.
float Kerning(Font font, char32_t left, char32_t right);
/// In ems.
float CapitalHeight(Font font);
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
