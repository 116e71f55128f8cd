#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class Font {
    display,  ///< League Spartan Bold: headings, numbers, buttons.
    heavy,    ///< League Spartan Black: logos and signs.
    body,     ///< Lato Bold: sentences.
    icons,    ///< Material Icons, by code point.
};

enum class Align { left, centre, right };

/// The share of a line that lies before the point it is aligned on.
constexpr float LeadingShare(Align align) {
    return align == Align::left ? 0 : align == Align::centre ? 0.5f : 1;
}

struct TextStyle {
    Font font = Font::display;
    float size = 24;  ///< The em; capitals are about 0.7 of it.
    Align align = Align::centre;
    float tracking = 0;  ///< Extra space between letters, in ems.
    float slant = 0;     ///< 0.2 leans like an italic.
    float outline = 0;   ///< How far an outline stands out from the letters.
    Color outlineColor{0, 0, 0, 1};

    bool operator==(const TextStyle&) const = default;
};

/// Of one line of UTF-8.
float TextWidth(std::string_view line, const TextStyle& style);
/// Breaks at "\n", and between words wherever a line would be wider than `width`. Lines come trimmed.
std::vector<std::string> WrapText(std::string_view text, const TextStyle& style, float width);

}  // namespace engine
