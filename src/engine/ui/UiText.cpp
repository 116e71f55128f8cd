/*
 * Lays text out in a rectangle and paints it line by line. Both the extent and the painting start
 * from the same layout routine, which works afresh from the stored text and style and keeps
 * nothing, so they agree for a given size.
 */
#include "engine/ui/UiText.h"

#include "engine/paint/Canvas.h"

namespace engine {
namespace {

constexpr float kLineHeight = 1.22f;  ///< In ems.
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestShare = 0.5f;
/// Room for accents, tails and leaning letters, in ems.
constexpr float kOverhang = 0.2f;

}  // namespace

struct UiText::Layout {
    TextStyle style;
    std::vector<std::string> lines;
    Rect block;
    float x = 0;  ///< What the lines are aligned on.
};

void UiText::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    Repaint();
}

void UiText::SetStyle(const TextStyle& style) {
    style_ = style;
    Repaint();
}

UiText::Layout UiText::LayOut(Vec2 size) const {
    Layout layout{style_};
    Rect& block = layout.block;
    for (;; layout.style.size *= kShrinkStep) {
        layout.lines = WrapText(text_, layout.style, size.x);
        block = {0, 0, 0, layout.lines.size() * kLineHeight * layout.style.size};
        for (const std::string& line : layout.lines)
            block.width = std::max(block.width, TextWidth(line, layout.style));
        // A single line is judged by its width alone; height counts from the second line on.
        const bool fits = block.width <= size.x && (layout.lines.size() < 2 || block.height <= size.y);
        // The floor ends the loop even when the text still overflows. From size 100, eleven steps
        // give about 50.6 and the twelfth about 47.6, which is used as it is.
        if (fits || layout.style.size <= style_.size * kSmallestShare) break;
    }
    const float share = LeadingShare(style_.align);
    layout.x = size.x * share;
    block.x = layout.x - block.width * share;
    block.y = vertical_ == Vertical::top ? 0 : (size.y - block.height) / 2;
    return layout;
}

Rect UiText::Extent(Vec2 size) const {
    // The margin comes from the size asked for, which is at least the size drawn.
    return LayOut(size).block.Inset(-style_.outline - kOverhang * style_.size);
}

void UiText::Paint(Canvas& canvas, Vec2 size) const {
    const Layout layout = LayOut(size);
    const float step = kLineHeight * layout.style.size;
    Vec2 at{layout.x, layout.block.y + step / 2};
    for (const std::string& line : layout.lines) {
        canvas.Text(line, at, layout.style, Color{});
        at.y += step;
    }
}

}  // namespace engine
