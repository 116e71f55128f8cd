#pragma once

#include "engine/paint/Text.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

/// A text label. It wraps at its rectangle's width and shrinks when it would not fit.
class UiText : public UiGraphic {
public:
    enum class Vertical { top, middle };

    explicit UiText(std::string text = {}, TextStyle style = {}, Vertical vertical = Vertical::middle)
        : text_(std::move(text)), style_(style), vertical_(vertical) {}

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);

private:
    struct Layout;

    Layout LayOut(Vec2 size) const;
    Rect Extent(Vec2 size) const override;
    void Paint(Canvas& canvas, Vec2 size) const override;

    std::string text_;
    TextStyle style_;
    Vertical vertical_;
};

}  // namespace engine
