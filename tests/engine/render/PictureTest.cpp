#include <GLES3/gl3.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/modelling/Primitives.h"
#include "engine/paint/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Gpu.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

Color32 DrawnAt(Vec3 point) {
    const Vec3 at = Camera::Active()->WorldToScreenPoint(point);
    Color32 pixel;
    glReadPixels(static_cast<int>(at.x), static_cast<int>(at.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

TEST(Picture, SharedMeshesAndTexturesDrawInOneEngineAfterAnother) {
    const MeshPtr floor = Quad({60, 60}).Turn(90, kRight).ToMesh();
    const MeshPtr stack = Box({4, 1, 4}).Repeat(2, {0, 2, 0}).Paint(Rgb(0xff0000)).ToMesh();
    const MeshPtr cube = Box(Vec3{4}).ToMesh();
    const MaterialPtr green = MakeMaterial(
        {.texture = GenerateTexture(3, 5, [](Vec2) { return Rgb(0x00c800); }), .shading = Shading::unlit});

    for (int round = 0; round < 2; ++round) {
        Engine app{{.width = 320, .height = 180}};
        app.scene.Define(0, [&](Scene& scene) {
            scene.System<Lighting>().shadow = {0, 0, 0, 0.5f};
            scene.System<Lighting>().shadowSlant = {};
            scene.Create("camera", {0, 25, -30}, LookRotation({0, -20, 30})).Add<Camera>();
            scene.Create("floor").Add<MeshRenderer>(floor, green).castsShadow = false;
            scene.Create("stack", {0, 10, 0}).Add<MeshRenderer>(stack);
            auto& copies = scene.Create("copies").Add<InstancedRenderer>(cube);
            copies.instances = {{Compose({900, 0, 0})}, {Compose({15, 2, 0}), Rgb(0x0000ff)}};
            copies.FitBounds();
        });
        app.scene.LoadNow(0);
        app.RunFrame(true);

        EXPECT_EQ(DrawnAt({-15, 0, 0}).g, 200);
        EXPECT_NEAR(DrawnAt({}).g, 100, 2) << "two boxes cast one shadow";
        EXPECT_GT(DrawnAt({0, 12, 0}).r, 200);
        EXPECT_GT(DrawnAt({15, 4, 0}).b, 200);
        EXPECT_LT(DrawnAt({15, 4, 0}).r, 60);
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
}

TEST(Picture, EachLevelOfQualityDrawsTheSamePicture) {
    const MeshPtr floor = Quad({60, 60}).Turn(90, kRight).Paint(Rgb(0x00c800)).ToMesh();
    const MeshPtr box = Box({8, 8, 8}).Paint(Rgb(0xff0000)).ToMesh();
    Engine app{{.width = 320, .height = 180}};
    app.scene.Define(0, [&](Scene& scene) {
        scene.System<Lighting>().background = {0, 0, 1, 1};
        scene.Create("camera", {0, 25, -30}, LookRotation({0, -20, 30})).Add<Camera>();
        scene.Create("floor").Add<MeshRenderer>(floor).castsShadow = false;
        scene.Create("box", {-12, 4, 0}).Add<MeshRenderer>(box).castsShadow = false;
    });
    app.scene.LoadNow(0);
    for (int level = 0; level < int(FrameQuality::kLevels.size()); ++level) {
        app.SetQuality(FrameQuality{level});
        // What the level before left on the screen is no picture of this one.
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        app.RunFrame(true);
        SCOPED_TRACE(level);
        EXPECT_GT(DrawnAt({10, 0, 5}).g, 150) << "the floor";
        EXPECT_LT(DrawnAt({10, 0, 5}).r, 60);
        EXPECT_GT(DrawnAt({-12, 8, 0}).r, 150) << "the box, in front of the floor";
        Color32 top;
        glReadPixels(160, 176, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &top);
        EXPECT_GT(top.b, 200) << "the background, above the floor";
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }
}

TEST(Picture, WhatIsShelvedIsNotReadiedYetDrawsWhenSwitchedOn) {
    const MeshPtr floor = Quad({60, 60}).Turn(90, kRight).ToMesh();
    const auto painted = [](Color colour) {
        return MakeMaterial(
            {.texture = GenerateTexture(4, 4, [=](Vec2) { return colour; }), .shading = Shading::unlit});
    };
    const MaterialPtr green = painted(Rgb(0x00c800)), red = painted(Rgb(0xc80000));
    Engine app{{.width = 320, .height = 180}};
    Object* locked = nullptr;
    app.scene.Define(0, [&](Scene& scene) {
        scene.Create("camera", {0, 25, -30}, LookRotation({0, -20, 30})).Add<Camera>();
        scene.Create("floor").Add<MeshRenderer>(floor, green).castsShadow = false;
        locked = &scene.Create("locked");
        locked->AddChild("board", {0, 0.5f, 0})
            .Add<MeshRenderer>(Quad({20, 20}).Turn(90, kRight).ToMesh(), red);
        locked->Shelve();
    });
    app.scene.LoadNow(0);
    // Frames that are not stills ready the scene for the card, as play does.
    app.SetQuality(FrameQuality{1});
    app.RunFrame(true);
    EXPECT_FALSE(locked->IsActive());
    EXPECT_TRUE(locked->Find("board")->IsShelved());
    EXPECT_EQ(DrawnAt({0, 0, 0}).g, 200);

    locked->SetActive(true);
    EXPECT_FALSE(locked->Find("board")->IsShelved());
    app.RunFrame(true);
    EXPECT_EQ(DrawnAt({0, 0.5f, 0}).r, 200);
    EXPECT_EQ(DrawnAt({25, 0, 0}).g, 200);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST(Picture, AGradientPaintedFromFewPixelsIsSpreadOverAllOfItsRectangle) {
    const auto column = [](float detail) {
        Engine app{{.width = 320, .height = 180}};
        app.scene.Define(0, [&](Scene& scene) {
            auto& image = AddUiRect(UiRoot(scene), "Backdrop").Owner().Add<UiImage>();
            image.SetArt([](Canvas& canvas, Rect area) {
                canvas.Fill(Brush::Down(area, Rgb(0xff0000), Rgb(0x0000ff)));
            });
            image.detail = detail;
        });
        app.scene.LoadNow(0);
        app.RunFrame(true);
        std::vector<Color32> pixels(180);
        for (int y = 0; y < 180; ++y) glReadPixels(250, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[y]);
        return pixels;
    };
    const std::vector<Color32> whole = column(1), few = column(1.0f / 8);
    EXPECT_GT(whole[179].r, 240);
    EXPECT_GT(whole[0].b, 240);
    // The outermost half texel keeps the colour of its texel: within the gradient's climb over 4 pixels.
    for (int y = 0; y < 180; ++y) {
        SCOPED_TRACE(y);
        const int near = y < 4 || y >= 176 ? 6 : 2;
        EXPECT_NEAR(few[y].r, whole[y].r, near);
        EXPECT_NEAR(few[y].b, whole[y].b, near);
    }
}

TEST(Picture, AShaderThatFailsToCompileOrLinkSaysWhy) {
    Engine app{{.width = 64, .height = 36}};
    app.scene.Define(0, [](Scene&) {});
    app.scene.LoadNow(0);
    app.RunFrame(true);

    using testing::HasSubstr;
    const std::string vertex = "out vec2 v;\nvoid main() { v = vec2(0.0); gl_Position = vec4(0.0); }";
    const auto link = [&](const std::string& fragment) {
        LinkProgram(vertex, "out vec4 pixel;\n" + fragment);
    };
    EXPECT_THAT([&] { link("void main() { pixel = unknown; }"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("a shader does not compile: "), HasSubstr("unknown"))));
    EXPECT_THAT([&] { link("in vec3 v;\nvoid main() { pixel = vec4(v, 1.0); }"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("a shader does not link: ")));
    EXPECT_NE(LinkProgram(vertex, "in vec2 v;\nout vec4 pixel;\nvoid main() { pixel = vec4(v, 0.0, 1.0); }"),
              0u);
}

}  // namespace
}  // namespace engine
