#include "engine/paint/Text.h"

#include <sstream>

#include "engine/paint/Glyphs.h"

namespace engine {

float TextWidth(std::string_view line, const TextStyle& style) {
    if (line.empty()) return 0;
    float ems = -style.tracking;
    char32_t previous = 0;
    for (const char32_t letter : DecodeUtf8(line)) {
        if (previous) ems += Kerning(style.font, previous, letter);
        ems += GlyphOf(style.font, letter).advance + style.tracking;
        previous = letter;
    }
    return ems * style.size;
}

std::vector<std::string> WrapText(std::string_view text, const TextStyle& style, float width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs{std::string(text)};
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        lines.emplace_back();
        std::istringstream words(paragraph);
        for (std::string word; words >> word;) {
            std::string& line = lines.back();
            if (line.empty())
                line = word;
            else if (TextWidth(line + ' ' + word, style) <= width)
                line += ' ' + word;
            else
                lines.push_back(word);
        }
    }
    return lines;
}

}  // namespace engine
