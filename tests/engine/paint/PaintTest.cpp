#include <gmock/gmock.h>

#include "engine/paint/Canvas.h"

namespace engine {
namespace {

TEST(Canvas, BecomesAnUprightTextureWithStraightAlpha) {
    Canvas canvas(4, 4);
    canvas.Fill(Path::Box({0, 0, 2, 2}), Rgb(0xff0000, 0.5f));
    const TexturePtr texture = canvas.ToTexture();
    EXPECT_EQ(ToColor32(texture->Pixel(0, 3)), (Color32{255, 0, 0, 128}));
    EXPECT_EQ(texture->Pixel(0, 0).a, 0);

    Canvas copy(4, 4);
    copy.Picture(*texture, {0, 0, 4, 4});
    EXPECT_TRUE(std::ranges::equal(copy.Pixels(), canvas.Pixels()));
}

TEST(Canvas, EveryFontPaintsItsTextAroundThePointGiven) {
    for (const Font font : {Font::display, Font::heavy, Font::body}) {
        Canvas canvas(100, 100);
        canvas.Text("H", {50, 50}, {font, 60}, Color{});
        Vec2 sum;
        float ink = 0;
        for (int i = 0; i < 100 * 100; ++i) {
            const float alpha = canvas.Pixels()[i] >> 24;
            sum += Vec2(i % 100, i / 100) * alpha;
            ink += alpha;
        }
        ASSERT_GT(ink, 0);
        EXPECT_LT(glm::distance(sum / ink, Vec2{50}), 2);
    }
}

TEST(Text, EveryFontIsKerned) {
    for (const Font font : {Font::display, Font::heavy, Font::body}) {
        const TextStyle style{font, 100};
        const auto gain = [&](const std::string& a, const std::string& b) {
            return TextWidth(a, style) + TextWidth(b, style) - TextWidth(a + b, style);
        };
        EXPECT_GT(gain("A", "V"), 3);
        EXPECT_NEAR(gain("H", "H"), 0, 0.5f);
        EXPECT_NEAR(gain("f", "i"), 0, 3) << "letters are drawn one by one, so no pair may become a ligature";
    }
}

TEST(Text, WrapsBetweenWordsAndKeepsBlankLines) {
    const TextStyle style{Font::body};
    EXPECT_THAT(WrapText(" one 360° two\n\n unbreakableword x", style, TextWidth("one 360°", style)),
                testing::ElementsAre("one 360°", "two", "", "unbreakableword", "x"));
}

}  // namespace
}  // namespace engine
